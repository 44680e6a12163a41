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
  struct Cas {
    const char* nom;
    TSaisie textes;
    std::optional<int> rang;  // none: searched
    TRefusEntier raison = TRefusEntier::PasUnNombre;
  };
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
  TSeanceDeRecherche seance;
  seance.DefinirTraduction([](const char* texte) { return "<" + std::string(texte) + ">"; });
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::optional<TSaisieRefusee> refus = seance.Resoudre(c.textes);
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
  TSeanceDeRecherche seance;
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
  EXPECT_EQ(seance.Courante(), 0);
}

// The web page reads the solutions on offer by rank, the window by paging: both read the same
// solution at the same rank, whatever the choice.
TEST(SeanceDeRechercheTest, ReadsByRankWhatThePagerShows) {
  const TOptionsSelection choix[] = {
      {}, {.PlusSimples = true}, {.Distinctes = true}, {.Distinctes = true, .PlusSimples = true}};
  TSeanceDeRecherche seance;
  ASSERT_FALSE(seance.Resoudre({"2", "3", "4", "5", "0", "0", "14"}));
  for (const TOptionsSelection& options : choix) {
    SCOPED_TRACE(testing::Message() << options.Distinctes << options.PlusSimples);
    ASSERT_TRUE(seance.Offrir(options));
    EXPECT_EQ(seance.Courante(), -1);
    for (int rang = 0; rang < seance.NbOffertes(); ++rang) {
      ASSERT_TRUE(seance.Suivante());
      EXPECT_EQ(seance.Courante(), rang);
      EXPECT_EQ(Etapes(seance.Offerte(rang)), Etapes(seance.Montree()));
    }
    EXPECT_FALSE(seance.Suivante());
  }
}

}  // namespace
}  // namespace torvanel
