#include "web/ULiaison.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TiragesRefuses.h"
#include "common/UJson.h"
#include "jeu/OPartie.h"
#include "jeu/UPartiesEtiquetees.h"
#include "jeu/UTiragesNommes.h"

namespace torvanel {
namespace {

// The report's time varies: everything after it is compared whole.
std::string SansLeTemps(const std::string& json) {
  const std::size_t debut = json.find("secondes\"");
  return debut == std::string::npos ? json : json.substr(debut);
}

TEST(LiaisonTest, SolvesAsTheWindowAndReadsTheChosenSolutions) {
  TLiaison liaison;
  EXPECT_EQ(SansLeTemps(liaison.Resoudre({"25", "50", "75", "100", "3", "6", "952"})),
            "secondes\",\"1804941 Noeuds visités\"],\"noeuds\":1804941,\"solutions\":11,"
            "\"meilleure\":\"952\",\"meilleurResultat\":\"Le compte est bon\",\"exact\":true,"
            "\"regles\":\"\"}");
  EXPECT_EQ(liaison.Solution(0),
            "{\"rang\":0,\"total\":11,\"etapes\":[\"75 * 3 = 225\",\"100 + 6 = 106\","
            "\"225 * 106 = 23850\",\"23850 - 50 = 23800\",\"23800 / 25 = 952\"],"
            "\"expression\":\"(75 * 3 * (100 + 6) - 50) / 25\"}");
  EXPECT_EQ(liaison.Solution(11), "{}");
  EXPECT_EQ(liaison.Solution(-1), "{}");
  // No rank wraps into the offer: 2^32 + 1 is beyond the last, as 11 is.
  EXPECT_EQ(liaison.Solution(4294967297.0), "{}");
  EXPECT_EQ(liaison.Solution(1e300), "{}");
  EXPECT_EQ(liaison.Solution(0.5), "{}");
  EXPECT_EQ(liaison.NbDistinctes(), "{\"distinctes\":2}");
  EXPECT_EQ(liaison.Offrir(true, false), "{\"total\":2}");
  EXPECT_EQ(liaison.Solution(2), "{}");
  EXPECT_EQ(liaison.Offrir(false, false), "{\"total\":11}");
}

// The window's warning, and why as every face words it: the first box refused, or that the
// texts are too few or too many for a draw.
TEST(LiaisonTest, WarnsAboutTheFirstBoxItCannotRead) {
  TLiaison liaison;
  EXPECT_EQ(liaison.Resoudre({"1", "2", "3", "x", "5", "", "7"}),
            "{\"erreur\":\"ERREUR ! Saisir des nombres uniquement\","
            "\"raison\":\"tile 4 'x' is not a number\",\"boite\":3}");
  for (const std::vector<std::string>& textes :
       {std::vector<std::string>{"1"}, {"1", "2", "3", "4", "5", "6", "7", "8"}}) {
    EXPECT_EQ(
        liaison.Resoudre(textes),
        "{\"erreur\":\"ERREUR ! Saisir des nombres uniquement\",\"raison\":\"expected 7 values, "
        "got " +
            std::to_string(textes.size()) + "\",\"boite\":-1}");
  }
  EXPECT_EQ(liaison.Solution(0), "{}");  // nothing is left on offer
  for (const TTirageRefuse& tirage : TiragesRefuses) {
    SCOPED_TRACE(tirage.refus);
    const std::string raison = "\"raison\":" + ChaineJson(tirage.refus) +
                               ",\"boite\":" + std::to_string(tirage.boite) + "}";
    EXPECT_EQ(liaison.Resoudre({tirage.textes.begin(), tirage.textes.end()}),
              "{\"erreur\":\"ERREUR ! Saisir des nombres uniquement\"," + raison);
    EXPECT_EQ(liaison.PartieDuTirage({tirage.textes.begin(), tirage.textes.end()}),
              "{\"erreur\":\"valeur\"," + raison);
  }
}

// Under rules whose search is not the default, the solver under rules answers, exactly; with
// none, a draw of fewer tiles is the default search's. The rules come back as every face writes
// them, and a text that names no rules is refused with the names there are.
TEST(LiaisonTest, SolvesUnderTheRulesItIsGiven) {
  TLiaison liaison;
  const std::string vingtQuatre =
      liaison.Resoudre({"1", "3", "4", "6", "24"}, "every-tile,fractions");
  EXPECT_NE(vingtQuatre.find("\"meilleure\":\"24\",\"meilleurResultat\":\"Le compte est bon\","
                             "\"exact\":true,\"regles\":\"every-tile,fractions\"}"),
            std::string::npos)
      << vingtQuatre;
  EXPECT_EQ(
      liaison.Solution(0),
      "{\"rang\":0,\"total\":1,\"etapes\":[\"3 / 4 = 3/4\",\"1 - 3/4 = 1/4\",\"6 / 1/4 = 24\"],"
      "\"expression\":\"6 / (1 - 3 / 4)\"}");
  EXPECT_EQ(liaison.NbDistinctes(), "{\"distinctes\":1}");
  // Whole numbers only: 24 cannot be made, the best is said exactly.
  const std::string entiers = liaison.Resoudre({"1", "3", "4", "6", "24"}, "every-tile");
  EXPECT_NE(entiers.find("\"exact\":false,\"regles\":\"every-tile\"}"), std::string::npos)
      << entiers;
  // Three tiles under the default search: today's solver, the rules' text empty.
  const std::string trois = liaison.Resoudre({"2", "3", "5", "25"}, "");
  EXPECT_NE(trois.find("\"exact\":true,\"regles\":\"\"}"), std::string::npos) << trois;
  EXPECT_NE(liaison.Solution(0).find("\"expression\":\"(2 + 3) * 5\""), std::string::npos);
  const std::string refus = ",\"connues\":[\"every-tile\",\"fractions\",\"negative-steps\"]}";
  EXPECT_EQ(liaison.Resoudre({"1", "3", "4", "6", "24"}, "fractionz"),
            "{\"erreur\":\"regles\",\"valeur\":\"'fractionz'\"" + refus);
  EXPECT_EQ(liaison.Resoudre({"1", "3", "4", "6", "24"}, "fractions,fractions"),
            "{\"erreur\":\"regles\",\"valeur\":\"'fractions,fractions'\"" + refus);
  EXPECT_EQ(liaison.Solution(0), "{}");  // nothing is left on offer
  EXPECT_EQ(liaison.PartieDuTirage({"1", "3", "4", "6", "24"}, "fractionz"),
            "{\"erreur\":\"regles\",\"valeur\":\"'fractionz'\"" + refus);
}

// The named draws, each with its rules and clock; the British show's as it always was.
TEST(LiaisonTest, DrawsTheNamedGames) {
  TLiaison liaison;
  const std::string vingtQuatre = liaison.NouvellePartie("24", "", "1");
  EXPECT_TRUE(vingtQuatre.starts_with("{\"graine\":\"1\",\"grandes\":-1,\"plaquettes\":["))
      << vingtQuatre;
  EXPECT_NE(vingtQuatre.find("\"cible\":\"24\",\"secondes\":0,\"jeu\":\"24\","
                             "\"regles\":\"every-tile,fractions\",\"donnes\":"),
            std::string::npos)
      << vingtQuatre;
  EXPECT_NE(liaison.NouvellePartie("french", "", "1")
                .find("\"secondes\":45,\"jeu\":\"french\",\"regles\":\"\""),
            std::string::npos);
  EXPECT_NE(liaison.NouvellePartie("krypto", "", "1")
                .find("\"secondes\":0,\"jeu\":\"krypto\",\"regles\":\"every-tile\""),
            std::string::npos);
  const std::string speciale = liaison.NouvellePartie("large-set", "4", "1");
  EXPECT_TRUE(speciale.starts_with("{\"graine\":\"1\",\"grandes\":4,\"plaquettes\":[")) << speciale;
  for (const char* grande : {"\"12\"", "\"37\"", "\"62\"", "\"87\""}) {
    EXPECT_NE(speciale.find(grande), std::string::npos) << speciale;
  }
  EXPECT_EQ(liaison.NouvellePartie("large-set", "5", "1"),
            "{\"erreur\":\"grandes\",\"valeur\":\"'5'\",\"min\":\"0\",\"max\":\"4\"}");
  EXPECT_EQ(liaison.NouvellePartie("chess", "", "1"),
            "{\"erreur\":\"jeu\",\"valeur\":\"'chess'\"}");
  EXPECT_EQ(liaison.NouvellePartie("custom", "", "1"),
            "{\"erreur\":\"jeu\",\"valeur\":\"'custom'\"}");
  // A game of values under other rules is a custom draw's, its rules with it.
  EXPECT_NE(liaison.PartieDuTirage({"1", "3", "4", "6", "24"}, "every-tile,fractions")
                .find("\"secondes\":0,\"jeu\":\"custom\",\"regles\":\"every-tile,fractions\""),
            std::string::npos);
}

TEST(LiaisonTest, SpeaksTheLanguageItIsGiven) {
  TLiaison liaison;
  liaison.DefinirLangue(
      "Meilleur résultat : %1, à %2 près\tBest result: %1, %2 away\n"
      "%1 Noeuds visités\t%1 states visited",
      ".");
  const std::string json = liaison.Resoudre({"1", "2", "3", "4", "5", "6", "999"});
  EXPECT_NE(json.find("\"meilleurResultat\":\"Best result: 960, 39 away\""), std::string::npos)
      << json;
  EXPECT_NE(json.find("\"1038173 states visited\""), std::string::npos) << json;
  EXPECT_NE(json.find(" secondes\""), std::string::npos) << json;  // not translated here
}

TEST(LiaisonTest, PlaysAGame) {
  TLiaison liaison;
  EXPECT_EQ(liaison.NouvellePartie("british", "2", "1"),
            "{\"graine\":\"1\",\"grandes\":2,\"plaquettes\":[\"25\",\"50\",\"5\",\"1\",\"5\","
            "\"10\"],\"cible\":\"524\",\"secondes\":30,\"jeu\":\"british\",\"regles\":\"\","
            "\"donnes\":1}");
  EXPECT_EQ(liaison.TextesDePartie(), "{\"indices\":[],\"verdict\":null}");
  EXPECT_EQ(liaison.Indice(),
            "{\"rang\":1,\"nbIndices\":5,\"texte\":\"Indice 1 : le compte est bon est possible\"}");
  EXPECT_EQ(
      liaison.Juger("(50 + 5) * 10 - 25", false),
      "{\"valide\":true,\"points\":7,\"lignes\":[\"Votre réponse : 525, à 1 près : 7 points\","
      "\"Indices pris : 1\",\"Meilleur possible : le compte est bon, calculs distincts : 23\","
      "\"Le plus simple : 25 - 1 + 50 * 10\",\"25 - 1 = 24\",\"50 * 10 = 500\","
      "\"24 + 500 = 524\"],\"nbEtapes\":3,\"distance\":\"1\",\"exact\":false,"
      "\"horsDelai\":false,\"indices\":1}");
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
  EXPECT_EQ(liaison.NouvellePartie("british", "5", "1"),
            "{\"erreur\":\"grandes\",\"valeur\":\"'5'\",\"min\":\"0\",\"max\":\"4\"}");
  EXPECT_EQ(liaison.NouvellePartie("british", "2", "1x"),
            "{\"erreur\":\"graine\",\"valeur\":\"'1x'\",\"min\":\"0\","
            "\"max\":\"18446744073709551615\"}");
  EXPECT_TRUE(liaison.NouvellePartie("british", "2", "99999999999999999999")
                  .starts_with("{\"erreur\":\"graine\",\"valeur\":\"'99999999999999999999'\""));
  EXPECT_TRUE(liaison.NouvellePartie("british", "-1", "1")
                  .starts_with("{\"erreur\":\"grandes\",\"valeur\":\"'-1'"));
  EXPECT_EQ(liaison.Indice(), "{}");  // no game after a refused one
  EXPECT_EQ(liaison.TextesDePartie(), "{}");
  EXPECT_EQ(liaison.PartieDuTirage({"25", "50", "75", "100", "3", "6", "952"}).substr(0, 25),
            "{\"graine\":\"\",\"grandes\":-1");
  EXPECT_EQ(liaison.TextesDePartie(), "{\"indices\":[],\"verdict\":null}");
  EXPECT_EQ(liaison.PartieDuTirage({"25", "50", "x", "100", "3", "6", "952"}),
            "{\"erreur\":\"valeur\",\"raison\":\"tile 3 'x' is not a number\",\"boite\":2}");
}

// The daily game comes whole from the engine, its date and its seed with it, and a day outside
// the calendar's games is refused; a game drawn after it is no daily game.
TEST(LiaisonTest, PlaysTheDailyGame) {
  TLiaison liaison;
  EXPECT_EQ(liaison.PartieDuJour("6"),
            "{\"graine\":\"600001\",\"grandes\":0,\"jour\":\"6\",\"date\":\"2026-12-19\","
            "\"plaquettes\":[\"4\",\"6\",\"5\",\"8\",\"3\",\"9\"],\"cible\":\"754\","
            "\"secondes\":30,\"jeu\":\"british\",\"regles\":\"\",\"donnes\":1}");
  EXPECT_EQ(liaison.TextesDePartie(), "{\"indices\":[],\"verdict\":null}");
  EXPECT_TRUE(liaison.PartieDuJour("8").starts_with(
      "{\"graine\":\"800003\",\"grandes\":2,\"jour\":\"8\",\"date\":\"2026-12-21\""));
  const std::string dernier = "2912096";  // 31 December 9999
  EXPECT_TRUE(liaison.PartieDuJour(dernier).find("\"date\":\"9999-12-31\"") != std::string::npos);
  const std::string refus = ",\"min\":\"1\",\"max\":\"" + dernier + "\"}";
  for (const char* texte : {"0", "-1", "x", "6x", "", "2912097", "99999999999999999999"}) {
    EXPECT_EQ(liaison.PartieDuJour(texte),
              "{\"erreur\":\"jour\",\"valeur\":" + std::string("\"'") + texte + "'\"" + refus)
        << texte;
    EXPECT_EQ(liaison.TextesDePartie(), "{}") << texte;  // no game after a refused one
  }
  EXPECT_EQ(liaison.Partage("https://t.example/", 12), "{}");  // before the verdict
  liaison.PartieDuJour("6");
  liaison.Indice();
  liaison.Juger("(4 + 6 * 9) * (5 + 8) - 3", false);
  EXPECT_EQ(liaison.Partage("https://t.example/", 12.9),
            "{\"lignes\":[\"Torvanel, partie du jour n° 6\",\"7 points, à 3 près en 12 s, 1 "
            "indice\",\"https://t.example/#jour-6\"]}");
  EXPECT_EQ(liaison.NouvellePartie("british", "2", "1").find("jour"), std::string::npos);
  liaison.Juger("25 + 50", false);
  EXPECT_EQ(liaison.Partage("https://t.example/", 12), "{}");  // no daily game

  EXPECT_EQ(liaison.NumeroDuJour(2026, 12, 14), "{\"jour\":\"1\"}");
  EXPECT_EQ(liaison.NumeroDuJour(2026, 12, 19), "{\"jour\":\"6\"}");
  EXPECT_EQ(liaison.NumeroDuJour(2027, 3, 1), "{\"jour\":\"78\"}");
  const std::string sansJeu = "{\"erreur\":\"date\",\"min\":\"2026-12-14\",\"max\":\"9999-12-31\"}";
  EXPECT_EQ(liaison.NumeroDuJour(2026, 12, 13), sansJeu);
  EXPECT_EQ(liaison.NumeroDuJour(2027, 2, 29), sansJeu);
  EXPECT_EQ(liaison.NumeroDuJour(10000, 1, 1), sansJeu);
}

// Any character reaches the reader as it is: a line break inside a text is no separator.
TEST(LiaisonTest, TakesTheTextsAsTheyAreInTheirBlock) {
  const auto bloc = [](const std::vector<std::string>& textes) {
    std::string octets;
    const auto mot = [&](std::size_t n) {
      for (int i = 0; i < 4; ++i) {
        octets += static_cast<char>(n >> (8 * i) & 0xFF);
      }
    };
    mot(textes.size());
    for (const std::string& texte : textes) {
      mot(texte.size());
    }
    for (const std::string& texte : textes) {
      octets += texte;
    }
    return octets;
  };
  const std::vector<std::string> textes = {"1\n2", "", std::string("\0x", 2), "\xc3\xa9"};
  EXPECT_EQ(TextesDuBloc(bloc(textes)), textes);
  EXPECT_EQ(TextesDuBloc(bloc({})), std::vector<std::string>());
  const std::string bon = bloc({"ab", "c"});
  EXPECT_FALSE(TextesDuBloc(bon.substr(0, bon.size() - 1)));  // a byte short
  EXPECT_FALSE(TextesDuBloc(bon + "d"));                      // a byte over
  EXPECT_FALSE(TextesDuBloc("\xff\xff\xff\xff"));             // more texts than bytes
  EXPECT_FALSE(TextesDuBloc(""));

  TLiaison liaison;
  EXPECT_EQ(liaison.Resoudre({"1\n2", "3", "4", "5", "6", "7", "8"}),
            "{\"erreur\":\"ERREUR ! Saisir des nombres uniquement\","
            "\"raison\":\"tile 1 '1\\\\x0a2' is not a number\",\"boite\":0}");
}

// An answer beyond the bounds is not read, and the game goes on; one within them is judged.
TEST(LiaisonTest, RefusesAnAnswerBeyondItsBoundsUnread) {
  TLiaison liaison;
  liaison.NouvellePartie("british", "2", "1");
  EXPECT_EQ(liaison.Bornes(),
            "{\"maxPlaquettes\":6,\"regles\":[\"every-tile\",\"fractions\",\"negative-steps\"],"
            "\"jeux\":[{\"nom\":\"british\",\"grandes\":true,\"secondes\":30,\"regles\":\"\"},"
            "{\"nom\":\"french\",\"grandes\":false,\"secondes\":45,\"regles\":\"\"},"
            "{\"nom\":\"large-set\",\"grandes\":true,\"secondes\":30,\"regles\":\"\"},"
            "{\"nom\":\"24\",\"grandes\":false,\"secondes\":0,\"regles\":\"every-tile,fractions\"},"
            "{\"nom\":\"krypto\",\"grandes\":false,\"secondes\":0,\"regles\":\"every-tile\"}],"
            "\"grandesMin\":0,\"grandesMax\":4,\"caracteresReponse\":1000,"
            "\"parenthesesReponse\":100,\"premierJour\":\"2026-12-14\"}");
  EXPECT_EQ(liaison.Juger(std::string(5000, '(') + "1" + std::string(5000, ')'), false),
            "{\"refus\":\"parentheses\",\"max\":100}");
  EXPECT_EQ(liaison.Juger(std::string(101, '(') + "1", false),
            "{\"refus\":\"parentheses\",\"max\":100}");
  EXPECT_EQ(liaison.Juger(std::string(1'300'000, '1'), false),
            "{\"refus\":\"caracteres\",\"max\":1000}");
  EXPECT_EQ(liaison.TextesDePartie(), "{\"indices\":[],\"verdict\":null}");
  // A thousand characters, "×" one of them though two bytes, and a hundred parentheses deep.
  const std::string profonde = std::string(100, '(') + "50" + std::string(100, ')') + " × 10";
  const std::string reponse = profonde + std::string(1000 - 100 - 100 - 7, ' ');
  EXPECT_TRUE(liaison.Juger(reponse, false).starts_with("{\"valide\":true,"));
}

// A tapped step is read by the checker after the steps made before it: its true result, or the
// checker's reason for refusing it, without a character to point at.
TEST(LiaisonTest, ReadsATappedStepAsTheCheckerReadsIt) {
  TLiaison liaison;
  EXPECT_EQ(liaison.Etape({"", "50", "+", "5"}), "{}");  // no game yet
  liaison.NouvellePartie("british", "2", "1");           // 25 50 5 1 5 10 -> 524
  const struct {
    std::vector<std::string> Textes;
    std::string Reponse;
  } cas[] = {
      {{"", "50", "+", "5"}, "{\"resultat\":\"55\",\"ligne\":\"50 + 5 = 55\"}"},
      {{"50 + 5 = 55", "55", "×", "10"}, "{\"resultat\":\"550\",\"ligne\":\"55 * 10 = 550\"}"},
      // A result equal to its first operand, and the allowance for a product by 1.
      {{"", "5", "×", "1"}, "{\"resultat\":\"5\",\"ligne\":\"5 * 1 = 5\"}"},
      {{"", "50", "÷", "25"}, "{\"resultat\":\"2\",\"ligne\":\"50 / 25 = 2\"}"},
      {{"", "50", "−", "25"}, "{\"resultat\":\"25\",\"ligne\":\"50 - 25 = 25\"}"},
      {{"", "25", "÷", "10"}, "{\"refus\":\"25 / 10 n'est pas une division exacte\"}"},
      {{"", "25", "÷", "50"}, "{\"refus\":\"25 / 50 n'est pas une division exacte\"}"},
      {{"", "10", "−", "25"},
       "{\"refus\":\"10 - 25 : les règles ôtent le plus petit nombre du plus grand\"}"},
      {{"50 + 25 = 75", "50", "+", "10"},
       "{\"refus\":\"50 sert plus souvent qu'il n'a été tiré\"}"},
  };
  for (const auto& [textes, reponse] : cas) {
    EXPECT_EQ(liaison.Etape(textes), reponse)
        << textes[0] << " | " << textes[1] << textes[2] << textes[3];
  }
  // The steps made by tapping are an answer the checker takes.
  EXPECT_TRUE(liaison.Juger("50 + 5 = 55\n55 * 10 = 550", false)
                  .starts_with("{\"valide\":true,\"points\":0,"));
}

// A sheet's games are the labelled games of the seeds from the one given on, as the terminal's
// sheet draws them, each with its labels; the same seed gives the same sheet, and what is out of
// bounds is refused with the bounds.
TEST(LiaisonTest, DrawsASheetOfGames) {
  TLiaison liaison;
  const std::string feuille = liaison.Feuille({"3", "2", "7", "20", "60", "1", ""});
  EXPECT_EQ(liaison.Feuille({"3", "2", "7", "20", "60", "1", ""}), feuille);
  TDemandeDeParties demande;
  demande.GrandesPlaquettes = 2;
  demande.ExactesSeulement = true;
  demande.DifficulteMin = 20;
  demande.DifficulteMax = 60;
  std::string attendu = "{\"graine\":\"7\",\"parties\":[";
  const std::vector<TPartieEtiquetee> parties = PartiesEtiquetees(demande, 7, 3);
  ASSERT_EQ(parties.size(), 3U);
  for (const TPartieEtiquetee& partie : parties) {
    const TEtiquettes& etiquettes = partie.Etiquettes;
    ASSERT_TRUE(etiquettes.Exacte);
    std::string plaquettes;
    for (const std::int64_t p : partie.Tirage.Plaquettes) {
      plaquettes += (plaquettes.empty() ? "\"" : ",\"") + std::to_string(p) + "\"";
    }
    std::string etapes;
    for (const std::string& e : etiquettes.Etapes) {
      etapes += (etapes.empty() ? "\"" : ",\"") + e + "\"";
    }
    attendu += std::string(&partie == &parties.front() ? "" : ",") + "{\"plaquettes\":[" +
               plaquettes + "],\"cible\":\"" + std::to_string(partie.Tirage.Cible) +
               "\",\"difficulte\":" + std::to_string(*etiquettes.Difficulte) +
               ",\"exact\":true,\"valeurs\":[\"" + std::to_string(partie.Tirage.Cible) +
               "\"],\"distance\":\"0\",\"expression\":\"" + etiquettes.Expression +
               "\",\"etapes\":[" + etapes + "]}";
  }
  EXPECT_EQ(feuille, attendu + "]}");
  // Without "solvable only", a game that misses its target has its best values: with no large
  // tile, some of ten do.
  const std::string approchees = liaison.Feuille({"10", "0", "1", "0", "100", "0", ""});
  EXPECT_NE(approchees.find("\"exact\":false"), std::string::npos) << approchees;
  EXPECT_EQ(liaison.Feuille({"41", "2", "7", "0", "100", "1", ""}),
            "{\"erreur\":\"nombre\",\"valeur\":\"'41'\",\"min\":\"1\",\"max\":\"40\"}");
  EXPECT_TRUE(
      liaison.Feuille({"0", "2", "7", "0", "100", "1", ""}).starts_with("{\"erreur\":\"nombre\""));
  EXPECT_TRUE(
      liaison.Feuille({"5", "5", "7", "0", "100", "1", ""}).starts_with("{\"erreur\":\"grandes\""));
  EXPECT_TRUE(
      liaison.Feuille({"5", "2", "x", "0", "100", "1", ""}).starts_with("{\"erreur\":\"graine\""));
  for (const auto& [min, max] : {std::pair{"60", "20"}, {"0", "101"}, {"x", "100"}}) {
    EXPECT_EQ(liaison.Feuille({"5", "2", "7", min, max, "1", ""}),
              "{\"erreur\":\"difficulte\",\"valeur\":\"'" + std::string(min) + "-" + max +
                  "'\",\"min\":\"0\",\"max\":\"100\"}")
        << min << "-" << max;
  }
}

// The named draws the page offers make sheets too, under their own rules, as the terminal's
// --sheet --game draws them; the show's is the one named "british" or none. A draw that is not
// offered is refused.
TEST(LiaisonTest, DrawsASheetOfANamedDraw) {
  TLiaison liaison;
  EXPECT_EQ(liaison.Feuille({"3", "2", "7", "0", "100", "1", "british"}),
            liaison.Feuille({"3", "2", "7", "0", "100", "1", ""}));
  for (const TJeu jeu : {TJeu::VingtQuatre, TJeu::Krypto, TJeu::AutresGrandes, TJeu::Francais}) {
    const char* nom = DescriptionDuJeu(jeu).Nom;
    SCOPED_TRACE(nom);
    TDemandeDeParties demande;
    demande.Jeu.emplace();
    demande.Jeu->Jeu = jeu;
    demande.Jeu->NbGrandes = 1;
    demande.ExactesSeulement = true;
    const std::vector<TPartieEtiquetee> parties = PartiesEtiquetees(demande, 7, 2);
    ASSERT_EQ(parties.size(), 2U);
    const std::string feuille = liaison.Feuille({"2", "1", "7", "0", "100", "1", nom});
    for (const TPartieEtiquetee& partie : parties) {
      EXPECT_NE(feuille.find(",\"expression\":\"" + partie.Etiquettes.Expression + "\","),
                std::string::npos)
          << feuille;
      EXPECT_EQ(partie.Tirage.Plaquettes.size(),
                static_cast<std::size_t>(DescriptionDuJeu(jeu).Regles.NbPlaquettes));
    }
  }
  // A draw that takes no large tiles reads none.
  EXPECT_EQ(liaison.Feuille({"2", "", "7", "0", "100", "1", "24"}),
            liaison.Feuille({"2", "1", "7", "0", "100", "1", "24"}));
  for (const char* nom : {"custom", "bogus"}) {
    EXPECT_EQ(liaison.Feuille({"2", "2", "7", "0", "100", "1", nom}),
              "{\"erreur\":\"jeu\",\"valeur\":\"'" + std::string(nom) + "'\"}");
  }
}

}  // namespace
}  // namespace torvanel
