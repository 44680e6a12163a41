#include "search/UCombinat.h"

#include <gtest/gtest.h>

#include <vector>

namespace torvanel {
namespace {

struct CasPaire {
  TPaire p;
  int n;
  TPaire attendu;
};

TEST(PaireSuivanteTest, FollowsTheSuccessorTable) {
  const CasPaire cas[] = {
      {{0, 0}, 5, {0, 1}},  // the start of the enumeration
      {{0, 1}, 1, {1, 1}},  // a two-number parent has a single pair
      {{0, 4}, 5, {0, 5}},           {{0, 5}, 5, {1, 2}},      {{3, 5}, 5, {4, 5}},
      {{4, 5}, 5, {5, 5}},  // the end marker
      {{4, 1}, 5, {1, 5}},  // given out of order, read in order
      {{3, 3}, 5, PaireAucune},      {{5, 7}, 5, PaireAucune}, {{7, 5}, 5, PaireAucune},
      {PaireAucune, 5, PaireAucune}, {{5, 5}, 5, PaireAucune},
  };
  for (const CasPaire& c : cas) {
    SCOPED_TRACE(testing::Message() << "(" << c.p[0] << ", " << c.p[1] << "), n = " << c.n);
    EXPECT_EQ(PaireSuivante(c.p, c.n), c.attendu);
  }
}

TEST(PaireSuivanteTest, EnumeratesEveryPairInLexicographicOrderThenTheEndMarker) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    std::vector<TPaire> attendues;
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        attendues.push_back({i, j});
      }
    }
    std::vector<TPaire> vues;
    for (TPaire p = {0, 1}; p[0] != n; p = PaireSuivante(p, n)) {
      vues.push_back(p);
    }
    EXPECT_EQ(vues, attendues);
  }
}

}  // namespace
}  // namespace torvanel
