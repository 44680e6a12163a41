/*
 * Covers the short text a player can share after a day's game. A TResultatDuJour, either filled in
 * by hand or built by ResultatDuJour from the verdict of TPartie::Juger, goes through
 * LignesDuPartage, which returns a title, a sentence on the outcome and an address. The tests fix
 * the French wording under several scorings, show which pieces pass through the translation
 * function, and make sure that the text gives away nothing of the puzzle.
 */
#include "common/UPartage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common/UTextesDuJeu.h"
#include "jeu/UPartieDuJour.h"

namespace torvanel {
namespace {

// An identity translation: the French source texts come out unchanged.
const TTraduction Francais = [](const char* texte) { return std::string(texte); };

TEST(PartageTest, SaysHowThePlayerDid) {
  struct Cas {
    TResultatDuJour resultat;
    const char* ligne;
  };
  // The fields are, in order, day number, points, distance, lateness, seconds, hints, scoring and
  // exact distance. Lateness wins over the distance, even a distance of 0, and drops the time from
  // the line. An empty distance means an invalid answer, also without a time. French puts 0 in the
  // singular, hence "0 point".
  const Cas cas[] = {
      {{6, 10, 0, false, 23, 1, TBareme::Points, {}},
       "10 points, le compte est bon en 23 s, 1 indice"},
      {{6, 7, 3, false, 5, 0, TBareme::Points, {}}, "7 points, à 3 près en 5 s, sans indice"},
      {{6, 5, 10, false, 30, 2, TBareme::Points, {}}, "5 points, à 10 près en 30 s, 2 indices"},
      {{6, 0, 11, false, 12, 3, TBareme::Points, {}}, "0 point, à 11 près en 12 s, 3 indices"},
      {{6, 0, 0, true, 31, 0, TBareme::Points, {}}, "0 point, hors délai, sans indice"},
      {{6, 0, 2, true, 45, 1, TBareme::Points, {}}, "0 point, hors délai, 1 indice"},
      {{6, 0, std::nullopt, false, 8, 0, TBareme::Points, {}},
       "0 point, réponse invalide, sans indice"},
  };
  for (const Cas& c : cas) {
    const std::vector<std::string> lignes =
        LignesDuPartage(c.resultat, "https://example.org/torvanel/", Francais);
    EXPECT_EQ(lignes, (std::vector<std::string>{"Torvanel, partie du jour n° 6", c.ligne,
                                                "https://example.org/torvanel/#jour-6"}));
  }
  // With no base address only the fragment remains.
  EXPECT_EQ(AdresseDuJour("", 123), "#jour-123");
}

// Under a scoring without points, the share says what the game's verdict says: no points.
TEST(PartageTest, FollowsTheGamesScoring) {
  struct Cas {
    TBareme bareme;
    std::optional<std::uint64_t> distance;
    TDistanceExacte exacte;
    bool horsDelai;
    const char* ligne;
  };
  const TDistanceExacte nulle;
  // An answer of 21 for a target of 24 is 3 away.
  const TDistanceExacte trois(TRationnel(21), 24);
  // 95/4 is 23.75, a quarter short of 24. The case that uses it gives 1 as the whole distance, yet
  // the line must say 1/4, so the text has to come from the exact distance.
  const TDistanceExacte quart(*TRationnel::Fraction(95, 4), 24);
  const Cas cas[] = {
      {TBareme::Resolu, 0, nulle, false, "Résolu en 23 s, 1 indice"},
      {TBareme::Resolu, 3, trois, false, "Non résolu, à 3 près en 23 s, 1 indice"},
      {TBareme::Resolu, 1, quart, false, "Non résolu, à 1/4 près en 23 s, 1 indice"},
      {TBareme::Resolu, 0, nulle, true, "Hors délai, 1 indice"},
      {TBareme::Resolu, std::nullopt, nulle, false, "Réponse invalide, 1 indice"},
      {TBareme::CompteEstBon, 0, nulle, false, "Le compte est bon en 23 s, 1 indice"},
      {TBareme::CompteEstBon, 3, trois, false, "À 3 près en 23 s, 1 indice"},
      {TBareme::Distance, 3, trois, false, "À 3 près en 23 s, 1 indice"},
      {TBareme::Distance, 3, trois, true, "Hors délai, 1 indice"},
      {TBareme::Distance, std::nullopt, nulle, false, "Réponse invalide, 1 indice"},
      {TBareme::Points, 3, trois, false, "7 points, à 3 près en 23 s, 1 indice"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    // The points as PointsDuBareme gives them: 1 for an exact answer under the others.
    const int points = c.bareme == TBareme::Points ? 7 : c.distance == 0 && !c.horsDelai ? 1 : 0;
    const TResultatDuJour resultat{6, points, c.distance, c.horsDelai, 23, 1, c.bareme, c.exacte};
    EXPECT_EQ(LignesDuPartage(resultat, "", Francais)[1], c.ligne);
  }
  // Each text through the translation.
  const TTraduction marque = [](const char* texte) { return "<" + std::string(texte) + ">"; };
  // The inner marks surround the two parts, the outer pair the sentence that joins them: a
  // translation can thus change the order or the punctuation as well.
  EXPECT_EQ(LignesDuPartage({2, 1, 0, false, 9, 0, TBareme::Resolu, nulle}, "", marque)[1],
            "<<Résolu en 9 s>, <sans indice>>");
}

// The scoring and the exact distance are the verdict's.
TEST(PartageTest, TakesTheVerdictsScoring) {
  // The answer below uses the four tiles and makes (7 + 2) * 2 + 2 = 20, which is 4 short of 24.
  // The scoring is given only to the game, so "Non résolu" can reach the line only through the
  // verdict.
  TPartie partie(TTirage{{2, 2, 7, 2}, 24},
                 TRegles{4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false},
                 std::nullopt, TBareme::Resolu);
  const TResultatDuJour resultat = ResultatDuJour(3, partie.Juger("(7 + 2) * 2 + 2"), 11);
  EXPECT_EQ(LignesDuPartage(resultat, "", Francais)[1],
            "Non résolu, à 4 près en 11 s, sans indice");
}

TEST(PartageTest, TranslatesEachText) {
  const TTraduction marque = [](const char* texte) { return "<" + std::string(texte) + ">"; };
  const TResultatDuJour resultat{2, 10, 0, false, 9, 4, TBareme::Points, {}};
  // Points and outcome form one translated text, not two, and the address is left unmarked.
  EXPECT_EQ(LignesDuPartage(resultat, "", marque),
            (std::vector<std::string>{"<Torvanel, partie du jour n° 2>",
                                      "<<10 points, le compte est bon en 9 s>, <4 indices>>",
                                      "#jour-2"}));
}

// Every number in the lines shared.
std::set<std::int64_t> Nombres(const std::vector<std::string>& lignes) {
  std::set<std::int64_t> nombres;
  for (const std::string& ligne : lignes) {
    for (std::size_t i = 0; i < ligne.size();) {
      // The lines hold UTF-8 text such as the degree sign, whose bytes may be negative as char;
      // std::isdigit is undefined for those without the cast.
      if (!std::isdigit(static_cast<unsigned char>(ligne[i]))) {
        ++i;
        continue;
      }
      std::size_t fin = i;
      while (fin < ligne.size() && std::isdigit(static_cast<unsigned char>(ligne[fin]))) {
        ++fin;
      }
      // A whole run of digits makes one number, so 754 is not seen as 7, 5 and 4. Signs are
      // ignored, and digits in the address count too: #jour-6 adds 6.
      nombres.insert(std::stoll(ligne.substr(i, fin - i)));
      i = fin;
    }
  }
  return nombres;
}

// The lines of a day's game played hold only its number and the player's figures: no tile, no
// target, no step of the answer or of the best one.
TEST(PartageTest, GivesNothingOfTheGameAway) {
  const TPartieDuJour jour = PartieDuJour(6);
  // The search for "754" further down relies on this target, so the test stops if the day's game
  // differs.
  ASSERT_EQ(jour.Tirage.Cible, 754);  // the header's worked example
  TMeilleurPossible meilleur = TPartie(jour.Tirage, std::nullopt).Meilleur();
  // Without an exact solution the first two answers below would not be exact ones.
  ASSERT_TRUE(meilleur.CompteEstBon());
  std::string etapes;
  for (const std::string& etape : meilleur.Etapes) {
    etapes += etape + '\n';
  }
  // Exact as one expression and as steps, close, far, invalid.
  const std::string reponses[] = {meilleur.Expression, etapes, "9 * 8 * 5 * 3 - 6 * 4", "9 + 3",
                                  "7 * 7"};
  for (const std::string& reponse : reponses) {
    TPartie partie(jour.Tirage, std::nullopt);
    // One hint is taken so that the share has a hint count to report.
    partie.Indice(1);
    const TVerdict verdict = partie.Juger(reponse);
    const TResultatDuJour resultat = ResultatDuJour(jour.Numero, verdict, 41);
    const std::vector<std::string> lignes =
        LignesDuPartage(resultat, "https://example.org/", Francais);
    std::set<std::int64_t> permis = {jour.Numero, verdict.Points, 41, verdict.NbIndices};
    // The distance is allowed only for a valid answer; after an invalid one, a distance in the
    // text fails the test.
    if (verdict.Reponse.Valide()) {
      permis.insert(static_cast<std::int64_t>(verdict.Distance));
    }
    // A leaked tile equal to an allowed figure would pass this check, which is why the texts are
    // also searched below.
    for (const std::int64_t nombre : Nombres(lignes)) {
      EXPECT_TRUE(permis.contains(nombre)) << reponse << ": " << nombre;
    }
    for (const std::string& ligne : lignes) {
      EXPECT_EQ(ligne.find("754"), std::string::npos) << ligne;
      EXPECT_EQ(ligne.find('='), std::string::npos) << ligne;
      // Looks for the draw as LigneDuTirage writes it, in one piece.
      EXPECT_EQ(ligne.find(LigneDuTirage(jour.Tirage)), std::string::npos) << ligne;
      EXPECT_EQ(ligne.find(meilleur.Expression), std::string::npos) << ligne;
    }
  }
}

}  // namespace
}  // namespace torvanel
