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

const TTraduction Francais = [](const char* texte) { return std::string(texte); };

TEST(PartageTest, SaysHowThePlayerDid) {
  struct Cas {
    TResultatDuJour resultat;
    const char* ligne;
  };
  const Cas cas[] = {
      {{6, 10, 0, false, 23, 1}, "10 points, le compte est bon en 23 s, 1 indice"},
      {{6, 7, 3, false, 5, 0}, "7 points, à 3 près en 5 s, sans indice"},
      {{6, 5, 10, false, 30, 2}, "5 points, à 10 près en 30 s, 2 indices"},
      {{6, 0, 11, false, 12, 3}, "0 point, à 11 près en 12 s, 3 indices"},
      {{6, 0, 0, true, 31, 0}, "0 point, hors délai, sans indice"},
      {{6, 0, 2, true, 45, 1}, "0 point, hors délai, 1 indice"},
      {{6, 0, std::nullopt, false, 8, 0}, "0 point, réponse invalide, sans indice"},
  };
  for (const Cas& c : cas) {
    const std::vector<std::string> lignes =
        LignesDuPartage(c.resultat, "https://example.org/torvanel/", Francais);
    EXPECT_EQ(lignes, (std::vector<std::string>{"Torvanel, partie du jour n° 6", c.ligne,
                                                "https://example.org/torvanel/#jour-6"}));
  }
  EXPECT_EQ(AdresseDuJour("", 123), "#jour-123");
}

TEST(PartageTest, TranslatesEachText) {
  const TTraduction marque = [](const char* texte) { return "<" + std::string(texte) + ">"; };
  const TResultatDuJour resultat{2, 10, 0, false, 9, 4};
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
      if (!std::isdigit(static_cast<unsigned char>(ligne[i]))) {
        ++i;
        continue;
      }
      std::size_t fin = i;
      while (fin < ligne.size() && std::isdigit(static_cast<unsigned char>(ligne[fin]))) {
        ++fin;
      }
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
  ASSERT_EQ(jour.Tirage.Cible, 754);  // the header's worked example
  TMeilleurPossible meilleur = TPartie(jour.Tirage, std::nullopt).Meilleur();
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
    partie.Indice(1);
    const TVerdict verdict = partie.Juger(reponse);
    const TResultatDuJour resultat = ResultatDuJour(jour.Numero, verdict, 41);
    const std::vector<std::string> lignes =
        LignesDuPartage(resultat, "https://example.org/", Francais);
    std::set<std::int64_t> permis = {jour.Numero, verdict.Points, 41, verdict.NbIndices};
    if (verdict.Reponse.Valide()) {
      permis.insert(static_cast<std::int64_t>(verdict.Distance));
    }
    for (const std::int64_t nombre : Nombres(lignes)) {
      EXPECT_TRUE(permis.contains(nombre)) << reponse << ": " << nombre;
    }
    for (const std::string& ligne : lignes) {
      EXPECT_EQ(ligne.find("754"), std::string::npos) << ligne;
      EXPECT_EQ(ligne.find('='), std::string::npos) << ligne;
      EXPECT_EQ(ligne.find(LigneDuTirage(jour.Tirage)), std::string::npos) << ligne;
      EXPECT_EQ(ligne.find(meilleur.Expression), std::string::npos) << ligne;
    }
  }
}

}  // namespace
}  // namespace torvanel
