#include "cli/OResume.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvanel {
namespace {

const std::vector<std::int64_t> Grandes{25, 50, 75, 100};

// The summary of games drawn from the pool, their lines of the batch's columns.
TResume Resume(const std::vector<std::int64_t>& grandes, const std::string& reserve = "standard",
               TColonnesResultat colonnes = {}) {
  std::vector<std::string> erreurs;
  TReserve lue = LireReserve(DefinitionReserve(reserve), grandes, erreurs);
  EXPECT_TRUE(erreurs.empty());
  return TResume(grandes, std::move(lue), DefinitionReserve(reserve), colonnes);
}

constexpr TColonnesResultat Notees{.Difficulte = true};

// Counts the line, as the first of the input; the remark on it if it is not counted.
std::optional<std::string> Compter(TResume& resume, const std::string& ligne) {
  const std::vector<std::string> avant = resume.Remarques();
  if (resume.Lire(ligne, 1) == TResume::TLecture::Comptee) {
    return std::nullopt;
  }
  const std::vector<std::string> apres = resume.Remarques();
  return apres.size() > avant.size() ? apres.back() : "not counted";
}

// A result line from its fields, space-separated here for reading, the steps as one field.
std::string Ligne(const std::string& champs, const std::string& etapes = "") {
  std::string ligne = champs;
  for (char& c : ligne) {
    c = c == ' ' ? '\t' : c;
  }
  return etapes.empty() ? ligne : ligne + '\t' + etapes;
}

TEST(ResumeTest, RefusesWhatIsNotAResultLineAndCountsNothingOfIt) {
  struct Cas {
    std::string ligne;
    std::string erreur;
    TColonnesResultat colonnes = {};
  };
  const std::string attendues =
      " (--summary takes the options --distinct, --expression and --rate that the batch had)";
  const Cas cas[] = {
      {"1 2 3", "1 field, expected 11" + attendues},
      {Ligne("1 2 3 4 5 6 100 10 1 100 a b c d"), "14 fields, expected 11" + attendues},
      // The columns are those of the options given, whatever the fields hold.
      {Ligne("1 2 3 4 5 6 100 10 1 4 100", "a"), "12 fields, expected 11" + attendues},
      {Ligne("1 2 3 4 5 6 100 10 1 100", "a"),
       "11 fields, expected 12" + attendues,
       {.Distinctes = true}},
      {Ligne("x 2 3 4 5 6 100 10 1 100", "a"), "field 1 (tile 1) 'x' is not a whole number"},
      {Ligne("1 2 3 4 5 6 9.0072e+15 10 1 100", "a"),
       "field 7 (the target) '9.0072e+15' is not a whole number"},
      {Ligne("1 2 3 4 5 6 99999999999999999999 10 1 100", "a"),
       "field 7 (the target) '99999999999999999999' is not a whole number"},
      {Ligne("1 2 3 4 5 6 100 -1 1 100", "a"),
       "field 8 (the states visited) '-1' is not a whole number"},
      {Ligne("1 2 3 4 5 6 100 10 +1 100", "a"),
       "field 9 (the solutions kept) '+1' is not a whole number"},
      {Ligne("1 2 3 4 5 6 100 10 1 garbage", "a"),
       "field 10 (the best value) 'garbage' is not a whole number"},
      {Ligne("1 2 3 4 5 6 100 10 1 z 100", "b"),
       "field 10 (the distinct calculations) 'z' is not a whole number",
       {.Distinctes = true}},
      {Ligne("1 2 3 4 5 6 100 10 1 3 1e2", "b"),
       "field 11 (the best value) '1e2' is not a whole number",
       {.Distinctes = true}},
      {Ligne("1 2 3 4 5 6 100 10 1 100", "a\t101"),
       "field 12 (the difficulty) '101' is not a whole number from 0 to 100", Notees},
      {Ligne("1 2 3 4 5 6 100 10 1 4 100", "a\ta\t-1"),
       "field 14 (the difficulty) '-1' is not a whole number from 0 to 100",
       {true, true, true}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    TResume resume = Resume(Grandes, "standard", c.colonnes);
    EXPECT_EQ(Compter(resume, c.ligne).value_or("counted"),
              "line 1: not a result line of torvanel-cli --batch: " + c.erreur);
    EXPECT_EQ(resume.NbParties(), 0u);
  }
}

// The same games, under each set of options: each line's columns are where the options put
// them. The last two lines are a tile alone, written as its value in the steps and the
// expression: what the twelfth field of a line means is told by the options, not by its text.
TEST(ResumeTest, ReadsTheColumnsOfTheBatchsOptions) {
  struct Cas {
    const char* options;
    TColonnesResultat colonnes;
    std::vector<std::string> lignes;
  };
  const Cas cas[] = {
      {"none",
       {},
       {Ligne("1 1 2 2 3 3 999 5 1 81", "3 * 3 = 9"), Ligne("-5 1 2 2 3 3 -5 5 1 -5", "-5"),
        Ligne("100 1 1 2 2 3 100 5 1 100", "100")}},
      {"--distinct",
       {.Distinctes = true},
       {Ligne("1 1 2 2 3 3 999 5 1 4 81", "3 * 3 = 9"), Ligne("-5 1 2 2 3 3 -5 5 1 1 -5", "-5"),
        Ligne("100 1 1 2 2 3 100 5 1 1 100", "100")}},
      {"--expression",
       {.Expression = true},
       {Ligne("1 1 2 2 3 3 999 5 1 81", "3 * 3 = 9\t3 * 3"),
        Ligne("-5 1 2 2 3 3 -5 5 1 -5", "-5\t-5"), Ligne("100 1 1 2 2 3 100 5 1 100", "100\t100")}},
      {"--distinct --expression",
       {.Distinctes = true, .Expression = true},
       {Ligne("1 1 2 2 3 3 999 5 1 4 81", "3 * 3 = 9\t3 * 3"),
        Ligne("-5 1 2 2 3 3 -5 5 1 1 -5", "-5\t-5"),
        Ligne("100 1 1 2 2 3 100 5 1 1 100", "100\t100")}},
  };
  std::string attendu;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.options);
    TResume resume = Resume(Grandes, "standard", c.colonnes);
    for (const std::string& ligne : c.lignes) {
      EXPECT_EQ(Compter(resume, ligne), std::nullopt);
    }
    const std::string distances = resume.Rediger().Distances;
    EXPECT_NE(distances.find("\ngames\t2\t1\t3\n0 away\t1\t1\t2\n"), std::string::npos)
        << distances;
    if (attendu.empty()) {
      attendu = distances;
    }
    EXPECT_EQ(distances, attendu);
  }
  // One line, two readings: with --distinct, 1 calculation and the best value 100; with
  // --expression, the best value 1, 99 away.
  const std::string ligne = Ligne("100 1 1 2 2 3 100 5 1 1 100", "100");
  for (const auto& [colonnes, distance] :
       {std::pair{TColonnesResultat{.Distinctes = true}, "\n0 away\t1\t1\n"},
        std::pair{TColonnesResultat{.Expression = true}, "\n11 or more away\t1\t1\n"}}) {
    TResume resume = Resume(Grandes, "standard", colonnes);
    ASSERT_EQ(Compter(resume, ligne), std::nullopt);
    EXPECT_NE(resume.Rediger().Distances.find(distance), std::string::npos)
        << resume.Rediger().Distances;
  }
}

// Blank lines and comments are passed as the batch passes them; a game given again is counted
// once; lines wrong in one way are told once, with how many and the first.
TEST(ResumeTest, TellsEachKindOfFaultOnceAndCountsEachGameOnce) {
  TResume resume = Resume(Grandes, "standard", Notees);
  std::uint64_t numero = 0;
  const auto lire = [&](const std::string& ligne, bool terminee = true) {
    return resume.Lire(ligne, ++numero, terminee);
  };
  using L = TResume::TLecture;
  EXPECT_EQ(lire(""), L::Passee);
  EXPECT_EQ(lire(" \t "), L::Passee);
  EXPECT_EQ(lire("# torvanel-cli --batch --rate"), L::Passee);
  EXPECT_EQ(lire("  #1\t2"), L::Passee);
  for (int cible = 10; cible < 20; ++cible) {
    EXPECT_EQ(lire(Ligne("1 1 2 2 3 3 " + std::to_string(cible) + " 5 1 9", "x\t50")), L::Comptee);
  }
  // The same games again, one in another order of its tiles, among lines of the wrong columns.
  for (int cible = 10; cible < 1010; ++cible) {
    lire(Ligne("1 1 2 2 3 3 " + std::to_string(cible) + " 5 1 9", "x"));
  }
  EXPECT_EQ(lire(Ligne("3 3 2 2 1 1 12 5 1 9", "x\t50")), L::Repetee);
  EXPECT_EQ(lire(Ligne("1 1 2 2 3 3 15 5 1 9", "x\t50")), L::Repetee);
  EXPECT_EQ(lire(Ligne("1 1 2 2 3 3 20 5 1 9", "x\t50")), L::Comptee);
  EXPECT_EQ(lire(Ligne("1 1 2 2 3 3 9 5 1 9", "x\t50")), L::Comptee);
  EXPECT_EQ(lire(Ligne("1 1 2 2 3 3 21 5 1 9", "x\tfifty")), L::Refusee);
  EXPECT_EQ(lire(Ligne("1 1 2 2 3 3 22 5 1 9", "x\t50"), false), L::Refusee);
  // Tiles written as the start of the last line's are another tile set: its game is new.
  EXPECT_EQ(lire(Ligne("1 2 2 3 3 10 40 5 1 9", "x\t50")), L::Comptee);
  EXPECT_EQ(lire(Ligne("1 2 2 3 3 1 40 5 1 9", "x\t50")), L::Comptee);
  EXPECT_EQ(lire(Ligne("1 2 2 3 3 10 41 5 1 9", "x\t50")), L::Comptee);
  EXPECT_EQ(resume.NbParties(), 15u);
  EXPECT_EQ(resume.Remarques(),
            (std::vector<std::string>{
                "1000 lines are not result lines of torvanel-cli --batch, the first at line 15: "
                "11 fields, expected 12 (--summary takes the options --distinct, --expression "
                "and --rate that the batch had)",
                "line 1019: not a result line of torvanel-cli --batch: field 12 (the "
                "difficulty) 'fifty' is not a whole number from 0 to 100",
                "line 1020: not a result line of torvanel-cli --batch: it has no line end: the "
                "input stops inside it",
                "2 lines give a game already read, the first at line 1015 (1 1 2 2 3 3 → 12): "
                "each game is counted once"}));
}

TEST(ResumeTest, CountsExactlyWhereDoublesWouldNot) {
  TResume resume = Resume(Grandes);
  // 2^53 + 1 one away from 2^53: a double holds both as 2^53 and would call it exact.
  EXPECT_EQ(Compter(resume, Ligne("1 2 3 4 5 6 9007199254740993 1 1 9007199254740992", "x")),
            std::nullopt);
  // Two distances of 2^64 - 1 each: their sum passes 64 bits, their mean does not.
  for (const char* partie : {"9223372036854775807 1 1 -9223372036854775808",
                             "-9223372036854775808 1 1 9223372036854775807"}) {
    EXPECT_EQ(Compter(resume, Ligne(std::string("7 7 7 7 7 7 ") + partie, "x")), std::nullopt);
  }
  // A tile set that reaches all its targets, one that misses one in five.
  for (const char* ligne : {"8 8 8 8 8 8 1 1 1 1", "8 8 8 8 8 8 2 1 1 2", "8 8 8 8 8 8 3 1 1 3"}) {
    EXPECT_EQ(Compter(resume, Ligne(ligne, "x")), std::nullopt);
  }
  for (int cible = 4; cible < 9; ++cible) {
    EXPECT_EQ(Compter(resume, Ligne("9 9 9 9 9 9 " + std::to_string(cible) + " 1 1 " +
                                        std::to_string(cible + (cible == 4)),
                                    "x")),
              std::nullopt);
  }
  const TResume::TRedaction redaction = resume.Rediger();
  EXPECT_EQ(redaction.Jeux,
            "tile set\tlarge tiles\ttargets\treached exactly\tmean distance\tlargest distance\n"
            "1 2 3 4 5 6\t0\t1\t0\t1.00\t1\n"
            "7 7 7 7 7 7\t0\t2\t0\t18446744073709551615.00\t18446744073709551615\n"
            "8 8 8 8 8 8\t0\t3\t3\t0.00\t0\n"
            "9 9 9 9 9 9\t0\t5\t4\t0.20\t1\n");
  EXPECT_NE(redaction.Texte.find("\nFurthest overall: 7 7 7 7 7 7: mean distance "
                                 "18446744073709551615.00, at most 18446744073709551615, 0 of 2 "
                                 "targets exact\n"),
            std::string::npos)
      << redaction.Texte;
  EXPECT_NE(redaction.Texte.find(
                "11 games: 4 tile sets, targets -9223372036854775808 to 9223372036854775807"),
            std::string::npos);
  // Hardest first, then by target: -2^63, 2^53 + 1 and 2^63 - 1 are never reached, 4 is
  // reached by none of its one tile set. Only 1 2 3 4 5 6 can be drawn from the standard pool:
  // the others have no share as drawn.
  EXPECT_EQ(redaction.Cibles.substr(redaction.Cibles.find('\n') + 1),
            "-9223372036854775808\t0\t1\t0.00\t0.00\t\t\n"
            "4\t0\t1\t0.00\t0.00\t\t\n"
            "9007199254740993\t0\t1\t0.00\t0.00\t0.00\t0.00\n"
            "9223372036854775807\t0\t1\t0.00\t0.00\t\t\n"
            "1\t1\t1\t100.00\t100.00\t\t\n"
            "2\t1\t1\t100.00\t100.00\t\t\n"
            "3\t1\t1\t100.00\t100.00\t\t\n"
            "5\t1\t1\t100.00\t100.00\t\t\n"
            "6\t1\t1\t100.00\t100.00\t\t\n"
            "7\t1\t1\t100.00\t100.00\t\t\n"
            "8\t1\t1\t100.00\t100.00\t\t\n");
}

TEST(ResumeTest, RoundsSharesHalfAwayFromZero) {
  TResume resume = Resume({}, "1x6");
  // 1 of 800 games exact: 0.125%, which a double holds a little above or below.
  for (int cible = 0; cible < 800; ++cible) {
    EXPECT_EQ(Compter(resume, Ligne("1 1 1 1 1 1 " + std::to_string(cible) + " 1 1 0", "x")),
              std::nullopt);
  }
  const TResume::TRedaction redaction = resume.Rediger();
  EXPECT_NE(redaction.Distances.find(
                "\nshare exact (%)\t0.13\t0.13\nshare exact as drawn (%)\t0.13\t0.13\n"),
            std::string::npos)
      << redaction.Distances;
  EXPECT_NE(redaction.Jeux.find("\t0\t800\t1\t399.50\t799\n"), std::string::npos) << redaction.Jeux;
}

TEST(ResumeTest, WeighsEachTileSetByItsChanceOfBeingDrawn) {
  TResume resume = Resume(Grandes);
  // 1 1 2 2 3 3 is drawn one way from the standard pool, 1 2 3 4 5 6 in 2^6 = 64 ways, 100 1 1
  // 2 2 3 in 2 ways (either 3); so as drawn, without a large tile, 64 of 65 draws reach 10, and
  // of six tiles drawn from the whole pool, 64 + 2 of 1 + 64 + 2 × 2 games are exact.
  for (const char* ligne : {"1 1 2 2 3 3 10 1 1 9", "1 2 3 4 5 6 10 1 1 10",
                            "100 1 1 2 2 3 10 1 1 10", "100 1 1 2 2 3 11 1 1 12"}) {
    EXPECT_EQ(Compter(resume, Ligne(ligne, "x")), std::nullopt);
  }
  EXPECT_EQ(resume.Remarques(), std::vector<std::string>{});
  const TResume::TRedaction redaction = resume.Rediger();
  EXPECT_NE(redaction.Distances.find("\nshare exact (%)\t50.00\t50.00\t50.00\n"
                                     "share exact as drawn (%)\t98.46\t50.00\t95.65\n"),
            std::string::npos)
      << redaction.Distances;
  EXPECT_NE(redaction.Cibles.find("\n11\t0\t1\t0.00\t\t0.00\t0.00\t\t0.00\n"
                                  "10\t2\t3\t66.67\t50.00\t100.00\t98.51\t98.46\t100.00\n"),
            std::string::npos)
      << redaction.Cibles;
  EXPECT_NE(redaction.Texte.find("\n    target  tile sets         of    share  as drawn\n"
                                 "        11          0          1    0.00%     0.00%\n"),
            std::string::npos)
      << redaction.Texte;
  EXPECT_NE(redaction.Json.find(
                ",\n \"distances\": {\"columns\": [\"distance of the best answer\", "
                "\"0 large\", \"1 large\", \"all\"],\n   \"rows\": [\n    [\"tile sets\", "
                "2, 1, 3],\n"),
            std::string::npos)
      << redaction.Json;
  EXPECT_TRUE(redaction.Json.starts_with(
      "{\"games\": 4,\n \"tile sets\": 3,\n \"targets\": {\"from\": 10, \"to\": 11},\n "
      "\"large tiles\": [25, 50, 75, 100],\n \"pool\": \"1-10x2 25 50 75 100\""))
      << redaction.Json;

  // A tile set that the pool cannot give weighs nothing, and is told.
  EXPECT_EQ(Compter(resume, Ligne("7 7 7 1 2 3 10 1 1 10", "x")), std::nullopt);
  EXPECT_EQ(resume.Remarques().at(0),
            "1 tile set cannot be drawn from the pool '1-10x2 25 50 75 100' (the first: 7 7 7 1 "
            "2 3): they count for nothing in the shares as drawn; give the run's pool with --pool");
}

TEST(ResumeTest, CountsRatedGamesByDifficultyAndGivesEachTargetItsMean) {
  TResume resume = Resume(Grandes, "standard", Notees);
  // Each band's edges; 10 is missed by one tile set.
  const std::pair<const char*, const char*> lignes[] = {
      {"1 1 2 2 3 3 10 5 1 9", "x\t80"},       {"1 2 3 4 5 6 10 5 1 10", "x\t9"},
      {"1 2 3 4 5 6 11 5 1 11", "x\t10"},      {"100 1 1 2 2 3 10 5 1 10", "x\t79"},
      {"100 1 1 2 2 3 100 5 1 100", "100\t0"}, {"100 1 1 2 2 3 11 5 1 11", "x\t100"},
      {"100 1 1 2 2 3 12 5 1 12", "x\t1"},
  };
  for (const auto& [champs, suite] : lignes) {
    SCOPED_TRACE(champs);
    EXPECT_EQ(Compter(resume, Ligne(champs, suite)), std::nullopt);
  }
  const TResume::TRedaction redaction = resume.Rediger();
  EXPECT_EQ(redaction.Difficultes,
            "difficulty\t0 large\t1 large\tall\n"
            "0\t0\t1\t1\n1-9\t1\t1\t2\n10-19\t1\t0\t1\n20-29\t0\t0\t0\n30-39\t0\t0\t0\n"
            "40-49\t0\t0\t0\n50-59\t0\t0\t0\n60-69\t0\t0\t0\n70-79\t0\t1\t1\n"
            "80-89\t1\t0\t1\n90-100\t0\t1\t1\n"
            "mean\t33.00\t45.00\t39.86\n");
  // The mean difficulty is the targets' last column.
  EXPECT_NE(redaction.Cibles.find("\tshare exact as drawn with 1 large (%)\tmean difficulty\n"),
            std::string::npos)
      << redaction.Cibles;
  EXPECT_NE(
      redaction.Cibles.find("\n10\t2\t3\t66.67\t50.00\t100.00\t98.51\t98.46\t100.00\t56.00\n"),
      std::string::npos)
      << redaction.Cibles;
  EXPECT_NE(redaction.Texte.find("  90-100                        0          1          1\n"
                                 "  mean                      33.00      45.00      39.86\n"),
            std::string::npos)
      << redaction.Texte;
  // Each cell as what it is: the band "0" a name like "1-9", the counts numbers.
  EXPECT_NE(
      redaction.Json.find(",\n \"difficulty\": {\"columns\": [\"difficulty\", \"0 large\", "
                          "\"1 large\", \"all\"],\n   \"rows\": [\n    [\"0\", 0, 1, 1],\n    "
                          "[\"1-9\", 1, 1, 2],\n"),
      std::string::npos)
      << redaction.Json;
  // Unrated, there is no difficulty to show.
  TResume nonNotees = Resume(Grandes);
  ASSERT_EQ(Compter(nonNotees, Ligne("1 1 2 2 3 3 10 5 1 9", "x")), std::nullopt);
  EXPECT_EQ(nonNotees.Rediger().Difficultes, "");
}

}  // namespace
}  // namespace torvanel
