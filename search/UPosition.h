// A place in the walk's order as one number, so that a kept expression is stored in four bytes
// and one sort puts the kept expressions in the order the walk finds them.
//
// A state is reached from the root by at most MaxPlaquettes - 1 steps. Each step is written as
// one digit: the rank of the child it makes among its siblings (UOrdreDesEnfants), plus one. A
// state with six numbers has 60 children, so the digits are in base 61, padded with zeros to five
// digits: a state comes before its descendants, and siblings come in their order. The root's tiles,
// offered before any step, take the numbers 0 to 5, below every state's.
//
// For example, of six tiles, the state made by adding the first two (pair (0, 1), +: rank 0,
// digit 1) and then multiplying, among the five numbers left, the first by the third (pair
// (0, 2), *: rank 4 + 2 = 6, digit 7):
//
//   digits:   1        7        0       0    0
//   weights:  61^4     61^3     61^2    61   1
//   place:    1 * 13,845,841 + 7 * 226,981 = 15,434,708
//
// Its first child, + on the pair (0, 1) of its four numbers, is 15,434,708 + 1 * 3,721; the
// state's sibling that divides instead (digit 8) is 15,661,689, after all of those.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

#include "search/UOrdreDesEnfants.h"
#include "search/UPlaquettes.h"
#include "trees/OTorvanel.h"

namespace torvanel {

inline constexpr int MaxPas = MaxPlaquettes - 1;

using TPosition = std::uint32_t;

// A path from the root.
struct TChemin {
  std::array<TPas, MaxPas> Pas;
  int NbPas = 0;
};

inline constexpr TPosition BaseDesPositions = 61;
// A digit for each child of the largest state, and 0 for no step.
static_assert(BaseDesPositions == NbEnfants(MaxPlaquettes) + 1);

// The weight of the digit of the step at each depth (0 for the first step): 61^(MaxPas - 1 - k).
inline constexpr std::array<TPosition, MaxPas> PoidsDesPas = [] {
  std::array<TPosition, MaxPas> poids{};
  TPosition p = 1;
  for (int k = MaxPas - 1; k >= 0; --k) {
    poids[k] = p;
    p *= BaseDesPositions;
  }
  return poids;
}();

// The digit of a step taken in a state with nbNombres numbers: the rank of the child it makes
// among its siblings, plus one. Precondition: the pair is valid in that state.
constexpr int ChiffreDuPas(TPas pas, int nbNombres) {
  return RangDeLEnfant(pas, nbNombres) + 1;
}

constexpr TPosition PositionDePlaquette(int index) {
  return static_cast<TPosition>(index);
}
constexpr bool EstUnePlaquette(TPosition position) {
  return position < MaxPlaquettes;
}

// The position of the state at the end of the path; nbPlaquettes is the root's count.
// Precondition: 1 to MaxPas steps, each valid in the state it applies to.
TPosition PositionDuChemin(std::span<const TPas> chemin, int nbPlaquettes);
// The path back from a state's position. Precondition: !EstUnePlaquette(position).
TChemin CheminDeLaPosition(TPosition position, int nbPlaquettes);

// Puts the positions in the walk's order, which is their numeric order: three passes of a radix
// sort, since a comparison sort of a keep-heavy draw's hundreds of thousands of positions costs
// as much as listing them.
void TrierPositions(std::vector<TPosition>& positions);

}  // namespace torvanel
