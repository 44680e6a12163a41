#include "trees/OTorvanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arbres.h"

namespace torvanel {
namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

// Every node of the tree, in prefix order.
std::vector<const TNoeud*> Noeuds(const TArbreSolution& arbre) {
  std::vector<const TNoeud*> noeuds;
  std::vector<const TNoeud*> aVisiter = {&arbre.Racine()};
  while (!aVisiter.empty()) {
    const TNoeud* n = aVisiter.back();
    aVisiter.pop_back();
    noeuds.push_back(n);
    if (!n->EstFeuille()) {
      aVisiter.push_back(n->Droite());
      aVisiter.push_back(n->Gauche());
    }
  }
  return noeuds;
}

TEST(ArbreSolutionTest, LeafHoldsItsValueAndNoChildren) {
  const TArbreSolution feuille = F(-42);
  EXPECT_EQ(feuille.Valeur(), -42);
  EXPECT_EQ(feuille.Racine().Operation, opAucune);
  EXPECT_EQ(feuille.Racine().Gauche(), nullptr);
  EXPECT_EQ(feuille.Racine().Droite(), nullptr);

  const TArbreSolution copie(feuille);
  EXPECT_TRUE(copie.Racine().EstFeuille());
  EXPECT_EQ(copie.Valeur(), -42);
}

struct CasCombinaison {
  const char* nom;
  std::int64_t a;
  TOperation operation;
  std::int64_t b;
  std::int64_t attendu;
};

class CombinationTest : public testing::TestWithParam<CasCombinaison> {};

TEST_P(CombinationTest, ComputesTheRootValueWithWrappingArithmetic) {
  const CasCombinaison& c = GetParam();
  const TArbreSolution arbre = Op(F(c.a), c.operation, F(c.b));
  EXPECT_EQ(arbre.Valeur(), c.attendu);
  EXPECT_EQ(arbre.Racine().Operation, c.operation);
  EXPECT_EQ(arbre.Racine().Gauche()->Valeur, c.a);
  EXPECT_EQ(arbre.Racine().Droite()->Valeur, c.b);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CombinationTest,
    testing::Values(CasCombinaison{"Addition", 25, opAddition, 4, 29},
                    CasCombinaison{"SubtractionGoesNegative", 5, opSoustraction, 8, -3},
                    CasCombinaison{"Multiplication", -6, opMultiplication, 7, -42},
                    CasCombinaison{"DivisionTruncatesTowardZero", -7, opDivision, 2, -3},
                    CasCombinaison{"MaxPlusOneWrapsToMin", Max, opAddition, 1, Min},
                    CasCombinaison{"MinMinusOneWrapsToMax", Min, opSoustraction, 1, Max},
                    CasCombinaison{"ProductKeepsLow64Bits", std::int64_t{1} << 62, opMultiplication,
                                   4, 0},
                    CasCombinaison{"MinDividedByMinusOneWraps", Min, opDivision, -1, Min},
                    CasCombinaison{"ZeroDivisorGivesZero", 9, opDivision, 0, 0},
                    CasCombinaison{"UnknownOperationGivesZero", 9, TOperation{7}, 3, 0}),
    [](const testing::TestParamInfo<CasCombinaison>& info) { return info.param.nom; });

TEST(ArbreSolutionTest, CombiningATreeWithItselfMakesIndependentCopies) {
  auto source = std::make_unique<TArbreSolution>(Op(F(2), opAddition, F(3)));
  const TArbreSolution carre = Op(*source, opMultiplication, *source);
  EXPECT_EQ(source->Valeur(), 5);
  EXPECT_EQ(source->NbNoeuds(), 3);
  source.reset();

  EXPECT_EQ(carre.Valeur(), 25);
  EXPECT_EQ(carre.NbNoeuds(), 7);
  EXPECT_NE(carre.Racine().Gauche(), carre.Racine().Droite());
  EXPECT_EQ(Etapes(carre), (std::vector<std::string>{"2 + 3 = 5", "2 + 3 = 5", "5 * 5 = 25"}));
}

TEST(ArbreSolutionTest, DeepCopyEqualsItsSourceAndSharesNoNode) {
  auto source = std::make_unique<TArbreSolution>(
      Op(Op(F(25), opMultiplication, F(4)), opAddition, Op(F(100), opSoustraction, F(1))));
  const TArbreSolution copie(*source);
  TArbreSolution affectee(0);
  affectee = *source;

  EXPECT_EQ(copie, *source);
  EXPECT_EQ(affectee, *source);
  EXPECT_FALSE(copie == Op(F(25), opMultiplication, F(4)));
  for (const TNoeud* n : Noeuds(*source)) {
    for (const TNoeud* m : Noeuds(copie)) {
      EXPECT_NE(n, m);
    }
  }
  const std::vector<std::string> attendu = Etapes(*source);
  source.reset();
  EXPECT_EQ(Etapes(copie), attendu);
  EXPECT_EQ(Etapes(affectee), attendu);
}

TEST(ArbreSolutionTest, PrefixFormBuildsTheSameTreeAsCombinations) {
  const TTermePrefixe prefixe[] = {
      {opMultiplication, 175}, {opAucune, 7}, {opMultiplication, 25}, {opAddition, 5},
      {opAucune, 2},           {opAucune, 3}, {opAucune, 5}};
  const TArbreSolution arbre{std::span<const TTermePrefixe>(prefixe)};
  EXPECT_EQ(arbre,
            Op(F(7), opMultiplication, Op(Op(F(2), opAddition, F(3)), opMultiplication, F(5))));
}

TEST(ArbreSolutionTest, PrefixFormRejectsAnythingButOneExpression) {
  const TTermePrefixe tronque[] = {{opAddition, 5}, {opAucune, 2}};
  const TTermePrefixe deuxFeuilles[] = {{opAucune, 2}, {opAucune, 3}};
  EXPECT_THROW(TArbreSolution{std::span<const TTermePrefixe>(tronque)}, std::invalid_argument);
  EXPECT_THROW(TArbreSolution{std::span<const TTermePrefixe>(deuxFeuilles)}, std::invalid_argument);
  EXPECT_THROW(TArbreSolution{std::span<const TTermePrefixe>()}, std::invalid_argument);
}

struct CasEtapes {
  const char* nom;
  TArbreSolution arbre;
  std::vector<std::string> lignes;
};

TEST(EtapesTest, ListsOneCalculationPerOperationInPostOrder) {
  const CasEtapes cas[] = {
      {"single leaf", F(101), {"101"}},
      {"two subtrees",
       Op(Op(F(25), opMultiplication, F(4)), opAddition, Op(F(100), opSoustraction, F(1))),
       {"25 * 4 = 100", "100 - 1 = 99", "100 + 99 = 199"}},
      {"left chain",
       Op(Op(Op(Op(F(6), opAddition, F(4)), opMultiplication, F(3)), opSoustraction, F(2)),
          opDivision, F(4)),
       {"6 + 4 = 10", "10 * 3 = 30", "30 - 2 = 28", "28 / 4 = 7"}},
      {"right chain",
       Op(F(7), opMultiplication, Op(Op(F(2), opAddition, F(3)), opMultiplication, F(5))),
       {"2 + 3 = 5", "5 * 5 = 25", "7 * 25 = 175"}},
      {"negative operand", Op(F(6), opDivision, F(-3)), {"6 / -3 = -2"}},
      {"beyond 32 bits",
       Op(F(std::int64_t{1} << 31), opMultiplication, F(4)),
       {"2147483648 * 4 = 8589934592"}},
      {"64-bit extremes",
       Op(F(Min), opAddition, F(Max)),
       {"-9223372036854775808 + 9223372036854775807 = -1"}},
  };
  for (const CasEtapes& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Etapes(c.arbre), c.lignes);
  }
}

}  // namespace
}  // namespace torvanel
