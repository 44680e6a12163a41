#include "cli/UAnalyses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultatCommande.h"

namespace torvanel {
namespace {

TEST(AnalysesTest, ListsAndCountsTheGamesOfAPool) {
  struct Cas {
    std::vector<std::string> arguments;
    std::string sortie;
  };
  const Cas cas[] = {
      {{"--tile-sets", "1-7", "--targets", "9-0xA"},
       "1 2 3 4 5 6 9\n1 2 3 4 5 6 10\n1 2 3 4 5 7 9\n1 2 3 4 5 7 10\n1 2 3 4 6 7 9\n"
       "1 2 3 4 6 7 10\n1 2 3 5 6 7 9\n1 2 3 5 6 7 10\n1 2 4 5 6 7 9\n1 2 4 5 6 7 10\n"
       "1 3 4 5 6 7 9\n1 3 4 5 6 7 10\n2 3 4 5 6 7 9\n2 3 4 5 6 7 10\n"},
      {{"--count", "--tile-sets", "1-7", "--every", "3", "--sets", "5"},
       "3 tile sets of the pool 1-7 × 900 targets from 100 to 999: 2700 games\n"},
      {{"--tile-sets", "1-7", "--every", "3", "--sets", "2", "--targets", "0"},
       "1 2 3 4 5 6 0\n1 2 3 5 6 7 0\n"},
      {{"--tile-sets", "1-7", "--sets", "0", "--count"},
       "0 tile sets of the pool 1-7 × 900 targets from 100 to 999: 0 games\n"},
      {{"--tile-sets", "double-large", "--count", "--targets", "100"},
       "19383 tile sets of the pool 1-10x2 25x2 50x2 75x2 100x2 × 1 target, 100: 19383 games\n"},
      {{"--tile-sets", "25x5 1 2", "--large", "25", "--targets", "3"},
       "25 25 25 25 1 2 3\n25 25 25 25 25 1 3\n25 25 25 25 25 2 3\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments[1]);
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(r.sortie, c.sortie);
  }
}

TEST(AnalysesTest, ReportsEachFaultOnALineOfItsOwnThenTheUsage) {
  const std::string usageJeux =
      "usage: torvanel-cli --tile-sets POOL [--large VALUES] [--targets FROM-TO] [--sets N] "
      "[--every K] [--count]\n";
  const std::string usageResume =
      "usage: torvanel-cli --summary [--rate] [--pool POOL] [--large VALUES] [--out DIR] < "
      "RESULTS\n";
  struct Cas {
    std::vector<std::string> arguments;
    std::string erreurs;
  };
  const Cas cas[] = {
      {{"--tile-sets", "1-9", "--every", "0", "--sets", "-1", "--large", "x", "--frobnicate"},
       "torvanel-cli: unknown option '--frobnicate'\n"
       "torvanel-cli: --large: 'x' is not a number\n"
       "torvanel-cli: --sets: '-1' is below 0\n"
       "torvanel-cli: --every: '0' is below 1\n" +
           usageJeux},
      {{"--tile-sets", "1-9", "--rate", "--out", "d", "5"},
       "torvanel-cli: unexpected value '5': the analysis commands take none\n"
       "torvanel-cli: --out goes with --summary, not --tile-sets\n"
       "torvanel-cli: --rate goes with --summary, not --tile-sets\n" +
           usageJeux},
      {{"--summary", "--targets", "1", "--count", "--large"},
       "torvanel-cli: --large takes a value\n"
       "torvanel-cli: --targets goes with --tile-sets, not --summary\n"
       "torvanel-cli: --count goes with --tile-sets, not --summary\n" +
           usageResume},
      {{"--count", "--tile-sets"}, "torvanel-cli: --tile-sets takes a value\n" + usageJeux},
      {{"--tile-sets", "1-9", "--summary"},
       "torvanel-cli: --tile-sets and --summary are two commands: give one\n" + usageResume},
      {{"--tile-sets", "1-20000000", "--count"},
       "torvanel-cli: the pool '1-20000000' has more tile sets than 2^128 - 1: too many to "
       "count\n" +
           usageJeux},
      {{"--tile-sets", "1-6", "--count", "--targets", "0-9223372036854775807", "--every",
        "0x7FFFFFFFFFFFFFFF"},
       ""},  // 1 tile set × 2^63 targets: still counted
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.erreurs);
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.erreurs, c.erreurs);
    EXPECT_EQ(r.statut, c.erreurs.empty() ? 0 : 2);
  }
}

TEST(AnalysesTest, SummarisesTheLinesThatAreResultLinesAndNamesTheOthers) {
  const std::string bonne = "1\t1\t2\t2\t3\t3\t9\t50\t3\t9\t3 * 3 = 9\n";
  const Resultat r =
      Executer({"--summary"}, bonne + "1 1 2 2 3 3 9 50 3 9 x\n" + bonne + "1\t1\t2\t2\t3\t3");
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs,
            "torvanel-cli: line 2: not a result line of torvanel-cli --batch: 1 field, expected "
            "11 to 13\n"
            "torvanel-cli: line 4: not a result line of torvanel-cli --batch: it has no line end: "
            "the input stops inside it\n");
  EXPECT_TRUE(r.sortie.starts_with("2 games: 1 tile sets, targets 9; large tiles: 25 50 75 100\n"))
      << r.sortie;

  const Resultat vide = Executer({"--summary", "--large", "7"}, "");
  EXPECT_EQ(vide.statut, 1);
  EXPECT_EQ(vide.erreurs, "torvanel-cli: no result line to summarise\n");

  EXPECT_EQ(Executer({"--summary"}, bonne).statut, 0);
}

}  // namespace
}  // namespace torvanel
