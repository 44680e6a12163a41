/*
 * Solves a draw and checks which solutions a selection keeps and in what order. Resolu runs the
 * solver, Selectionner picks from it under the options, and Indices reads the selection back by
 * rank as solution numbers. The options change only the choice and the order, so one solved draw
 * serves each row of the first test.
 */
#include "search/USelection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace torvanel {
namespace {

std::vector<int> Indices(const TSelection& selection) {
  std::vector<int> indices;
  for (int rang = 0; rang < selection.Taille(); ++rang) {
    indices.push_back(selection[rang]);
  }
  return indices;
}

TSolutionDynamique Resolu(const TPlaquettes& plaquettes, std::int64_t cible) {
  TSolutionDynamique solveur(plaquettes, cible);
  solveur.Resoudre();
  return solveur;
}

// 2 3 4 5 -> 14 keeps 24 expressions in 6 classes, with 2 or 3 steps:
//   first found at 0 (2 + 3 + 4 + 5), 3 and 23 (4 * 5 - 2 * 3), 10 (2 * 5 + 4),
//   12 ((3 + 4) * 2), 15 (3 * 4 + 2), 16 ((3 * 4 - 5) * 2); the others are sums of all four.
TEST(SelectionTest, OrdersWithAndWithoutDistinct) {
  const TSolutionDynamique solveur = Resolu({2, 3, 4, 5}, 14);
  // The rows name solutions by number up to 23, so any other count ends the test here.
  ASSERT_EQ(solveur.NbSolutions(), 24);
  struct Cas {
    const char* nom;
    TOptionsSelection options;
    std::vector<int> attendus;
  };
  // Solutions 10, 12 and 15 take two steps and come first when the simplest are asked for; equal
  // step counts keep the order found. Distinct drops 23, the same calculation as 3.
  const Cas cas[] = {
      {"as found", {}, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                        12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
      {"simplest", {.PlusSimples = true}, {10, 12, 15, 0,  1,  2,  3,  4,  5,  6,  7,  8,
                                           9,  11, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23}},
      {"distinct", {.Distinctes = true}, {0, 3, 10, 12, 15, 16}},
      {"distinct, simplest", {.Distinctes = true, .PlusSimples = true}, {10, 12, 15, 0, 3, 16}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Indices(Selectionner(solveur, c.options)), c.attendus);
  }
}

TEST(SelectionTest, CountsTheDifferentCalculations) {
  struct Cas {
    TPlaquettes plaquettes;
    std::int64_t cible;
    int nbSolutions;
    int nbClasses;
  };
  // 2 2 3 reaches 6 as 2 * 3 with either 2: two expressions, one calculation.
  const Cas cas[] = {
      {{25, 50, 75, 100, 3, 6}, 952, 11, 2},
      {{100, 75, 50, 25, 10, 9}, 101, 7411, 71},
      {{2, 2, 2, 2, 2, 2}, 4, 181650, 102},
      {{2, 2, 3}, 6, 2, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.cible));
    const TSolutionDynamique solveur = Resolu(c.plaquettes, c.cible);
    EXPECT_EQ(solveur.NbSolutions(), c.nbSolutions);
    EXPECT_EQ(Selectionner(solveur, {.Distinctes = true}).Taille(), c.nbClasses);
  }
}

}  // namespace
}  // namespace torvanel
