// Draws for the tests and the benchmark: standard games, and odd ones that probe the rules'
// edges (zeros, ones, negatives, values near the 64-bit limits, far targets).
#pragma once

#include <cstdint>
#include <random>

#include "search/ODynaSol2.h"

namespace torvanel {

// None to four of 25 50 75 100, the rest from two of each of 1 to 10, in a random order; a target
// from 100 to 999.
TTirage TirageStandard(std::mt19937_64& alea);

// One to six tiles (six one time in three), each small, 0, 1 or 2, or near a 64-bit limit; the
// target likewise.
TTirage TirageInsolite(std::mt19937_64& alea);

// A value as TirageInsolite draws them.
std::int64_t ValeurInsolite(std::mt19937_64& alea);

}  // namespace torvanel
