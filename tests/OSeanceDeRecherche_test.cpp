/*
 * Drives a search session as a face of the game would: texts go in, and either a refusal or a set
 * of solutions comes out, which is then paged or read by rank. A session keeps the state of its
 * last search, so several tests reuse one to show that a new call replaces what the earlier one
 * left. The solutions on offer and the pager's place both depend on a search having succeeded. The
 * later tests pass rules as well, which change how many texts are expected and which solver holds
 * the result.
 */
#include "common/OSeanceDeRecherche.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TiragesRefuses.h"
#include "trees/OTorvanel.h"

namespace torvanel {
namespace {

// What the window's handlers do not show: which text is refused and why, as torvanel-cli and the
// web page report it.
TEST(SeanceDeRechercheTest, NamesTheFirstTextRefusedAndWhy) {
  // The rank counts from 0 over the tiles and then the target, so with six tiles the target is 6.
  // The reason is compared only when a rank is given.
  struct Cas {
    const char* nom;
    TSaisie textes;
    std::optional<int> rang;  // none: searched
    TRefusEntier raison = TRefusEntier::PasUnNombre;
  };
  // With two bad texts the lower rank is reported: "1.5" at 3, not "also bad" at 6. The decimal
  // tile is 2^63, one more than a signed 64-bit integer holds. The hexadecimal target is refused
  // for its digits, although -2^63 itself would fit. In the accepted row, 0X65 is 101.
  const Cas cas[] = {
      {"all numbers", {"0", " 1", "+2", "0x3", "$4", "5", "0X65"}, std::nullopt},
      {"the first tile", {"x", "1", "2", "3", "4", "5", "101"}, 0},
      {"the first of two", {"0", "1", "2", "1.5", "4", "5", "also bad"}, 3},
      {"the target alone", {"0", "1", "2", "3", "4", "5", ""}, 6},
      {"a tile beyond 64 bits",
       {"0", "9223372036854775808", "2", "3", "4", "5", "101"},
       1,
       TRefusEntier::HorsLimites},
      {"hexadecimal digits beyond 63 bits",
       {"0", "1", "2", "3", "4", "5", "-0x8000000000000000"},
       6,
       TRefusEntier::HorsLimitesHexa},
  };
  // One session serves every row, and the first row succeeds: the refusal after it must clear the
  // solver, report and solutions already there.
  TSeanceDeRecherche seance;
  // The angle brackets mark what has been through the translation, so a message that skipped it,
  // or went through it twice, would not match.
  seance.DefinirTraduction([](const char* texte) { return "<" + std::string(texte) + ">"; });
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::optional<TSaisieRefusee> refus = seance.Resoudre(c.textes);
    // Must stop the test on a mismatch, since the rank is dereferenced below whenever there is a
    // refusal.
    ASSERT_EQ(refus.has_value(), c.rang.has_value());
    if (refus) {
      EXPECT_EQ(refus->Refus.Rang, static_cast<std::size_t>(*c.rang));
      EXPECT_EQ(refus->Refus.Raison, c.raison);
      EXPECT_EQ(refus->Message, "<ERREUR ! Saisir des nombres uniquement>");
      EXPECT_EQ(seance.Solveur(), nullptr);
      EXPECT_TRUE(seance.Rapport().empty());
      EXPECT_EQ(seance.MeilleurResultat(), "");
      EXPECT_EQ(seance.NbOffertes(), 0);
      EXPECT_FALSE(seance.Suivante());
    } else {
      EXPECT_EQ(seance.NbOffertes(), 4);
      EXPECT_EQ(seance.MeilleurResultat(), "<Le compte est bon>");
    }
  }
}

// The refusals of the one reader of a draw, as every face words them; as many texts as a face was
// given, seven or not.
TEST(SeanceDeRechercheTest, RefusesAsTheReaderOfADrawDoes) {
  const TTraduction telQuel = [](const char* texte) { return std::string(texte); };
  // No translation is set here, so the message is expected in its own French wording.
  TSeanceDeRecherche seance;
  // A search that succeeds first, so that the null solver checked below shows each refusal
  // discarding a result.
  ASSERT_FALSE(seance.Resoudre({"2", "3", "4", "5", "0", "0", "14"}));
  for (const TTirageRefuse& tirage : TiragesRefuses) {
    SCOPED_TRACE(tirage.refus);
    const std::vector<std::string> textes(tirage.textes.begin(), tirage.textes.end());
    const std::optional<TSaisieRefusee> refus = seance.Resoudre(textes);
    ASSERT_TRUE(refus);
    EXPECT_EQ(TexteRefus(refus->Refus, telQuel), tirage.refus);
    EXPECT_EQ(refus->Message, "ERREUR ! Saisir des nombres uniquement");
    EXPECT_EQ(seance.Solveur(), nullptr);
  }
  // Five tiles and a target: one text short of the seven that the default rules expect.
  const std::vector<std::string> six = {"1", "2", "3", "4", "5", "6"};
  const std::optional<TSaisieRefusee> refus = seance.Resoudre(six);
  ASSERT_TRUE(refus);
  EXPECT_EQ(TexteRefus(refus->Refus, telQuel), "expected 7 values, got 6");
}

TEST(SeanceDeRechercheTest, NothingToOfferOrPageBeforeASearch) {
  TSeanceDeRecherche seance;
  EXPECT_FALSE(seance.Offrir({.Distinctes = true}));
  EXPECT_FALSE(seance.Suivante());
  EXPECT_FALSE(seance.Precedente());
  EXPECT_EQ(seance.NbOffertes(), 0);
  // Before a search the pager stands at 0, unlike the -1 that follows a choice of what to offer.
  EXPECT_EQ(seance.Courante(), 0);
}

// The web page reads the solutions on offer by rank, the window by paging: both read the same
// solution at the same rank, whatever the choice.
TEST(SeanceDeRechercheTest, ReadsByRankWhatThePagerShows) {
  const TOptionsSelection choix[] = {
      {}, {.PlusSimples = true}, {.Distinctes = true}, {.Distinctes = true, .PlusSimples = true}};
  TSeanceDeRecherche seance;
  // The target can be reached, as 2 + 3 + 4 + 5 = 14. This single search serves every choice
  // below.
  ASSERT_FALSE(seance.Resoudre({"2", "3", "4", "5", "0", "0", "14"}));
  for (const TOptionsSelection& options : choix) {
    SCOPED_TRACE(testing::Message() << options.Distinctes << options.PlusSimples);
    ASSERT_TRUE(seance.Offrir(options));
    // Each new choice puts the pager before the first solution, so the first step forward lands on
    // rank 0.
    EXPECT_EQ(seance.Courante(), -1);
    for (int rang = 0; rang < seance.NbOffertes(); ++rang) {
      ASSERT_TRUE(seance.Suivante());
      EXPECT_EQ(seance.Courante(), rang);
      EXPECT_EQ(Etapes(seance.Offerte(rang)), Etapes(seance.Montree()));
    }
    // The pager stops at the last solution and does not wrap round.
    EXPECT_FALSE(seance.Suivante());
  }
}

// Under other rules the session searches the rules' tiles with the solver under rules, and words
// exact values as fractions.
TEST(SeanceDeRechercheTest, SearchesUnderTheRulesOfTheDraw) {
  struct Cas {
    const char* nom;
    std::vector<std::string> textes;
    TRegles regles;
    const char* meilleur;
    const char* premiere;  // the first on offer, the simplest first
  };
  // Worked out: 1 - 3 / 4 is 1/4, and 6 divided by 1/4 is 24, which needs exact fractions along
  // the way. With 3 and 7 both used, 7/3 is the closest to 2, and 7/3 - 6/3 leaves 1/3. The last
  // row changes only the number of tiles, so it stays with the default search.
  const Cas cas[] = {
      {"the 24 game",
       {"1", "3", "4", "6", "24"},
       {4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false},
       "Le compte est bon",
       "6 / (1 - 3 / 4)"},
      {"a fraction's distance",
       {"3", "7", "2"},
       {2, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false},
       "Meilleur résultat : 7/3, à 1/3 près",
       "7 / 3"},
      {"fewer tiles, the default search",
       {"25", "4", "100"},
       {2, TUsagePlaquettes::AuPlusUneFois, TArithmetique::Entiers, false},
       "Le compte est bon",
       "25 * 4"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TSeanceDeRecherche seance;
    ASSERT_EQ(seance.Resoudre(c.textes, {true, true}, c.regles), std::nullopt);
    // Exactly one of the two solvers is present after a search, and the rules decide which.
    EXPECT_EQ(seance.SousRegles() != nullptr, !c.regles.RechercheParDefaut());
    EXPECT_EQ(seance.Solveur() != nullptr, c.regles.RechercheParDefaut());
    EXPECT_EQ(seance.MeilleurResultat(), c.meilleur);
    ASSERT_GT(seance.NbOffertes(), 0);
    EXPECT_EQ(seance.ExpressionOfferte(0), c.premiere);
    // Paging forward may fail only when a single solution is on offer.
    EXPECT_TRUE(seance.Suivante() || seance.NbOffertes() == 1);
  }
}

TEST(SeanceDeRechercheTest, RefusesTextsOfAnotherLength) {
  TSeanceDeRecherche seance;
  const std::vector<std::string> sept{"1", "2", "3", "4", "5", "6", "7"};
  const std::optional<TSaisieRefusee> refus =
      seance.Resoudre(sept, {}, {4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false});
  ASSERT_TRUE(refus.has_value());
  EXPECT_EQ(TexteRefus(refus->Refus, [](const char* t) { return std::string(t); }),
            "expected 5 values, got 7");
  // The bad text has index 2 but is worded as tile 3: the message counts tiles from 1.
  const std::vector<std::string> cinq{"1", "2", "x", "4", "24"};
  const std::optional<TSaisieRefusee> lu =
      seance.Resoudre(cinq, {}, {4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false});
  ASSERT_TRUE(lu.has_value());
  EXPECT_EQ(TexteRefus(lu->Refus, [](const char* t) { return std::string(t); }),
            "tile 3 'x' is not a number");
  // The last text is named as the target, not as tile 5; its place follows from the four tiles of
  // the rules.
  const std::vector<std::string> cible{"1", "2", "3", "4", "x"};
  const std::optional<TSaisieRefusee> refusCible =
      seance.Resoudre(cible, {}, {4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false});
  ASSERT_TRUE(refusCible.has_value());
  EXPECT_EQ(TexteRefus(refusCible->Refus, [](const char* t) { return std::string(t); }),
            "the target 'x' is not a number");
}

}  // namespace
}  // namespace torvanel
