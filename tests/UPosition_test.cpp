#include "search/UPosition.h"

#include <gtest/gtest.h>

#include <vector>

#include "search/ODynaSol2.h"

namespace torvanel {
namespace {

// Every state of a walk on four tiles, in the walk's order, each with the path to it.
void Parcourir(const TNoeudInfoParcours& parent, std::vector<TPas>& chemin,
               std::vector<std::vector<TPas>>& chemins) {
  if (parent.NbArbres < 2) {
    return;
  }
  TNoeudInfoParcours enfant = TNoeudInfoParcours::PremierEnfant(parent);
  for (;;) {
    chemin.push_back({enfant.Paire, enfant.Operation});
    chemins.push_back(chemin);
    Parcourir(enfant, chemin, chemins);
    chemin.pop_back();
    if (!enfant.ASuivant()) {
      return;
    }
    enfant.PasserAuSuivant(parent);
  }
}

TEST(PositionTest, FollowsTheWalksOrderAndReadsBackAsItsPath) {
  // Values that refuse nothing, so that every state has all its children.
  for (int n = 2; n <= 4; ++n) {
    SCOPED_TRACE(n);
    std::vector<TPas> chemin;
    std::vector<std::vector<TPas>> chemins;
    Parcourir(TNoeudInfoParcours(TPlaquettes(n, 2)), chemin, chemins);
    TPosition precedente = PositionDePlaquette(MaxPlaquettes - 1);
    for (const std::vector<TPas>& c : chemins) {
      const TPosition position = PositionDuChemin(c, n);
      ASSERT_GT(position, precedente);
      ASSERT_FALSE(EstUnePlaquette(position));
      const TChemin relu = CheminDeLaPosition(position, n);
      ASSERT_EQ(relu.NbPas, static_cast<int>(c.size()));
      for (int k = 0; k < relu.NbPas; ++k) {
        ASSERT_EQ(relu.Pas[k].Paire, c[k].Paire);
        ASSERT_EQ(relu.Pas[k].Operation, c[k].Operation);
      }
      precedente = position;
    }
  }
}

TEST(PositionTest, TheDeepestLastStateOfSixTilesStillFits) {
  // The last child at every depth: pair (m - 2, m - 1) and division.
  std::vector<TPas> chemin;
  for (int m = MaxPlaquettes; m >= 2; --m) {
    chemin.push_back({{m - 2, m - 1}, opDivision});
  }
  const TPosition position = PositionDuChemin(chemin, MaxPlaquettes);
  EXPECT_EQ(CheminDeLaPosition(position, MaxPlaquettes).NbPas, MaxPas);
  EXPECT_GT(position, PositionDuChemin({chemin.data(), 1}, MaxPlaquettes));
}

// The header's worked example.
TEST(PositionTest, WritesTheHeadersExampleAsItsDigits) {
  const std::vector<TPas> chemin = {{{0, 1}, opAddition}, {{0, 2}, opMultiplication}};
  EXPECT_EQ(PositionDuChemin(chemin, MaxPlaquettes), 15434708u);
  const std::vector<TPas> enfant = {chemin[0], chemin[1], {{0, 1}, opAddition}};
  EXPECT_EQ(PositionDuChemin(enfant, MaxPlaquettes), 15434708u + 3721u);
  const std::vector<TPas> frere = {chemin[0], {{0, 2}, opDivision}};
  EXPECT_EQ(PositionDuChemin(frere, MaxPlaquettes), 15661689u);
}

}  // namespace
}  // namespace torvanel
