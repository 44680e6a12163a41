/*
 * Runs the --tile-sets and --summary modes through Executer and compares the exit status, standard
 * output and standard error with literal texts. Games of a pool are listed or counted from the
 * arguments alone, while a summary takes its result lines from the text given as standard input.
 * Status 2 goes with a refused command line, status 1 with input that had bad lines or nothing to
 * summarise. Faults are compared as whole texts, so a change in their wording or order must be
 * made here too.
 */
#include "cli/UAnalyses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultatCommande.h"

namespace torvanel {
namespace {

// Six tiles out of 1-7 make seven sets, each crossed with the targets. 9-0xA is 9 and 10, hence
// the 14 lines of the first case, the target changing fastest.
TEST(AnalysesTest, ListsAndCountsTheGamesOfAPool) {
  struct Cas {
    std::vector<std::string> arguments;
    std::string sortie;
  };
  // --every 3 keeps the 1st, 4th and 7th of the seven sets, so --sets 5 finds only 3, and 3 × 900
  // gives 2700 games. The 19383 sets of double-large take six tiles from 14 values, at most two of
  // each: 3003 with no pair, 10010 with one, 6006 with two, 364 with three. In 25x5 1 2 equal
  // tiles are not told apart, which leaves three sets.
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
    // The trace reads a second argument, so a case needs at least two.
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
      "usage: torvanel-cli --summary [--every-tile] [--fractions] [--negative-steps] "
      "[--large VALUES] [--distinct] [--expression] [--rate] [--pool POOL] [--out DIR] "
      "< RESULTS\n";
  struct Cas {
    std::vector<std::string> arguments;
    std::string erreurs;
  };
  // The order of the faults counts: in the first case the bad value of --large comes after the
  // unknown option, though it is given before it. With two modes, the usage is that of the first.
  // Six tiles out of 20000000 make about 8.9 × 10^40 sets, above the limit of about 3.4 × 10^38.
  const Cas cas[] = {
      {{"--tile-sets", "1-9", "--every", "0", "--sets", "-1", "--large", "x", "--frobnicate"},
       "torvanel-cli: --every takes a whole number from 1 to 9223372036854775807, got '0'\n"
       "torvanel-cli: --sets takes a whole number from 0 to 9223372036854775807, got '-1'\n"
       "torvanel-cli: unknown option '--frobnicate'\n"
       "torvanel-cli: --large: 'x' is not a number\n" +
           usageJeux},
      {{"--tile-sets", "1-9", "--rate", "--out", "d", "5"},
       "torvanel-cli: --rate does not go with --tile-sets\n"
       "torvanel-cli: --out goes with --summary, not --tile-sets\n"
       "torvanel-cli: unexpected value '5': --tile-sets takes none\n" +
           usageJeux},
      {{"--summary", "--targets", "1", "--count", "--large"},
       "torvanel-cli: --targets goes with --draw, --tile-sets or --generate, not --summary\n"
       "torvanel-cli: --count goes with --draw or --tile-sets, not --summary\n"
       "torvanel-cli: --large takes a list of values\n" +
           usageResume},
      {{"--count", "--tile-sets"}, "torvanel-cli: --tile-sets takes a pool\n" + usageJeux},
      {{"--tile-sets", "1-9", "--summary"},
       "torvanel-cli: --tile-sets and --summary are two modes: give one\n" + usageJeux},
      {{"--summary", "--out", "a", "--out", "b", "--pool", "--rate"},
       "torvanel-cli: --out is given twice\n"
       "torvanel-cli: --pool takes a pool, got the option '--rate'\n" +
           usageResume},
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
  const Resultat r = Executer({"--summary"}, "# --batch\n\n" + bonne + "1 1 2 2 3 3 9 50 3 9 x\n" +
                                                 bonne + "1\t1\t2\t2\t3\t3");
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs,
            "torvanel-cli: line 4: not a result line of torvanel-cli --batch: 1 field, expected "
            "11 (--summary takes the options --distinct, --expression and --rate that the batch "
            "had)\n"
            "torvanel-cli: line 6: not a result line of torvanel-cli --batch: it has no line end: "
            "the input stops inside it\n"
            "torvanel-cli: line 5 gives a game already read (1 1 2 2 3 3 → 9): it is counted "
            "once\n");
  // Plural by count (29.17).
  EXPECT_TRUE(r.sortie.starts_with("1 game: 1 tile set, targets 9; large tiles: 25 50 75 100\n"))
      << r.sortie;

  const Resultat vide = Executer({"--summary", "--large", "7"}, "");
  EXPECT_EQ(vide.statut, 1);
  EXPECT_EQ(vide.erreurs, "torvanel-cli: no result line to summarise\n");

  EXPECT_EQ(Executer({"--summary"}, bonne).statut, 0);
  // Unrated lines read as rated (29.16): one remark for them all, then none to summarise.
  std::string lignes;
  // Targets 100 to 1099 make 1000 different games, so none is taken for one already read.
  for (int cible = 100; cible < 1100; ++cible) {
    lignes += "1\t1\t2\t2\t3\t3\t" + std::to_string(cible) + "\t50\t3\t81\tx\n";
  }
  EXPECT_EQ(Executer({"--summary"}, lignes).statut, 0);
  const Resultat notees = Executer({"--summary", "--rate"}, lignes);
  EXPECT_EQ(notees.statut, 1);
  EXPECT_EQ(notees.erreurs,
            "torvanel-cli: 1000 lines are not result lines of torvanel-cli --batch, the first at "
            "line 1: 11 fields, expected 12 (--summary takes the options --distinct, "
            "--expression and --rate that the batch had)\n"
            "torvanel-cli: no result line to summarise\n");
}

}  // namespace
}  // namespace torvanel
