// Games drawn to a difficulty, for a setter who wants twenty hard games and no easy one.
//
// The games are those of --draw, seeds S, S + 1, ... in turn, each rated (search/ODifficulte.h)
// and kept only when its difficulty lies in the range asked for, and, if asked, only when its
// target can (or cannot) be reached. Not every difficulty occurs: every game that --draw can give
// was rated once (scripts/difficultes-possibles.sh), and DifficultesDesParties holds what was
// met; a range that misses them all is refused before any draw. Any other range is searched for
// at most MaxTiragesParPartie draws in a row per game kept, so that a range that is possible but
// rare ends within seconds rather than after a search without end.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "search/ODynaSol2.h"

namespace torvanel {

// The games kept: a difficulty from Min to Max, and a target reached or not if Exacte says so.
struct TFourchetteDifficulte {
  int Min = 0;
  int Max = 100;
  std::optional<bool> Exacte;
};

// Difficulties from Min to Max.
struct TPlageDeDifficultes {
  int Min;
  int Max;
};

// The difficulties of the games of --draw, by number of large tiles: the ranges met when every
// tile set of the show's tiles (two each of 1 to 10 and one each of 25 50 75 100) with that many
// large tiles was rated with every target from 101 to 999, 11,905,457 games. A target is never a
// tile, so none rates 0, and reached targets never rate 74 or 76 to 78. Ranges up to 79 are those
// of reached targets, the others those of targets missed. A change to the rating changes them:
// the script prints them anew.
inline constexpr int NbPlagesDeDifficultes = 4;
inline constexpr std::array<std::array<TPlageDeDifficultes, NbPlagesDeDifficultes>, 5>
    DifficultesDesParties = {{
        {{{19, 73}, {75, 75}, {79, 79}, {85, 100}}},
        {{{16, 73}, {75, 75}, {79, 79}, {86, 100}}},
        {{{14, 73}, {75, 75}, {79, 79}, {86, 100}}},
        {{{14, 73}, {75, 75}, {79, 79}, {85, 100}}},
        {{{15, 73}, {75, 75}, {79, 79}, {87, 100}}},
    }};

// How many draws in a row may fail the range before the search for one game gives up: about six
// seconds, since each draw is searched and rated.
inline constexpr std::uint64_t MaxTiragesParPartie = 1000;

// The difficulties that games with that many large tiles have, their target reached or not as
// asked (either when exacte is none). Precondition: 0 <= nbGrandes <= 4.
std::vector<TPlageDeDifficultes> DifficultesPossibles(int nbGrandes, std::optional<bool> exacte);

// Whether some game with that many large tiles could meet the range.
bool FourchettePossible(const TFourchetteDifficulte& fourchette, int nbGrandes);

// Whether a game of that difficulty, its target reached or not, meets the range.
bool DansLaFourchette(const TFourchetteDifficulte& fourchette, int difficulte, bool exacte);

struct TPartieNotee {
  TTirage Tirage;
  int Difficulte = 0;
};

// Asked before each draw with the number of draws tried so far for this game; false stops the
// search (a signal, for the terminal, which shows its progress here).
using TSuiteDuTirage = std::function<bool(std::uint64_t essais)>;

// The first game from the seed on that meets the range, within MaxTiragesParPartie draws (or
// maxTirages, for the tests); graine is left on the seed after the last one drawn, to go on
// from. None if no draw met it, or if continuer stopped the search. Precondition: 0 <=
// nbGrandes <= 4.
std::optional<TPartieNotee> TirerDansLaFourchette(int nbGrandes,
                                                  const TFourchetteDifficulte& fourchette,
                                                  std::uint64_t& graine,
                                                  const TSuiteDuTirage& continuer = {},
                                                  std::uint64_t maxTirages = MaxTiragesParPartie);

}  // namespace torvanel
