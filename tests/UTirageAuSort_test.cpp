#include "jeu/UTirageAuSort.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>

namespace torvanel {
namespace {

// The standard fixes the engine's sequence; a library that got it wrong would change every game.
TEST(TirageAuSortTest, TheGeneratorIsTheStandardOne) {
  std::mt19937_64 alea;
  alea.discard(9999);
  EXPECT_EQ(alea(), 9981545732273789042u);
}

// Known games per seed: a change to the draw, however small, changes some of them.
TEST(TirageAuSortTest, DrawsTheSameGameForTheSameSeed) {
  struct Cas {
    std::uint64_t graine;
    int nbGrandes;
    TPlaquettes plaquettes;
    std::int64_t cible;
  };
  const Cas cas[] = {
      {0, 0, {2, 10, 2, 7, 7, 3}, 668},
      {0, 4, {25, 100, 75, 50, 6, 2}, 668},
      {1, 0, {2, 2, 6, 1, 5, 10}, 524},
      {1, 2, {25, 50, 5, 1, 5, 10}, 524},
      {2, 1, {100, 9, 8, 10, 4, 4}, 302},
      {42, 3, {100, 75, 25, 2, 10, 2}, 617},
      {18446744073709551615u, 2, {25, 100, 1, 6, 10, 6}, 352},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.graine) + " with " + std::to_string(c.nbGrandes) + " large");
    const TTirage tirage = TirerPartie(c.nbGrandes, c.graine);
    EXPECT_EQ(tirage.Plaquettes, c.plaquettes);
    EXPECT_EQ(tirage.Cible, c.cible);
    EXPECT_EQ(TirerPartie(c.nbGrandes, c.graine).Plaquettes, tirage.Plaquettes);
  }
  EXPECT_EQ(GraineDuRang(18446744073709551615u, 2), 1u);
}

// The reduction against the 128-bit product the compiler offers, on the edge bounds.
TEST(TirageAuSortTest, ReducesToARangeByTheHighHalfOfTheProduct) {
  __extension__ using TU128 = unsigned __int128;
  for (const std::uint64_t borne :
       {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{899}, std::uint64_t{1} << 32,
        (std::uint64_t{1} << 63) + 1, ~std::uint64_t{0}}) {
    SCOPED_TRACE(borne);
    std::mt19937_64 alea(7);
    std::mt19937_64 temoin(7);
    for (int i = 0; i < 1000; ++i) {
      const std::uint64_t tire = TirerSous(alea, borne);
      ASSERT_LT(tire, borne);
      // The same output unless the reference's product falls in the rejected band.
      TU128 produit = TU128{temoin()} * borne;
      const std::uint64_t seuil = (0 - borne) % borne;
      while (static_cast<std::uint64_t>(produit) < seuil) {
        produit = TU128{temoin()} * borne;
      }
      ASSERT_EQ(tire, static_cast<std::uint64_t>(produit >> 64));
    }
  }
}

double Combinaisons(int n, int k) {
  double c = 1;
  for (int i = 0; i < k; ++i) {
    c = c * (n - i) / (i + 1);
  }
  return c;
}

// Whether the count of an event of probability p over n trials is within 4.5 standard deviations:
// with a fixed seed the outcome never changes, and a biased draw misses by far more.
void AttendreFrequence(const char* quoi, long compte, long n, double p) {
  const double attendu = static_cast<double>(n) * p;
  EXPECT_NEAR(static_cast<double>(compte), attendu, 4.5 * std::sqrt(attendu * (1 - p)))
      << quoi << " with probability " << p;
}

// Over many games from one seed, each K: every large tile has K chances in 4, every small value
// (6 - K) in 10, repeated small values come as often as drawing without replacement from two of
// each makes them, and the target is uniform.
TEST(TirageAuSortTest, MatchesTheShowsProbabilities) {
  constexpr long N = 40000;
  for (int k = 0; k <= MaxGrandesPlaquettes; ++k) {
    SCOPED_TRACE(std::to_string(k) + " large");
    const int nbPetites = MaxPlaquettes - k;
    std::map<std::int64_t, long> grandes;
    std::map<std::int64_t, long> petites;
    long avecDouble = 0;
    std::array<long, 9> centaines{};  // 101-199, 200-299, ... 900-999
    for (long i = 0; i < N; ++i) {
      const TTirage tirage = TirerPartie(k, GraineDuRang(20261214, static_cast<std::uint64_t>(i)));
      ASSERT_EQ(tirage.Plaquettes.size(), 6u);
      std::set<std::int64_t> vues;
      bool double_ = false;
      for (std::size_t j = 0; j < tirage.Plaquettes.size(); ++j) {
        const std::int64_t v = tirage.Plaquettes[j];
        if (j < static_cast<std::size_t>(k)) {
          ASSERT_TRUE(v == 25 || v == 50 || v == 75 || v == 100) << v;
          ASSERT_TRUE(vues.insert(v).second) << "a large tile twice";
          ++grandes[v];
        } else {
          ASSERT_TRUE(1 <= v && v <= 10) << v;
          double_ = double_ || !vues.insert(v).second;
          ++petites[v];
        }
      }
      avecDouble += double_ ? 1 : 0;
      ASSERT_TRUE(CibleMinimale <= tirage.Cible && tirage.Cible <= CibleMaximale);
      ++centaines[static_cast<std::size_t>(tirage.Cible / 100 - 1)];
    }
    for (const std::int64_t v : {25, 50, 75, 100}) {
      AttendreFrequence(("large tile " + std::to_string(v)).c_str(), grandes[v], N, k / 4.0);
    }
    for (std::int64_t v = 1; v <= 10; ++v) {
      AttendreFrequence(("small tile " + std::to_string(v)).c_str(), petites[v], N,
                        nbPetites / 10.0);
    }
    // No repeat: nbPetites different values of ten, each one of its two tiles.
    const double sansDouble =
        Combinaisons(10, nbPetites) * std::pow(2, nbPetites) / Combinaisons(20, nbPetites);
    AttendreFrequence("a repeated small value", avecDouble, N, 1 - sansDouble);
    for (std::size_t c = 0; c < centaines.size(); ++c) {
      AttendreFrequence(("target " + std::to_string(c + 1) + "xx").c_str(), centaines[c], N,
                        (c == 0 ? 99 : 100) / 899.0);
    }
  }
}

}  // namespace
}  // namespace torvanel
