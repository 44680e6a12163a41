/*
 * Runs two searches, TParcours and TSolutionDynamique, through the same typed tests, which pin the
 * number of nodes visited, the best value and the kept trees with their order and repeats. Resolu
 * builds a solver and calls Resoudre before anything is read; Listings then turns the kept trees
 * into lines of steps that can be compared with literals. The node tests go one level lower and
 * step from PremierEnfant through Suivant under a small root, passing the parent each time. The
 * closing random draws compare TParcours, tree by tree, with RechercheReference.
 */
#include "search/ODynaSol2.h"
#include "search/OParcours.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "RechercheReference.h"
#include "Tirages.h"

namespace torvanel {
namespace {

using Lignes = std::vector<std::string>;

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

// The kept trees as step listings, in the order kept.
template <typename Solveur>
std::vector<Lignes> Listings(const Solveur& solveur) {
  std::vector<Lignes> listings;
  for (int i = 0; i < solveur.NbSolutions(); ++i) {
    listings.push_back(Etapes(*solveur.Solution(i)));
  }
  return listings;
}

// The solver comes back by value with its search done, so a test can keep it const and read any
// rank at once. A test that needs the state before Resoudre has to build its solver itself.
template <typename Solveur>
Solveur Resolu(const TPlaquettes& plaquettes, std::int64_t cible) {
  Solveur solveur(plaquettes, cible);
  solveur.Resoudre();
  return solveur;
}

// What a whole search must produce holds for the walk and for the solver alike.
template <typename Solveur>
class RechercheTest : public testing::Test {};
using Solveurs = testing::Types<TParcours, TSolutionDynamique>;
// GoogleTest calls GetName for each type of the suite and puts the result in the test's name, so a
// failure reads Walk or Solver where it would otherwise show the type's index.
class NomsDesSolveurs {
 public:
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, TParcours> ? "Walk" : "Solver";
  }
};
TYPED_TEST_SUITE(RechercheTest, Solveurs, NomsDesSolveurs);

// The root has no operation behind it, yet DejaCombine is true and it can be developed. Its pair
// {0, 0} cannot be mistaken for a child's, whose first index is below its second, and it has no
// sibling to move on to.
TEST(NoeudInfoParcoursTest, RootHoldsTheTilesUncombined) {
  const TNoeudInfoParcours racine(TPlaquettes{7, 0, -3});
  EXPECT_EQ(racine.NbArbres, 3);
  EXPECT_EQ(racine.Paire, (TPaire{0, 0}));
  EXPECT_EQ(racine.Operation, opAucune);
  EXPECT_TRUE(racine.DejaCombine);
  EXPECT_TRUE(racine.Developpable());
  EXPECT_FALSE(racine.ASuivant());
  EXPECT_EQ(racine.Valeurs[0], 7);
  EXPECT_EQ(racine.Valeurs[2], -3);
}

TEST(NoeudInfoParcoursTest, ChildDropsTheSecondOperandAndPutsTheResultInTheFirstSlot) {
  // The first child adds slots 0 and 1: 10 + 20 = 30 goes to slot 0, and 30 and 40 move down one
  // place over the lost 20.
  const TNoeudInfoParcours racine(TPlaquettes{10, 20, 30, 40});
  TNoeudInfoParcours noeud = TNoeudInfoParcours::PremierEnfant(racine);
  EXPECT_EQ(noeud.NbArbres, 3);
  EXPECT_EQ((std::vector<std::int64_t>(noeud.Valeurs.begin(), noeud.Valeurs.begin() + 3)),
            (std::vector<std::int64_t>{30, 30, 40}));
  // Suivant needs the parent because a child no longer holds both operands: the 20 is gone from
  // the first child's slots. The loop stops at the first child of pair {1, 3}, hence the addition:
  // 20 + 40 = 60 lands in slot 1, while 10 and 30 stay as they were.
  while (noeud.Paire != TPaire{1, 3}) {
    noeud = noeud.Suivant(racine);
  }
  EXPECT_EQ(noeud.Operation, opAddition);
  EXPECT_EQ((std::vector<std::int64_t>(noeud.Valeurs.begin(), noeud.Valeurs.begin() + 3)),
            (std::vector<std::int64_t>{10, 60, 30}));
}

TEST(NoeudInfoParcoursTest, ChildrenComeInPairOrderThenOperationOrder) {
  for (int m = 2; m <= MaxPlaquettes; ++m) {
    SCOPED_TRACE(m);
    // Parentheses matter here: this is m tiles of value 5, where braces would give the two tiles m
    // and 5.
    const TNoeudInfoParcours racine(TPlaquettes(m, 5));
    std::vector<std::pair<TPaire, int>> attendus;
    for (int i = 0; i < m; ++i) {
      for (int j = i + 1; j < m; ++j) {
        for (int op = opAddition; op <= opDivision; ++op) {
          attendus.push_back({{i, j}, op});
        }
      }
    }
    std::vector<std::pair<TPaire, int>> vus;
    TNoeudInfoParcours noeud = TNoeudInfoParcours::PremierEnfant(racine);
    vus.push_back({noeud.Paire, noeud.Operation});
    // ASuivant must turn false exactly after the division of the last pair. With m numbers that
    // makes 4 * m(m-1)/2 children, so 4 for two tiles and 60 for six; one missing, extra or out of
    // order makes the lists differ.
    while (noeud.ASuivant()) {
      noeud = noeud.Suivant(racine);
      vus.push_back({noeud.Paire, noeud.Operation});
    }
    EXPECT_EQ(vus, attendus);
  }
}

struct CasAdmission {
  std::int64_t a;
  std::int64_t b;
  TOperation operation;
  bool acceptee;
  std::int64_t valeur;  // the sentinel when refused
  bool inversee;        // the expression writes b first
};

TEST(NoeudInfoParcoursTest, AppliesTheAdmissibilityRulesWithTheLargerOperandFirst) {
  // Larger means by signed value, not by size: -6 and -3 are tried as -3 / -6, which is not whole,
  // so the division is refused. Equal operands are pinned too, since the order shows in the
  // written expression: 7 - 7 puts the second tile first, 7 / 7 the first.
  const CasAdmission cas[] = {
      {0, 5, opAddition, false, ValeurSentinelle, false},
      {5, 0, opSoustraction, false, ValeurSentinelle, false},
      {1, 5, opAddition, true, 6, false},
      {1, 5, opSoustraction, true, 4, true},
      {1, 5, opMultiplication, false, ValeurSentinelle, false},
      {5, 1, opDivision, false, ValeurSentinelle, false},
      {7, 7, opSoustraction, true, 0, true},
      {7, 7, opDivision, true, 1, false},
      {6, 4, opSoustraction, true, 2, false},
      {4, 6, opSoustraction, true, 2, true},
      {6, 4, opDivision, false, ValeurSentinelle, false},
      {3, 12, opDivision, true, 4, true},
      {6, -3, opSoustraction, true, 9, false},
      {6, -3, opDivision, true, -2, false},
      {-6, -3, opDivision, false, ValeurSentinelle, false},
      {-1, Min, opDivision, false, ValeurSentinelle, false},
      {Min, -1, opDivision, false, ValeurSentinelle, false},
      // Exact results beyond 64 bits are refused rather than wrapped.
      {Max, 1, opAddition, false, ValeurSentinelle, false},
      {Min, -1, opAddition, false, ValeurSentinelle, false},
      {Max, -1, opSoustraction, false, ValeurSentinelle, false},
      {std::int64_t{1} << 62, 4, opMultiplication, false, ValeurSentinelle, false},
      {Max, Min + 1, opAddition, true, 0, false},
      {3037000499, 3037000499, opMultiplication, true, 9223372030926249001, false},
  };
  for (const CasAdmission& c : cas) {
    SCOPED_TRACE(testing::Message() << c.a << " op" << int{c.operation} << " " << c.b);
    const TNoeudInfoParcours racine(TPlaquettes{c.a, c.b});
    TNoeudInfoParcours noeud = TNoeudInfoParcours::PremierEnfant(racine);
    // A refused operation still has its node, marked by Valide and the sentinel, so each of the
    // four operations is found among the children of the single pair and the loop ends.
    while (noeud.Operation != c.operation) {
      noeud = noeud.Suivant(racine);
    }
    EXPECT_EQ(noeud.Valide, c.acceptee);
    EXPECT_EQ(noeud.Developpable(), false);  // one number left
    EXPECT_EQ(noeud.Valeurs[0], c.valeur);
    // Operandes gives the parent's slots in the order written, {1, 0} when b comes first. It is
    // compared for accepted operations alone, as a refused one writes no expression.
    if (c.acceptee) {
      EXPECT_EQ(noeud.Operandes(racine),
                (c.inversee ? std::array<TOrigine, 2>{1, 0} : std::array<TOrigine, 2>{0, 1}));
    }
  }
}

struct CasRecherche {
  const char* nom;
  TPlaquettes plaquettes;
  std::int64_t cible;
  // 0 leaves the count unchecked.
  int nbNoeuds;
  std::vector<Lignes> gardes;
};

// The counts include refused nodes. Six zeros give the root and its 60 refused children, 61. With
// 2 and 3 among four zeros, the sum, difference and product are accepted, and each leaves five
// numbers with 40 refused children: 61 + 3 * 40 = 181. Two fives also divide, so 61 + 4 * 40 =
// 221.
TYPED_TEST(RechercheTest, WholeSearchesVisitAndKeepTheExpectedTrees) {
  const Lignes zero = {"0"};
  // The wrapped rows choose targets that a 64-bit overflow would hit. 2^62 * 4 would wrap to 0,
  // the target itself, and Max * 2 to -2, as near to -1 as the zero tiles are; either would show
  // as an extra kept tree.
  const CasRecherche cas[] = {
      {"nothing combines", {0, 0, 0, 0, 0, 0}, 5, 61, {zero, zero, zero, zero, zero, zero}},
      {"exact product", {0, 0, 0, 0, 2, 3}, 6, 181, {{"2 * 3 = 6"}}},
      {"either side of the target", {0, 0, 0, 0, 2, 3}, 4, 181, {{"3"}, {"2 + 3 = 5"}}},
      {"equal operands make zero",
       {0, 0, 0, 5, 5, 0},
       0,
       221,
       {zero, zero, zero, zero, {"5 - 5 = 0"}}},
      {"refusals are never offered",
       {0, 0, 0, 0, 0, 7},
       -1000000,
       61,
       {zero, zero, zero, zero, zero}},
      {"first candidate sets the best", {3, 5}, -1, 5, {{"5 - 3 = 2"}}},
      {"no wrapped product",
       {std::int64_t{1} << 62, 4, 0, 0, 0, 0},
       0,
       181,
       {zero, zero, zero, zero}},
      {"no wrapped product near the target", {Max, 2, 3, 0, 0, 0}, -1, 0, {zero, zero, zero}},
      {"one tile", {42}, 40, 1, {{"42"}}},
      {"no tile", {}, 40, 1, {}},
  };
  for (const CasRecherche& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto solveur = Resolu<TypeParam>(c.plaquettes, c.cible);
    if (c.nbNoeuds != 0) {
      EXPECT_EQ(solveur.NbNoeuds(), c.nbNoeuds);
    }
    EXPECT_EQ(Listings(solveur), c.gardes);
  }
}

TYPED_TEST(RechercheTest, DefaultDrawKeepsFourExpressionsOf101) {
  const auto solveur = Resolu<TypeParam>({0, 1, 2, 3, 4, 5}, 101);
  EXPECT_EQ(solveur.NbNoeuds(), 99865);
  ASSERT_EQ(solveur.NbSolutions(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(solveur.Solution(i)->Valeur(), 101);
  }
  EXPECT_EQ(Etapes(*solveur.Solution(0)),
            (Lignes{"2 + 3 = 5", "5 * 4 = 20", "20 * 5 = 100", "1 + 100 = 101"}));
  // Repeats are kept: ranks 2 and 3 hold equal expressions but are two separate objects, so
  // neither the count nor the ranks may be reduced to distinct trees.
  EXPECT_EQ(*solveur.Solution(2), *solveur.Solution(3));
  EXPECT_NE(solveur.Solution(2), solveur.Solution(3));
  EXPECT_EQ(solveur.MeilleureValeur(), 101);
}

// The 7 stays among the numbers of later nodes, for instance after 3 + 4 is made, and must not be
// kept again there. Hence the loop: past rank 0, each kept tree has at least one operation.
TYPED_TEST(RechercheTest, TileEqualToTheTargetIsKeptFirstAndOnce) {
  const auto solveur = Resolu<TypeParam>({3, 7, 4, 0, 0, 0}, 7);
  ASSERT_GE(solveur.NbSolutions(), 2);
  EXPECT_EQ(Etapes(*solveur.Solution(0)), Lignes{"7"});
  EXPECT_EQ(Etapes(*solveur.Solution(1)), (Lignes{"3 + 4 = 7"}));
  for (int i = 1; i < solveur.NbSolutions(); ++i) {
    EXPECT_FALSE(solveur.Solution(i)->Racine().EstFeuille());
  }
}

// Signatures: any change to the walk or to what is kept shows in these figures.
struct Signature {
  TPlaquettes plaquettes;
  std::int64_t cible;
  int nbNoeuds;
  int nbSolutions;
  std::int64_t meilleure;
};

TYPED_TEST(RechercheTest, SignaturesOfKnownDraws) {
  // Six ones add up to 6 at most, so 7 needs a product, as in (1 + 1 + 1) * (1 + 1) + 1. The six
  // twos are there for the sheer number of kept trees.
  const Signature signatures[] = {
      {{25, 50, 75, 100, 3, 6}, 952, 1804941, 11, 952},
      {{1, 1, 1, 1, 1, 1}, 7, 127261, 540, 7},
      {{2, 2, 2, 2, 2, 2}, 4, 1690141, 181650, 4},
  };
  for (const Signature& s : signatures) {
    SCOPED_TRACE(s.cible);
    const auto solveur = Resolu<TypeParam>(s.plaquettes, s.cible);
    EXPECT_EQ(solveur.NbNoeuds(), s.nbNoeuds);
    EXPECT_EQ(solveur.NbSolutions(), s.nbSolutions);
    EXPECT_EQ(solveur.MeilleureValeur(), s.meilleure);
    for (int i = 0; i < solveur.NbSolutions(); ++i) {
      // ASSERT rather than EXPECT, so that a wrong value stops the test at once instead of being
      // reported for up to 181650 trees.
      ASSERT_EQ(solveur.Solution(i)->Valeur(), s.meilleure);
    }
  }
}

TEST(SolutionDynamiqueTest, MakesEachKeptTreeOnceAndHandsOutIndependentCopies) {
  const auto solveur = Resolu<TSolutionDynamique>({0, 1, 2, 3, 4, 5}, 101);
  // The address is kept to check that a rank gives the same object when asked again, and that
  // making the trees of the other ranks does not move it.
  const TArbreSolution* premier = solveur.Solution(0);
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(solveur.Solution(0), premier);
  for (int i = 0; i < solveur.NbSolutions(); ++i) {
    ASSERT_NE(solveur.Solution(i), nullptr);
  }
  EXPECT_EQ(solveur.Solution(0), premier);  // still the same tree after more were made
  // Four trees are kept, at ranks 0 to 3, so -1 and 4 are the nearest ranks outside on each side.
  for (int i : {-1, 4}) {
    const int rangs[] = {0, i};
    int nbLues = 0;
    // Lire throws on an unknown rank, where Solution returns null. The ranks are not checked
    // beforehand: rank 0 reaches the callback, whose true lets the reading go on, and the throw
    // comes at the second rank.
    EXPECT_THROW(solveur.Lire(TDemande::Celles(rangs),
                              [&](const TSolutionLue&) {
                                ++nbLues;
                                return true;
                              }),
                 std::out_of_range)
        << i;
    EXPECT_EQ(nbLues, 1) << "the ranks before the unknown one are read";
  }
}

TYPED_TEST(RechercheTest, SolutionOutsideTheKeptRangeIsNone) {
  // Built without Resolu because the first check needs a solver that has not searched yet: even
  // rank 0 is null then. After the search, 2 is the first rank past the end.
  TypeParam solveur({0, 0, 0, 0, 2, 3}, 4);
  EXPECT_EQ(solveur.Solution(0), nullptr);
  solveur.Resoudre();
  ASSERT_EQ(solveur.NbSolutions(), 2);
  EXPECT_NE(solveur.Solution(1), nullptr);
  for (int i : {-1, 2, INT_MAX, INT_MIN}) {
    EXPECT_EQ(solveur.Solution(i), nullptr) << i;
  }
}

TYPED_TEST(RechercheTest, KeptTreesOutliveFurtherSearchesOfOtherSolvers) {
  TypeParam solveur({25, 50, 75, 100, 3, 6}, 952);
  solveur.Resoudre();
  // A copy, not a pointer: the tree read again after the other solver has come and gone must be
  // compared with something the solver does not own.
  const TArbreSolution premier = *solveur.Solution(0);
  { const auto autre = Resolu<TypeParam>({1, 2, 3, 4, 5, 6}, 700); }
  EXPECT_EQ(*solveur.Solution(0), premier);
  EXPECT_EQ(solveur.Solution(0)->Valeur(), 952);
}

TYPED_TEST(RechercheTest, RefusesMoreThanSixTiles) {
  // The constructor itself refuses the seven tiles, before any call to Resoudre.
  EXPECT_THROW(TypeParam(TPlaquettes(7, 1), 5), std::length_error);
}

// Small numbers, zeros, ones, negatives and values near the 64-bit limits.
TEST(ParcoursTest, AgreesWithTheReferenceSearchOnRandomDraws) {
  // The fixed seed makes the draws repeat from run to run. Tiles and target come from one
  // sequence, so adding, removing or moving a call to alea changes the draws that follow it.
  std::mt19937_64 alea(20261214);
  for (int tirage = 0; tirage < 300; ++tirage) {
    // Mostly smaller draws, which are quick; every tenth uses all six tiles.
    const int nb = tirage % 10 == 0 ? 6 : 1 + static_cast<int>(alea() % 5);
    TPlaquettes plaquettes;
    for (int i = 0; i < nb; ++i) {
      plaquettes.push_back(ValeurInsolite(alea));
    }
    const std::int64_t cible = ValeurInsolite(alea);
    SCOPED_TRACE(testing::Message() << "draw " << tirage << ", target " << cible);

    const auto solveur = Resolu<TParcours>(plaquettes, cible);
    const TResultatReference reference = RechercheReference(plaquettes, cible);
    ASSERT_EQ(solveur.NbNoeuds(), reference.NbNoeuds);
    // The sizes must be equal before the loop, which uses the solver's ranks to index the
    // reference's list; ASSERT leaves the test if they differ. Trees are then compared rank by
    // rank, so the order of keeping counts as well.
    ASSERT_EQ(solveur.NbSolutions(), static_cast<int>(reference.Solutions.size()));
    for (int i = 0; i < solveur.NbSolutions(); ++i) {
      ASSERT_EQ(*solveur.Solution(i), reference.Solutions[i]) << "kept tree " << i;
    }
  }
}

}  // namespace
}  // namespace torvanel
