// What the walk finds for one set of tiles whatever the target, for answering many targets at
// once: every game of a tile set takes the same walk, and only what is kept depends on the target.
//
// One walk over the states tabulates, for every value in a window, how many states offer it and
// the place of the first to. A target's best distance is then the distance to the nearest
// value offered, its kept states those that offer a value at that distance, and its first kept
// expression the earlier of at most two. Answering is exact whenever every value nearer the target
// than the best lies in the window.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "search/ODynaSol2.h"

namespace torvanel {

// What a search for one target finds, as TSolutionDynamique would.
struct TReponse {
  int NbSolutions;
  std::int64_t MeilleureValeur;
  TPosition Premiere;  // the place of the first kept state
};

class TTableDesValeurs {
 public:
  // Walks the states of the tiles, tabulating the values from min to max. At most
  // MaxPlaquettes tiles, min <= max, and at most EtendueMax values between them.
  TTableDesValeurs(const TPlaquettes& plaquettes, std::int64_t min, std::int64_t max);

  // The widest window a table takes: beyond it, a table's memory outweighs a search's.
  static constexpr std::uint64_t EtendueMax = 1 << 20;

  int NbNoeuds() const { return FNbNoeuds; }
  std::int64_t Min() const { return FMin; }
  std::int64_t Max() const { return FMax; }
  // The search's answer for the target; none when the table cannot tell it, as when no value
  // is offered near enough the target for all those nearer to lie in the window.
  std::optional<TReponse> Repondre(std::int64_t cible) const;

 private:
  // What the walk found of one value of the window.
  struct TValeur {
    int NbEtats = 0;         // states offering it
    TPosition Premiere = 0;  // the place of the first of them
  };

  const TValeur* Valeur(std::int64_t v) const;

  std::int64_t FMin;
  std::int64_t FMax;
  std::vector<TValeur> FValeurs;  // for FMin to FMax
  int FNbNoeuds = 0;
};

}  // namespace torvanel
