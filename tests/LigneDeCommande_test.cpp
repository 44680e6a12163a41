/*
 * Runs the command line in-process with chosen arguments and input, then compares the status,
 * output text and error text it gives back. Expected texts are mostly written out whole, node
 * counts included, so a change in search order, counting or wording shows up here. Where a literal
 * would be too long or would prove too little, helpers build the expectation by another route:
 * batch lines from single runs, a long listing from the solver's own trees, difficulties from
 * rated single runs. The first line of a solving run holds the elapsed time and is cut off before
 * texts are compared. The tests share no state, and each can run alone.
 */
#include "cli/LigneDeCommande.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ResultatCommande.h"
#include "TiragesRefuses.h"
#include "search/ODynaSol2.h"
#include "trees/UExpression.h"
#include "trees/UTexteEtapes.h"

namespace torvanel {
namespace {

TEST(LigneDeCommandeTest, PrintsTheReportThenEachSolution) {
  const Resultat r = Executer({"0", "1", "2", "3", "4", "5", "101"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.erreurs, "");
  // The text is compared as bytes, and its accented letters and degree signs take more than one
  // byte each. Taking the length from debut.size() below keeps the cut right, where a count of
  // characters would be too short.
  const std::string debut =
      "99865 Noeuds visités\n4 solutions\nLe compte est bon\n\nsolution n° 1 sur 4\n"
      "2 + 3 = 5\n5 * 4 = 20\n20 * 5 = 100\n1 + 100 = 101\n\n"
      "solution n° 2 sur 4\n";
  // Offset of the first byte after the time line. The text " secondes\n" is 10 bytes long, so
  // finding it at apresTemps - 10 proves that the unit closes that first line and does not turn up
  // further down.
  const std::size_t apresTemps = r.sortie.find('\n') + 1;
  // Demands a run of less than one second, as well as the form of the number.
  EXPECT_TRUE(r.sortie.starts_with("0.")) << r.sortie;
  EXPECT_TRUE(r.sortie.find(" secondes\n") == apresTemps - 10) << r.sortie;
  EXPECT_EQ(r.sortie.substr(apresTemps, debut.size()), debut);
  // Only the heading of the last solution is checked, to show that the listing runs to the end
  // when no --max is given. The newline in front asks for the heading to start a line.
  EXPECT_NE(r.sortie.find("\nsolution n° 4 sur 4\n"), std::string::npos);
}

// Everything after the time line, which varies from run to run.
std::string ApresLeTemps(const std::string& sortie) {
  // Without a newline, find gives npos, and npos + 1 wraps to 0, so the whole text comes back
  // instead of an exception.
  return sortie.substr(sortie.find('\n') + 1);
}

TEST(LigneDeCommandeTest, MaxLimitsTheSolutionsShownAndValuesMayLookLikeOptions) {
  // The "--" ends the options, which lets -5 be read as a tile. $1F and 0x2 are hexadecimal for 31
  // and 2, and the steps print them in decimal: -5 + 31 = 26. The limit of 1 is used up by the one
  // solution there is.
  const Resultat r = Executer({"--max", "1", "--", "-5", "$1F", "0x2", "0", "0", "0", "26"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_NE(r.sortie.find("\n1 solution\nLe compte est bon\n\nsolution n° 1 sur 1\n-5 + 31 = 26\n"),
            std::string::npos)
      << r.sortie;

  // The option's number is read as the values are.
  EXPECT_EQ(ApresLeTemps(
                Executer({"--max", "+0x1", "--", "-5", "$1F", "0x2", "0", "0", "0", "26"}).sortie),
            ApresLeTemps(r.sortie));

  // A limit of 0 keeps the report and drops the listing. Because ends_with is used, even one of
  // the 540 solutions printed after the last report line would fail the test.
  const Resultat seulRapport = Executer({"--max", "0", "1", "1", "1", "1", "1", "1", "7"});
  EXPECT_EQ(seulRapport.statut, 0);
  EXPECT_TRUE(
      seulRapport.sortie.ends_with("127261 Noeuds visités\n540 solutions\nLe compte est bon\n"))
      << seulRapport.sortie;
}

TEST(LigneDeCommandeTest, OptionsMayFollowTheValuesUntilTheEndOfOptions) {
  // Seven values come first, then the options: 0 0 0 0 2 3 are the tiles and 6 is the target. With
  // --distinct the report gains a line of its own, between the number of solutions and the
  // verdict.
  const Resultat r = Executer({"0", "0", "0", "0", "2", "3", "6", "--max", "0", "--distinct"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_TRUE(r.sortie.ends_with(
      "181 Noeuds visités\n1 solution\n1 solution distincte\nLe compte est bon\n"))
      << r.sortie;

  // After "--", the text --max is no longer an option but the seventh value, hence the target, and
  // it is refused as a number. The message must therefore name the target and not complain of an
  // option without its value.
  const Resultat valeurs = Executer({"--", "0", "0", "0", "0", "2", "3", "--max"});
  EXPECT_EQ(valeurs.statut, 2);
  EXPECT_EQ(valeurs.erreurs,
            "torvanel-cli: the target '--max' is not a number; usage: torvanel-cli [--max N] "
            "[--distinct] [--simplest] [--expression] [--rate] [--every-tile] [--fractions] "
            "[--negative-steps] TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET\n");
}

TEST(LigneDeCommandeTest, RejectsBadInputWithStatusTwoAndOneLineThatSaysWhatIsAllowed) {
  // The end of a refusal depends on the mode asked for. This usage is expected when --batch is
  // absent, and usageLot when it is present, even if --batch comes after the argument at fault, as
  // in the case of --jobs 1025.
  const std::string usage =
      "; usage: torvanel-cli [--max N] [--distinct] [--simplest] [--expression] [--rate] "
      "[--every-tile] [--fractions] [--negative-steps] TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 "
      "TARGET\n";
  const std::string usageLot =
      "; usage: torvanel-cli --batch [--jobs N] [--distinct] [--simplest] [--expression] [--rate] "
      "[--every-tile] [--fractions] [--negative-steps] [--tiles N] < DRAWS\n";
  // A std::string rather than a literal, so that the additions below compile: two string literals
  // cannot be joined with +.
  const std::string valeur = "torvanel-cli: ";
  struct Cas {
    std::vector<std::string> arguments;
    std::string erreur;
  };
  // The sixth tile of the second case shows how hostile text is quoted: bytes that do not print
  // come out as \x escapes, so the message stays on one line, and the quote stops after 40 input
  // bytes. Here \xff, \x1b, "]0;" and \a make 6 bytes, which leaves room for 34 of the 100 nines
  // before the "...". Two other cases differ on purpose: --max followed by -1 reports a bad
  // number, while --jobs followed by --distinct reports that an option stands where the number
  // should be.
  const Cas cas[] = {
      {{"1", "2", "3", "4", "5", "6", "7 "}, valeur + "the target '7 ' is not a number" + usage},
      {{"1", "2", "3", "4", "5", "\xff\x1b]0;\a" + std::string(100, '9'), "7"},
       valeur + "tile 6 '\\xff\\x1b]0;\\x07" + std::string(34, '9') + "'... is not a number" +
           usage},
      {{"1"},
       "torvanel-cli: expected 2 to 7 values (1 to 6 tiles, then the target), got 1" + usage},
      {{"1", "2", "3", "4", "5", "6", "7", "8"},
       "torvanel-cli: expected 2 to 7 values (1 to 6 tiles, then the target), got 8" + usage},
      {{"--verbose", "1", "2", "3", "4", "5", "6", "7"},
       "torvanel-cli: unknown option '--verbose'" + usage},
      {{"--max", "-1", "1", "2", "3", "4", "5", "6", "7"},
       "torvanel-cli: --max takes a whole number from 0 to 9223372036854775807, got '-1'" + usage},
      {{"1", "2", "3", "4", "5", "6", "7", "--max"},
       "torvanel-cli: --max takes a whole number from 0 to 9223372036854775807" + usage},
      {{"--batch", "--jobs", "0"},
       "torvanel-cli: --jobs takes a whole number from 1 to 1024, got '0'" + usageLot},
      {{"--jobs", "1025", "--batch"},
       "torvanel-cli: --jobs takes a whole number from 1 to 1024, got '1025'" + usageLot},
      {{"--batch", "--jobs", "abc"},
       "torvanel-cli: --jobs takes a whole number from 1 to 1024, got 'abc'" + usageLot},
      {{"--batch", "--jobs"},
       "torvanel-cli: --jobs takes a whole number from 1 to 1024" + usageLot},
      {{"--jobs", "2", "1", "2", "3", "4", "5", "6", "7"},
       "torvanel-cli: --jobs goes with --batch, --batch --check or --generate" + usage},
      {{"--batch", "--max", "1"}, "torvanel-cli: --max does not go with --batch" + usageLot},
      {{"--batch", "1", "2", "3"},
       "torvanel-cli: unexpected value '1': --batch takes none" + usageLot},
      // Repeats, and values that look like options (29.15).
      {{"--max", "1", "--max", "2", "1", "2", "3", "4", "5", "6", "7"},
       "torvanel-cli: --max is given twice" + usage},
      {{"--batch", "--jobs", "--distinct"},
       "torvanel-cli: --jobs takes a whole number from 1 to 1024, got the option '--distinct'" +
           usageLot},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.erreur);
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, 2);
    // A refusal leaves the output empty, so a program reading it never gets half a result.
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(r.erreurs, c.erreur);
  }
  // A value refused while solving is framed as --check frames it.
  for (const TTirageRefuse& tirage : TiragesRefuses) {
    SCOPED_TRACE(tirage.refus);
    const Resultat r = Executer({tirage.textes.begin(), tirage.textes.end()});
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.sortie, "");
    // The refusal text comes from the shared table, and only the program name in front and the
    // usage behind are added here.
    EXPECT_EQ(r.erreurs, valeur + tirage.refus + usage);
  }
}

TEST(LigneDeCommandeTest, DistinctAndSimplestChooseAndOrderTheSolutionsShown) {
  struct Cas {
    std::vector<std::string> arguments;
    std::string attendu;
  };
  // The headings count what can be listed, not what is shown: "sur 24" stays under --max 2, and
  // becomes "sur 6" once --distinct reduces the 24 solutions to 6 classes. The "solutions" line
  // keeps the full number either way. With --simplest the two-step solutions of the target 14 come
  // first. The last case shows that --max 0 still reports the number of classes.
  const Cas cas[] = {
      {{"--distinct", "25", "50", "75", "100", "3", "6", "952"},
       "1804941 Noeuds visités\n11 solutions\n2 solutions distinctes\nLe compte est bon\n"
       "\nsolution n° 1 sur 2\n"
       "75 * 3 = 225\n100 + 6 = 106\n225 * 106 = 23850\n23850 - 50 = 23800\n23800 / 25 = 952\n"
       "\nsolution n° 2 sur 2\n"
       "75 * 6 = 450\n450 / 50 = 9\n100 + 3 = 103\n9 * 103 = 927\n25 + 927 = 952\n"},
      {{"--distinct", "2", "2", "3", "0", "0", "0", "6"},
       "1085 Noeuds visités\n2 solutions\n1 solution distincte\nLe compte est bon\n"
       "\nsolution n° 1 sur 1\n2 * 3 = 6\n"},
      {{"--simplest", "--max", "2", "2", "3", "4", "5", "0", "0", "14"},
       "11825 Noeuds visités\n24 solutions\nLe compte est bon\n"
       "\nsolution n° 1 sur 24\n2 * 5 = 10\n10 + 4 = 14\n"
       "\nsolution n° 2 sur 24\n3 + 4 = 7\n2 * 7 = 14\n"},
      {{"--max", "3", "--simplest", "--distinct", "2", "3", "4", "5", "0", "0", "14"},
       "11825 Noeuds visités\n24 solutions\n6 solutions distinctes\nLe compte est bon\n"
       "\nsolution n° 1 sur 6\n2 * 5 = 10\n10 + 4 = 14\n"
       "\nsolution n° 2 sur 6\n3 + 4 = 7\n2 * 7 = 14\n"
       "\nsolution n° 3 sur 6\n3 * 4 = 12\n2 + 12 = 14\n"},
      {{"--distinct", "--max", "0", "2", "3", "4", "5", "0", "0", "14"},
       "11825 Noeuds visités\n24 solutions\n6 solutions distinctes\nLe compte est bon\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.arguments.front());
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(ApresLeTemps(r.sortie), c.attendu);
  }
}

// What a single run shows, in the fields of a batch line: the values, the states visited, the
// number kept, the number of classes, the best value (the first solution's last result), and the
// first solution's steps; the best result line is left out.
std::string CommeUneLigneDeLot(const std::vector<std::string>& valeurs, const std::string& sortie,
                               bool distinctes) {
  // The caller must pass the output of a successful run that shows exactly one solution, without
  // an expression or a difficulty. The fixed positions used below, and the reading of the last
  // line as the last step, rest on that.
  std::vector<std::string> lignes;
  std::istringstream flux(sortie);
  for (std::string ligne; std::getline(flux, ligne);) {
    lignes.push_back(ligne);
  }
  // The counts lead their lines, so "1804941 Noeuds visités" gives "1804941".
  const auto premierMot = [](const std::string& ligne) { return ligne.substr(0, ligne.find(' ')); };
  std::string resultat;
  for (const std::string& valeur : valeurs) {
    resultat += valeur + '\t';
  }
  resultat += premierMot(lignes[1]) + '\t' + premierMot(lignes[2]) + '\t';
  std::size_t etapes = 6;
  if (distinctes) {
    resultat += premierMot(lignes[3]) + '\t';
    ++etapes;
  }
  const std::string& derniere = lignes.back();
  // The result is whatever follows the last space: "23800 / 25 = 952" gives "952". It is the value
  // reached, which differs from the target when the target cannot be made.
  resultat += derniere.substr(derniere.find_last_of(' ') + 1) + '\t';
  for (std::size_t i = etapes; i < lignes.size(); ++i) {
    resultat += (i == etapes ? "" : "; ") + lignes[i];
  }
  return resultat + '\n';
}

TEST(LigneDeCommandeTest, BatchLinesEqualSingleRuns) {
  // The draws mix a full set, sets padded with zeros, a target that equals one of the tiles, and a
  // negative target.
  const std::vector<std::vector<std::string>> tirages = {
      {"25", "50", "75", "100", "3", "6", "952"},
      {"2", "3", "4", "5", "0", "0", "14"},
      {"7", "1", "0", "0", "0", "0", "7"},
      {"100", "75", "50", "25", "10", "9", "-3"},
  };
  const std::vector<std::vector<std::string>> optionsPossibles = {
      {}, {"--distinct"}, {"--simplest"}, {"--simplest", "--distinct"}};
  for (const std::vector<std::string>& options : optionsPossibles) {
    const bool distinctes = std::ranges::find(options, "--distinct") != options.end();
    std::string entree;
    std::string attendu;
    for (const std::vector<std::string>& tirage : tirages) {
      std::vector<std::string> arguments = options;
      // One solution is enough, since a batch line holds the steps of the first one only. The
      // option comes before the tiles, and the same options, without --max, go to the batch below.
      arguments.insert(arguments.end(), {"--max", "1"});
      arguments.insert(arguments.end(), tirage.begin(), tirage.end());
      attendu += CommeUneLigneDeLot(tirage, Executer(arguments).sortie, distinctes);
      for (const std::string& valeur : tirage) {
        // Values go in separated by spaces, with one left at the end of the line, and are expected
        // back separated by tabs.
        entree += valeur + ' ';
      }
      entree += '\n';
    }
    std::vector<std::string> arguments = options;
    // With two jobs the lines must still come out in the order of the input, because the whole
    // text is compared at once.
    arguments.insert(arguments.end(), {"--batch", "--jobs", "2"});
    std::istringstream flux(entree);
    std::ostringstream sortie;
    std::ostringstream erreurs;
    SCOPED_TRACE(distinctes ? "distinct" : "all");
    EXPECT_EQ(ExecuterLigneDeCommande(arguments, {flux, std::nullopt, false}, sortie, erreurs, "."),
              0);
    EXPECT_EQ(sortie.str(), attendu);
    EXPECT_EQ(erreurs.str(), "");
  }
}

// The two solutions shown multiply by 4 and 5 in opposite orders, and each expression must keep
// the order of its own steps. Brackets appear only around 2 + 3, which is multiplied; the product
// added to 1 needs none.
TEST(LigneDeCommandeTest, ExpressionFollowsTheStepsOfEachSolutionAndEndsABatchLine) {
  const Resultat r = Executer({"--expression", "--max", "2", "0", "1", "2", "3", "4", "5", "101"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(ApresLeTemps(r.sortie),
            "99865 Noeuds visités\n4 solutions\nLe compte est bon\n"
            "\nsolution n° 1 sur 4\n2 + 3 = 5\n5 * 4 = 20\n20 * 5 = 100\n1 + 100 = 101\n"
            "1 + (2 + 3) * 4 * 5\n"
            "\nsolution n° 2 sur 4\n2 + 3 = 5\n5 * 5 = 25\n25 * 4 = 100\n1 + 100 = 101\n"
            "1 + (2 + 3) * 5 * 4\n");

  std::istringstream entree("0 1 2 3 4 5 101\n");
  std::ostringstream sortie;
  std::ostringstream erreurs;
  EXPECT_EQ(ExecuterLigneDeCommande({"--expression", "--batch"}, {entree, std::nullopt, false},
                                    sortie, erreurs, "."),
            0);
  // The fields are the seven values, the nodes, the solutions, the best value, the steps joined by
  // "; ", and last the expression, which --expression adds without moving the others.
  EXPECT_EQ(sortie.str(),
            "0\t1\t2\t3\t4\t5\t101\t99865\t4\t101\t"
            "2 + 3 = 5; 5 * 4 = 20; 20 * 5 = 100; 1 + 100 = 101\t1 + (2 + 3) * 4 * 5\n");
}

// The listing of every kept expression, as each solution's own steps and expression, written
// afresh from the solver's tree one by one: with the expression line, or without it.
std::string ListageAttendu(const std::vector<std::int64_t>& plaquettes, std::int64_t cible,
                           bool avecExpression) {
  // Solves the draw again through the solver itself, so this listing does not pass through the
  // command line's own output code.
  TSolutionDynamique solveur(plaquettes, cible);
  solveur.Resoudre();
  const std::string surTotal = " sur " + std::to_string(solveur.NbSolutions()) + '\n';
  std::string listage;
  for (int i = 0; i < solveur.NbSolutions(); ++i) {
    const TArbreSolution& arbre = *solveur.Solution(i);
    // Solutions are indexed from 0 but numbered from 1 in the headings.
    listage += "\nsolution n° " + std::to_string(i + 1) + surTotal;
    // Appends to the listing with "\n" only between steps, so the newline after the last step is
    // added by hand.
    AjouterEtapes(arbre.Prefixe(), "\n", listage);
    listage += '\n';
    if (avecExpression) {
      listage += Expression(arbre) + '\n';
    }
  }
  return listage;
}

// The first solution where two listings part, rather than megabytes of both.
std::string PremiereDifference(const std::string& obtenu, const std::string& attendu) {
  // This form of mismatch also stops at the end of the shorter text, so a listing that is merely a
  // prefix of the other is not taken as equal: both iterators must have reached their ends.
  const auto [o, a] = std::mismatch(obtenu.begin(), obtenu.end(), attendu.begin(), attendu.end());
  if (o == obtenu.end() && a == attendu.end()) {
    return "";
  }
  const std::size_t ecart = static_cast<std::size_t>(o - obtenu.begin());
  // Goes back to the heading of the solution where the texts part. The same offset serves for
  // both, as they are identical up to ecart. The expected text must have a heading at or before
  // that point, which holds for a listing that begins with one.
  const std::size_t debut = attendu.rfind("\nsolution", ecart);
  return "from " + attendu.substr(debut, 200) + "\ngot " + obtenu.substr(debut, 200);
}

// A draw that keeps 181,650 expressions, few of them different: the listing with expressions
// copies the text of those met before, the one without writes the steps shared along the walk
// once, and both go out through a buffer emptied hundreds of times. Each must read as the
// solutions' own steps.
TEST(LigneDeCommandeTest, AListingOfManyRepeatedExpressionsHasEachSolutionsOwnSteps) {
  for (const bool avecExpression : {true, false}) {
    SCOPED_TRACE(avecExpression ? "with expressions" : "steps only");
    std::vector<std::string> arguments = {"2", "2", "2", "2", "2", "2", "4"};
    if (avecExpression) {
      arguments.insert(arguments.begin(), "--expression");
    }
    const Resultat r = Executer(arguments);
    ASSERT_EQ(r.statut, 0);
    // Drops the report and keeps the newline before the first heading, because the rebuilt listing
    // starts with that newline too. The status is asserted first, since a refused run would have
    // no heading and substr would throw.
    const std::string listage = r.sortie.substr(r.sortie.find("\nsolution n° 1 sur"));
    EXPECT_EQ(PremiereDifference(listage, ListageAttendu({2, 2, 2, 2, 2, 2}, 4, avecExpression)),
              "");
  }
}

TEST(LigneDeCommandeTest, RateAddsTheDifficultyAfterTheCounts) {
  // With --max 0 nothing follows the difficulty, so comparing the whole text also fixes its place
  // after the verdict.
  const Resultat r =
      Executer({"--rate", "--distinct", "--max", "0", "0", "1", "2", "3", "4", "5", "101"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(ApresLeTemps(r.sortie),
            "99865 Noeuds visités\n4 solutions\n1 solution distincte\nLe compte est bon\n"
            "Difficulté : 68 sur 100\n");
}

// The difficulty of a draw alone, where a batch line has it: last, after the columns it has
// without it. A run long enough to be answered from one walk of its tile set is among them.
TEST(LigneDeCommandeTest, BatchRatesEachDrawAsASingleRunDoes) {
  std::vector<std::vector<std::string>> tirages = {
      {"25", "50", "75", "100", "3", "6", "952"}, {"1", "1", "2", "2", "3", "3", "999"},
      {"100", "75", "50", "25", "6", "3", "100"}, {"7", "1", "0", "0", "0", "0", "7"},
      {"2", "3", "4", "5", "0", "0", "-3"},       {"9", "9", "9", "9", "9", "9", "0x7FFFFFFF"},
  };
  // Forty draws in a row share one set of tiles, with targets from 700 to 973 in steps of 7. With
  // the six above, that makes 46 lines.
  for (int cible = 100; cible < 140; ++cible) {
    tirages.push_back({"100", "8", "8", "4", "2", "2", std::to_string(cible * 7)});
  }
  std::string entree;
  std::vector<std::string> difficultes;
  for (const std::vector<std::string>& tirage : tirages) {
    std::vector<std::string> arguments = {"--rate", "--max", "0"};
    arguments.insert(arguments.end(), tirage.begin(), tirage.end());
    const std::string sortie = Executer(arguments).sortie;
    // Points just after the label. The length is taken in bytes, as find counts, because the
    // accented letter takes more than one. From "Difficulté : 68 sur 100" the text up to the next
    // space is "68".
    const std::size_t debut =
        sortie.find("Difficulté : ") + std::string_view("Difficulté : ").size();
    difficultes.push_back(sortie.substr(debut, sortie.find(' ', debut) - debut));
    for (const std::string& valeur : tirage) {
      entree += valeur + ' ';
    }
    entree += '\n';
  }
  // Two passes: the first with no extra option, the second with --expression. The "--max" only
  // stands for the plain pass and is not handed to the command, as the test below adds nothing but
  // --expression.
  for (const char* expression : {"--max", "--expression"}) {
    std::vector<std::string> options = {"--batch"};
    if (std::string_view(expression) == "--expression") {
      options.push_back(expression);
    }
    // A run consumes its input stream, so each of the two runs gets its own copy of the same
    // lines.
    std::istringstream fluxSansNote(entree);
    std::istringstream fluxNote(entree);
    std::ostringstream sansNote;
    std::ostringstream note;
    std::ostringstream erreurs;
    ASSERT_EQ(ExecuterLigneDeCommande(options, {fluxSansNote, std::nullopt, false}, sansNote,
                                      erreurs, "."),
              0);
    // The second run differs from the first by this option alone, so any other difference between
    // the two outputs is an error. The expected text is the first output with one more column,
    // which also spares this test from knowing how a value such as 0x7FFFFFFF is written back.
    options.push_back("--rate");
    ASSERT_EQ(ExecuterLigneDeCommande(options, {fluxNote, std::nullopt, false}, note, erreurs, "."),
              0);
    std::string attendu;
    std::istringstream lignes(sansNote.str());
    std::size_t i = 0;
    // A surplus line makes at() throw instead of reading past the end, and the count checked after
    // the loop catches missing lines.
    for (std::string ligne; std::getline(lignes, ligne); ++i) {
      attendu += ligne + '\t' + difficultes.at(i) + '\n';
    }
    EXPECT_EQ(i, tirages.size());
    EXPECT_EQ(note.str(), attendu);
  }
}

// A draw of 1 to 6 tiles under each rule, everything after the time line: the default search
// answers a draw of fewer tiles as ever; the others answer with exact values.
TEST(LigneDeCommandeTest, SolvesUnderTheRulesGiven) {
  struct Cas {
    std::vector<std::string> arguments;
    std::string sortie;
  };
  // Steps write a fraction as a value, as in 6 / 1/4 = 24, while the expression line goes back to
  // the tiles: 6 / (1 - 3 / 4). When the target is missed, the gap is exact as well: for 7, 3 and
  // the target 2, the best is 7/3, which is 1/3 away. A single tile equal to the target takes no
  // operation, so its solution is the tile alone.
  const Cas cas[] = {
      {{"--every-tile", "--fractions", "--expression", "1", "3", "4", "6", "24"},
       "2731 Noeuds visités\n1 solution\nLe compte est bon\n\nsolution n° 1 sur 1\n"
       "3 / 4 = 3/4\n1 - 3/4 = 1/4\n6 / 1/4 = 24\n6 / (1 - 3 / 4)\n"},
      // Two values equally close, both fractions.
      {{"--fractions", "--every-tile", "--max", "0", "3", "4", "8", "2"},
       "91 Noeuds visités\n6 solutions\nMeilleur résultat : 3/2 ou 5/2, à 1/2 près\n"},
      {{"--fractions", "7", "3", "2"},
       "6 Noeuds visités\n1 solution\nMeilleur résultat : 7/3, à 1/3 près\n\n"
       "solution n° 1 sur 1\n7 / 3 = 7/3\n"},
      // Krypto: five cards, every one used, whole numbers.
      {{"--every-tile", "--max", "1", "3", "3", "9", "2", "8", "21"},
       "37869 Noeuds visités\n340 solutions\nLe compte est bon\n\nsolution n° 1 sur 340\n"
       "3 + 3 = 6\n6 + 9 = 15\n15 - 2 = 13\n13 + 8 = 21\n"},
      {{"--negative-steps", "--every-tile", "--distinct", "--max", "1", "2", "9", "5", "10", "35"},
       "2539 Noeuds visités\n4 solutions\n2 solutions distinctes\nLe compte est bon\n\n"
       "solution n° 1 sur 2\n2 - 9 = -7\n5 - 10 = -5\n-7 * -5 = 35\n"},
      {{"--every-tile", "--fractions", "--distinct", "--simplest", "3", "3", "8", "8", "24"},
       "2711 Noeuds visités\n4 solutions\n1 solution distincte\nLe compte est bon\n\n"
       "solution n° 1 sur 1\n8 / 3 = 8/3\n3 - 8/3 = 1/3\n8 / 1/3 = 24\n"},
      {{"--every-tile", "--fractions", "--rate", "--max", "0", "1", "3", "4", "6", "24"},
       "2731 Noeuds visités\n1 solution\nLe compte est bon\nDifficulté : 79 sur 100\n"},
      {{"--every-tile", "7", "7"},
       "1 Noeuds visités\n1 solution\nLe compte est bon\n\nsolution n° 1 sur 1\n7\n"},
      // Fewer tiles under the default search: the fast solver, as with six.
      {{"5", "3", "8"},
       "5 Noeuds visités\n1 solution\nLe compte est bon\n\nsolution n° 1 sur 1\n5 + 3 = 8\n"},
  };
  for (const Cas& c : cas) {
    // Traces the whole argument list, as several cases begin with the same option.
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(r.sortie.substr(r.sortie.find('\n') + 1), c.sortie);
  }
}

// The batch under rules: lines of their number of tiles, exact values, the rules last; the
// summary reads them back, and refuses lines of other rules.
TEST(LigneDeCommandeTest, TheBatchWritesTheRulesAndTheSummaryReadsThemBack) {
  // --tiles 4 asks for five values on a line, the target included. The fourth line has six, so it
  // is reported with its number and makes the status 1, while the three lines before it are still
  // answered. The rules close each line, joined by a comma.
  const Resultat vingtQuatre =
      Executer({"--batch", "--tiles", "4", "--every-tile", "--fractions", "--expression"},
               "1 3 4 6 24\n3 3 8 8 24\n1 5 5 5 24\n1 2 3 4 5 24\n");
  EXPECT_EQ(vingtQuatre.statut, 1);
  EXPECT_EQ(vingtQuatre.sortie,
            "1\t3\t4\t6\t24\t2731\t1\t24\t3 / 4 = 3/4; 1 - 3/4 = 1/4; 6 / 1/4 = 24\t"
            "6 / (1 - 3 / 4)\tevery-tile,fractions\n"
            "3\t3\t8\t8\t24\t2711\t4\t24\t8 / 3 = 8/3; 3 - 8/3 = 1/3; 8 / 1/3 = 24\t"
            "8 / (3 - 8 / 3)\tevery-tile,fractions\n"
            "1\t5\t5\t5\t24\t2701\t6\t24\t1 / 5 = 1/5; 5 - 1/5 = 24/5; 24/5 * 5 = 24\t"
            "(5 - 1 / 5) * 5\tevery-tile,fractions\n");
  EXPECT_EQ(vingtQuatre.erreurs, "torvanel-cli: line 4: expected 5 values, got 6\n");
  // A best value that is a fraction, of two equally close the one the steps make.
  EXPECT_EQ(
      Executer({"--batch", "--tiles", "3", "--every-tile", "--fractions"}, "3 4 8 2\n").sortie,
      "3\t4\t8\t2\t91\t6\t3/2\t3 * 4 = 12; 12 / 8 = 3/2\tevery-tile,fractions\n");
  // Fewer tiles under the default search: no rules column.
  EXPECT_EQ(Executer({"--batch", "--tiles", "2"}, "5 3 8\n").sortie,
            "5\t3\t8\t5\t1\t8\t5 + 3 = 8\n");

  // Two lines share the tiles 1 1 2 2 3 3 and the third has a 4, hence the 2 tile sets in 3 games
  // that the summary must find, with targets from 81 to 100.
  const std::string tirages = "1 1 2 2 3 3 100\n1 1 2 2 3 3 81\n1 1 2 2 3 4 96\n";
  const Resultat lot = Executer({"--batch", "--every-tile", "--distinct"}, tirages);
  // Stops here if the batch failed, because its output is the input of the summaries below.
  ASSERT_EQ(lot.statut, 0) << lot.erreurs;
  EXPECT_TRUE(
      lot.sortie.starts_with("1\t1\t2\t2\t3\t3\t100\t2699877\t136\t1\t81\t"
                             "1 + 2 = 3; 3 * 3 = 9; 9 * 3 = 27; 1 + 2 = 3; 27 * 3 = 81\t"
                             "every-tile\n"))
      << lot.sortie;
  const Resultat resume = Executer({"--summary", "--every-tile", "--distinct"}, lot.sortie);
  EXPECT_EQ(resume.statut, 0) << resume.erreurs;
  EXPECT_TRUE(resume.sortie.starts_with("3 games: 2 tile sets, targets 81 to 100;"))
      << resume.sortie;
  // The same lines read under another rule are all refused, which leaves nothing to summarise and
  // gives status 1. The rules are field 13: six tiles, the target, the nodes, the solutions, the
  // classes, the best value and the steps make 12 before them.
  const Resultat autres = Executer({"--summary", "--fractions", "--distinct"}, lot.sortie);
  EXPECT_EQ(autres.statut, 1);
  EXPECT_EQ(autres.erreurs,
            "torvanel-cli: 3 lines are not result lines of torvanel-cli --batch, the first at line "
            "1: field 13 (the rules) 'every-tile' is not 'fractions', the rules given\n"
            "torvanel-cli: no result line to summarise\n");
  // Giving no rule is not a wildcard: lines that carry every-tile are refused then too.
  EXPECT_EQ(Executer({"--summary", "--distinct"}, lot.sortie).statut, 1);
}

TEST(LigneDeCommandeTest, HelpPrintsTheUsageTheOptionsAndTheExitStatuses) {
  const Resultat r = Executer({"--help"});
  EXPECT_EQ(r.statut, 0);
  // The usage block is compared whole, up to the blank line that closes it, so a new option or
  // mode must be added here in its exact place.
  EXPECT_TRUE(r.sortie.starts_with(
      "usage: torvanel-cli [--max N] [--distinct] [--simplest] [--expression] [--rate] "
      "[--every-tile] [--fractions] [--negative-steps] TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 "
      "TARGET\n"
      "       torvanel-cli --batch [--jobs N] [--distinct] [--simplest] [--expression] [--rate] "
      "[--every-tile] [--fractions] [--negative-steps] [--tiles N] < DRAWS\n"
      "       torvanel-cli --draw [--every-tile] [--fractions] [--negative-steps] [--tiles N] "
      "[--large K] [--seed S] [--count N] [--difficulty LO-HI] [--game NAME] [--large-set VALUES] "
      "[--pool POOL] [--targets FROM-TO] [--exact | --no-exact]\n"
      "       torvanel-cli --daily [YYYY-MM-DD]\n"
      "       torvanel-cli --check ANSWER [--every-tile] [--fractions] [--negative-steps] TILE1 "
      "TILE2 TILE3 TILE4 TILE5 TILE6 TARGET\n"
      "       torvanel-cli --batch --check [--jobs N] [--every-tile] [--fractions] "
      "[--negative-steps] [--tiles N] < ANSWERS\n"
      "       torvanel-cli --hint N [--every-tile] [--fractions] [--negative-steps] TILE1 TILE2 "
      "TILE3 TILE4 TILE5 TILE6 TARGET\n"
      "       torvanel-cli --play [--every-tile] [--fractions] [--negative-steps] [--tiles N] "
      "[--large K] [--seed S] [--game NAME] [--large-set VALUES] [--pool POOL] "
      "[--targets FROM-TO] [--clock S]\n"
      "       torvanel-cli --play --daily [YYYY-MM-DD] [--clock S]\n"
      "       torvanel-cli --tile-sets POOL [--large VALUES] [--targets FROM-TO] [--sets N] "
      "[--every K] [--count]\n"
      "       torvanel-cli --summary [--every-tile] [--fractions] [--negative-steps] "
      "[--large VALUES] [--distinct] [--expression] [--rate] [--pool POOL] [--out DIR] "
      "< RESULTS\n"
      "       torvanel-cli --generate N [--every-tile] [--fractions] [--negative-steps] [--jsonl] "
      "[--seed S] [--tiles LO-HI] [--values LO-HI] [--targets LO-HI] [--game NAME] [--large K] "
      "[--exact] [--difficulty LO-HI] [--min-steps K] [--jobs N]\n"
      "       torvanel-cli --sheet N [--seed S] [--game NAME] [--large K] [--exact] "
      "[--difficulty LO-HI]\n"
      "       torvanel-cli --help | --version\n\n"))
      << r.sortie;
  // These lines are looked for anywhere in the help, so the text around them can change freely.
  // The newline at the end of each makes sure that nothing has been added to the line.
  for (const char* ligne :
       {"  --version    show the version\n", "Exit status:\n", "  0  success\n",
        "  1  --batch: some lines could not be read\n", "  3  the output could not be written\n",
        "  4  out of memory, or no thread could start\n"}) {
    EXPECT_NE(r.sortie.find(ligne), std::string::npos) << ligne;
  }
}

// The help's paragraphs as one line each: the wrapping undone.
std::string SansRetours(std::string texte) {
  // Replaces a newline and the indentation after it by one space, until no line begins with a
  // space. Each turn removes a newline, so the loop ends. Lines that start at the margin keep
  // their break, and if only spaces follow the newline, replace cuts its length at the end of the
  // text.
  for (std::size_t i; (i = texte.find("\n ")) != std::string::npos;) {
    texte.replace(i, texte.find_first_not_of(' ', i + 1) - i, " ");
  }
  return texte;
}

TEST(LigneDeCommandeTest, TheHelpEndsEachSentence) {
  // Looks for the full stop between two given sentences. Searching the unwrapped text keeps the
  // test independent of where the help breaks its lines.
  EXPECT_NE(SansRetours(Executer({"--help"}).sortie)
                .find("the exit status is 1. Beside each share of games reached exactly"),
            std::string::npos);
}

TEST(LigneDeCommandeTest, DashHIsHelp) {
  EXPECT_EQ(Executer({"-h"}).sortie, Executer({"--help"}).sortie);
  // A lone 1 is refused with status 2 for want of a target, so status 0 shows that -h wins over
  // the check on the number of values.
  EXPECT_EQ(Executer({"1", "-h"}).statut, 0);
}

TEST(LigneDeCommandeTest, VersionPrintsTheVersionAlone) {
  // The values after --version are accepted but not solved: the output is the version line and
  // nothing else.
  const Resultat r = Executer({"--version", "1", "2"});
  EXPECT_EQ(r.statut, 0);
  // TORVANEL_VERSION has to be a string literal, as it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(r.sortie, "torvanel-cli " TORVANEL_VERSION "\n");
  EXPECT_EQ(r.erreurs, "");
}

}  // namespace
}  // namespace torvanel
