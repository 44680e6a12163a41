/*
 * Checks that a tree's normal form identifies a calculation by its structure: sums and differences
 * merge into one chain, products and quotients into another, and order or grouping within a chain
 * does not matter. Small trees built with F and Op become forms, which are then judged by
 * equality, hash and text. Equal forms must also hash alike, or they could not act as one key in
 * an unordered set.
 */
#include "trees/OFormeNormale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "Arbres.h"

namespace torvanel {
namespace {

constexpr TOperation Plus = opAddition;
constexpr TOperation Moins = opSoustraction;
constexpr TOperation Fois = opMultiplication;
constexpr TOperation Sur = opDivision;

struct CasPaire {
  const char* nom;
  TArbreSolution a;
  TArbreSolution b;
  bool memeCalcul;
};

TEST(FormeNormaleTest, SameCalculationExactlyWhenReorderedOrRegroupedWithinAChain) {
  // With these values a + b is 12, so the row with F(12) sets a leaf against a sum of equal value.
  // Rows such as 7 / (3 / 5) have no whole result and still match their partner: structure
  // decides, not value.
  const TArbreSolution a = F(7);
  const TArbreSolution b = F(5);
  const TArbreSolution c = F(3);
  const TArbreSolution d = F(2);
  const CasPaire cas[] = {
      {"a + b, b + a", Op(a, Plus, b), Op(b, Plus, a), true},
      {"a * b, b * a", Op(a, Fois, b), Op(b, Fois, a), true},
      {"(a + b) - c, a - (c - b)", Op(Op(a, Plus, b), Moins, c), Op(a, Moins, Op(c, Moins, b)),
       true},
      {"(a + b) - c, b + (a - c)", Op(Op(a, Plus, b), Moins, c), Op(b, Plus, Op(a, Moins, c)),
       true},
      {"(a + b) + c, a + (b + c)", Op(Op(a, Plus, b), Plus, c), Op(a, Plus, Op(b, Plus, c)), true},
      {"(a * b) / c, a / (c / b)", Op(Op(a, Fois, b), Sur, c), Op(a, Sur, Op(c, Sur, b)), true},
      {"a / (b * c), (a / b) / c", Op(a, Sur, Op(b, Fois, c)), Op(Op(a, Sur, b), Sur, c), true},
      {"a - (b + c), (a - c) - b", Op(a, Moins, Op(b, Plus, c)), Op(Op(a, Moins, c), Moins, b),
       true},
      {"(a + b) * (c + d), (d + c) * (b + a)", Op(Op(a, Plus, b), Fois, Op(c, Plus, d)),
       Op(Op(d, Plus, c), Fois, Op(b, Plus, a)), true},
      {"equal tiles are one value", Op(F(2), Plus, F(3)), Op(F(2), Plus, F(3)), true},
      {"a + (b * c), (a + b) * c", Op(a, Plus, Op(b, Fois, c)), Op(Op(a, Plus, b), Fois, c), false},
      {"a - b, b - a", Op(a, Moins, b), Op(b, Moins, a), false},
      {"a * b, a / b", Op(a, Fois, b), Op(a, Sur, b), false},
      {"a + b, a * b", Op(a, Plus, b), Op(a, Fois, b), false},
      {"multiplicity counts: a + a + b, a + b + b", Op(Op(a, Plus, a), Plus, b),
       Op(Op(a, Plus, b), Plus, b), false},
      {"a product inside a sum is a term: (a * b) + c, a * (b + c)", Op(Op(a, Fois, b), Plus, c),
       Op(a, Fois, Op(b, Plus, c)), false},
      {"a leaf, an expression of the same value", F(12), Op(a, Plus, b), false},
      {"negative leaves stay apart from subtraction: a + (-5), a - 5", Op(a, Plus, F(-5)),
       Op(a, Moins, F(5)), false},
  };
  for (const CasPaire& c : cas) {
    SCOPED_TRACE(c.nom);
    const TFormeNormale formeA(c.a);
    const TFormeNormale formeB(c.b);
    EXPECT_EQ(formeA == formeB, c.memeCalcul) << formeA.Texte() << " vs " << formeB.Texte();
    // Only equal forms owe each other equal hashes; different ones may collide, so nothing is
    // asked of them.
    if (c.memeCalcul) {
      EXPECT_EQ(std::hash<TFormeNormale>()(formeA), std::hash<TFormeNormale>()(formeB));
    }
  }
}

TEST(FormeNormaleTest, WritesEachChainAddedTermsFirstEachGroupInAFixedOrder) {
  struct Cas {
    TArbreSolution arbre;
    std::string texte;
  };
  // In the third row, 3 - (1 - 25 * 4) opens into 3 - 1 + 25 * 4, the inner minus turning into a
  // plus; the added terms then come first and 1 ends the chain. In the fourth, 3 and (2 + 2) both
  // divide 6, so both follow it.
  const Cas cas[] = {
      {F(-42), "-42"},
      {Op(F(100), Plus, F(1)), "(1 + 100)"},
      {Op(F(3), Moins, Op(F(1), Moins, Op(F(25), Fois, F(4)))), "((25 * 4) + 3 - 1)"},
      {Op(Op(F(6), Sur, F(3)), Sur, Op(F(2), Plus, F(2))), "(6 / (2 + 2) / 3)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(TFormeNormale(c.arbre).Texte(), c.texte);
  }
}

TEST(FormeNormaleTest, HashesForUseAsAKey) {
  // 1 + 2 and 2 + 1 collapse into one key while 1 * 2 keeps its own, hence two entries from three.
  const std::unordered_set<TFormeNormale> formes = {TFormeNormale(Op(F(1), Plus, F(2))),
                                                    TFormeNormale(Op(F(2), Plus, F(1))),
                                                    TFormeNormale(Op(F(1), Fois, F(2)))};
  EXPECT_EQ(formes.size(), 2u);
}

}  // namespace
}  // namespace torvanel
