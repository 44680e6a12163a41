// One walk per tile set answers each target of its window as a search of its own would.
#include "search/OTableDesValeurs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Tirages.h"
#include "search/ORelecture.h"

namespace torvanel {
namespace {

// Answers where the window tells, and for every target it tells the answer of a search.
void Comparer(const TPlaquettes& plaquettes, std::int64_t min, std::int64_t max, int pas) {
  const TTableDesValeurs table(plaquettes, min, max);
  for (std::int64_t cible = min - 2; cible <= max + 2; cible += pas) {
    SCOPED_TRACE(cible);
    TSolutionDynamique solveur(plaquettes, cible);
    solveur.Resoudre();
    ASSERT_EQ(table.NbNoeuds(), solveur.NbNoeuds());
    const std::optional<TReponse> reponse = table.Repondre(cible);
    if (!reponse) {
      // Only a best value at the window's edge, or beyond it, is left to the search.
      EXPECT_TRUE(cible < min || cible > max ||
                  Distance(solveur.MeilleureValeur(), cible) >=
                      std::min(Distance(cible, min), Distance(cible, max)));
      continue;
    }
    EXPECT_EQ(reponse->NbSolutions, solveur.NbSolutions());
    EXPECT_EQ(reponse->MeilleureValeur, solveur.MeilleureValeur());
    // The batch reads a table's first kept expression again from its place.
    EXPECT_EQ(TArbreSolution(TRelecture(plaquettes).Lire(reponse->Premiere).Prefixe()),
              *solveur.Solution(0));
  }
}

TEST(TableDesValeursTest, AnswersEachTargetOfStandardTileSetsAsASearch) {
  std::mt19937_64 alea(31);
  for (int k = 0; k < 6; ++k) {
    const TTirage tirage = TirageStandard(alea);
    SCOPED_TRACE(k);
    Comparer(tirage.Plaquettes, 100, 999, 37 + k);
  }
}

// Repeated tiles, a target a tile makes alone, ties on both sides, targets out of reach, negative
// values in the window, and fewer tiles than six, whose walks end sooner.
TEST(TableDesValeursTest, AnswersTheOddCasesOrLeavesThemToTheSearch) {
  Comparer({2, 2, 2, 2, 2, 2}, 0, 70, 1);
  Comparer({1, 1, 2, 2, 3, 3}, 60, 999, 29);
  Comparer({25, 50, 75, 100, 3, 6}, 940, 960, 1);
  Comparer({7, -3, 0, 1, 5, 2}, -40, 40, 1);
  Comparer({}, 0, 10, 1);
  Comparer({3, 7}, -5, 25, 1);
  Comparer({2, 5, 9}, 0, 100, 1);
  Comparer({4, 4, 6, 25}, 0, 400, 3);
  Comparer({1, 3, 8, 10, 75}, 100, 999, 7);
}

}  // namespace
}  // namespace torvanel
