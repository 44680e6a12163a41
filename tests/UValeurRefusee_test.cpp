/*
 * Checks how a refused value is quoted, with unprintable bytes escaped and long texts cut, and how
 * the message around it names the value and the reason.
 */
#include "common/UValeurRefusee.h"

#include <gtest/gtest.h>

#include <string>

namespace torvanel {
namespace {

TEST(ValeurRefuseeTest, QuotesTheTextSoThatNoByteReachesTheTerminalAsItIs) {
  struct Cas {
    std::string texte;
    std::string citation;
  };
  // The quote and the backslash are escaped too, so an escape in the result never comes from the
  // text itself. Forty characters are kept whole; beyond that the dots follow the closing quote.
  const Cas cas[] = {
      {"1,5", "'1,5'"},
      {"", "''"},
      {"7\v", "'7\\x0b'"},
      {"\x1b[2J", "'\\x1b[2J'"},
      {std::string("\xc3\xa9\0", 3), "'\\xc3\\xa9\\x00'"},
      {"it's \\x41", "'it\\x27s \\x5cx41'"},
      {std::string(40, '9'), "'" + std::string(40, '9') + "'"},
      {std::string(1'000'000, '9'), "'" + std::string(40, '9') + "'..."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.citation);
    EXPECT_EQ(Citer(c.texte), c.citation);
  }
}

TEST(ValeurRefuseeTest, NamesTheValueAndSaysWhyItIsRefused) {
  // Hands each text back unchanged, so the messages expected are the untranslated ones.
  const TTraduction telQuel = [](const char* texte) { return std::string(texte); };
  // Ranks count from 0: 0 is tile 1, 5 is tile 6 and 6 is the target.
  EXPECT_EQ(ValeurRefusee(0, "x", TRefusEntier::PasUnNombre, telQuel),
            "tile 1 'x' is not a number");
  EXPECT_EQ(ValeurRefusee(5, "-9223372036854775809", TRefusEntier::HorsLimites, telQuel),
            "tile 6 '-9223372036854775809' is outside -9223372036854775808 ... "
            "9223372036854775807");
  EXPECT_EQ(ValeurRefusee(6, "-0x8000000000000000", TRefusEntier::HorsLimitesHexa, telQuel),
            "the target '-0x8000000000000000' is outside -0x7FFFFFFFFFFFFFFF ... "
            "0x7FFFFFFFFFFFFFFF");
}

}  // namespace
}  // namespace torvanel
