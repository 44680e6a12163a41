#include "cli/UCommandesDeJeu.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ResultatCommande.h"
#include "TiragesRefuses.h"
#include "common/UDates.h"
#include "common/UTextesDuJeu.h"
#include "jeu/UPartieDuJour.h"

namespace torvanel {
namespace {

TEST(CommandesDeJeuTest, ChecksAnAnswerWithItsScoreAndTheBestPossible) {
  const std::vector<std::string> tirage = {"25", "50", "75", "100", "3", "6", "952"};
  const auto verifier = [&](const std::string& reponse) {
    std::vector<std::string> arguments = {"--check", reponse};
    arguments.insert(arguments.end(), tirage.begin(), tirage.end());
    return Executer(arguments);
  };
  // The best answer depends on the draw alone, so this one text closes the exact, near and invalid
  // verdicts.
  const std::string meilleur =
      "Meilleur possible : le compte est bon, calculs distincts : 2\n"
      "Le plus simple : (75 * 3 * (100 + 6) - 50) / 25\n"
      "75 * 3 = 225\n100 + 6 = 106\n225 * 106 = 23850\n23850 - 50 = 23800\n23800 / 25 = 952\n";

  // The signs ×, − and ÷ are read like *, - and /, which are the ones written back.
  const Resultat exact = verifier("(75 × 3 × (100 + 6) − 50) ÷ 25");
  EXPECT_EQ(exact.statut, 0);
  EXPECT_EQ(exact.sortie, "Le compte est bon ! 10 points\n" + meilleur);
  EXPECT_EQ(exact.erreurs, "");

  // Steps joined by semicolons are an answer too, and a step may use the results before it. 950 is
  // 2 away from 952, worth 7 points.
  const Resultat proche = verifier("100 + 50 = 150; 150 * 6 = 900; 900 + 75 = 975; 975 - 25 = 950");
  EXPECT_EQ(proche.statut, 0);
  EXPECT_EQ(proche.sortie, "Votre réponse : 950, à 2 près : 7 points\n" + meilleur);
  // Zero, in French, takes no "s".
  EXPECT_EQ(verifier("100 + 75").sortie, "Votre réponse : 175, à 777 près : 0 point\n" + meilleur);

  // The draw has a single 3, so the second one is the fault, at character 11 counted from 1 with
  // the spaces. The fault goes to both outputs, and the best answer is still shown.
  const Resultat invalide = verifier("100 * 3 * 3");
  EXPECT_EQ(invalide.statut, 1);
  const std::string faute = "caractère 11 : 3 sert plus souvent qu'il n'a été tiré";
  EXPECT_EQ(invalide.sortie, "Réponse invalide, 0 point : " + faute + "\n" + meilleur);
  EXPECT_EQ(invalide.erreurs, "torvanel-cli: " + faute + "\n");
}

TEST(CommandesDeJeuTest, GivesTheHintsAskedFor) {
  // Hint 1 says how close one can come, hint 2 how many steps it takes, and each later hint gives
  // one step, so four hints stop at the second step of five. Six ones make 9 at best, in five
  // steps: asking for 100 hints below yields 2 + 5 = 7.
  const Resultat r = Executer({"--hint", "4", "25", "50", "75", "100", "3", "6", "952"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie,
            "Indice 1 : le compte est bon est possible\n"
            "Indice 2 : étapes d'une meilleure réponse : 5\n"
            "Indice 3 : 75 * 3 = 225\nIndice 4 : 100 + 6 = 106\n");
  // No more than there are; a target out of reach says how close one can come.
  EXPECT_EQ(Executer({"--hint", "100", "1", "1", "1", "1", "1", "1", "500"}).sortie,
            "Indice 1 : au mieux 9, à 491 près\n"
            "Indice 2 : étapes d'une meilleure réponse : 5\n"
            "Indice 3 : 1 + 1 = 2\nIndice 4 : 2 + 1 = 3\nIndice 5 : 1 + 1 = 2\n"
            "Indice 6 : 2 + 1 = 3\nIndice 7 : 3 * 3 = 9\n");
  // A target among the tiles takes no step; two best values are both named.
  EXPECT_EQ(Executer({"--hint", "2", "100", "75", "50", "25", "6", "3", "100"}).sortie,
            "Indice 1 : le compte est bon est possible\n"
            "Indice 2 : la cible est parmi les plaquettes\n");
  EXPECT_EQ(Executer({"--hint", "1", "75", "50", "100", "25", "6", "4", "763"}).sortie,
            "Indice 1 : au mieux 762 ou 764, à 1 près\n");
}

// A class's answers, in input order whatever the jobs, a bad line on standard error.
TEST(CommandesDeJeuTest, ChecksABatchOfAnswers) {
  const std::string entree =
      "25 50 75 100 3 6 952\t(75 * 3 * (100 + 6) - 50) / 25\n"
      "# a comment\n"
      "25 50 75 100 3 6 952\t100 + 50 = 150; 150 * 6 = 900; 900 + 75 = 975; 975 - 25 = 950\n"
      "25 50 75 100 3 6\t100 + 3\n"
      "1 2 3 4 5 6 999\t6 / 4\n"
      "1 2 3 4 5 6 999\t(5 + 1) * 4 * 3 * 2 + y\n"
      "25 50 75 100 3 6 952\n"
      "$19 50 75 100 3 6 952\t\n";
  // After the values and the answer come the verdict, the value reached, its distance from the
  // target, the points, a number that follows the draw and not the answer (39 for both answers at
  // 999), and the fault. An invalid answer leaves value and distance empty but keeps their tabs,
  // so the later fields stay in their columns.
  const std::string attendu =
      "25\t50\t75\t100\t3\t6\t952\t(75 * 3 * (100 + 6) - 50) / 25\tvalide\t952\t0\t10\t0\t\n"
      "25\t50\t75\t100\t3\t6\t952\t100 + 50 = 150; 150 * 6 = 900; 900 + 75 = 975; 975 - 25 = "
      "950\tvalide\t950\t2"
      "\t7\t0\t\n"
      "1\t2\t3\t4\t5\t6\t999\t6 / 4\tinvalide\t\t\t0\t39\tcaractère 3 : 6 / 4 n'est pas une "
      "division exacte\n"
      "1\t2\t3\t4\t5\t6\t999\t(5 + 1) * 4 * 3 * 2 + y\tinvalide\t\t\t0\t39\tcaractère 23 : "
      "ce caractère ne peut pas être lu\n"
      "25\t50\t75\t100\t3\t6\t952\t\tinvalide\t\t\t0\t0\tla réponse est vide\n";
  for (const char* taches : {"1", "3"}) {
    SCOPED_TRACE(taches);
    const Resultat r = Executer({"--check", "--batch", "--jobs", taches}, entree);
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.sortie, attendu);
    EXPECT_EQ(r.erreurs,
              "torvanel-cli: line 4: expected 7 values, got 6\n"
              "torvanel-cli: line 7: expected a tab and an answer after the 7 values\n");
  }
}

// A game in a terminal, its answer piped in: hints asked with "?", then the verdict.
TEST(CommandesDeJeuTest, PlaysAGameFromTheInput) {
  // (5 + 5) * 50 + 25 - 1 = 524 uses both 5s of the draw. The question mark is read with or
  // without spaces around it, and with --clock 0 no line announces a time limit. The comparison
  // stops before the number of distinct calculations.
  const Resultat r =
      Executer({"--play", "--seed", "1", "--clock", "0"}, "?\n ? \n(5 + 5) * 50 + 25 - 1\n");
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.erreurs, "");
  EXPECT_TRUE(
      r.sortie.starts_with("Tiles: 25 50 5 1 5 10\nTarget: 524\nSeed: 1\n"
                           "Saisir une expression puis Entrée, ou ses étapes, une par ligne, "
                           "puis une ligne vide ; ? pour un indice.\n"
                           "Indice 1 : le compte est bon est possible\n"
                           "Indice 2 : étapes d'une meilleure réponse : 3\n"
                           "Le compte est bon ! 10 points\nIndices pris : 2\n"
                           "Meilleur possible : le compte est bon, "))
      << r.sortie;

  // Steps one a line, given by an empty line or the input's end, hints between them; an empty
  // line before any step is passed over.
  for (const char* entree : {"\n25 - 1 = 24\n?\n5 + 5 = 10\n10 * 50 = 500\n500 + 24 = 524\n\n25\n",
                             "25 - 1 = 24; 5 + 5 = 10\n10 * 50 = 500\n500 + 24 = 524"}) {
    // In the first text the empty line gives the answer, so the 25 after it is not part of it. The
    // second puts two steps on one line and stops without a line end. Both reach 500 + 24 = 524.
    SCOPED_TRACE(entree);
    const Resultat etapes = Executer({"--play", "--seed", "1", "--clock", "0"}, entree);
    EXPECT_EQ(etapes.statut, 0) << etapes.erreurs;
    EXPECT_NE(etapes.sortie.find("\nLe compte est bon ! 10 points\n"), std::string::npos)
        << etapes.sortie;
  }
  // Positions run over the steps as one text, a line break counting for one character: 11 for the
  // first step, 1 for the break, and the wrong 100 starts at the 10th character of its line, hence
  // 22.
  const Resultat etapeFausse =
      Executer({"--play", "--seed", "1", "--clock", "0"}, "25 - 1 = 24\n24 * 5 = 100\n\n");
  EXPECT_EQ(etapeFausse.statut, 1);
  EXPECT_EQ(etapeFausse.erreurs, "torvanel-cli: caractère 22 : 24 * 5 vaut 120, pas 100\n");

  // A hint is no answer, so the input ends without one. With no --clock the player has 30 seconds.
  const Resultat sansReponse = Executer({"--play", "--seed", "1"}, "?\n");
  EXPECT_EQ(sansReponse.statut, 1);
  EXPECT_EQ(sansReponse.erreurs, "torvanel-cli: no answer\n");
  EXPECT_NE(sansReponse.sortie.find("You have 30 seconds."), std::string::npos);
}

// --daily writes the day's game as --draw writes the game of its seed, one line that --batch
// reads, and its number and date on standard error.
TEST(CommandesDeJeuTest, DrawsTheDailyGame) {
  const Resultat samedi = Executer({"--daily", "2026-12-19"});
  EXPECT_EQ(samedi.statut, 0);
  EXPECT_EQ(samedi.sortie, "4 6 5 8 3 9 754\n");
  EXPECT_EQ(samedi.erreurs, "torvanel-cli: daily game no. 6, 2026-12-19\n");
  // A week, each weekday with its own large tiles, and a day of another year.
  for (const std::int64_t numero : {1, 2, 3, 4, 5, 6, 7, 19, 443}) {
    // Number 1 is 2026-12-14, so 19 is 2027-01-01 and 443 is 2028-02-29: the conversion to a date
    // crosses year ends and meets a leap day.
    SCOPED_TRACE(numero);
    const TPartieDuJour jour = PartieDuJour(numero);
    const Resultat r = Executer({"--daily", EcrireDate(DateDuJour(numero))});
    EXPECT_EQ(r.sortie, LigneDuTirage(jour.Tirage) + '\n');
    // Three paths must agree: --daily, PartieDuJour called directly, and --draw given that day's
    // seed and number of large tiles.
    EXPECT_EQ(r.sortie, Executer({"--draw", "--seed", std::to_string(jour.Graine), "--large",
                                  std::to_string(jour.NbGrandes)})
                            .sortie);
  }
  // Today's, read on either side of the run should midnight fall during it.
  const TDate avant = Aujourdhui();
  const Resultat aujourdhui = Executer({"--daily"});
  const TDate apres = Aujourdhui();
  EXPECT_EQ(aujourdhui.statut, 0);
  EXPECT_TRUE(aujourdhui.sortie == Executer({"--daily", EcrireDate(avant)}).sortie ||
              aujourdhui.sortie == Executer({"--daily", EcrireDate(apres)}).sortie)
      << aujourdhui.sortie;

  // The day before the first game, a day February does not have and a word get the same message,
  // which quotes the text as given.
  for (const char* date : {"2026-12-13", "2026-02-30", "yesterday"}) {
    const Resultat r = Executer({"--daily", date});
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(r.erreurs, std::string("torvanel-cli: --daily takes a date YYYY-MM-DD from "
                                     "2026-12-14 to 9999-12-31, got '") +
                             date + "'; usage: torvanel-cli --daily [YYYY-MM-DD]\n");
  }
}

// After the verdict, --play --daily writes the lines to share: how the player did and the link,
// nothing of the game.
TEST(CommandesDeJeuTest, PlaysTheDailyGameAndWritesWhatToShare) {
  // The dot does not match a line end in this syntax, so the group holds the result line and
  // nothing else.
  const std::regex partage(
      "\n\nTorvanel, partie du jour n° 6\n(.*)\nhttp://127\\.0\\.0\\.1:8000/#jour-6\n$");
  struct Cas {
    const char* entree;
    int statut;
    const char* resultat;  // the seconds aside
  };
  // The tiles are 4 6 5 8 3 9 and the target 754. The first two cases both make 58 * 13 = 754; 75
  // * 10 = 750 is 4 away, for 7 points; 7 is not a tile, so the last answer is invalid and its
  // line gives no time.
  const Cas cas[] = {
      {"?\n(4 + 6 * 9) * (5 + 8)\n", 0, "10 points, le compte est bon en S s, 1 indice"},
      {"6 * 9 = 54\n4 + 54 = 58\n5 + 8 = 13\n58 * 13 = 754\n\n", 0,
       "10 points, le compte est bon en S s, sans indice"},
      {"(9 * 8 + 3) * (6 + 4)\n", 0, "7 points, à 4 près en S s, sans indice"},
      {"7 * 7\n", 1, "0 point, réponse invalide, sans indice"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.entree);
    const Resultat r = Executer({"--play", "--daily", "2026-12-19", "--clock", "0"}, c.entree);
    EXPECT_EQ(r.statut, c.statut) << r.erreurs;
    EXPECT_TRUE(r.sortie.starts_with("Tiles: 4 6 5 8 3 9\nTarget: 754\nSeed: 600001\n"));
    // The match holds iterators into r.sortie, so r must outlive it.
    std::smatch trouve;
    ASSERT_TRUE(std::regex_search(r.sortie, trouve, partage)) << r.sortie;
    // The time taken varies from run to run, so any number of seconds becomes S before the
    // comparison.
    const std::string resultat =
        std::regex_replace(trouve[1].str(), std::regex(" en [0-9]+ s"), " en S s");
    EXPECT_EQ(resultat, c.resultat);
    // Only the lines to share are searched, since the top of the output does print the target.
    EXPECT_EQ(trouve[0].str().find("754"), std::string::npos);
  }
  // A game of a seed shares nothing.
  const Resultat graine = Executer({"--play", "--seed", "1", "--clock", "0"}, "25\n");
  EXPECT_EQ(graine.sortie.find("partie du jour"), std::string::npos);
}

TEST(CommandesDeJeuTest, RejectsBadUsageWithStatusTwo) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* erreur;
  };
  const char* const usageJeu = "; usage: torvanel-cli --play [--large K] [--seed S] [--clock S]\n";
  // Values just outside a range are refused: 5 for 0 to 4, -1 for a seed, which must not wrap to
  // 18446744073709551615, and 0x15181, which is 86401 against a limit of 86400. The message quotes
  // the text as typed, hexadecimal included.
  const Cas cas[] = {
      {{"--play", "--large", "5"}, "--large takes a whole number from 0 to 4, got '5'"},
      {{"--play", "--seed", "-1"},
       "--seed takes a whole number from 0 to 18446744073709551615, got '-1'"},
      {{"--play", "--clock", "0x15181"},
       "--clock takes a whole number from 0 to 86400, got '0x15181'"},
      {{"--play", "--count", "2"}, "--count goes with --draw or --tile-sets, not --play"},
      {{"--play", "7"}, "unexpected value '7': --play takes none"},
      {{"--play", "--distinct"}, "--distinct does not go with --play"},
      {{"--play", "--clock", "3", "--clock", "4"}, "--clock is given twice"},
  };
  for (const Cas& c : cas) {
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.erreurs, std::string("torvanel-cli: ") + c.erreur + usageJeu);
    EXPECT_EQ(r.sortie, "");
  }
  const Resultat valeur = Executer({"--check", "1 + 2", "1", "2", "x", "4", "5", "6", "7"});
  EXPECT_EQ(valeur.statut, 2);
  EXPECT_EQ(valeur.erreurs,
            "torvanel-cli: tile 3 'x' is not a number; usage: torvanel-cli --check ANSWER "
            "[--every-tile] [--fractions] [--negative-steps] TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 "
            "TARGET\n");
  EXPECT_EQ(Executer({"--check"}).statut, 2);
  EXPECT_EQ(Executer({"--hint", "2", "1"}).statut, 2);
}

// The seven values as the boxes read them, each one on its own: a value is never split at a space
// nor dropped when empty, and a space after the digits is refused as a box refuses it.
TEST(CommandesDeJeuTest, ReadsEachValueAsABoxDoes) {
  const std::string check =
      "; usage: torvanel-cli --check ANSWER [--every-tile] [--fractions] [--negative-steps] "
      "TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET\n";
  const std::string hint =
      "; usage: torvanel-cli --hint N [--every-tile] [--fractions] [--negative-steps] TILE1 "
      "TILE2 TILE3 TILE4 TILE5 TILE6 TARGET\n";
  for (const TTirageRefuse& tirage : TiragesRefuses) {
    SCOPED_TRACE(tirage.refus);
    std::vector<std::string> arguments = {"--check", "1 + 2"};
    arguments.insert(arguments.end(), tirage.textes.begin(), tirage.textes.end());
    const Resultat verifie = Executer(arguments);
    EXPECT_EQ(verifie.statut, 2);
    EXPECT_EQ(verifie.erreurs, "torvanel-cli: " + std::string(tirage.refus) + check);
    // Only the mode and its own value are replaced. The seven texts stay, so the two refusals
    // differ by their usage alone.
    arguments[0] = "--hint";
    arguments[1] = "1";
    EXPECT_EQ(Executer(arguments).erreurs, "torvanel-cli: " + std::string(tirage.refus) + hint);
  }
  struct Cas {
    std::vector<std::string> valeurs;
    std::string erreur;  // empty: read
  };
  // Without the empty value six would be left, and 1 2 split at its space would make eight; in
  // both cases the fault must stay that of tile 1. A tab is shown as \x09 in the message. The last
  // case is accepted: spaces before the digits do no harm.
  const Cas cas[] = {
      {{"", "2", "3", "4", "5", "6", "7"}, "tile 1 '' is not a number"},
      {{"1", "2", "3", "4", "5", "6 ", "7"}, "tile 6 '6 ' is not a number"},
      {{"1", "2", "3", "4", "5", "6\t", "7"}, "tile 6 '6\\x09' is not a number"},
      {{"1 2", "3", "4", "5", "6", "7", "8"}, "tile 1 '1 2' is not a number"},
      {{"#1", "2", "3", "4", "5", "6", "7"}, "tile 1 '#1' is not a number"},
      {{" 1", "2", "3", "4", "5", "6", "  7"}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.erreur);
    // The two dashes end the options, so what follows is read as values whatever its first
    // character.
    std::vector<std::string> arguments = {"--check", "1 + 2", "--"};
    arguments.insert(arguments.end(), c.valeurs.begin(), c.valeurs.end());
    const Resultat r = Executer(arguments);
    EXPECT_EQ(r.erreurs, c.erreur.empty() ? "" : "torvanel-cli: " + c.erreur + check);
    EXPECT_EQ(r.statut, c.erreur.empty() ? 0 : 2);
  }
}

TEST(CommandesDeJeuTest, TheHelpDescribesTheGame) {
  // --help prevails over the mode given with it: the run succeeds and describes the other modes
  // too.
  const Resultat r = Executer({"--help", "--draw"});
  EXPECT_EQ(r.statut, 0);
  for (const char* ligne :
       {"       torvanel-cli --check ANSWER [--every-tile] [--fractions] [--negative-steps] TILE1 "
        "TILE2 TILE3 TILE4 TILE5 TILE6 TARGET\n",
        "       torvanel-cli --play [--large K] [--seed S] [--clock S]\n", "The practice game:\n",
        "  --hint N     hints 1 to N"}) {
    EXPECT_NE(r.sortie.find(ligne), std::string::npos) << ligne;
  }
}

}  // namespace
}  // namespace torvanel
