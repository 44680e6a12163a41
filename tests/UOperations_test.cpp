#include "search/UOperations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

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

}  // namespace
}  // namespace torvanel
