// What the walk of every admissible combination produces, computed without visiting its states
// one by one.
//
//   1. TValeursDesGroupes lists what every group of up to four tiles can be made into, with the
//      number of ways, and counts the ways of every group of five.
//   2. NbNoeudsDuParcours turns those ways into the number of states the walk visits.
//   3. The best distance: from the listed groups first; unless that is exact, the target itself is
//      looked for in the groups of five and six tiles by inversion (TInversion), and failing
//      that the nearest value is searched for in sorted windows (TPlusProche).
//   4. TPositionsGardees lists the place in the walk of every state whose result is at the best
//      distance; sorted, they are the kept expressions in the walk's order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "search/UPosition.h"

namespace torvanel {

struct TRecensement {
  int NbNoeuds = 0;
  std::int64_t MeilleureValeur = 0;
  // The kept states, in the order the walk keeps them.
  std::vector<TPosition> Positions;
};

// Precondition: at most MaxPlaquettes tiles.
TRecensement Recenser(std::span<const std::int64_t> plaquettes, std::int64_t cible);

}  // namespace torvanel
