/*
 * Compares what ChaineJson returns, enclosing quotes included, with the exact JSON text.
 */
#include "common/UJson.h"

#include <gtest/gtest.h>

#include <string>

namespace torvanel {
namespace {

TEST(JsonTest, EscapesQuotesBackslashesAndControlCharactersOnly) {
  struct Cas {
    std::string texte;
    std::string json;
  };
  // The length 2 keeps the NUL, which would otherwise end the literal. DEL (0x7f) and UTF-8 text
  // come through unescaped.
  const Cas cas[] = {
      {"", R"("")"},
      {R"(dit "bon")", R"("dit \"bon\"")"},
      {R"(C:\tiles)", R"("C:\\tiles")"},
      {"a\tb\nc\rd", R"("a\u0009b\u000ac\u000dd")"},
      {std::string("\0\x1f", 2), R"("\u0000\u001f")"},
      {" ~\x7f", "\" ~\x7f\""},
      {"Meilleur résultat : à 2 près « ( » −", "\"Meilleur résultat : à 2 près « ( » −\""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(ChaineJson(c.texte), c.json);
  }
}

}  // namespace
}  // namespace torvanel
