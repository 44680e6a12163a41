#include "search/UEnsembleValeurs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace torvanel {
namespace {

TEST(EnsembleValeursTest, AddsWaysToEachValueKeepingTheOrderOfArrival) {
  TEnsembleValeurs valeurs;
  const std::int64_t Min = std::numeric_limits<std::int64_t>::min();
  // Enough values to grow the table several times, among them the extremes and 0.
  for (std::int64_t v = -500; v <= 500; ++v) {
    valeurs.Ajouter(v * 1000, 1);
  }
  valeurs.Ajouter(Min, 2);
  valeurs.Ajouter(0, 5);
  EXPECT_EQ(valeurs.Taille(), 1002);
  EXPECT_EQ(valeurs.Facons(0), 6u);
  EXPECT_EQ(valeurs.Facons(Min), 2u);
  EXPECT_EQ(valeurs.Facons(-500000), 1u);
  EXPECT_EQ(valeurs.Facons(7), 0u);
  EXPECT_FALSE(valeurs.Contient(1));
  EXPECT_EQ(valeurs.Valeurs().front(), -500000);
  EXPECT_EQ(valeurs.Valeurs().back(), Min);
}

}  // namespace
}  // namespace torvanel
