// The different calculations among the kept expressions (one per normal form, trees/
// OFormeNormale.h), found from the values rather than by reading every kept expression: a draw
// with repeated tiles keeps hundreds of thousands of expressions that make a few hundred
// calculations.
//
// How many (NbCalculsDistincts): the forms of the expressions that make a group of tiles into a
// value are those of its last steps (TInversion's decompositions), each part's forms combined
// with the other's; every kept expression makes a group into a kept value, so the calculations
// are the forms of those groups and values. Groups whose tiles have the same values in the same
// order have the same forms, and are worked out once.
//
// Which, and in what order (TPremiersCalculs): the first kept expression of each calculation,
// its rank among the kept ones and its place, in the order kept. A walk over the states carries
// the form of each number (TFormesNormales) and goes into a state only the first time a state
// with the same forms in the same order is met: the states below a later one are those below the
// first, at later places, so none of them is the first of its calculation. How many are kept
// below the first is remembered, so that the later ones count as many without being walked, and
// states that can offer no kept value are passed over as the walk of the kept ones does.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "search/OGroupes.h"
#include "search/OInversion.h"
#include "search/UPlaquettes.h"
#include "search/UPosition.h"

namespace torvanel {

// The first kept expression of one calculation.
struct TCalculDistinct {
  int Rang;         // among the kept expressions, in the order kept
  TPosition Place;  // in the walk
  int NbEtapes;     // the steps of its calculation, the same for every expression of it
};

// The different calculations of the expressions that make the kept values (one, or two on
// either side of the target). Precondition: the groups and the inversion are of the search's
// tiles.
int NbCalculsDistincts(const TValeursDesGroupes& groupes, TInversion& inversion,
                       std::span<const std::int64_t> gardees);

// The first kept expression of each calculation, in the order kept. nbCalculs, their number,
// lets the walk stop once the last is found.
std::vector<TCalculDistinct> PremiersCalculs(const TPlaquettes& plaquettes,
                                             std::span<const std::int64_t> gardees, int nbCalculs);

}  // namespace torvanel
