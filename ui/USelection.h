// Which kept solutions the window and torvanel-cli show, and in what order: every one in the order
// found, or one per different calculation ("Calculs distincts", --distinct), the fewest steps
// first ("Les plus simples d'abord", --simplest).
//
// Trees are read one at a time through ArbreSolution and none is held: a draw may keep
// hundreds of thousands of expressions. What is kept is an index and a step count per solution
// shown, and with --distinct one normal form per class.
#pragma once

#include <vector>

#include "search/ODynaSol2.h"

namespace torvanel {

struct TOptionsSelection {
  // One solution per normal form, the first found.
  bool Distinctes = false;
  // The fewest steps first; equal counts keep the order found (with Distinctes, the order in
  // which the classes were first found).
  bool PlusSimples = false;
};

// The indices of the solver's kept solutions to show, in the order to show them. With
// Distinctes, one per class, so their number is the number of different calculations.
std::vector<int> Selectionner(const TSolutionDynamique& solveur, TOptionsSelection options);

}  // namespace torvanel
