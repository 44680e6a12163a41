// How hard a game is, as a whole number from 0 (the target is a tile) to 100, from the exact
// search alone.
//
// A player calculates step by step, and the fewer the calculations that end on the target among
// those they could try, the longer they look. So the difficulty is the rarity of the kept values
// among the calculations of the tiles. One walk over the states counts each number it offers by
// the steps of its calculation: for a game, the share of the offers of 1 to k steps that are a
// kept value, at the k that makes the share largest (few steps when the target is near at hand,
// more when it is reached only by long calculations), is its rarity, -log2 of the share in bits.
// Divided by the most it can be, the bits of one offer among all of the tiles', it is a part from
// 0 to 1, scaled to the game's band: 1 to 79 when the target is reached, 80 to 100 when it is not,
// since a player never knows they have done their best until they have tried everything. A target
// that is a tile rates 0: there is nothing to calculate.
//
//   100 75 50 25 6 3 -> 450: 913 of the 45,701 offers of one step are 450 (75 * 6, offered in
//   every state that holds both), 1 in 50: 5.65 bits, of the 20.46 of one offer among all
//   1,442,789; a part of 0.276, and 79 * 0.276 rounds to a difficulty of 22.
//
// A table of a tile set's values (search/OTableDesValeurs), tabulated by steps, answers every
// target of its window at once, as the batch does with a tile set's games; a lone game takes a
// table of its own, of the values from one kept value to the other (NoterTirage).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "search/ODynaSol2.h"
#include "search/OTableDesValeurs.h"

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

// The indices of the game of that target from a table of the tile set's values tabulated by steps
// (parEtapes); none when the table cannot answer the target.
std::optional<TIndicesDifficulte> IndicesDifficulte(const TTableDesValeurs& table,
                                                    std::int64_t cible);
// Its difficulty, under the same condition.
std::optional<int> NoterDansLaTable(const TTableDesValeurs& table, std::int64_t cible);

// The indices of a game whose best value the search has found: the kept values are that one and
// the one as far from the target on the other side, if offered.
TIndicesDifficulte IndicesTirage(const TPlaquettes& plaquettes, std::int64_t cible,
                                 std::int64_t meilleureValeur);
// The same indices from a walk of every state, as IndicesTirage counts them when the kept values
// are too far apart for a table of the values between them; tests hold the table to it.
TIndicesDifficulte IndicesParChaqueEtat(const TPlaquettes& plaquettes, std::int64_t cible,
                                        std::int64_t meilleureValeur);
// Its difficulty.
int NoterTirage(const TPlaquettes& plaquettes, std::int64_t cible, std::int64_t meilleureValeur);

// The mean difficulty of each target over the games rated, as a summary of many games tabulates
// it: sums kept whole, so that the means do not depend on the order the games come in.
class TDifficultesParCible {
 public:
  struct TMoyenne {
    std::int64_t Cible;
    double Moyenne;
    std::int64_t NbJeux;
  };

  void Ajouter(std::int64_t cible, int difficulte);
  // Each target rated, in increasing order.
  std::vector<TMoyenne> Moyennes() const;

 private:
  struct TSomme {
    std::int64_t Difficultes = 0;
    std::int64_t NbJeux = 0;
  };
  std::map<std::int64_t, TSomme> FSommes;
};

}  // namespace torvanel
