#include "cli/UTirerDesParties.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ResultatCommande.h"
#include "cli/UTirage.h"
#include "search/ODifficulte.h"

namespace torvanel {
namespace {

TEST(TirerDesPartiesTest, DrawsGamesFromASeedReadyForTheBatch) {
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

TEST(TirerDesPartiesTest, DrawsOnlyGamesOfTheDifficultyAsked) {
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

// A range that no game with that many large tiles has is refused before any seed is taken, saying
// which difficulties they have; a bad range is bad usage.
TEST(TirerDesPartiesTest, SaysWhenTheDifficultyCannotBeMet) {
  struct Cas {
    std::vector<std::string> arguments;
    int statut;
    std::string erreur;
  };
  const std::string usage =
      "; usage: torvanel-cli --draw [--every-tile] [--fractions] [--negative-steps] [--tiles N] "
      "[--large K] [--seed S] [--count N] [--difficulty LO-HI] [--game NAME] "
      "[--large-set VALUES] [--pool POOL] [--targets FROM-TO] [--exact | --no-exact]";
  const std::string plage =
      "--difficulty takes a range LO-HI of whole numbers from 0 to 100, or one of them";
  const std::string deux =
      "a game with 2 large tiles rates 14 to 73, 75 or 79 when its target is reached, 86 to 100 "
      "when it is not: none has a difficulty from ";
  const Cas cas[] = {
      {{"--draw", "--difficulty", "0-0"}, 1, deux + "0 to 0"},
      {{"--draw", "--difficulty", "1-5"}, 1, deux + "1 to 5"},
      {{"--draw", "--difficulty", "80-85", "--count", "10"}, 1, deux + "80 to 85"},
      {{"--draw", "--difficulty", "76-78"}, 1, deux + "76 to 78"},
      {{"--draw", "--difficulty", "15-18", "--large", "0"},
       1,
       "a game with 0 large tiles rates 19 to 73, 75 or 79 when its target is reached, 85 to 100 "
       "when it is not: none has a difficulty from 15 to 18"},
      {{"--draw", "--exact", "--difficulty", "80-90"},
       1,
       "a game with 2 large tiles whose target is reached rates 14 to 73, 75 or 79: none has a "
       "difficulty from 80 to 90"},
      {{"--draw", "--no-exact", "--difficulty", "0-79", "--large", "4"},
       1,
       "a game with 4 large tiles whose target is not reached rates 87 to 100: none has a "
       "difficulty from 0 to 79"},
      {{"--draw", "--difficulty", "60-40"}, 2, plage + ", got '60-40'" + usage},
      {{"--draw", "--difficulty", "0-101"}, 2, plage + ", got '0-101'" + usage},
      {{"--draw", "--difficulty", "-1-5"}, 2, plage + ", got '-1-5'" + usage},
      {{"--draw", "--difficulty", "5-6x"}, 2, plage + ", got '5-6x'" + usage},
      {{"--draw", "--difficulty"}, 2, plage + usage},
      {{"--draw", "--exact", "--no-exact"}, 2, "--no-exact does not go with --exact" + usage},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, c.statut);
    EXPECT_EQ(r.erreurs, "torvanel-cli: " + c.erreur + "\n");
    EXPECT_EQ(r.sortie, "");
  }
  const Resultat jouer = Executer({"--play", "--exact", "--seed", "1"});
  EXPECT_EQ(jouer.statut, 2);
  EXPECT_TRUE(jouer.erreurs.starts_with(
      "torvanel-cli: --exact goes with --draw, --generate or --sheet, not --play;"))
      << jouer.erreurs;
}

// A range that games have but that none of the draws allowed meets ends with those found.
TEST(TirerDesPartiesTest, StopsAtTheDrawsAllowedSayingHowManyWereFound) {
  // 2 of the 3.3 million games with two large tiles rate 86.
  const Resultat rare = Executer({"--draw", "--seed", "7", "--difficulty", "86", "--count", "2"});
  EXPECT_EQ(rare.statut, 1);
  EXPECT_EQ(rare.sortie, "");
  EXPECT_EQ(rare.erreurs,
            "torvanel-cli: 0 of 2 games found: none of 1000 draws in a row from seed 7 has a "
            "difficulty from 86 to 86\n");
}

// The named draws, each line as --batch reads it under the game's rules, which standard error
// names when they are not the default; the options a game has no use for are refused.
TEST(TirerDesPartiesTest, DrawsTheNamedGames) {
  struct Cas {
    std::vector<std::string> arguments;
    int statut;
    std::string sortie;
    std::string erreurs;
  };
  const std::string usage = "; usage: " + Syntaxe(TMode::Tirer) + "\n";
  const Cas cas[] = {
      // british is the default draw, byte for byte.
      {{"--draw", "--game", "british", "--seed", "1"}, 0, "25 50 5 1 5 10 524\n", ""},
      {{"--draw", "--game", "french", "--seed", "7", "--count", "2"},
       0,
       "10 75 3 50 4 2 849\n6 75 25 50 5 9 378\n",
       ""},
      {{"--draw", "--large-set", "12 37 62 87", "--large", "4", "--seed", "7"},
       0,
       "87 12 62 37 2 1 849\n",
       ""},
      {{"--draw", "--game", "24", "--seed", "1", "--count", "3"},
       0,
       "2 2 7 2 24\n12 12 11 13 24\n8 3 8 5 24\n",
       "torvanel-cli: these games are read by --batch --tiles 4 --every-tile --fractions\n"},
      {{"--draw", "--game", "krypto", "--seed", "7", "--count", "2"},
       0,
       "15 23 3 20 4 3\n9 21 18 1 5 12\n",
       "torvanel-cli: these games are read by --batch --tiles 5 --every-tile\n"},
      {{"--draw", "--game", "custom", "--tiles", "2", "--pool", "1-3", "--targets", "7", "--exact",
        "--seed", "1"},
       1,
       "",
       "torvanel-cli: these games are read by --batch --tiles 2\n"
       "torvanel-cli: 0 of 1 games written: none of 100 deals from seed 1 has a target that can "
       "be made\n"},
      {{"--draw", "--game", "chess"},
       2,
       "",
       "torvanel-cli: --game takes a game: british, french, large-set, 24, krypto or custom, got "
       "'chess'" +
           usage},
      {{"--draw", "--game", "24", "--large", "2"},
       2,
       "",
       "torvanel-cli: --large does not go with --game 24" + usage},
      {{"--draw", "--game", "krypto", "--difficulty", "50"},
       2,
       "",
       "torvanel-cli: --difficulty does not go with --game krypto" + usage},
      {{"--draw", "--fractions"},
       2,
       "",
       "torvanel-cli: --fractions goes with --game custom" + usage},
      {{"--draw", "--game", "french", "--tiles", "4"},
       2,
       "",
       "torvanel-cli: --tiles does not go with --game french" + usage},
      {{"--draw", "--large-set", "12 37 62"},
       2,
       "",
       "torvanel-cli: --large-set takes four large values, got '12 37 62'" + usage},
      {{"--draw", "--game", "custom", "--tiles", "4", "--pool", "1 2"},
       2,
       "",
       "torvanel-cli: --pool holds 2 tiles, fewer than the 4 of a game" + usage},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, c.statut);
    EXPECT_EQ(r.sortie, c.sortie);
    EXPECT_EQ(r.erreurs, c.erreurs);
  }
}

}  // namespace
}  // namespace torvanel
