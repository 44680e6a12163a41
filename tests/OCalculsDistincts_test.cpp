// The different calculations the solver finds against those of the walk it stands for: the
// walk's kept trees read one by one, each one's normal form written out as text, the first of
// each text kept. Same number, same first expression of each, in the same order, at the same
// rank and place, on the draws that keep many and on standard, odd and random ones.
#include "search/OCalculsDistincts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "Tirages.h"
#include "search/ODynaSol2.h"
#include "search/OParcours.h"
#include "search/ORecensement.h"
#include "trees/OFormeNormale.h"

namespace torvanel {
namespace {

std::string Decrire(const TTirage& tirage) {
  std::string texte;
  for (std::int64_t p : tirage.Plaquettes) {
    texte += std::to_string(p) + " ";
  }
  return texte + "-> " + std::to_string(tirage.Cible);
}

struct TPremier {
  int Rang;
  int NbEtapes;
  friend bool operator==(const TPremier&, const TPremier&) = default;
};

std::ostream& operator<<(std::ostream& flux, const TPremier& premier) {
  return flux << "{rank " << premier.Rang << ", " << premier.NbEtapes << " steps}";
}

std::vector<TPremier> Premiers(const std::vector<TCalculDistinct>& calculs) {
  std::vector<TPremier> premiers;
  for (const TCalculDistinct& calcul : calculs) {
    premiers.push_back({calcul.Rang, calcul.NbEtapes});
  }
  return premiers;
}

// The solver's calculations, as it finds them and by each route on its own, against the walk's.
// The solver is asked for nothing else first, so that reading the first of each replays its
// place alone where the walk over forms found it.
void ComparerAuParcours(const TTirage& tirage) {
  SCOPED_TRACE(Decrire(tirage));
  TParcours parcours(tirage.Plaquettes, tirage.Cible);
  parcours.Resoudre();
  std::vector<TPremier> attendus;
  std::unordered_set<TFormeNormale> vues;
  for (int i = 0; i < parcours.NbSolutions(); ++i) {
    const TArbreSolution& arbre = *parcours.Solution(i);
    if (vues.insert(TFormeNormale(arbre)).second) {
      attendus.push_back({i, (arbre.NbNoeuds() - 1) / 2});
    }
  }

  TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
  solveur.Resoudre();
  ASSERT_EQ(solveur.NbSolutions(), parcours.NbSolutions());
  EXPECT_EQ(solveur.NbCalculsDistincts(), static_cast<int>(attendus.size()));
  const std::vector<TCalculDistinct>& calculs = solveur.CalculsDistincts();
  ASSERT_EQ(Premiers(calculs), attendus);
  for (const TCalculDistinct& calcul : calculs) {
    ASSERT_EQ(*solveur.Solution(calcul.Rang), *parcours.Solution(calcul.Rang))
        << "the first of calculation at rank " << calcul.Rang;
  }
  // Each route on its own, and the places, against the listing of every kept state's place.
  TRecensement recensement(tirage.Plaquettes, tirage.Cible);
  EXPECT_EQ(recensement.NbCalculsDistincts(), static_cast<int>(attendus.size()));
  const std::vector<TPosition> places = recensement.Positions();
  const std::vector<TCalculDistinct> parLaMarche = PremiersCalculs(
      tirage.Plaquettes, recensement.ValeursGardees(), static_cast<int>(attendus.size()));
  ASSERT_EQ(Premiers(parLaMarche), attendus);
  for (const TCalculDistinct& calcul : parLaMarche) {
    ASSERT_EQ(calcul.Place, places[static_cast<std::size_t>(calcul.Rang)])
        << "rank " << calcul.Rang;
  }
}

// The draws of the table of times, and the benchmark's that keep many.
TEST(CalculsDistinctsTest, AgreeWithTheWalkOnDrawsThatKeepMany) {
  const TTirage tirages[] = {
      {{25, 50, 75, 100, 3, 6}, 952}, {{100, 75, 50, 25, 10, 9}, 101}, {{7, 7, 7, 7, 7, 7}, 100},
      {{100, 8, 8, 4, 2, 2}, 100},    {{2, 2, 2, 4, 4, 4}, 2},         {{2, 2, 2, 2, 2, 2}, 4},
      {{1, 1, 2, 2, 3, 3}, 999},      {{50, 100, 75, 25, 5, 5}, 125},  {{1, 2, 3, 4, 5, 6}, 999},
      {{1, 1, 1, 1, 1, 1}, 7},        {{3, 3, 3, 3, 3, 3}, 0},         {{2, 2, 3, 3, 6, 6}, 1},
  };
  for (const TTirage& tirage : tirages) {
    ComparerAuParcours(tirage);
  }
}

TEST(CalculsDistinctsTest, AgreeWithTheWalkOnStandardDraws) {
  std::mt19937_64 alea(3434);
  for (int i = 0; i < 200; ++i) {
    ComparerAuParcours(TirageStandard(alea));
  }
}

// Zeros, ones, negatives, values near the 64-bit limits, and equal values that make 0 or 1,
// where the order of the operands decides how the expression is written.
TEST(CalculsDistinctsTest, AgreeWithTheWalkOnOddDraws) {
  std::mt19937_64 alea(343434);
  for (int i = 0; i < 1000; ++i) {
    ComparerAuParcours(TirageInsolite(alea));
  }
}

// Few tiles of few values, each often repeated: many calculations are the same.
TEST(CalculsDistinctsTest, AgreeWithTheWalkOnRandomDrawsOfRepeatedTiles) {
  std::mt19937_64 alea(34343434);
  for (int i = 0; i < 3000; ++i) {
    TTirage tirage;
    // Every tenth of six tiles, the others quicker.
    const int nb = i % 10 == 0 ? MaxPlaquettes : 1 + static_cast<int>(alea() % 5);
    for (int k = 0; k < nb; ++k) {
      tirage.Plaquettes.push_back(static_cast<std::int64_t>(alea() % 5) + 1);
    }
    tirage.Cible = static_cast<std::int64_t>(alea() % 40) - 5;
    ComparerAuParcours(tirage);
  }
}

}  // namespace
}  // namespace torvanel
