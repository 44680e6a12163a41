#include "search/ORecensement.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <optional>
#include <tuple>

#include "search/OCalculsDistincts.h"
#include "search/OGroupes.h"
#include "search/OInversion.h"
#include "search/OPlusProche.h"
#include "search/OPositionsGardees.h"
#include "search/OPremiereGardee.h"
#include "search/UDenombrement.h"
#include "search/UOperations.h"
#include "search/URoutesDeLecture.h"

namespace torvanel {

namespace {

// Room for what a typical search builds, which mostly is the values of the groups of four.
constexpr std::size_t TailleArene = 96 * 1024;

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

// The smallest distance to the target of any value of any group of tiles: found among the
// listed groups' values; then, unless that is exact, the target itself is looked for in the
// larger groups by inversion, and if it is not there, the nearest value by TPlusProche.
std::uint64_t MeilleureDistance(const TValeursDesGroupes& groupes, TInversion& inversion,
                                std::int64_t cible) {
  std::uint64_t meilleure = std::numeric_limits<std::uint64_t>::max();
  std::vector<TGroupe> grands;
  for (unsigned g = 1; g <= Tous(groupes.NbPlaquettes()); ++g) {
    const auto groupe = static_cast<TGroupe>(g);
    if (groupes.Semblable(groupe) != groupe) {
      continue;  // the same values as a group already seen
    }
    if (groupes.EstListe(groupe)) {
      meilleure = std::min(meilleure, PlusPetiteDistance(groupes.Valeurs(groupe), cible));
    } else {
      grands.push_back(groupe);
    }
  }
  if (meilleure == 0 || grands.empty()) {
    return meilleure;
  }
  for (TGroupe groupe : grands) {
    if (inversion.Contient(groupe, cible)) {
      return 0;
    }
  }
  return TPlusProche(groupes, cible).DistanceAuPlusProche(grands, meilleure);
}

class TListe : public TPuitsDePositions {
 public:
  explicit TListe(std::vector<TPosition>& positions) : FPositions(positions) {}
  void Recevoir(TPosition position) override { FPositions.push_back(position); }

 private:
  std::vector<TPosition>& FPositions;
};

// Hands to the sink the place of every state whose result is the value: the tiles themselves,
// offered first at the root, then every state whose last step makes a group into it.
void PourChaqueEtatQuiOffre(const TValeursDesGroupes& groupes, TInversion& inversion,
                            std::int64_t valeur, TPuitsDePositions& puits) {
  for (int i = 0; i < groupes.NbPlaquettes(); ++i) {
    if (groupes.Plaquette(i) == valeur) {
      puits.Recevoir(PositionDePlaquette(i));
    }
  }
  TPositionsGardees gardees(groupes, inversion);
  for (unsigned g = 1; g <= Tous(groupes.NbPlaquettes()); ++g) {
    const auto groupe = static_cast<TGroupe>(g);
    if (Taille(groupe) >= 2 && inversion.Contient(groupe, valeur)) {
      gardees.Lister(groupe, valeur, puits);
    }
  }
}

// Keeps the earliest place it receives: each one it receives is below the last.
class TPremiere : public TPuitsDePositions {
 public:
  explicit TPremiere(TPosition borne) { Borne = borne; }
  void Recevoir(TPosition position) override { Borne = position; }
};

// The earliest place of the nbEtats states whose result is the value, if it comes before the
// bound: a tile of that value, offered at the root, or else the earliest state whose last step
// makes a group into it. The groups go by the earliest place their states may take, and those
// that cannot come before the best found so far are passed over.
TPosition PremierEtatQuiOffre(const TValeursDesGroupes& groupes, TInversion& inversion,
                              std::int64_t valeur, int nbEtats, TPosition borne) {
  for (int i = 0; i < groupes.NbPlaquettes(); ++i) {
    if (groupes.Plaquette(i) == valeur) {
      return std::min(borne, PositionDePlaquette(i));
    }
  }
  TPositionsGardees gardees(groupes, inversion);
  // By their floors, then their sizes: a smaller group's states end sooner, hence come first.
  std::array<std::tuple<TPosition, int, TGroupe>, 1 << MaxPlaquettes> candidats;
  std::size_t nbCandidats = 0;
  for (unsigned g = 1; g <= Tous(groupes.NbPlaquettes()); ++g) {
    const auto groupe = static_cast<TGroupe>(g);
    if (Taille(groupe) >= 2 && inversion.Contient(groupe, valeur)) {
      candidats[nbCandidats++] = {gardees.Plancher(groupe), Taille(groupe), groupe};
    }
  }
  std::sort(candidats.begin(), candidats.begin() + static_cast<std::ptrdiff_t>(nbCandidats));
  TPremiere premiere(borne);
  TPremiereGardee descente(groupes, inversion);
  for (std::size_t c = 0; c < nbCandidats && std::get<0>(candidats[c]) < premiere.Borne; ++c) {
    const TGroupe groupe = std::get<2>(candidats[c]);
    if (OrdonnerLesEtats(nbEtats)) {
      gardees.Lister(groupe, valeur, premiere);
    } else {
      premiere.Borne = std::min(premiere.Borne, descente.Chercher(groupe, valeur));
    }
  }
  return premiere.Borne;
}

}  // namespace

TRecensement::TRecensement(std::span<const std::int64_t> plaquettes, std::int64_t cible)
    : FArene(TailleArene), FGroupes(plaquettes, &FArene), FInversion(FGroupes, &FArene) {
  FNbNoeuds = NbNoeudsDuParcours(FGroupes);
  if (plaquettes.empty()) {
    return;  // nothing to offer
  }
  // Every state whose result is at the best distance, on either side of the target, is kept.
  // The best value is the one kept first.
  // A value at that distance on one side only may be made by no state: it is not kept.
  FPremiere = std::numeric_limits<TPosition>::max();
  for (std::int64_t valeur : ValeursA(cible, MeilleureDistance(FGroupes, FInversion, cible))) {
    const int nbEtats = NbEtatsQuiOffrent(FGroupes, FInversion, valeur);
    if (nbEtats == 0) {
      continue;
    }
    FValeursGardees.push_back(valeur);
    FNbGardes += nbEtats;
    const TPosition place = PremierEtatQuiOffre(FGroupes, FInversion, valeur, nbEtats, FPremiere);
    if (place < FPremiere) {
      FPremiere = place;
      FMeilleureValeur = valeur;
    }
  }
}

std::vector<TPosition> TRecensement::Positions() {
  std::vector<TPosition> positions;
  positions.reserve(static_cast<std::size_t>(FNbGardes));
  TListe liste(positions);
  for (std::int64_t valeur : FValeursGardees) {
    PourChaqueEtatQuiOffre(FGroupes, FInversion, valeur, liste);
  }
  assert(positions.size() == static_cast<std::size_t>(FNbGardes));
  TrierPositions(positions);
  return positions;
}

int TRecensement::NbCalculsDistincts() {
  return torvanel::NbCalculsDistincts(FGroupes, FInversion, FValeursGardees);
}

}  // namespace torvanel
