#include "search/ORecensement.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "search/OGroupes.h"
#include "search/OInversion.h"
#include "search/OPositionsGardees.h"
#include "search/UDenombrement.h"
#include "search/UOperations.h"

namespace torvanel {

namespace {

// The distances tried one by one on the unlisted groups before they are listed: each try costs
// a few thousand look-ups, listing them a few hundred thousand.
constexpr std::uint64_t DistancesEssayees = 8;

// The value at that distance below (or above) the target, when there is one.
std::optional<std::int64_t> ValeurA(std::int64_t cible, std::uint64_t distance, bool dessus) {
  constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
  const auto c = static_cast<std::uint64_t>(cible);
  if (dessus) {
    return distance <= Distance(Max, cible) ? std::optional(static_cast<std::int64_t>(c + distance))
                                            : std::nullopt;
  }
  return distance <= Distance(Min, cible) ? std::optional(static_cast<std::int64_t>(c - distance))
                                          : std::nullopt;
}

// The values at that distance from the target, the one below first.
std::vector<std::int64_t> ValeursA(std::int64_t cible, std::uint64_t distance) {
  std::vector<std::int64_t> valeurs;
  for (bool dessus : {false, true}) {
    const std::optional<std::int64_t> v = ValeurA(cible, distance, dessus);
    if (v && (valeurs.empty() || valeurs.front() != *v)) {
      valeurs.push_back(*v);
    }
  }
  return valeurs;
}

std::uint64_t PlusPetiteDistance(const TEnsembleValeurs& valeurs, std::int64_t cible) {
  std::uint64_t meilleure = std::numeric_limits<std::uint64_t>::max();
  for (std::int64_t v : valeurs.Valeurs()) {
    meilleure = std::min(meilleure, Distance(v, cible));
  }
  return meilleure;
}

// The smallest distance of a value of the group, every split of it having listed parts.
std::uint64_t PlusPetiteDistanceParCoupures(const TValeursDesGroupes& groupes, TGroupe groupe,
                                            std::int64_t cible) {
  std::uint64_t meilleure = std::numeric_limits<std::uint64_t>::max();
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    for (std::int64_t a : groupes.Valeurs(premier).Valeurs()) {
      for (std::int64_t b : groupes.Valeurs(second).Valeurs()) {
        for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
          const TCombinaison c = Combinaison(a, operation, b);
          if (c.Acceptee) {
            meilleure = std::min(meilleure, Distance(c.Valeur, cible));
          }
        }
      }
    }
  });
  return meilleure;
}

class TMeilleureDistance {
 public:
  TMeilleureDistance(TValeursDesGroupes& groupes, TInversion& inversion, std::int64_t cible)
      : FGroupes(groupes), FInversion(inversion), FCible(cible) {}

  std::uint64_t Calculer() {
    std::uint64_t meilleure = std::numeric_limits<std::uint64_t>::max();
    std::vector<TGroupe> grands;
    for (unsigned g = 1; g <= Tous(FGroupes.NbPlaquettes()); ++g) {
      const auto groupe = static_cast<TGroupe>(g);
      if (FGroupes.EstListe(groupe)) {
        meilleure = std::min(meilleure, PlusPetiteDistance(FGroupes.Valeurs(groupe), FCible));
      } else {
        grands.push_back(groupe);
      }
    }
    // Nearer values on the large groups, one distance at a time.
    for (std::uint64_t d = 0; d < meilleure; ++d) {
      if (d == DistancesEssayees) {
        return std::min(meilleure, ListerGrands(grands));
      }
      if (UnGrandAtteint(grands, d)) {
        return d;
      }
    }
    return meilleure;
  }

 private:
  bool UnGrandAtteint(const std::vector<TGroupe>& grands, std::uint64_t distance) {
    for (std::int64_t v : ValeursA(FCible, distance)) {
      for (TGroupe groupe : grands) {
        if (FInversion.Contient(groupe, v)) {
          return true;
        }
      }
    }
    return false;
  }

  // Lists the groups of five tiles; the group of six, if any, is then run through split by split.
  std::uint64_t ListerGrands(const std::vector<TGroupe>& grands) {
    std::uint64_t meilleure = std::numeric_limits<std::uint64_t>::max();
    for (TGroupe groupe : grands) {
      if (Taille(groupe) == TValeursDesGroupes::MaxListe + 1) {
        FGroupes.Lister(groupe);
        meilleure = std::min(meilleure, PlusPetiteDistance(FGroupes.Valeurs(groupe), FCible));
      } else {
        meilleure = std::min(meilleure, PlusPetiteDistanceParCoupures(FGroupes, groupe, FCible));
      }
    }
    return meilleure;
  }

  TValeursDesGroupes& FGroupes;
  TInversion& FInversion;
  std::int64_t FCible;
};

}  // namespace

TRecensement Recenser(std::span<const std::int64_t> plaquettes, std::int64_t cible) {
  TValeursDesGroupes groupes(plaquettes);
  TRecensement recensement;
  recensement.NbNoeuds = NbNoeudsDuParcours(groupes);
  if (plaquettes.empty()) {
    return recensement;  // nothing to offer
  }

  TInversion inversion(groupes);
  const std::uint64_t distance = TMeilleureDistance(groupes, inversion, cible).Calculer();

  // Every state whose result is at the best distance, on either side of the target; the tiles
  // themselves are offered first, at the root. The best value is the first one kept.
  std::vector<TPosition>& positions = recensement.Positions;
  TPositionsGardees gardees(groupes, inversion);
  TPosition premiere = std::numeric_limits<TPosition>::max();
  for (std::int64_t valeur : ValeursA(cible, distance)) {
    const std::size_t debut = positions.size();
    for (std::size_t i = 0; i < plaquettes.size(); ++i) {
      if (plaquettes[i] == valeur) {
        positions.push_back(PositionDePlaquette(static_cast<int>(i)));
      }
    }
    for (unsigned g = 1; g <= Tous(groupes.NbPlaquettes()); ++g) {
      const auto groupe = static_cast<TGroupe>(g);
      if (Taille(groupe) >= 2 && inversion.Contient(groupe, valeur)) {
        gardees.Ajouter(groupe, valeur, positions);
      }
    }
    const auto debutValeur = positions.begin() + static_cast<std::ptrdiff_t>(debut);
    if (debutValeur != positions.end() &&
        *std::min_element(debutValeur, positions.end()) < premiere) {
      premiere = *std::min_element(debutValeur, positions.end());
      recensement.MeilleureValeur = valeur;
    }
  }
  std::sort(positions.begin(), positions.end());
  return recensement;
}

}  // namespace torvanel
