#include "search/OSolveurSousRegles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "Tirages.h"
#include "search/ODynaSol2.h"
#include "search/OParcoursSousRegles.h"
#include "search/ORecensementSousRegles.h"
#include "search/USelection.h"
#include "trees/OFormeNormale.h"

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
  // The different calculations: the first of each normal form, read as TFormeNormale reads a tree
  // of the same operations on the same tiles (it reads no value but the leaves').
  std::vector<int> calculs;
  std::unordered_set<std::string> formes;
  for (int i = 0; i < parcours.NbSolutions(); ++i) {
    std::vector<TTermePrefixe> termes;
    for (const TTermeRationnel& t : parcours.Solution(i)->Prefixe()) {
      termes.push_back({t.Operation, t.Valeur.Numerateur()});
    }
    if (formes.insert(TFormeNormale(TArbreSolution(termes)).Texte()).second) {
      calculs.push_back(i);
    }
  }
  EXPECT_EQ(solveur.CalculsDistincts(), calculs);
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
      // Six tiles walk millions of states: one draw of them, standard or odd by turns, and a
      // dozen of fewer.
      const int nbEssais = nb == MaxPlaquettes ? 1 : 12;
      for (int essai = 0; essai < nbEssais; ++essai) {
        TTirage tirage = TirageStandard(alea);
        if ((nb == MaxPlaquettes ? combinaison : essai) % 2 == 1) {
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

// Under every tile with fractions, five and six small tiles are counted by groups of tiles
// without the walk, the target reached or not: the same answers, with zeros (0 / x, x * 0), ones,
// negative tiles, repeated tiles, fractions that cancel, targets far off and below 0.
TEST(SolveurSousReglesTest, EveryTileFractionsCountedAsTheWalk) {
  constexpr std::int64_t Valeurs[] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 12, 25, -3};
  std::mt19937_64 alea(3390);
  int recenses = 0;
  int manquees = 0;
  for (const bool negatives : {false, true}) {
    const TRegles regles{MaxPlaquettes, TUsagePlaquettes::Toutes, TArithmetique::Fractions,
                         negatives};
    SCOPED_TRACE(negatives ? "negative steps" : "no negative steps");
    for (int essai = 0; essai < 28; ++essai) {
      const int nb = essai < 3 ? 6 : 5;
      TPlaquettes plaquettes;
      for (int k = 0; k < nb; ++k) {
        plaquettes.push_back(Valeurs[alea() % std::size(Valeurs)]);
      }
      const std::int64_t cible =
          essai % 7 == 6 ? 997 : static_cast<std::int64_t>(alea() % 120) - 10;
      if (TRecensementSousRegles::SAppliqueA(plaquettes, cible, regles)) {
        const TRecensementSousRegles recensement(plaquettes, cible, regles);
        recenses += recensement.Repond() ? 1 : 0;
        manquees += recensement.Repond() && recensement.MeilleureValeur() != cible ? 1 : 0;
      }
      ComparerAuParcours(plaquettes, cible, regles);
    }
    ComparerAuParcours({2, 2, 3, 3, 4, 4}, 24, regles);
    // Nearest only through x / y, x of the smaller part: 3150/13 = (31 + 59) / (1 - 44 / 70).
    ComparerAuParcours({1, 31, 70, 44, 59}, 242, regles);
    // Five tiles of 1 to 100 and targets of 100 to 999, as the labelled sets draw them: most miss,
    // and each nearest value must be found on the split and the side that makes it.
    for (int essai = 0; essai < 150; ++essai) {
      TPlaquettes plaquettes;
      for (int k = 0; k < 5; ++k) {
        plaquettes.push_back(1 + static_cast<std::int64_t>(alea() % 100));
      }
      const auto cible = 100 + static_cast<std::int64_t>(alea() % 900);
      const TRecensementSousRegles recensement(plaquettes, cible, regles);
      manquees += recensement.Repond() && recensement.MeilleureValeur() != cible ? 1 : 0;
      ComparerAuParcours(plaquettes, cible, regles);
    }
  }
  EXPECT_GE(recenses, 50);
  EXPECT_GE(manquees, 150);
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

// The hands of four values from 1 to plusGrande (multisets) that make 24 under the rules.
std::vector<TPlaquettes> MainsQuiFont24(int plusGrande, const TRegles& regles) {
  std::vector<TPlaquettes> mains;
  for (int a = 1; a <= plusGrande; ++a) {
    for (int b = a; b <= plusGrande; ++b) {
      for (int c = b; c <= plusGrande; ++c) {
        for (int d = c; d <= plusGrande; ++d) {
          const TSolveurSousRegles solveur = Resolu({a, b, c, d}, 24, regles);
          if (solveur.NbSolutions() > 0 && solveur.MeilleureDistance().EstNulle()) {
            mains.push_back({a, b, c, d});
          }
        }
      }
    }
  }
  return mains;
}

// The 24 game's figures, every card used: of the 715 hands of 1 to 10, 566 make 24 with fractions
// (the known figure) and 556 with whole numbers; of the 1,820 hands of 1 to 13, 1,362 and 1,346.
// Negative steps add no hand. The hands that need fractions include 1 3 4 6, 3 3 8 8, 1 5 5 5.
TEST(SolveurSousReglesTest, TwentyFourGameFigures) {
  struct Cas {
    int plusGrande;
    bool negatives;
    std::size_t fractions;
    std::size_t entiers;
  };
  const Cas cas[] = {
      {10, false, 566, 556}, {10, true, 566, 556}, {13, false, 1362, 1346}, {13, true, 1362, 1346}};
  for (const Cas& c : cas) {
    SCOPED_TRACE("1 to " + std::to_string(c.plusGrande) + ", negative steps " +
                 std::to_string(c.negatives));
    const std::vector<TPlaquettes> avec = MainsQuiFont24(
        c.plusGrande, {4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, c.negatives});
    const std::vector<TPlaquettes> sans = MainsQuiFont24(
        c.plusGrande, {4, TUsagePlaquettes::Toutes, TArithmetique::Entiers, c.negatives});
    EXPECT_EQ(avec.size(), c.fractions);
    EXPECT_EQ(sans.size(), c.entiers);
    EXPECT_TRUE(std::includes(avec.begin(), avec.end(), sans.begin(), sans.end()));
    for (const TPlaquettes& main : {TPlaquettes{1, 3, 4, 6}, {3, 3, 8, 8}, {1, 5, 5, 5}}) {
      EXPECT_TRUE(std::binary_search(avec.begin(), avec.end(), main));
      EXPECT_FALSE(std::binary_search(sans.begin(), sans.end(), main));
    }
  }
}

// Each hand that needs fractions, by its known calculation among the different ones.
TEST(SolveurSousReglesTest, HandsThatNeedFractionsShowTheirCalculation) {
  struct Cas {
    TPlaquettes main;
    const char* expression;
  };
  const Cas cas[] = {{{1, 3, 4, 6}, "6 / (1 - 3 / 4)"},
                     {{3, 3, 8, 8}, "8 / (3 - 8 / 3)"},
                     {{1, 5, 5, 5}, "(5 - 1 / 5) * 5"}};
  for (const Cas& c : cas) {
    const TSolveurSousRegles solveur = Resolu(c.main, 24, VingtQuatre);
    EXPECT_EQ(Expressions(solveur, Selectionner(solveur, {true, true})),
              std::vector<std::string>{c.expression});
  }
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
