#include "web/ULiaison.h"

#include <gtest/gtest.h>

#include <string>

#include "TiragesRefuses.h"
#include "common/UJson.h"

namespace torvanel {
namespace {

// The report's time varies: everything after it is compared whole.
std::string SansLeTemps(const std::string& json) {
  const std::size_t debut = json.find("secondes\"");
  return debut == std::string::npos ? json : json.substr(debut);
}

TEST(LiaisonTest, SolvesAsTheWindowAndReadsTheChosenSolutions) {
  TLiaison liaison;
  EXPECT_EQ(SansLeTemps(liaison.Resoudre("25\n50\n75\n100\n3\n6\n952")),
            "secondes\",\"1804941 Noeuds visités\"],\"noeuds\":1804941,\"solutions\":11,"
            "\"meilleure\":\"952\",\"meilleurResultat\":\"Le compte est bon\"}");
  EXPECT_EQ(liaison.Solution(0),
            "{\"rang\":0,\"total\":11,\"etapes\":[\"75 * 3 = 225\",\"100 + 6 = 106\","
            "\"225 * 106 = 23850\",\"23850 - 50 = 23800\",\"23800 / 25 = 952\"],"
            "\"expression\":\"(75 * 3 * (100 + 6) - 50) / 25\"}");
  EXPECT_EQ(liaison.Solution(11), "{}");
  EXPECT_EQ(liaison.Solution(-1), "{}");
  EXPECT_EQ(liaison.NbDistinctes(), "{\"distinctes\":2}");
  EXPECT_EQ(liaison.Offrir(true, false), "{\"total\":2}");
  EXPECT_EQ(liaison.Solution(2), "{}");
  EXPECT_EQ(liaison.Offrir(false, false), "{\"total\":11}");
}

// The window's warning, and why as every face words it: the first box refused, or that the
// texts are not seven.
TEST(LiaisonTest, WarnsAboutTheFirstBoxItCannotRead) {
  TLiaison liaison;
  EXPECT_EQ(liaison.Resoudre("1\n2\n3\nx\n5\n\n7"),
            "{\"erreur\":\"ERREUR ! Saisir des nombres uniquement\","
            "\"raison\":\"tile 4 'x' is not a number\",\"boite\":3}");
  EXPECT_EQ(liaison.Resoudre("1\n2\n3\n4\n5\n6"),
            "{\"erreur\":\"ERREUR ! Saisir des nombres uniquement\","
            "\"raison\":\"expected 7 values, got 6\",\"boite\":-1}");
  EXPECT_EQ(liaison.Solution(0), "{}");  // nothing is left on offer
  for (const TTirageRefuse& tirage : TiragesRefuses) {
    SCOPED_TRACE(tirage.refus);
    const std::string raison = "\"raison\":" + ChaineJson(tirage.refus) +
                               ",\"boite\":" + std::to_string(tirage.boite) + "}";
    EXPECT_EQ(liaison.Resoudre(LigneDesTextes(tirage, '\n')),
              "{\"erreur\":\"ERREUR ! Saisir des nombres uniquement\"," + raison);
    EXPECT_EQ(liaison.PartieDuTirage(LigneDesTextes(tirage, '\n')),
              "{\"erreur\":\"valeur\"," + raison);
  }
}

TEST(LiaisonTest, SpeaksTheLanguageItIsGiven) {
  TLiaison liaison;
  liaison.DefinirLangue(
      "Meilleur résultat : %1, à %2 près\tBest result: %1, %2 away\n"
      "%1 Noeuds visités\t%1 states visited",
      ".");
  const std::string json = liaison.Resoudre("1\n2\n3\n4\n5\n6\n999");
  EXPECT_NE(json.find("\"meilleurResultat\":\"Best result: 960, 39 away\""), std::string::npos)
      << json;
  EXPECT_NE(json.find("\"1038173 states visited\""), std::string::npos) << json;
  EXPECT_NE(json.find(" secondes\""), std::string::npos) << json;  // not translated here
}

TEST(LiaisonTest, PlaysAGame) {
  TLiaison liaison;
  EXPECT_EQ(liaison.NouvellePartie(2, "1"),
            "{\"graine\":\"1\",\"grandes\":2,\"plaquettes\":[\"25\",\"50\",\"5\",\"1\",\"5\","
            "\"10\"],\"cible\":\"524\",\"secondes\":30}");
  EXPECT_EQ(liaison.TextesDePartie(), "{\"indices\":[],\"verdict\":null}");
  EXPECT_EQ(liaison.Indice(),
            "{\"rang\":1,\"nbIndices\":5,\"texte\":\"Indice 1 : le compte est bon est possible\"}");
  EXPECT_EQ(
      liaison.Juger("(50 + 5) * 10 - 25", false),
      "{\"valide\":true,\"points\":7,\"lignes\":[\"Votre réponse : 525, à 1 près : 7 points\","
      "\"Indices pris : 1\",\"Meilleur possible : le compte est bon, calculs distincts : 23\","
      "\"Le plus simple : 25 - 1 + 50 * 10\",\"25 - 1 = 24\",\"50 * 10 = 500\","
      "\"24 + 500 = 524\"],\"nbEtapes\":3}");
  // The same game's texts in another language: the hints taken and the verdict given.
  liaison.DefinirLangue(
      "Indice 1 : le compte est bon est possible\tHint 1: the target can be reached exactly\n"
      "Réponse invalide, 0 point : %1\tInvalid answer, 0 points: %1\n"
      "caractère %1 : %2\tcharacter %1: %2\n"
      "%1 n'est pas parmi les plaquettes\t%1 is not among the tiles",
      ".");
  const std::string textes = liaison.TextesDePartie();
  EXPECT_TRUE(
      textes.starts_with("{\"indices\":[\"Hint 1: the target can be reached exactly\"],"
                         "\"verdict\":{\"valide\":true,\"points\":7,\"lignes\":["
                         "\"Votre réponse : 525"))
      << textes;
  EXPECT_TRUE(
      liaison.Juger("100", true)
          .starts_with("{\"valide\":false,\"points\":0,\"lignes\":[\"Invalid answer, 0 points: "
                       "character 1: 100 is not among the tiles\",\"Indices pris : 1\""));
  EXPECT_EQ(liaison.NouvellePartie(5, "1"), "{\"erreur\":\"grandes\"}");
  EXPECT_EQ(liaison.NouvellePartie(2, "1x"), "{\"erreur\":\"graine\"}");
  EXPECT_EQ(liaison.Indice(), "{}");  // no game after a refused one
  EXPECT_EQ(liaison.TextesDePartie(), "{}");
  EXPECT_EQ(liaison.PartieDuTirage("25\n50\n75\n100\n3\n6\n952").substr(0, 25),
            "{\"graine\":\"\",\"grandes\":-1");
  EXPECT_EQ(liaison.TextesDePartie(), "{\"indices\":[],\"verdict\":null}");
  EXPECT_EQ(liaison.PartieDuTirage("25\n50\nx\n100\n3\n6\n952"),
            "{\"erreur\":\"valeur\",\"raison\":\"tile 3 'x' is not a number\",\"boite\":2}");
}

}  // namespace
}  // namespace torvanel
