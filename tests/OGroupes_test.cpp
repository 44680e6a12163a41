/*
 * Checks how a group of tiles, held as a bit mask, is cut into two parts and which values its
 * tiles can make. Splits are checked by their properties and their number, and a two-tile group
 * against values worked out by hand. Random draws are then compared with an exhaustive search, the
 * reference for both listed values and bounds.
 */
#include "search/OGroupes.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "Tirages.h"
#include "ValeursExhaustives.h"

namespace torvanel {
namespace {

TEST(GroupesTest, EachSplitComesOnceWithTheLowestTileInTheFirstPart) {
  for (TGroupe groupe : {TGroupe{0b11}, TGroupe{0b10110}, TGroupe{0b111111}}) {
    SCOPED_TRACE(int{groupe});
    std::set<std::pair<int, int>> vues;
    PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
      EXPECT_EQ(premier | second, groupe);
      EXPECT_EQ(premier & second, 0);
      EXPECT_NE(second, 0);
      EXPECT_EQ(PlusBas(premier), PlusBas(groupe));
      EXPECT_TRUE(vues.insert({premier, second}).second);
    });
    // Each tile but the lowest goes to either part, less the one case that leaves the second
    // empty: 0b10110 has three tiles, so 2^2 - 1 = 3 splits.
    EXPECT_EQ(vues.size(), (1u << (Taille(groupe) - 1)) - 1);
  }
}

TEST(GroupesTest, TwoTilesMakeOneValuePerAcceptedOperationEachOneWay) {
  const std::int64_t plaquettes[] = {2, 3};
  const TValeursDesGroupes groupes(plaquettes);
  const TEnsembleValeurs& valeurs = groupes.Valeurs(0b11);
  // Order counts here: 2 + 3, then 3 - 2, then 2 * 3.
  EXPECT_EQ(std::vector(valeurs.Valeurs().begin(), valeurs.Valeurs().end()),
            (std::vector<std::int64_t>{5, 1, 6}));  // 3 / 2 is not exact
  EXPECT_EQ(valeurs.Facons(5), 1u);
  EXPECT_EQ(groupes.Facons(0b11), 3u);
}

// The listed groups hold exactly what brute force finds, and every group's values lie within its
// bounds, on standard and odd draws.
TEST(GroupesTest, ListsEverySmallGroupsValuesAndBoundsEveryGroup) {
  std::mt19937_64 alea(3);
  for (int i = 0; i < 40; ++i) {
    const TTirage tirage = i % 2 == 0 ? TirageStandard(alea) : TirageInsolite(alea);
    const TValeursDesGroupes groupes(tirage.Plaquettes);
    const TValeursExhaustives exhaustives = ValeursExhaustives(tirage.Plaquettes);
    for (unsigned g = 1; g <= Tous(static_cast<int>(tirage.Plaquettes.size())); ++g) {
      const auto groupe = static_cast<TGroupe>(g);
      SCOPED_TRACE(testing::Message() << "draw " << i << ", group " << g);
      // Only listed groups are compared value for value; the bounds below are checked for every
      // group, listed or not.
      if (groupes.EstListe(groupe)) {
        const auto listees = groupes.Valeurs(groupe).Valeurs();
        EXPECT_EQ(std::set(listees.begin(), listees.end()), exhaustives[groupe]);
      }
      for (std::int64_t v : exhaustives[groupe]) {
        ASSERT_TRUE(groupes.Bornes(groupe).Contiennent(v)) << v;
      }
    }
  }
}

}  // namespace
}  // namespace torvanel
