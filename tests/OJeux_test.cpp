// A run of a tile set's games, answered from one walk, gives each draw the result line a search
// of its own gives: on standard tile sets, repeated tiles, targets out of reach or far away, and
// with the expression column or the difficulty's.
#include "cli/OJeux.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Tirages.h"

namespace torvanel {
namespace {

// A run of at least 32 draws, or of any number rated, is answered from one walk, but for the
// draws it cannot tell, which get a search of their own: `parDesRecherches` of them.
void Comparer(const TPlaquettes& plaquettes, const std::vector<std::int64_t>& cibles,
              bool expression, bool noter = false, std::size_t parDesRecherches = 0) {
  TJeux jeux({}, expression, noter);
  jeux.Preparer(plaquettes, *std::min_element(cibles.begin(), cibles.end()),
                *std::max_element(cibles.begin(), cibles.end()), cibles.size());
  for (std::int64_t cible : cibles) {
    SCOPED_TRACE(cible);
    const TTirage tirage{plaquettes, cible};
    EXPECT_EQ(jeux.Resultat(tirage), ResultatTirage(tirage, {}, expression, noter));
  }
  if (cibles.size() < 32 && !noter) {
    EXPECT_EQ(jeux.NbRepondusParLaTable(), 0u);
  } else {
    EXPECT_EQ(jeux.NbRepondusParLaTable(), cibles.size() - parDesRecherches);
  }
}

std::vector<std::int64_t> Cibles(std::int64_t premiere, std::int64_t derniere, std::int64_t pas) {
  std::vector<std::int64_t> cibles;
  for (std::int64_t cible = premiere; cible <= derniere; cible += pas) {
    cibles.push_back(cible);
  }
  return cibles;
}

TEST(JeuxTest, AnswersARunOfGamesAsEachDrawsOwnSearch) {
  std::mt19937_64 alea(41);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    Comparer(TirageStandard(alea).Plaquettes, Cibles(100, 999, 13 + k), k % 2 == 0);
  }
  Comparer({2, 2, 2, 2, 2, 2}, Cibles(0, 70, 1), false);
  Comparer({1, 1, 2, 2, 3, 3}, Cibles(100, 999, 17), true);  // nothing past 81
  // Targets beyond the walk's reach, answered by searches, amid those it answers.
  std::vector<std::int64_t> loin = Cibles(940, 980, 1);
  loin.insert(loin.end(), {5000, -5000, 1000000});
  Comparer({25, 50, 75, 100, 3, 6}, loin, false, false, 1);
  // Fewer draws than a walk is worth: every one gets its search.
  Comparer({100, 75, 50, 25, 10, 9}, {101, 102}, false);
}

TEST(JeuxTest, RatesARunOfGamesAsEachDrawsOwnSearch) {
  std::mt19937_64 alea(43);
  Comparer(TirageStandard(alea).Plaquettes, Cibles(100, 999, 7), true, true);
  Comparer({1, 1, 2, 2, 3, 3}, Cibles(60, 999, 11), false, true);
  std::vector<std::int64_t> loin = Cibles(940, 980, 1);
  loin.insert(loin.end(), {5000, -5000, 1000000, 3});
  Comparer({25, 50, 75, 100, 3, 6}, loin, false, true, 1);
  // A rated draw alone, or two, from a walk all the same.
  Comparer({100, 75, 50, 25, 10, 9}, {100, 101}, false, true);
  Comparer({1, 1, 2, 2, 3, 3}, {990}, true, true);
}

}  // namespace
}  // namespace torvanel
