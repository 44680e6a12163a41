/*
 * Round-trips result lines: ResultatTirage writes a draw as one line of text and LireResultat
 * parses it back under a TColonnesResultat naming the optional columns. The first test crosses
 * three switches with four draws, compares the parsed tiles, target and best distance with the
 * draw and a fresh TSolutionDynamique, then rereads the line under wrong columns and expects a
 * refusal. The second pins one full line character by character.
 */
#include "cli/ULigneResultat.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/UTirage.h"
#include "search/UOperations.h"

namespace torvanel {
namespace {

// What the batch writes, the summary reads back, under each set of options; under any other,
// the line is refused rather than read another way.
TEST(LigneResultatTest, TheSummaryReadsBackWhatTheBatchWrote) {
  const TTirage tirages[] = {{{25, 50, 75, 100, 3, 6}, 952},
                             {{7, 1, 0, 0, 0, 0}, 7},
                             {{-5, 1, 2, 2, 3, 3}, -4},
                             {{8, 4, 3, 7, 10, 4}, 895}};
  for (const bool distinctes : {false, true}) {
    for (const bool expression : {false, true}) {
      for (const bool difficulte : {false, true}) {
        const TColonnesResultat colonnes{
            .Distinctes = distinctes, .Expression = expression, .Difficulte = difficulte};
        for (const TTirage& tirage : tirages) {
          const std::string ligne =
              ResultatTirage(tirage, {.Distinctes = distinctes}, expression, difficulte);
          SCOPED_TRACE(ligne);
          TResultatLu lu;
          // std::nullopt means no refusal. ASSERT ends the test here because the checks below read
          // lu.
          ASSERT_EQ(LireResultat(ligne, colonnes, lu), std::nullopt);
          for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(lu.Plaquettes[i], tirage.Plaquettes[i]);
            EXPECT_EQ(lu.TextesPlaquettes[i], std::to_string(tirage.Plaquettes[i]));
          }
          EXPECT_EQ(lu.Cible, tirage.Cible);
          // This solver gets no options, so the best distance must be the same whether or not
          // Distinctes was set for the line.
          TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
          solveur.Resoudre();
          // Distances are compared, not values: for a target of 952, 951 and 953 are equally good.
          EXPECT_EQ(Distance(lu.MeilleureValeur, tirage.Cible),
                    Distance(solveur.MeilleureValeur(), tirage.Cible));
          EXPECT_EQ(lu.Difficulte.has_value(), difficulte);
          // Each alternative flips exactly one switch, so no single mismatch can be masked by
          // another.
          for (const TColonnesResultat& autres :
               {TColonnesResultat{
                    .Distinctes = !distinctes, .Expression = expression, .Difficulte = difficulte},
                TColonnesResultat{
                    .Distinctes = distinctes, .Expression = !expression, .Difficulte = difficulte},
                TColonnesResultat{.Distinctes = distinctes,
                .Expression = expression,
                .Difficulte = !difficulte}}) {
            TResultatLu autre;
            EXPECT_NE(LireResultat(ligne, autres, autre), std::nullopt);
          }
        }
      }
    }
  }
}

// The columns in their order: the line of 7 1 0 0 0 0 -> 7 under every option.
TEST(LigneResultatTest, WritesTheColumnsInTheirOrder) {
  const std::string ligne =
      ResultatTirage({{7, 1, 0, 0, 0, 0}, 7}, {.Distinctes = true}, true, true);
  EXPECT_EQ(ligne, "7\t1\t0\t0\t0\t0\t7\t141\t1\t1\t7\t7\t7\t0");
}

}  // namespace
}  // namespace torvanel
