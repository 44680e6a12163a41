// Which kept solutions the window and torvanel-cli show, and in what order: every one in the order
// found, or one per different calculation ("Calculs distincts", --distinct), the fewest steps
// first ("Les plus simples d'abord", --simplest).
//
// The kept expressions are read in turn and none is held: a draw may keep hundreds of thousands.
// What is kept is an index and a step count per solution shown; with --distinct the solver finds
// the first of each calculation without reading the others (search/OCalculsDistincts.h), and
// every solution in the order found needs nothing kept.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "search/ODynaSol2.h"
#include "search/OSolveurSousRegles.h"

namespace torvanel {

struct TOptionsSelection {
  // One solution per normal form, the first found.
  bool Distinctes = false;
  // The fewest steps first; equal counts keep the order found (with Distinctes, the order in
  // which the classes were first found).
  bool PlusSimples = false;
};

// The solutions to show, each by its index among the solver's kept ones, in the order to show
// them.
class TSelection {
 public:
  // Every kept one, in the order found.
  explicit TSelection(int nbSolutions) : FTaille(nbSolutions) {}
  explicit TSelection(std::vector<int> indices)
      : FIndices(std::move(indices)), FTaille(static_cast<int>(FIndices.size())) {}

  int Taille() const { return FTaille; }
  // The indices in the order to show them; empty for every kept one in the order found.
  std::span<const int> Choisies() const { return FIndices; }
  // Precondition: 0 <= rang < Taille().
  int operator[](int rang) const {
    return FIndices.empty() ? rang : FIndices[static_cast<std::size_t>(rang)];
  }

 private:
  std::vector<int> FIndices;  // empty for every kept one in the order found
  int FTaille;
};

// With Distinctes, one per class, so their number is the number of different calculations.
TSelection Selectionner(const TSolutionDynamique& solveur, TOptionsSelection options);

// The index of the solution that PlusSimples shows first, found without ordering them all (nor
// making their trees), as the game's simplest calculation. Precondition: some are kept.
int PremiereDesPlusSimples(const TSolutionDynamique& solveur);

// The same choices among the kept solutions of a search under other rules.
TSelection Selectionner(const TSolveurSousRegles& solveur, TOptionsSelection options);
int PremiereDesPlusSimples(const TSolveurSousRegles& solveur);

}  // namespace torvanel
