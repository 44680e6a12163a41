// How hard a game is, as a whole number from 0 (the target is a tile) to 100, from the exact
// search alone.
//
// A player calculates step by step, and the fewer the calculations that end on the target among
// those they could try, the longer they look. So the difficulty is the rarity of the kept values
// among the calculations of the tiles. One walk over the states counts each number it offers by
// the steps of its calculation: for a game, the share of the offers of at most k steps that are a
// kept value, at the k that makes the share largest (few steps when the target is near at hand,
// more when it is reached only by long calculations), is its rarity, -log2 of the share in bits.
// Divided by the most it can be, the bits of one offer among all of the tiles', it is a part from
// 0 to 1, scaled to the game's band: 1 to 79 when the target is reached, 80 to 100 when it is not,
// since a player never knows they have done their best until they have tried everything. A target
// that is a tile rates 0: there is nothing to calculate.
//
//   100 75 50 25 6 3 -> 450: 75 * 6, a share of 1 in 48 of the offers of one step: 5.6 bits of
//   20.6, a part of 0.27, difficulty 21.
//
// The same walk answers every target of a window at once (TTableDesDifficultes), as the batch
// does with a tile set's games; a lone game tabulates its kept values alone (NoterTirage).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "search/ODynaSol2.h"

namespace torvanel {

// The steps of a calculation of the tiles: 0 (a tile) to MaxPlaquettes - 1.
inline constexpr int NbNiveaux = MaxPlaquettes;

// What the walk tells of a game, for its difficulty.
struct TIndicesDifficulte {
  bool Exacte = false;  // the kept values are the target
  // The states that offer a kept value, by the steps of the calculation of the number offered.
  std::array<std::int64_t, NbNiveaux> Gardees{};
  // Every state that offers a number, by the same steps: the calculations a player could try.
  std::array<std::int64_t, NbNiveaux> Offertes{};
};

// The game's difficulty, 0 to 100.
int Difficulte(const TIndicesDifficulte& indices);

// The bounds of the difficulties of games whose target is reached, and of the others.
inline constexpr int DifficulteExacteMax = 79;
inline constexpr int DifficulteApprocheeMin = 80;
inline constexpr int DifficulteMax = 100;

// For every target of a window, what one walk of the tiles tells of its game.
class TTableDesDifficultes {
 public:
  // Walks the states of the tiles, tabulating the values from min to max. At most MaxPlaquettes
  // tiles, min <= max, and at most EtendueMax values between them.
  TTableDesDifficultes(const TPlaquettes& plaquettes, std::int64_t min, std::int64_t max);

  static constexpr std::uint64_t EtendueMax = 1 << 20;

  std::int64_t Min() const { return FMin; }
  std::int64_t Max() const { return FMax; }
  // What the search of that target keeps, as indices; none when the window cannot tell, as when
  // a value nearer the target than the nearest one tabulated might lie beyond it.
  std::optional<TIndicesDifficulte> Indices(std::int64_t cible) const;
  // The difficulty of that target's game, under the same condition.
  std::optional<int> Noter(std::int64_t cible) const;

 private:
  // What the walk found of one value of the window.
  struct TValeur {
    std::array<std::int32_t, NbNiveaux> Offres{};  // by steps

    void Compter(int etapes);
    bool Offerte() const;
    void Ajouter(TIndicesDifficulte& indices) const;
  };

  std::int64_t FMin;
  std::int64_t FMax;
  std::vector<TValeur> FValeurs;  // for FMin to FMax
  std::array<std::int64_t, NbNiveaux> FOffertes{};

  friend TIndicesDifficulte IndicesTirage(const TPlaquettes&, std::int64_t, std::int64_t);
};

// The indices of a game whose best value the search has found: the kept values are that one and
// the one as far from the target on the other side, if offered.
TIndicesDifficulte IndicesTirage(const TPlaquettes& plaquettes, std::int64_t cible,
                                 std::int64_t meilleureValeur);
// Its difficulty.
int NoterTirage(const TPlaquettes& plaquettes, std::int64_t cible, std::int64_t meilleureValeur);

}  // namespace torvanel
