/*
 * Pins how typed text becomes a 64-bit integer and how milliseconds become seconds for display.
 * LireEntier yields a value or nothing, and RefusEntier takes the same kind of text and says why
 * it was turned down, so the two tables must stay in agreement. FormaterSecondes is tested apart,
 * with its rounding and its decimal separator.
 */
#include "common/UNombres.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace torvanel {
namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

struct CasLecture {
  const char* texte;
  std::optional<std::int64_t> attendu;
};

// Spaces may lead but not trail, and one sign may come before the $ or 0x prefix, never after it.
// The lower bound depends on the base: -9223372036854775808 is read in decimal, while the same
// magnitude as -0x8000000000000000 is refused, so hexadecimal stops at -Max.
TEST(LireEntierTest, ReadsTheBoxSyntax) {
  const CasLecture cas[] = {
      {"12", 12},
      {"   12", 12},
      {"+12", 12},
      {"-12", -12},
      {"007", 7},
      {"$1F", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"-0x10", -16},
      {"+$ff", 255},
      {"  -$10", -16},
      {"0", 0},
      {"-0", 0},
      {"9223372036854775807", Max},
      {"-9223372036854775808", Min},
      {"0x7FFFFFFFFFFFFFFF", Max},
      {"-$7FFFFFFFFFFFFFFF", -Max},
      {"12 ", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"--5", std::nullopt},
      {"+-5", std::nullopt},
      {"- 5", std::nullopt},
      {"$-5", std::nullopt},
      {"0x+5", std::nullopt},
      {"\t5", std::nullopt},
      {"1_000", std::nullopt},
      {"１２", std::nullopt},  // full-width digits
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"0x8000000000000000", std::nullopt},
      {"-0x8000000000000000", std::nullopt},
      {"$10000000000000000", std::nullopt},
      {"0b101", std::nullopt},
      {"12abc", std::nullopt},
  };
  for (const CasLecture& c : cas) {
    SCOPED_TRACE(std::string("\"") + c.texte + "\"");
    EXPECT_EQ(LireEntier(c.texte), c.attendu);
  }
}

// Syntax is judged before range: 99999999999999999999999x is PasUnNombre although its digits alone
// would overflow. An overflow in hexadecimal has its own reason, and std::nullopt means the text
// is accepted.
TEST(LireEntierTest, SaysWhetherARefusedTextIsNoNumberOrOutOfRange) {
  struct Cas {
    const char* texte;
    std::optional<TRefusEntier> refus;
  };
  const Cas cas[] = {
      {"-9223372036854775808", std::nullopt},
      {"9223372036854775808", TRefusEntier::HorsLimites},
      {"-9223372036854775809", TRefusEntier::HorsLimites},
      {"  +99999999999999999999999", TRefusEntier::HorsLimites},
      {"-0x7FFFFFFFFFFFFFFF", std::nullopt},
      {"-0x8000000000000000", TRefusEntier::HorsLimitesHexa},
      {"$10000000000000000", TRefusEntier::HorsLimitesHexa},
      {"99999999999999999999999x", TRefusEntier::PasUnNombre},
      {"0x", TRefusEntier::PasUnNombre},
      {"", TRefusEntier::PasUnNombre},
      {"12 ", TRefusEntier::PasUnNombre},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("\"") + c.texte + "\"");
    EXPECT_EQ(RefusEntier(c.texte), c.refus);
  }
}

// The separator is a string, not a char, because U+066B takes two bytes in UTF-8.
struct CasSecondes {
  std::int64_t millisecondes;
  const char* separateur;
  const char* attendu;
};

// Rounding done on the integer, as (ms + 5) / 10, would break this table: it gives 0.02 for 15 and
// 1.01 for 1005, where 0.01 and 1.00 are expected. A carry must reach the whole part, as 999 gives
// 1.00.
TEST(FormaterSecondesTest, RoundsTheDoubleExpansionHalfAwayFromZero) {
  const CasSecondes cas[] = {
      {0, ".", "0.00"},          {4, ".", "0.00"},
      {5, ".", "0.01"},    // 0.005 is stored just above it
      {15, ".", "0.01"},   // 0.015 is stored just below it
      {125, ".", "0.13"},  // an exact half goes away from zero
      {250, ".", "0.25"},        {250, ",", "0,25"},
      {999, ".", "1.00"},        {1005, ".", "1.00"},  // 1.005 is stored just below it
      {1804, ".", "1.80"},       {61005, ".", "61.01"},
      {1234567, ".", "1234.57"}, {86400000, "\u066b", "86400\u066b00"},
  };
  for (const CasSecondes& c : cas) {
    SCOPED_TRACE(c.millisecondes);
    EXPECT_EQ(FormaterSecondes(c.millisecondes, c.separateur), c.attendu);
  }
}

}  // namespace
}  // namespace torvanel
