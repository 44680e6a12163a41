// A game's difficulty: what its walk counts agrees with the search, a tile set's table rates each
// target as a walk of the game alone does, and the rating keeps its bands and bounds.
#include "search/ODifficulte.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

#include "Tirages.h"
#include "search/USelection.h"

namespace torvanel {
namespace {

std::int64_t Somme(const std::array<std::int64_t, NbNiveaux>& n) {
  return std::accumulate(n.begin(), n.end(), std::int64_t{0});
}

int MoinsDEtapes(const TIndicesDifficulte& indices) {
  int k = 0;
  while (k < NbNiveaux && indices.Gardees[k] == 0) {
    ++k;
  }
  return k;
}

// The walk counts each kept expression once, by the steps of the simplest when they are fewest.
void VerifierContreLaRecherche(const TTirage& tirage) {
  TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
  solveur.Resoudre();
  const TIndicesDifficulte indices =
      IndicesTirage(tirage.Plaquettes, tirage.Cible, solveur.MeilleureValeur());
  // From a table of the values between the kept ones, or a walk of every state: the same counts.
  const TIndicesDifficulte parChaqueEtat =
      IndicesParChaqueEtat(tirage.Plaquettes, tirage.Cible, solveur.MeilleureValeur());
  EXPECT_EQ(indices.Exacte, parChaqueEtat.Exacte);
  EXPECT_EQ(indices.Gardees, parChaqueEtat.Gardees);
  EXPECT_EQ(indices.Offertes, parChaqueEtat.Offertes);
  EXPECT_EQ(indices.Exacte, solveur.MeilleureValeur() == tirage.Cible);
  EXPECT_EQ(Somme(indices.Gardees), solveur.NbSolutions());
  if (solveur.NbSolutions() > 0) {
    const TSelection simples = Selectionner(solveur, {.PlusSimples = true});
    EXPECT_EQ(MoinsDEtapes(indices), (solveur.Solution(simples[0])->NbNoeuds() - 1) / 2);
  }
  const int difficulte = Difficulte(indices);
  EXPECT_GE(difficulte, 0);
  EXPECT_LE(difficulte, DifficulteMax);
}

TEST(DifficulteTest, CountsTheKeptExpressionsAndTheirFewestStepsAsTheSearchKeepsThem) {
  std::mt19937_64 alea(53);
  for (int k = 0; k < 12; ++k) {
    const TTirage tirage = TirageStandard(alea);
    SCOPED_TRACE(k);
    VerifierContreLaRecherche(tirage);
  }
  for (int k = 0; k < 60; ++k) {
    const TTirage tirage = TirageInsolite(alea);
    SCOPED_TRACE(k + 100);
    VerifierContreLaRecherche(tirage);
  }
  // Both sides kept at the same distance, a target the far side of which does not fit, and kept
  // values too far apart for a table.
  VerifierContreLaRecherche({{25, 50, 75, 100, 3, 6}, 4000000});
  VerifierContreLaRecherche({{1, 1, 2, 2, 3, 3}, 100000});
  VerifierContreLaRecherche({{2, 2}, -9223372036854775807 - 1});
  VerifierContreLaRecherche({{2, 4}, 5});
}

// Every target of a window, from one walk of the tile set, as a walk of every state of the game
// alone rates it;
// reached targets below the others; a tile alone 0 and nothing else.
void VerifierTable(const TPlaquettes& plaquettes, std::int64_t min, std::int64_t max) {
  const TTableDesValeurs table(plaquettes, min, max, true);
  int plusDifficileExacte = -1;
  int moinsDifficileApprochee = DifficulteMax + 1;
  for (std::int64_t cible = min - 1; cible <= max + 1; ++cible) {
    SCOPED_TRACE(cible);
    const std::optional<TIndicesDifficulte> indices = IndicesDifficulte(table, cible);
    if (!indices) {
      continue;  // left to a search: tested through the batch
    }
    TSolutionDynamique solveur(plaquettes, cible);
    solveur.Resoudre();
    const TIndicesDifficulte seule =
        IndicesParChaqueEtat(plaquettes, cible, solveur.MeilleureValeur());
    EXPECT_EQ(indices->Exacte, seule.Exacte);
    EXPECT_EQ(indices->Gardees, seule.Gardees);
    EXPECT_EQ(indices->Offertes, seule.Offertes);
    const int difficulte = *NoterDansLaTable(table, cible);
    EXPECT_EQ(difficulte, Difficulte(seule));
    const bool tuile = std::find(plaquettes.begin(), plaquettes.end(), cible) != plaquettes.end();
    EXPECT_EQ(difficulte == 0, tuile);
    if (indices->Exacte) {
      plusDifficileExacte = std::max(plusDifficileExacte, difficulte);
    } else {
      moinsDifficileApprochee = std::min(moinsDifficileApprochee, difficulte);
    }
  }
  EXPECT_LT(plusDifficileExacte, moinsDifficileApprochee);
}

TEST(DifficulteTest, ATileSetsTableRatesEachTargetAsItsOwnWalkAndUnreachedTargetsHigher) {
  VerifierTable({25, 50, 75, 100, 3, 6}, 900, 999);
  VerifierTable({1, 1, 2, 2, 3, 3}, 60, 130);  // nothing past 81
  VerifierTable({100, 9, 8, 4, 2, 2}, 95, 110);
  VerifierTable({7, -3, 0, 1, 5, 2}, -20, 20);
  VerifierTable({10, 10}, 0, 120);
}

// The bands and bounds, from what the walk could count: fewest and most rare.
TEST(DifficulteTest, KeepsEachBandWithinItsBounds) {
  const std::array<std::int64_t, NbNiveaux> offertes = {6, 60, 3000, 40000, 300000, 1000000};
  struct TCas {
    const char* nom;
    bool exacte;
    std::array<std::int64_t, NbNiveaux> gardees;
    int attendue;
  };
  const TCas cas[] = {
      {"a tile", true, {1, 5, 9, 9, 9, 9}, 0},
      {"every offer", true, {0, 60, 3000, 40000, 300000, 1000000}, 1},
      {"one offer of all", true, {0, 0, 0, 0, 0, 1}, DifficulteExacteMax},
      {"a tile, the nearest", false, {1, 0, 0, 0, 0, 0}, DifficulteApprocheeMin},
      {"every offer, the nearest",
       false,
       {0, 60, 3000, 40000, 300000, 1000000},
       DifficulteApprocheeMin},
      {"one offer of all, the nearest", false, {0, 0, 0, 0, 0, 1}, DifficulteMax},
      {"nothing kept", false, {}, DifficulteMax},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Difficulte({c.exacte, c.gardees, offertes}), c.attendue);
  }
}

// More kept calculations never make a game harder, and the same calculations one step longer
// never make it easier.
TEST(DifficulteTest, GrowsWithRarityAndSteps) {
  const std::array<std::int64_t, NbNiveaux> offertes = {6, 45701, 84495, 112259, 130813, 1069521};
  std::mt19937_64 alea(7);
  for (int essai = 0; essai < 200; ++essai) {
    TIndicesDifficulte indices{alea() % 2 == 0, {}, offertes};
    for (int k = 1; k < NbNiveaux; ++k) {
      indices.Gardees[k] = alea() % 3 == 0 ? static_cast<std::int64_t>(alea() % 50) : 0;
    }
    indices.Gardees[NbNiveaux - 1] += 1;
    SCOPED_TRACE(essai);
    TIndicesDifficulte plus = indices;
    plus.Gardees[1 + alea() % (NbNiveaux - 1)] += 1 + static_cast<std::int64_t>(alea() % 100);
    EXPECT_LE(Difficulte(plus), Difficulte(indices));
    TIndicesDifficulte plusLongues = indices;
    for (int k = NbNiveaux - 1; k > 1; --k) {
      plusLongues.Gardees[k] += plusLongues.Gardees[k - 1];
      plusLongues.Gardees[k - 1] = 0;
    }
    EXPECT_GE(Difficulte(plusLongues), Difficulte(indices));
  }
}

// Known games, so that a change to the definition shows.
TEST(DifficulteTest, RatesKnownGames) {
  struct TCas {
    TTirage tirage;
    int attendue;
  };
  const TCas cas[] = {
      {{{100, 75, 50, 25, 6, 3}, 100}, 0},   // a tile
      {{{100, 75, 50, 25, 6, 3}, 450}, 22},  // 75 * 6, among 1 in 50 offers of one step
      {{{25, 50, 75, 100, 3, 6}, 952}, 66},  // 11 calculations of five steps
      {{{1, 1, 2, 2, 3, 3}, 999}, 92},       // 81 at best
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.tirage.Cible);
    TSolutionDynamique solveur(c.tirage.Plaquettes, c.tirage.Cible);
    solveur.Resoudre();
    EXPECT_EQ(NoterTirage(c.tirage.Plaquettes, c.tirage.Cible, solveur.MeilleureValeur()),
              c.attendue);
  }
}

TEST(DifficulteTest, AveragesEachTargetOverItsGames) {
  TDifficultesParCible parCible;
  for (const auto& [cible, difficulte] : {std::pair{952, 66}, {100, 0}, {952, 92}, {101, 1}}) {
    parCible.Ajouter(cible, difficulte);
  }
  const std::vector<TDifficultesParCible::TMoyenne> moyennes = parCible.Moyennes();
  ASSERT_EQ(moyennes.size(), 3u);
  EXPECT_EQ(moyennes[0].Cible, 100);
  EXPECT_EQ(moyennes[0].Moyenne, 0.0);
  EXPECT_EQ(moyennes[1].Cible, 101);
  EXPECT_EQ(moyennes[2].Cible, 952);
  EXPECT_EQ(moyennes[2].Moyenne, 79.0);
  EXPECT_EQ(moyennes[2].NbJeux, 2);
}

}  // namespace
}  // namespace torvanel
