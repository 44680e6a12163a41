// The enumeration of index pairs that the search walks through.
#pragma once

namespace torvanel {

// Two indices into a search state's list of numbers, [0] < [1] within a search node.
// A plain struct rather than std::array, whose comparison GCC leaves to a memcmp call in the
// search's inner loop.
struct TPaire {
  int Indices[2];

  constexpr int& operator[](int i) { return Indices[i]; }
  constexpr int operator[](int i) const { return Indices[i]; }
  friend constexpr bool operator==(const TPaire&, const TPaire&) = default;
};

inline constexpr TPaire PaireAucune = {-1, -1};

// The successor of p among the pairs (i, j), 0 <= i < j <= n, in lexicographic order. From
// (0, 0) the enumeration starts at (0, 1); after (n - 1, n) comes the end marker (n, n);
// PaireAucune answers a pair that is not part of the enumeration. The order of a state's children
// (UOrdreDesEnfants) steps from pair to pair with it.
TPaire PaireSuivante(TPaire p, int n);

}  // namespace torvanel
