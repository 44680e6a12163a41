/*
 * Writes rules as text and reads them back. The text leaves out the number of tiles, which the
 * reader is given separately, and default rules give an empty text.
 */
#include "common/UTexteDesRegles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace torvanel {
namespace {

TEST(TexteDesReglesTest, WritesAndReadsBackEveryRules) {
  for (const TUsagePlaquettes usage : {TUsagePlaquettes::AuPlusUneFois, TUsagePlaquettes::Toutes}) {
    for (const TArithmetique arithmetique : {TArithmetique::Entiers, TArithmetique::Fractions}) {
      for (const bool negatives : {false, true}) {
        for (int nb = 1; nb <= MaxPlaquettes; ++nb) {
          const TRegles regles{nb, usage, arithmetique, negatives};
          const std::string texte = TexteDesRegles(regles);
          EXPECT_EQ(LireTexteDesRegles(texte, nb), regles) << texte;
        }
      }
    }
  }
  EXPECT_EQ(TexteDesRegles(TRegles{}), "");
  EXPECT_EQ(TexteDesRegles({4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false}),
            "every-tile,fractions");
}

TEST(TexteDesReglesTest, RefusesWhatNoRulesWrite) {
  // Words must match exactly, each at most once, in the order written and with single commas
  // between.
  for (const char* texte : {"fractions,every-tile", "every-tile,every-tile", "fraction",
                            "every-tile,", ",fractions", "Every-tile", "every-tile fractions"}) {
    EXPECT_EQ(LireTexteDesRegles(texte, 4), std::nullopt) << texte;
  }
  // Empty text is what default rules write, so it is the number of tiles that is refused here.
  EXPECT_EQ(LireTexteDesRegles("", 0), std::nullopt);
  EXPECT_EQ(LireTexteDesRegles("", MaxPlaquettes + 1), std::nullopt);
}

}  // namespace
}  // namespace torvanel
