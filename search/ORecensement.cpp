#include "search/ORecensement.h"

#include <algorithm>
#include <limits>
#include <memory_resource>
#include <optional>

#include "search/OGroupes.h"
#include "search/OInversion.h"
#include "search/OPlusProche.h"
#include "search/OPositionsGardees.h"
#include "search/UDenombrement.h"
#include "search/UOperations.h"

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
  return TPlusProche(groupes, cible).Distance(grands, meilleure);
}

// Appends the position of every state whose result is the value: the tiles themselves, offered
// first at the root, then every state whose last step makes a group into it. Returns the
// earliest of them, or the largest position when there is none.
TPosition AjouterPositions(TPositionsGardees& gardees, TInversion& inversion,
                           std::span<const std::int64_t> plaquettes, std::int64_t valeur,
                           std::vector<TPosition>& positions) {
  const std::size_t debut = positions.size();
  for (std::size_t i = 0; i < plaquettes.size(); ++i) {
    if (plaquettes[i] == valeur) {
      positions.push_back(PositionDePlaquette(static_cast<int>(i)));
    }
  }
  for (unsigned g = 1; g <= Tous(static_cast<int>(plaquettes.size())); ++g) {
    const auto groupe = static_cast<TGroupe>(g);
    if (Taille(groupe) >= 2 && inversion.Contient(groupe, valeur)) {
      gardees.Ajouter(groupe, valeur, positions);
    }
  }
  const auto ajoutees = positions.begin() + static_cast<std::ptrdiff_t>(debut);
  return ajoutees == positions.end() ? std::numeric_limits<TPosition>::max()
                                     : *std::min_element(ajoutees, positions.end());
}

}  // namespace

TRecensement Recenser(std::span<const std::int64_t> plaquettes, std::int64_t cible) {
  // What the search builds lives as long as the search: it all goes on one arena, which allocates
  // by moving a pointer and frees at once.
  std::pmr::monotonic_buffer_resource arene(TailleArene);
  const TValeursDesGroupes groupes(plaquettes, &arene);
  TRecensement recensement;
  recensement.NbNoeuds = NbNoeudsDuParcours(groupes);
  if (plaquettes.empty()) {
    return recensement;  // nothing to offer
  }

  TInversion inversion(groupes, &arene);
  const std::uint64_t distance = MeilleureDistance(groupes, inversion, cible);

  // Every state whose result is at the best distance, on either side of the target. The best
  // value is the one kept first.
  TPositionsGardees gardees(groupes, inversion, &arene);
  TPosition plusTot = std::numeric_limits<TPosition>::max();
  for (std::int64_t valeur : ValeursA(cible, distance)) {
    const TPosition premiere =
        AjouterPositions(gardees, inversion, plaquettes, valeur, recensement.Positions);
    if (premiere < plusTot) {
      plusTot = premiere;
      recensement.MeilleureValeur = valeur;
    }
  }
  std::sort(recensement.Positions.begin(), recensement.Positions.end());
  return recensement;
}

}  // namespace torvanel
