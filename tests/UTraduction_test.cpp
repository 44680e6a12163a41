/*
 * Checks that Completer puts values into a text by their number, so that a translation may use
 * them in another order than the original.
 */
#include "common/UTraduction.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace torvanel {
namespace {

TEST(CompleterTest, PutsEachValueWhereItsNumberStands) {
  struct Cas {
    std::string_view modele;
    std::initializer_list<std::string_view> valeurs;
    std::string attendu;
  };
  // The values must go in by a single pass over the model: replacing %1 and then %2 in the result
  // would turn "%1 %2" with "%2" and "x" into "x x".
  const Cas cas[] = {
      {"%1 secondes", {"0.25"}, "0.25 secondes"},
      {"Meilleur résultat : %1, à %2 près", {"81", "918"}, "Meilleur résultat : 81, à 918 près"},
      {"%2 away from %1", {"81", "918"}, "918 away from 81"},
      {"%1%1", {"7"}, "77"},
      // What names no value stays as it is, a value's own "%1" included.
      {"100% %0 %3 %", {"a", "b"}, "100% %0 %3 %"},
      {"%1 %2", {"%2", "x"}, "%2 x"},
      {"Le compte est bon", {}, "Le compte est bon"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.modele);
    EXPECT_EQ(Completer(c.modele, c.valeurs), c.attendu);
  }
}

}  // namespace
}  // namespace torvanel
