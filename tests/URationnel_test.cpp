#include "search/URationnel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace torvanel {
namespace {

constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

TRationnel Q(std::int64_t n, std::int64_t d = 1) {
  return TRationnel::Fraction(n, d).value();
}

std::string Texte(const std::optional<TRationnel>& r) {
  return r ? r->Texte() : "refused";
}

TEST(RationnelTest, FractionsAreReducedWithAPositiveDenominator) {
  EXPECT_EQ(Q(6, -8).Texte(), "-3/4");
  EXPECT_EQ(Q(-6, -8), Q(3, 4));
  EXPECT_EQ(Q(0, -5), TRationnel(0));
  EXPECT_EQ(Q(10, 5).Texte(), "2");
  EXPECT_EQ(Q(-7, 2).Texte(), "-7/2");
  EXPECT_EQ(Q(Min).Texte(), "-9223372036854775808");
  EXPECT_FALSE(TRationnel::Fraction(1, 0));
  // 2^63 fits as a numerator only below zero; a denominator never.
  EXPECT_FALSE(TRationnel::Fraction(-TEntier128{Min}, 1));
  EXPECT_FALSE(TRationnel::Fraction(1, Min));
  EXPECT_FALSE(TRationnel::Fraction(-1, Min));
  EXPECT_EQ(Texte(TRationnel::Fraction(2, Min)), "-1/4611686018427387904");
}

// Each operation's exact value, or its refusal when the reduced value leaves 64 bits; a table, so
// that a fast path for whole numbers and the general one are both held to it.
TEST(RationnelTest, OperationsAreExactOrRefused) {
  struct Cas {
    TRationnel x;
    TRationnel y;
    const char* somme;
    const char* difference;
    const char* produit;
    const char* quotient;
  };
  const Cas cas[] = {
      {Q(3), Q(4), "7", "-1", "12", "3/4"},
      {Q(1, 2), Q(1, 3), "5/6", "1/6", "1/6", "3/2"},
      {Q(3), Q(3, 4), "15/4", "9/4", "9/4", "4"},
      {Q(-5, 6), Q(5, 6), "0", "-5/3", "-25/36", "-1"},
      {Q(2), Q(0), "2", "2", "0", "refused"},
      {Q(Max), Q(1), "refused", "9223372036854775806", "9223372036854775807",
       "9223372036854775807"},
      {Q(Min), Q(-1), "refused", "-9223372036854775807", "refused", "refused"},
      {Q(Max, 2), Q(1, 2), "4611686018427387904", "4611686018427387903", "9223372036854775807/4",
       "9223372036854775807"},
      // A whole number and a fraction, whose sum needs no reduction but may leave 64 bits.
      {Q(Max, 2), Q(Max), "refused", "-9223372036854775807/2", "refused", "1/2"},
      {Q(1, 3), Q(Min), "refused", "refused", "-9223372036854775808/3", "refused"},
      {Q(Min), Q(-1, 3), "refused", "refused", "refused", "refused"},
      // Large numerators and denominators that cancel: the 128-bit products come back in range.
      {Q(Max, Max - 1), Q(Max - 1, Max), "refused", "refused", "1", "refused"},
      {Q(1, Max), Q(1, Max - 1), "refused", "refused", "refused",
       "9223372036854775806/"
       "9223372036854775807"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.x.Texte() + " and " + c.y.Texte());
    EXPECT_EQ(Texte(Somme(c.x, c.y)), c.somme);
    EXPECT_EQ(Texte(Difference(c.x, c.y)), c.difference);
    EXPECT_EQ(Texte(Produit(c.x, c.y)), c.produit);
    EXPECT_EQ(Texte(Quotient(c.x, c.y)), c.quotient);
  }
}

TEST(RationnelTest, ComparisonIsExactNearTheLimits) {
  EXPECT_GT(Q(Max - 1, Max), Q(Max - 2, Max - 1));  // 1 - 1/Max against 1 - 1/(Max - 1)
  EXPECT_LT(Q(Max - 2, Max - 1), Q(Max - 1, Max));
  EXPECT_LT(Q(Min), Q(Min + 1));
  EXPECT_LT(Q(-1, 3), Q(-1, 4));
  EXPECT_EQ(Q(2, 4) <=> Q(1, 2), std::strong_ordering::equal);
}

TEST(RationnelTest, DistanceToAWholeTargetIsExact) {
  EXPECT_EQ(TDistanceExacte(Q(71, 3), 24).Texte(), "1/3");
  EXPECT_EQ(TDistanceExacte(Q(-7, 2), 0).Texte(), "7/2");
  EXPECT_TRUE(TDistanceExacte(Q(24), 24).EstNulle());
  // Beyond 64 bits: a value near one limit, the target near the other.
  EXPECT_EQ(TDistanceExacte(Q(Max), Min).Texte(), "18446744073709551615");
  EXPECT_EQ(TDistanceExacte(Q(Min, Max), Max).Texte(),
            "85070591730234615856620279821087277057/9223372036854775807");
  // Whole parts alike, the remainders decide; whole parts apart, the remainders do not matter.
  EXPECT_LT(TDistanceExacte(Q(Max - 2, Max - 1), 0), TDistanceExacte(Q(Max - 1, Max), 0));
  EXPECT_LT(TDistanceExacte(Q(Max - 1, Max), 5), TDistanceExacte(Q(Max - 2, Max - 1), 5));
  EXPECT_EQ(TDistanceExacte(Q(Max), Min), TDistanceExacte(Q(Min), Max));
  EXPECT_LT(TDistanceExacte(Q(Max - 1), Min), TDistanceExacte(Q(Min), Max));
  EXPECT_LT(TDistanceExacte(Q(1, 2), 0), TDistanceExacte(Q(2), 3));
  EXPECT_EQ(TDistanceExacte(Q(22), 24), TDistanceExacte(Q(26), 24));
}

}  // namespace
}  // namespace torvanel
