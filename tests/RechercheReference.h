// A slow, obviously correct search to check the solver against: plain recursion over lists of
// trees, every number a full tree made by the combining constructor, exact 128-bit arithmetic
// for the game's rules. Same order of visit and same rules as the solver.
#pragma once

#include <cstdint>
#include <vector>

#include "search/ODynaSol2.h"

namespace torvanel {

struct TResultatReference {
  int NbNoeuds = 0;
  std::vector<TArbreSolution> Solutions;
};

TResultatReference RechercheReference(const TPlaquettes& plaquettes, std::int64_t cible);

}  // namespace torvanel
