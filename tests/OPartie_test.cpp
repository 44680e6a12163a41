#include "jeu/OPartie.h"

#include <gtest/gtest.h>

#include <random>

#include "Tirages.h"
#include "common/UTextesDuJeu.h"
#include "search/USelection.h"
#include "trees/UExpression.h"

#include <cstdint>
#include <string>
#include <vector>

namespace torvanel {
namespace {

const TTraduction Francais = [](const char* texte) { return std::string(texte); };

TEST(PartieTest, ScoresAsTheShowDoes) {
  const std::pair<std::uint64_t, int> cas[] = {{0, 10}, {1, 7},  {5, 7},  {6, 5},
                                               {10, 5}, {11, 0}, {900, 0}};
  for (const auto& [distance, points] : cas) {
    EXPECT_EQ(Points(distance), points) << distance;
  }
}

// 25 50 75 100 3 6 -> 952 keeps 11 expressions in 2 calculations, the simplest in five steps.
TEST(PartieTest, JudgesAnAnswerAgainstTheBestPossible) {
  TPartie partie({{25, 50, 75, 100, 3, 6}, 952});
  struct Cas {
    const char* reponse;
    bool horsDelai;
    bool valide;
    std::int64_t valeur;
    std::uint64_t distance;
    int points;
  };
  const Cas cas[] = {
      {"(100 + 6) * 3 * 75 / 50 + 25", false, true, 502, 450, 0},
      {"(100 + 3) * 6 + 75 * 50 / 25 + 200 - 200", false, false, 0, 0, 0},
      {"100 * 6 + 75 * 50 / 25 + 3 * 50", false, false, 0, 0, 0},
      {"(100 + 6) * 3 * 75 / 50 + 25 * 1", false, false, 0, 0, 0},
      {"(75 + 25) * 6 + 3 * 50 + 100", false, true, 850, 102, 0},
      {"100 * 6 + 75 * 50 / 25 + 50 * 3", false, false, 0, 0, 0},
      {"(100 + 50) * 6 + 25 + 3 + 75", false, true, 1003, 51, 0},
      {"(100 + 50) * 6 + 75 + 3", false, true, 978, 26, 0},
      {"(100 + 50) * 6 + 75 - 25 + 3", false, true, 953, 1, 7},
      {"(100 + 50) * 6 + 75 - 25 + 3", true, true, 953, 1, 0},
      {"(100 + 50) * 6 + 75 - 25 - 3", false, true, 947, 5, 7},
      {"(100 + 50) * 6 + 50", false, false, 0, 0, 0},
      {"100 * 6 + 75 * 3 + 50 + 25", false, true, 900, 52, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    const TVerdict verdict = partie.Juger(c.reponse, c.horsDelai);
    EXPECT_EQ(verdict.Reponse.Valide(), c.valide)
        << TexteFaute(verdict.Reponse.Faute, [](const char* t) { return std::string(t); });
    if (c.valide) {
      EXPECT_EQ(verdict.Reponse.Valeur, c.valeur);
      EXPECT_EQ(verdict.Distance, c.distance);
    }
    EXPECT_EQ(verdict.Points, c.points);
    EXPECT_EQ(verdict.HorsDelai, c.horsDelai);
  }
  const TMeilleurPossible& meilleur = partie.Meilleur();
  EXPECT_TRUE(meilleur.CompteEstBon());
  EXPECT_EQ(meilleur.Valeurs, std::vector<std::int64_t>{952});
  EXPECT_EQ(meilleur.NbSolutions, 11);
  EXPECT_EQ(meilleur.NbDistinctes, 2);
  EXPECT_EQ(meilleur.Expression, "(75 * 3 * (100 + 6) - 50) / 25");
  EXPECT_EQ(meilleur.Etapes.size(), 5u);
  EXPECT_TRUE(LireReponse(meilleur.Expression, partie.Tirage()).Valide());
}

TEST(PartieTest, GivesHintsInTurnAndCountsThem) {
  TPartie partie({{25, 50, 75, 100, 3, 6}, 952});
  const std::vector<std::string> etapes = partie.Meilleur().Etapes;
  ASSERT_EQ(partie.NbIndices(), 2 + static_cast<int>(etapes.size()));
  EXPECT_EQ(partie.Juger("25").NbIndices, 0);

  const std::optional<TIndice> premier = partie.IndiceSuivant();
  ASSERT_TRUE(premier);
  EXPECT_EQ(premier->Rang, 1);
  EXPECT_EQ(premier->Genre, TGenreIndice::Atteignable);
  EXPECT_EQ(premier->Distance, 0u);
  EXPECT_EQ(premier->Valeurs, std::vector<std::int64_t>{952});
  const std::optional<TIndice> deuxieme = partie.IndiceSuivant();
  ASSERT_TRUE(deuxieme);
  EXPECT_EQ(deuxieme->Genre, TGenreIndice::NbEtapes);
  EXPECT_EQ(deuxieme->NbEtapes, 5);
  for (std::size_t k = 0; k < etapes.size(); ++k) {
    const std::optional<TIndice> indice = partie.IndiceSuivant();
    ASSERT_TRUE(indice);
    EXPECT_EQ(indice->Rang, static_cast<int>(k) + 3);
    EXPECT_EQ(indice->Genre, TGenreIndice::Etape);
    EXPECT_EQ(indice->Etape, etapes[k]);
  }
  EXPECT_FALSE(partie.IndiceSuivant());
  EXPECT_EQ(partie.NbIndicesPris(), partie.NbIndices());
  EXPECT_EQ(partie.Juger("25").NbIndices, partie.NbIndices());
}

// A draw that cannot be solved exactly: the first hint gives how close one can come; a lone tile
// as the best takes no step and has no step hints.
TEST(PartieTest, HintsAtTheBestDistanceWhenTheTargetIsOutOfReach) {
  TPartie loin({{1, 1, 2, 2, 3, 3}, 999});
  const TIndice indice = loin.Indice(1);
  EXPECT_EQ(indice.Valeurs, std::vector<std::int64_t>{81});  // (1 + 2) * (1 + 2) * 3 * 3
  EXPECT_EQ(indice.Distance, 918u);

  TPartie tuile({{500, 1, 1, 1, 1, 1}, 500}, std::nullopt);
  EXPECT_FALSE(tuile.Secondes());
  EXPECT_EQ(tuile.NbIndices(), 2);
  EXPECT_EQ(tuile.Indice(2).NbEtapes, 0);
  EXPECT_EQ(TexteIndice(tuile.Indice(2), Francais), "Indice 2 : la cible est parmi les plaquettes");
  TPartie seule({{900, 2}, 100}, std::nullopt);  // 2 is closest: 900 / 2, 900 - 2 are farther
  EXPECT_EQ(TexteIndice(seule.Indice(2), Francais),
            "Indice 2 : une plaquette seule est une meilleure réponse");
  EXPECT_EQ(tuile.Meilleur().Expression, "500");
  EXPECT_TRUE(tuile.Meilleur().Etapes.empty());
}

// Two best values, one on either side of the target: the hint and the verdict name both, as the
// search's best result does, beside a count of calculations that counts both.
TEST(PartieTest, NamesBothBestValuesOfATie) {
  TPartie partie({{75, 50, 100, 25, 6, 4}, 763});
  const TMeilleurPossible& meilleur = partie.Meilleur();
  EXPECT_EQ(meilleur.Valeurs, (std::vector<std::int64_t>{762, 764}));
  EXPECT_EQ(TexteIndice(partie.Indice(1), Francais), "Indice 1 : au mieux 762 ou 764, à 1 près");
  const std::vector<std::string> lignes = LignesDuVerdict(partie.Juger("100 + 75"), Francais);
  ASSERT_GE(lignes.size(), 2u);
  EXPECT_EQ(lignes[1], "Meilleur possible : 762 ou 764, à 1 près, calculs distincts : " +
                           std::to_string(meilleur.NbDistinctes));
  // One value alone keeps its line.
  TPartie loin({{1, 1, 2, 2, 3, 3}, 999});
  EXPECT_EQ(TexteIndice(loin.Indice(1), Francais), "Indice 1 : au mieux 81, à 918 près");
}

// The game picks its simplest calculation and counts the distinct ones as the window's selection
// does, on standard and odd draws.
TEST(PartieTest, AgreesWithTheSelectionOfTheWindow) {
  std::mt19937_64 alea(2026);
  for (int i = 0; i < 200; ++i) {
    const TTirage tirage = i % 4 == 3 ? TirageInsolite(alea) : TirageStandard(alea);
    TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    TPartie partie(tirage);
    const TMeilleurPossible& meilleur = partie.Meilleur();
    const TSelection simples = Selectionner(solveur, {.PlusSimples = true});
    EXPECT_EQ(meilleur.Expression, Expression(*solveur.Solution(simples[0])));
    EXPECT_EQ(meilleur.NbDistinctes, Selectionner(solveur, {.Distinctes = true}).Taille());
    EXPECT_EQ(meilleur.NbSolutions, solveur.NbSolutions());
    EXPECT_EQ(meilleur.Valeurs, solveur.ValeursGardees());
  }
}

}  // namespace
}  // namespace torvanel
