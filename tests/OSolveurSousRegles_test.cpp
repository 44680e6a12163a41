#include "search/OSolveurSousRegles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Tirages.h"
#include "search/ODynaSol2.h"
#include "search/OParcoursSousRegles.h"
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

std::string Texte(const TPlaquettes& plaquettes, std::int64_t cible) {
  std::string texte;
  for (const std::int64_t p : plaquettes) {
    texte += std::to_string(p) + " ";
  }
  return texte + "-> " + std::to_string(cible);
}

// The solver's walk gives the reference walk's answers exactly: the states, every kept expression
// in order with every node's value, the best value and distance, the offers by steps.
void ComparerAuParcours(const TPlaquettes& plaquettes, std::int64_t cible, const TRegles& regles) {
  SCOPED_TRACE(Texte(plaquettes, cible));
  TParcoursSousRegles parcours(plaquettes, cible, regles);
  parcours.Resoudre();
  const TSolveurSousRegles solveur = Resolu(plaquettes, cible, regles);
  ASSERT_EQ(solveur.NbNoeuds(), parcours.NbNoeuds());
  ASSERT_EQ(solveur.NbSolutions(), parcours.NbSolutions());
  EXPECT_EQ(solveur.MeilleureValeur(), parcours.MeilleureValeur());
  EXPECT_EQ(solveur.MeilleureDistance(), parcours.MeilleureDistance());
  std::vector<TRationnel> valeurs;
  for (int i = 0; i < parcours.NbSolutions(); ++i) {
    ASSERT_EQ(solveur.Solution(i)->Prefixe(), parcours.Solution(i)->Prefixe()) << i;
    ASSERT_EQ(solveur.NbEtapes(i), (parcours.Solution(i)->Prefixe().size() - 1) / 2) << i;
    const TRationnel& v = parcours.Solution(i)->Valeur();
    if (std::find(valeurs.begin(), valeurs.end(), v) == valeurs.end()) {
      valeurs.push_back(v);
    }
  }
  std::sort(valeurs.begin(), valeurs.end());
  EXPECT_EQ(solveur.ValeursGardees(), valeurs);
  const TIndicesDifficulte indices = solveur.IndicesDifficulte();
  EXPECT_TRUE(std::equal(indices.Offertes.begin(), indices.Offertes.end(),
                         parcours.OffresParEtapes().begin()));
}

// Under each combination of the rules, 1 to 6 tiles of standard and odd draws: repeated tiles,
// ones, zeros, negatives, values near the 64-bit limits whose fractions overflow.
TEST(SolveurSousReglesTest, EveryRulesWalkAsTheReference) {
  for (int combinaison = 0; combinaison < 8; ++combinaison) {
    const TRegles regles{
        MaxPlaquettes, combinaison & 1 ? TUsagePlaquettes::Toutes : TUsagePlaquettes::AuPlusUneFois,
        combinaison & 2 ? TArithmetique::Fractions : TArithmetique::Entiers,
        (combinaison & 4) != 0};
    SCOPED_TRACE("every tile " + std::to_string(combinaison & 1) + ", fractions " +
                 std::to_string((combinaison & 2) / 2) + ", negative steps " +
                 std::to_string((combinaison & 4) / 4));
    std::mt19937_64 alea(3170 + static_cast<unsigned>(combinaison));
    for (int nb = 1; nb <= MaxPlaquettes; ++nb) {
      // Six tiles walk millions of states: two draws of them, a dozen of fewer.
      const int nbEssais = nb == MaxPlaquettes ? 2 : 12;
      for (int essai = 0; essai < nbEssais; ++essai) {
        TTirage tirage = TirageStandard(alea);
        if (essai % 2 == 1) {
          tirage.Plaquettes.clear();
          for (int k = 0; k < nb; ++k) {
            tirage.Plaquettes.push_back(ValeurInsolite(alea));
          }
          tirage.Cible = ValeurInsolite(alea);
        } else if (essai % 4 == 2) {
          tirage.Cible = 24;
        }
        tirage.Plaquettes.resize(static_cast<std::size_t>(nb));
        ComparerAuParcours(tirage.Plaquettes, tirage.Cible, regles);
      }
    }
  }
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

// Under the default search the difficulty is the fast solver's game's, offer for offer.
TEST(SolveurSousReglesTest, DefaultSearchRatesAsTheGame) {
  std::mt19937_64 alea(3131);
  for (int k = 0; k < 40; ++k) {
    const TTirage tirage = k % 2 ? TirageStandard(alea) : TirageInsolite(alea);
    const TSolveurSousRegles solveur = Resolu(tirage.Plaquettes, tirage.Cible, TRegles{});
    ASSERT_GT(solveur.NbSolutions(), 0);
    const TIndicesDifficulte attendus =
        IndicesTirage(tirage.Plaquettes, tirage.Cible, solveur.MeilleureValeur().Numerateur());
    const TIndicesDifficulte indices = solveur.IndicesDifficulte();
    EXPECT_EQ(indices.Exacte, attendus.Exacte);
    EXPECT_EQ(indices.Gardees, attendus.Gardees);
    EXPECT_EQ(indices.Offertes, attendus.Offertes);
    EXPECT_EQ(solveur.Difficulte(), Difficulte(attendus));
  }
}

// Under every tile only the finished calculations offer. 24 from 1 3 4 6 is one of the 2,247,
// the rarest a reached target can be (79); 3 5 -> 5 keeps 2 and 8 of the 3 (8, 2, 15; 5 / 3 is
// not whole): log2(3/2) of log2(3) bits, 80 + 20 * 0.37.
TEST(SolveurSousReglesTest, EveryTileRatesFinishedCalculations) {
  struct Cas {
    TPlaquettes plaquettes;
    std::int64_t cible;
    TRegles regles;
    int difficulte;
  };
  const Cas cas[] = {
      {{1, 3, 4, 6}, 24, VingtQuatre, 79},
      {{24}, 24, {1, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false}, 0},
      {{3, 5}, 5, {2, TUsagePlaquettes::Toutes, TArithmetique::Entiers, false}, 87},
  };
  for (const Cas& c : cas) {
    const TSolveurSousRegles solveur = Resolu(c.plaquettes, c.cible, c.regles);
    const TIndicesDifficulte indices = solveur.IndicesDifficulte();
    const int n = static_cast<int>(c.plaquettes.size());
    for (int k = 0; k < NbNiveaux; ++k) {
      if (k != n - 1) {
        EXPECT_EQ(indices.Offertes[static_cast<std::size_t>(k)], 0) << k;
      }
    }
    EXPECT_EQ(solveur.Difficulte(), c.difficulte);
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
