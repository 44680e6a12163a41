// What every group of tiles can be made into, by brute force: each split of the group, each pair
// of its parts' values, each operation the rules accept. Slow and plain, to check the solver's
// shortcuts against.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>

#include "search/OGroupes.h"

namespace torvanel {

using TValeursExhaustives = std::array<std::set<std::int64_t>, 1 << MaxPlaquettes>;

TValeursExhaustives ValeursExhaustives(std::span<const std::int64_t> plaquettes);

}  // namespace torvanel
