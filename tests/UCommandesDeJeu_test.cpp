#include "cli/UCommandesDeJeu.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ResultatCommande.h"
#include "TiragesRefuses.h"
#include "cli/UTirage.h"
#include "search/ODifficulte.h"

namespace torvanel {
namespace {

TEST(CommandesDeJeuTest, DrawsGamesFromASeedReadyForTheBatch) {
  const Resultat r = Executer({"--draw", "--seed", "1", "--count", "3", "--large", "2"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie, "25 50 5 1 5 10 524\n100 25 8 10 4 3 302\n75 50 6 4 7 5 763\n");
  EXPECT_EQ(r.erreurs, "");
  // Game i of seed S is game 0 of seed S + i; two large tiles by default.
  EXPECT_EQ(Executer({"--seed", "3", "--draw"}).sortie, "75 50 6 4 7 5 763\n");
  EXPECT_EQ(Executer({"--draw", "--seed", "1", "--large", "0"}).sortie, "2 2 6 1 5 10 524\n");

  // Without a seed, the one taken is shown, and draws the same game again.
  const Resultat auHasard = Executer({"--draw"});
  ASSERT_TRUE(auHasard.erreurs.starts_with("torvanel-cli: seed ")) << auHasard.erreurs;
  const std::string graine = auHasard.erreurs.substr(19, auHasard.erreurs.size() - 20);
  EXPECT_EQ(Executer({"--draw", "--seed", graine}).sortie, auHasard.sortie);
}

// The difficulty of the game of a line that --draw writes, and whether its target is reached.
std::pair<int, bool> NoterLigne(const std::string& ligne) {
  const TTirage tirage = LireTirage(ligne).Tirage.value();
  TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
  solveur.Resoudre();
  return {NoterTirage(tirage.Plaquettes, tirage.Cible, solveur.MeilleureValeur()),
          solveur.MeilleureValeur() == tirage.Cible};
}

TEST(CommandesDeJeuTest, DrawsOnlyGamesOfTheDifficultyAsked) {
  struct Cas {
    std::vector<std::string> options;
    int min;
    int max;
    std::optional<bool> exacte;
  };
  const Cas cas[] = {
      {{"--difficulty", "40-60"}, 40, 60, std::nullopt},
      {{"--difficulty", "25-45", "--large", "1"}, 25, 45, std::nullopt},
      {{"--difficulty", "30-100", "--exact", "--large", "4"}, 30, 79, true},
      {{"--no-exact", "--large", "4"}, 80, 100, false},
      // Both bands: the hardest reached target and the targets missed.
      {{"--difficulty", "79-100", "--large", "0"}, 79, 100, std::nullopt},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> arguments = {"--draw", "--seed", "7", "--count", "3"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const Resultat r = Executer(arguments);
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.erreurs, "");
    std::istringstream lignes(r.sortie);
    int nb = 0;
    for (std::string ligne; std::getline(lignes, ligne); ++nb) {
      const auto [difficulte, exacte] = NoterLigne(ligne);
      EXPECT_GE(difficulte, c.min) << ligne;
      EXPECT_LE(difficulte, c.max) << ligne;
      if (c.exacte) {
        EXPECT_EQ(exacte, *c.exacte) << ligne;
      }
    }
    EXPECT_EQ(nb, 3);
    // The same seed, the same games.
    EXPECT_EQ(Executer(arguments).sortie, r.sortie);
  }
  // The games kept are those of the seeds in turn: the first of a range of all is the seed's own.
  EXPECT_EQ(Executer({"--draw", "--seed", "1", "--difficulty", "0-100", "--count", "3"}).sortie,
            Executer({"--draw", "--seed", "1", "--count", "3"}).sortie);
}

TEST(CommandesDeJeuTest, SaysWhenTheDifficultyCannotBeMet) {
  struct Cas {
    std::vector<std::string> arguments;
    int statut;
    const char* erreur;
  };
  const char* const usage =
      "; usage: torvanel-cli --draw [--difficulty LO-HI] [--exact | --no-exact] [--large K] "
      "[--seed S] [--count N]";
  const std::string plage = "--difficulty takes a range LO-HI of whole numbers from 0 to 100";
  const Cas cas[] = {
      {{"--draw", "--exact", "--difficulty", "80-90"},
       1,
       "a game whose target is reached rates 0 to 79: none has a difficulty from 80 to 90"},
      {{"--draw", "--no-exact", "--difficulty", "0-79"},
       1,
       "a game whose target is not reached rates 80 to 100: none has a difficulty from 0 to 79"},
      {{"--draw", "--difficulty", "60-40"}, 2, ", LO at most HI, got '60-40'"},
      {{"--draw", "--difficulty", "0-101"}, 2, ", LO at most HI, got '0-101'"},
      {{"--draw", "--difficulty", "-1-5"}, 2, ", LO at most HI, got '-1-5'"},
      {{"--draw", "--difficulty", "50"}, 2, ", LO at most HI, got '50'"},
      {{"--draw", "--difficulty", "5-6x"}, 2, ", LO at most HI, got '5-6x'"},
      {{"--draw", "--difficulty"}, 2, ""},
      {{"--draw", "--exact", "--no-exact"}, 2, "--exact does not go with --no-exact"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, c.statut);
    const std::string attendu = c.statut == 1 ? c.erreur
                                : std::string(c.erreur).starts_with(",") || *c.erreur == 0
                                    ? plage + c.erreur + usage
                                    : c.erreur + std::string(usage);
    EXPECT_EQ(r.erreurs, "torvanel-cli: " + attendu + "\n");
    EXPECT_EQ(r.sortie, "");
  }
  const Resultat jouer = Executer({"--play", "--exact", "--seed", "1"});
  EXPECT_EQ(jouer.statut, 2);
  EXPECT_TRUE(jouer.erreurs.starts_with("torvanel-cli: --exact goes with --draw;"))
      << jouer.erreurs;
}

TEST(CommandesDeJeuTest, ChecksAnAnswerWithItsScoreAndTheBestPossible) {
  const std::vector<std::string> tirage = {"25", "50", "75", "100", "3", "6", "952"};
  const auto verifier = [&](const std::string& reponse) {
    std::vector<std::string> arguments = {"--check", reponse};
    arguments.insert(arguments.end(), tirage.begin(), tirage.end());
    return Executer(arguments);
  };
  const std::string meilleur =
      "Meilleur possible : le compte est bon, calculs distincts : 2\n"
      "Le plus simple : (75 * 3 * (100 + 6) - 50) / 25\n"
      "75 * 3 = 225\n100 + 6 = 106\n225 * 106 = 23850\n23850 - 50 = 23800\n23800 / 25 = 952\n";

  const Resultat exact = verifier("(75 × 3 × (100 + 6) − 50) ÷ 25");
  EXPECT_EQ(exact.statut, 0);
  EXPECT_EQ(exact.sortie, "Le compte est bon ! 10 points\n" + meilleur);
  EXPECT_EQ(exact.erreurs, "");

  const Resultat proche = verifier("100 + 50 = 150; 150 * 6 = 900; 900 + 75 = 975; 975 - 25 = 950");
  EXPECT_EQ(proche.statut, 0);
  EXPECT_EQ(proche.sortie, "Votre réponse : 950, à 2 près : 7 points\n" + meilleur);
  // Zero, in French, takes no "s".
  EXPECT_EQ(verifier("100 + 75").sortie, "Votre réponse : 175, à 777 près : 0 point\n" + meilleur);

  const Resultat invalide = verifier("100 * 3 * 3");
  EXPECT_EQ(invalide.statut, 1);
  const std::string faute = "caractère 11 : 3 sert plus souvent qu'il n'a été tiré";
  EXPECT_EQ(invalide.sortie, "Réponse invalide, 0 point : " + faute + "\n" + meilleur);
  EXPECT_EQ(invalide.erreurs, "torvanel-cli: " + faute + "\n");
}

TEST(CommandesDeJeuTest, GivesTheHintsAskedFor) {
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
    SCOPED_TRACE(entree);
    const Resultat etapes = Executer({"--play", "--seed", "1", "--clock", "0"}, entree);
    EXPECT_EQ(etapes.statut, 0) << etapes.erreurs;
    EXPECT_NE(etapes.sortie.find("\nLe compte est bon ! 10 points\n"), std::string::npos)
        << etapes.sortie;
  }
  const Resultat etapeFausse =
      Executer({"--play", "--seed", "1", "--clock", "0"}, "25 - 1 = 24\n24 * 5 = 100\n\n");
  EXPECT_EQ(etapeFausse.statut, 1);
  EXPECT_EQ(etapeFausse.erreurs, "torvanel-cli: caractère 22 : 24 * 5 vaut 120, pas 100\n");

  const Resultat sansReponse = Executer({"--play", "--seed", "1"}, "?\n");
  EXPECT_EQ(sansReponse.statut, 1);
  EXPECT_EQ(sansReponse.erreurs, "torvanel-cli: no answer\n");
  EXPECT_NE(sansReponse.sortie.find("You have 30 seconds."), std::string::npos);
}

TEST(CommandesDeJeuTest, RejectsBadUsageWithStatusTwo) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* erreur;
  };
  const char* const usageTirage =
      "; usage: torvanel-cli --draw [--large K] [--seed S] [--count N]\n";
  const Cas cas[] = {
      {{"--draw", "--large", "5"}, "--large takes a whole number from 0 to 4, got '5'"},
      {{"--draw", "--seed", "-1"},
       "--seed takes a whole number from 0 to 18446744073709551615, got '-1'"},
      {{"--draw", "--count", "0"}, "--count takes a whole number from 1 to 1000000000, got '0'"},
      {{"--draw", "--play"}, "--play does not go with the other game option"},
      {{"--draw", "--clock", "3"}, "--clock goes with --play"},
      {{"--draw", "7"}, "expected 0 values, got 1"},
      {{"--draw", "--distinct"}, "--distinct does not go with the game's options"},
      {{"--draw", "--batch"}, "--batch goes with --check only among the game's options"},
  };
  for (const Cas& c : cas) {
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.erreurs, std::string("torvanel-cli: ") + c.erreur + usageTirage);
    EXPECT_EQ(r.sortie, "");
  }
  const Resultat valeur = Executer({"--check", "1 + 2", "1", "2", "x", "4", "5", "6", "7"});
  EXPECT_EQ(valeur.statut, 2);
  EXPECT_EQ(valeur.erreurs,
            "torvanel-cli: tile 3 'x' is not a number; usage: torvanel-cli --check ANSWER TILE1 "
            "TILE2 TILE3 TILE4 TILE5 TILE6 TARGET\n");
  EXPECT_EQ(Executer({"--check"}).statut, 2);
  EXPECT_EQ(Executer({"--hint", "2", "1", "2"}).statut, 2);
}

// The seven values as the boxes read them, each one on its own: a value is never split at a space
// nor dropped when empty, and a space after the digits is refused as a box refuses it.
TEST(CommandesDeJeuTest, ReadsEachValueAsABoxDoes) {
  const std::string check =
      "; usage: torvanel-cli --check ANSWER TILE1 TILE2 TILE3 TILE4 TILE5 "
      "TILE6 TARGET\n";
  const std::string hint =
      "; usage: torvanel-cli --hint N TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 "
      "TARGET\n";
  for (const TTirageRefuse& tirage : TiragesRefuses) {
    SCOPED_TRACE(tirage.refus);
    std::vector<std::string> arguments = {"--check", "1 + 2"};
    arguments.insert(arguments.end(), tirage.textes.begin(), tirage.textes.end());
    const Resultat verifie = Executer(arguments);
    EXPECT_EQ(verifie.statut, 2);
    EXPECT_EQ(verifie.erreurs, "torvanel-cli: " + std::string(tirage.refus) + check);
    arguments[0] = "--hint";
    arguments[1] = "1";
    EXPECT_EQ(Executer(arguments).erreurs, "torvanel-cli: " + std::string(tirage.refus) + hint);
  }
  struct Cas {
    std::vector<std::string> valeurs;
    std::string erreur;  // empty: read
  };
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
    std::vector<std::string> arguments = {"--check", "1 + 2", "--"};
    arguments.insert(arguments.end(), c.valeurs.begin(), c.valeurs.end());
    const Resultat r = Executer(arguments);
    EXPECT_EQ(r.erreurs, c.erreur.empty() ? "" : "torvanel-cli: " + c.erreur + check);
    EXPECT_EQ(r.statut, c.erreur.empty() ? 0 : 2);
  }
}

TEST(CommandesDeJeuTest, TheHelpDescribesTheGame) {
  const Resultat r = Executer({"--help", "--draw"});
  EXPECT_EQ(r.statut, 0);
  for (const char* ligne : {"       torvanel-cli --draw [--large K] [--seed S] [--count N]\n",
                            "       torvanel-cli --play [--large K] [--seed S] [--clock S]\n",
                            "The practice game:\n", "  --hint N     hints 1 to N"}) {
    EXPECT_NE(r.sortie.find(ligne), std::string::npos) << ligne;
  }
}

}  // namespace
}  // namespace torvanel
