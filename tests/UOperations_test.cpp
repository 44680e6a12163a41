#include "search/UOperations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace torvanel {
namespace {

constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

// The walk skips the four children of two numbers when PeutDonner says no kept value can come of
// them: it must say yes for every result the rules accept, overflow and signs included.
TEST(OperationsTest, PeutDonnerAnswersYesForEveryAcceptedResult) {
  const std::int64_t valeurs[] = {0,       1,       -1,  2,       -2,         3,           7,
                                  100,     -100,    999, 1 << 20, 3037000499, -3037000499, Max / 2,
                                  Max / 3, Max - 1, Max, Min + 1, Min / 2,    Min};
  for (std::int64_t a : valeurs) {
    for (std::int64_t b : valeurs) {
      for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
        const TCombinaison c = Combinaison(a, operation, b);
        if (c.Acceptee) {
          EXPECT_TRUE(PeutDonner(a, b, c.Valeur)) << a << Symbole(operation) << b;
        }
      }
    }
  }
}

TEST(OperationsTest, PeutDonnerAnswersNoWhenNoOperationGivesTheValue) {
  EXPECT_FALSE(PeutDonner(3, 5, 100));
  EXPECT_FALSE(PeutDonner(100, 7, 15));  // 100 / 7 is not exact
  EXPECT_TRUE(PeutDonner(100, 4, 25));
  EXPECT_TRUE(PeutDonner(4, 100, 25));
}

// Each refusal with its reason, for the operands in the order written; the first reason that
// holds, in the order the rules give.
TEST(OperationsTest, TheRulesSayWhyTheyRefuseAStep) {
  struct Cas {
    std::int64_t premier;
    TOperation operation;
    std::int64_t second;
    TRefus refus;
    std::int64_t valeur;
  };
  const Cas cas[] = {
      {100, opAddition, 6, TRefus::Aucun, 106},
      {0, opAddition, 6, TRefus::Zero, 0},
      {6, opSoustraction, 0, TRefus::Zero, 0},
      {Max, opAddition, 1, TRefus::Depassement, 0},
      {100, opSoustraction, 6, TRefus::Aucun, 94},
      {6, opSoustraction, 6, TRefus::Aucun, 0},
      {6, opSoustraction, 100, TRefus::Ordre, 0},
      {-2, opSoustraction, Max, TRefus::Depassement, 0},
      {-1, opSoustraction, Max, TRefus::Ordre, 0},  // -1 - Max fits; Max - -1 would not
      {7, opMultiplication, 1, TRefus::Un, 0},
      {1, opMultiplication, 7, TRefus::Un, 0},
      {3037000500, opMultiplication, 3037000500, TRefus::Depassement, 0},
      {0, opMultiplication, 1, TRefus::Zero, 0},
      {100, opDivision, 4, TRefus::Aucun, 25},
      {100, opDivision, 1, TRefus::Un, 0},
      {1, opDivision, -1, TRefus::Un, 0},
      {1, opDivision, 5, TRefus::Inexacte, 0},
      {100, opDivision, 7, TRefus::Inexacte, 0},
      {3, opDivision, 6, TRefus::Inexacte, 0},
      {-6, opDivision, 3, TRefus::Ordre, 0},
      {-6, opDivision, -3, TRefus::Ordre, 0},
      {3, opDivision, -3, TRefus::Aucun, -1},
      {Min, opDivision, -1, TRefus::Depassement, 0},
      {Min, opDivision, 2, TRefus::Ordre, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.premier) + Symbole(c.operation) + std::to_string(c.second));
    const TEtapeSelonLesRegles etape = EtapeSelonLesRegles(c.premier, c.operation, c.second);
    EXPECT_EQ(etape.Refus, c.refus);
    EXPECT_EQ(etape.Valeur, c.valeur);
  }
}

// The search's rule is the same rule with the operands in the order the expression writes them:
// the larger first for a subtraction or a division. Never the order refused there.
TEST(OperationsTest, CombinaisonIsTheRuleInTheExpressionsOrder) {
  const std::int64_t valeurs[] = {0,  1,          -1,      2,       -2,  3,       6,       -6,
                                  25, 3037000500, Max / 2, Max - 1, Max, Min + 1, Min / 2, Min};
  for (std::int64_t a : valeurs) {
    for (std::int64_t b : valeurs) {
      for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
        SCOPED_TRACE(std::to_string(a) + Symbole(operation) + std::to_string(b));
        const TCombinaison c = Combinaison(a, operation, b);
        const bool inversee =
            operation == opSoustraction ? !(a > b) : operation == opDivision && b > a;
        const TEtapeSelonLesRegles etape =
            inversee ? EtapeSelonLesRegles(b, operation, a) : EtapeSelonLesRegles(a, operation, b);
        EXPECT_EQ(c.Acceptee, etape.Refus == TRefus::Aucun);
        EXPECT_NE(etape.Refus, TRefus::Ordre);
        if (c.Acceptee) {
          EXPECT_EQ(c.Inversee, inversee);
          EXPECT_EQ(c.Valeur, etape.Valeur);
        }
      }
    }
  }
}

}  // namespace
}  // namespace torvanel
