#include "search/OSolveurSousRegles.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Tirages.h"
#include "search/ODynaSol2.h"
#include "search/USelection.h"

namespace torvanel {
namespace {

constexpr TRegles VingtQuatre{4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false};

TSolveurSousRegles Resolu(TPlaquettes plaquettes, std::int64_t cible, TRegles regles) {
  TSolveurSousRegles solveur(std::move(plaquettes), cible, regles);
  solveur.Resoudre();
  return solveur;
}

std::vector<std::string> Expressions(const TSolveurSousRegles& solveur, const TSelection& choix) {
  std::vector<std::string> expressions;
  for (int rang = 0; rang < choix.Taille(); ++rang) {
    expressions.push_back(solveur.Solution(choix[rang])->Expression());
  }
  return expressions;
}

// Under the default search the different calculations, their order and their steps are the fast
// solver's: the two read a calculation the same way.
TEST(SolveurSousReglesTest, DefaultSearchChoosesAsTheFastSolver) {
  std::mt19937_64 alea(31);
  for (int k = 0; k < 60; ++k) {
    const TTirage tirage = k % 2 ? TirageStandard(alea) : TirageInsolite(alea);
    TSolutionDynamique rapide(tirage.Plaquettes, tirage.Cible);
    rapide.Resoudre();
    const TSolveurSousRegles solveur = Resolu(tirage.Plaquettes, tirage.Cible, TRegles{});
    ASSERT_EQ(solveur.NbNoeuds(), rapide.NbNoeuds());
    ASSERT_EQ(solveur.NbSolutions(), rapide.NbSolutions());
    if (rapide.NbSolutions() == 0) {
      continue;
    }
    for (const TOptionsSelection options :
         {TOptionsSelection{true, false}, TOptionsSelection{true, true},
          TOptionsSelection{false, true}}) {
      const TSelection attendue = Selectionner(rapide, options);
      const TSelection choisie = Selectionner(solveur, options);
      ASSERT_EQ(choisie.Taille(), attendue.Taille());
      for (int rang = 0; rang < attendue.Taille(); ++rang) {
        ASSERT_EQ(choisie[rang], attendue[rang]);
      }
    }
    EXPECT_EQ(PremiereDesPlusSimples(solveur), PremiereDesPlusSimples(rapide));
  }
}

TEST(SolveurSousReglesTest, TwentyFourNeedsFractions) {
  const TSolveurSousRegles solveur = Resolu({1, 3, 4, 6}, 24, VingtQuatre);
  EXPECT_TRUE(solveur.MeilleureDistance().EstNulle());
  EXPECT_EQ(Expressions(solveur, Selectionner(solveur, {true, true})),
            std::vector<std::string>{"6 / (1 - 3 / 4)"});
  const TSolveurSousRegles entiers =
      Resolu({1, 3, 4, 6}, 24, {4, TUsagePlaquettes::Toutes, TArithmetique::Entiers, false});
  EXPECT_FALSE(entiers.MeilleureDistance().EstNulle());
}

TEST(SolveurSousReglesTest, KeptValuesOnBothSides) {
  // Every tile, whole numbers: 3 + 5 = 8 and 5 - 3 = 2 lie 3 either side of 5.
  const TSolveurSousRegles solveur =
      Resolu({3, 5}, 5, {2, TUsagePlaquettes::Toutes, TArithmetique::Entiers, false});
  EXPECT_EQ(solveur.ValeursGardees(), (std::vector<TRationnel>{2, 8}));
  EXPECT_EQ(solveur.MeilleureDistance().Texte(), "3");
}

}  // namespace
}  // namespace torvanel
