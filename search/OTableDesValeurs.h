// What the walk finds for one set of tiles whatever the target, for answering many targets at
// once: every game of a tile set takes the same walk, and only what is kept depends on the target.
//
// One walk over the states tabulates, for every value in a window, how many states offer it and
// the place of the first that does. A target's best distance is then the distance to the nearest
// value offered, its kept states those that offer a value at that distance, and its first kept
// expression the earlier of at most two. Answering is exact whenever every value nearer the target
// than the best lies in the window. Asked to, the walk also counts each value's states by the
// steps of the calculation of the number they offer, for the difficulty (search/ODifficulte).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "search/UPlaquettes.h"
#include "search/UPosition.h"

namespace torvanel {

// What a search for one target finds, as TSolutionDynamique would.
struct TReponse {
  int NbSolutions;
  std::int64_t MeilleureValeur;
  TPosition Premiere;  // the place of the first kept state
};

// The states that offer a number, by the steps of its calculation: 0 (a tile) to
// MaxPlaquettes - 1.
using TOffresParEtapes = std::array<std::int32_t, MaxPlaquettes>;

// The memory of a tile set's walk, lent by a caller that makes tables one after another (a
// batch's worker): a walk holds tens of thousands of lists, and memory taken afresh for every
// table costs the system more than the walk's own work. One table at a time uses it.
class TMemoireDeTable {
 public:
  TMemoireDeTable();
  ~TMemoireDeTable();
  TMemoireDeTable(const TMemoireDeTable&) = delete;
  TMemoireDeTable& operator=(const TMemoireDeTable&) = delete;

 private:
  friend class TTableDesValeurs;
  struct TNiveaux;
  std::unique_ptr<TNiveaux> FNiveaux;
};

class TTableDesValeurs {
 public:
  // Walks the states of the tiles, tabulating the values from min to max, and with parEtapes
  // their states by steps, in the memory lent or its own. At most MaxPlaquettes tiles,
  // min <= max, and at most EtendueMax values between them.
  TTableDesValeurs(const TPlaquettes& plaquettes, std::int64_t min, std::int64_t max,
                   bool parEtapes = false, TMemoireDeTable* memoire = nullptr);

  // The widest window a table takes: beyond it, a table's memory outweighs a search's.
  static constexpr std::uint64_t EtendueMax = 1 << 20;

  int NbNoeuds() const { return FNbNoeuds; }
  std::int64_t Min() const { return FMin; }
  std::int64_t Max() const { return FMax; }
  // The search's answer for the target; none when the table cannot tell it, as when no value
  // is offered near enough the target for all those nearer to lie in the window.
  std::optional<TReponse> Repondre(std::int64_t cible) const;

  // Tabulated with parEtapes: the states offering that value of the window, by steps (null
  // outside the window or when not asked for), and every state offering a number, by steps.
  const TOffresParEtapes* OffresDeLaValeur(std::int64_t v) const;
  const std::optional<std::array<std::int64_t, MaxPlaquettes>>& OffresParEtapes() const {
    return FOffresParEtapes;
  }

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
  std::vector<TOffresParEtapes> FEtapes;  // for FMin to FMax, with parEtapes
  std::optional<std::array<std::int64_t, MaxPlaquettes>> FOffresParEtapes;
};

}  // namespace torvanel
