// The steps written into a text are the step lines, whatever the numbers and the separator.
#include "trees/UTexteEtapes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace torvanel {
namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

TEST(TexteEtapesTest, WritesNumbersAsTheyAreOnEitherSideOfTheTablesLimits) {
  // Min has no positive counterpart in 64 bits, so its sign cannot be dropped by plain negation;
  // 1001 and 10050 need their inner zeros kept.
  for (std::int64_t n :
       {std::int64_t{0}, std::int64_t{9}, std::int64_t{10}, std::int64_t{999}, std::int64_t{1000},
        std::int64_t{1001}, std::int64_t{10050}, std::int64_t{999999}, std::int64_t{1000000},
        std::int64_t{-1}, std::int64_t{-1000}, Max, Min}) {
    // The longest number, Min, takes 20 characters.
    char texte[32];
    EXPECT_EQ(std::string(texte, EcrireEntier(n, texte)), std::to_string(n));
  }
}

TEST(TexteEtapesTest, WritesTheStepLinesWithTheSeparatorBetweenThem) {
  // (25 * 4) + (100 - 1), then a lone leaf.
  const std::vector<TTermePrefixe> somme = {
      {opAddition, 199},    {opMultiplication, 100}, {opAucune, 25}, {opAucune, 4},
      {opSoustraction, 99}, {opAucune, 100},         {opAucune, 1}};
  // Starts with text so that the check shows the steps are appended.
  std::string texte = "> ";
  // Each operator's term holds its result and comes before its two operands, yet the steps are
  // written operands first: 100 and 99 before 199.
  AjouterEtapes(somme, "; ", texte);
  EXPECT_EQ(texte, "> 25 * 4 = 100; 100 - 1 = 99; 100 + 99 = 199");
  texte.clear();
  // A lone leaf has no step, so only its value is written.
  AjouterEtapes(std::vector<TTermePrefixe>{{opAucune, Min}}, "\n", texte);
  EXPECT_EQ(texte, std::to_string(Min));
}

}  // namespace
}  // namespace torvanel
