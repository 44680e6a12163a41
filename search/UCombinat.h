// The enumeration of index pairs that the search walks through.
#pragma once

#include <array>

namespace torvanel {

// Two indices into a search state's list of numbers, [0] < [1] within a search node.
using TPaire = std::array<int, 2>;

inline constexpr TPaire PaireAucune = {-1, -1};

// The successor of p among the pairs (i, j), 0 <= i < j <= n, in lexicographic order. From
// (0, 0) the enumeration starts at (0, 1); after (n - 1, n) comes the end marker (n, n);
// PaireAucune answers a pair that is not part of the enumeration.
TPaire PaireSuivante(TPaire p, int n);

}  // namespace torvanel
