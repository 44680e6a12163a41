/*
 * Checks the text side of a draw: LireTirage turns a line into six tiles and a target, and
 * ResultatTirage writes a solved draw as one tab-separated line. A line read ends in one of three
 * states: a Tirage with an empty Erreur, neither for a line to skip, or an Erreur alone for a line
 * refused. The cases stand in tables, and the draws refused by value come from TiragesRefuses,
 * which also gives the message expected for each.
 */
#include "cli/UTirage.h"

#include <gtest/gtest.h>

#include <string>

#include "TiragesRefuses.h"

namespace torvanel {
namespace {

TEST(TirageTest, ReadsSevenValuesSeparatedBySpacesOrTabs) {
  struct Cas {
    const char* ligne;
    TPlaquettes plaquettes;
    std::int64_t cible;
  };
  // Decimal, signed and hexadecimal values mix freely: $1F and 0x1f both give 31, -0x10 gives -16.
  // A carriage return left at the end of a line is not part of the target.
  const Cas cas[] = {
      {"25 50 75 100 3 6 952", {25, 50, 75, 100, 3, 6}, 952},
      {"\t 1\t2  3 \t4 5 6 7 \t", {1, 2, 3, 4, 5, 6}, 7},
      {"$1F 0x1f -0x10 +4 -5 0 9223372036854775807", {31, 31, -16, 4, -5, 0}, 9223372036854775807},
      {"1 2 3 4 5 6 7\r", {1, 2, 3, 4, 5, 6}, 7},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const TLigneTirage lue = LireTirage(c.ligne);
    // Stops the test here, since the next lines dereference the optional.
    ASSERT_TRUE(lue.Tirage);
    EXPECT_EQ(lue.Tirage->Plaquettes, c.plaquettes);
    EXPECT_EQ(lue.Tirage->Cible, c.cible);
    EXPECT_EQ(lue.Erreur, "");
  }
}

TEST(TirageTest, SkipsBlankLinesAndCommentsAndSaysWhyOtherLinesAreNoDraw) {
  struct Cas {
    std::string ligne;
    std::string erreur;  // empty: skipped
  };
  // A # makes a comment only as the first character after blanks; later it counts as a value, so
  // "1 2 3 4 5 6 7 # eight" has 9, and the wrong count is reported rather than the '#'. A vertical
  // tab does not separate values: it stays in the target and is quoted as \x0b.
  const Cas cas[] = {
      {"", ""},
      {" \t ", ""},
      {"\r", ""},
      {"# tiles target", ""},
      {"  #1 2 3 4 5 6 7", ""},
      {"1 2 3 4 5 6", "expected 7 values, got 6"},
      {"1 2 3 4 5 6 7 8", "expected 7 values, got 8"},
      {"1 2 3 4 5 6 7 # eight", "expected 7 values, got 9"},
      {"1 2 3 x 5 6 7", "tile 4 'x' is not a number"},
      {"1,2 3 4 5 6 7 8", "tile 1 '1,2' is not a number"},
      {"1 2 3 4 5 6 9223372036854775808",
       "the target '9223372036854775808' is outside -9223372036854775808 ... 9223372036854775807"},
      {"1 2 3 4 5 6 7\v", "the target '7\\x0b' is not a number"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.erreur);
    const TLigneTirage lue = LireTirage(c.ligne);
    EXPECT_FALSE(lue.Tirage);
    EXPECT_EQ(lue.Erreur, c.erreur);
  }
}

// A line's values are refused as every face refuses them, whatever separates them.
TEST(TirageTest, RefusesALineAsTheReaderOfADrawDoes) {
  for (const TTirageRefuse& tirage : TiragesRefuses) {
    for (const char separateur : {' ', '\t'}) {
      SCOPED_TRACE(LigneDesTextes(tirage, separateur));
      const TLigneTirage lue = LireTirage(LigneDesTextes(tirage, separateur));
      EXPECT_FALSE(lue.Tirage);
      EXPECT_EQ(lue.Erreur, tirage.refus);
    }
  }
}

TEST(TirageTest, ResultLineHoldsTheCountsTheBestValueAndTheStepsShownFirst) {
  struct Cas {
    const char* nom;
    TTirage tirage;
    TOptionsSelection options;
    std::string ligne;
    bool expression = false;
  };
  // With Distinctes one more count stands before the best value, here 2 after 11, which shifts the
  // later columns. In the tie, 896 is as far from 895 as 894 would be, and the value written must
  // be the one its own steps reach: 224 * 4 = 896.
  const Cas cas[] = {
      {"first found",
       {{25, 50, 75, 100, 3, 6}, 952},
       {},
       "25\t50\t75\t100\t3\t6\t952\t1804941\t11\t952\t"
       "75 * 3 = 225; 100 + 6 = 106; 225 * 106 = 23850; 23850 - 50 = 23800; 23800 / 25 = 952"},
      {"distinct: the number of classes after the number kept",
       {{25, 50, 75, 100, 3, 6}, 952},
       {.Distinctes = true},
       "25\t50\t75\t100\t3\t6\t952\t1804941\t11\t2\t952\t"
       "75 * 3 = 225; 100 + 6 = 106; 225 * 106 = 23850; 23850 - 50 = 23800; 23800 / 25 = 952"},
      {"simplest",
       {{2, 3, 4, 5, 0, 0}, 14},
       {.PlusSimples = true},
       "2\t3\t4\t5\t0\t0\t14\t11825\t24\t14\t2 * 5 = 10; 10 + 4 = 14"},
      {"a lone tile is its value",
       {{7, 1, 0, 0, 0, 0}, 7},
       {},
       "7\t1\t0\t0\t0\t0\t7\t141\t1\t7\t7"},
      {"not reached: the closest",
       {{0, 0, 0, 0, 2, 3}, 4},
       {},
       "0\t0\t0\t0\t2\t3\t4\t181\t2\t3\t3"},
      {"a tie for best: the value of the solution written, whatever the order",
       {{8, 4, 3, 7, 10, 4}, 895},
       {.PlusSimples = true},
       "8\t4\t3\t7\t10\t4\t895\t1426833\t412\t896\t8 * 4 = 32; 32 * 7 = 224; 224 * 4 = 896"},
      {"expression: the first solution written out, last",
       {{25, 50, 75, 100, 3, 6}, 952},
       {.Distinctes = true},
       "25\t50\t75\t100\t3\t6\t952\t1804941\t11\t2\t952\t"
       "75 * 3 = 225; 100 + 6 = 106; 225 * 106 = 23850; 23850 - 50 = 23800; 23800 / 25 = 952\t"
       "(75 * 3 * (100 + 6) - 50) / 25",
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(ResultatTirage(c.tirage, c.options, c.expression), c.ligne);
  }
}

}  // namespace
}  // namespace torvanel
