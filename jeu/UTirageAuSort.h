// A game drawn by the show's rules, the same on every machine for the same seed.
//
// K large tiles (0 to 4) are drawn without replacement from 25 50 75 100, then 6 - K small ones
// without replacement from twenty (two each of 1 to 10), then a target uniform over 101 to 999.
// The tiles are listed large first, each group in the order drawn.
//
// The generator is std::mt19937_64, whose output the standard fixes, seeded with the game's seed;
// each draw takes one uniform number below a bound from it (TirerSous), reduced by Lemire's
// multiply-and-reject, written out below, since the standard libraries' distributions differ.
// A draw without replacement from n items is a partial Fisher-Yates shuffle: for i = 0, 1, ...
// the item at i is swapped with the one at i + TirerSous(n - i).
//
// Every game takes six numbers from the generator before its target, barring the rare redraws,
// so one seed mostly keeps its target whatever K. Worked example: seed 1 with two large tiles
// gives 25 50 5 1 5 10 and the target 524; with none, 2 2 6 1 5 10 and 524 (a test keeps both).
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <random>
#include <span>

#include "search/ODynaSol2.h"

namespace torvanel {

inline constexpr int MaxGrandesPlaquettes = 4;
inline constexpr std::int64_t CibleMinimale = 101;
inline constexpr std::int64_t CibleMaximale = 999;

namespace detail {

struct TProduit {
  std::uint64_t Haut;
  std::uint64_t Bas;
};

// The 128-bit product of two 64-bit numbers, from their 32-bit halves: no compiler extension.
constexpr TProduit Multiplier(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & 0xFFFFFFFFu;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t p11 = a1 * b1;
  // The middle column: three numbers below 2^32, whose sum fits.
  const std::uint64_t milieu = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (milieu >> 32), (milieu << 32) | (p00 & 0xFFFFFFFFu)};
}

}  // namespace detail

// A number uniform over 0 to borne - 1: the high 64 bits of the generator's output times the
// bound, drawn again in the rare case the low bits show a biased product. Precondition: borne > 0.
// The generator is std::mt19937_64, or one that gives its outputs (jeu/UPartiesEtiquetees.cpp's).
template <typename Generateur>
std::uint64_t TirerSous(Generateur& alea, std::uint64_t borne) {
  assert(borne > 0);
  detail::TProduit m = detail::Multiplier(alea(), borne);
  if (m.Bas < borne) {
    // 2^64 mod borne: the low products below it belong to an incomplete last band of outputs.
    const std::uint64_t seuil = (0 - borne) % borne;
    while (m.Bas < seuil) {
      m = detail::Multiplier(alea(), borne);
    }
  }
  return m.Haut;
}

// Draws `nombre` items without replacement by the partial Fisher-Yates shuffle above: they end
// up in the first places, in the order drawn. Precondition: nombre <= objets.size().
void TirerSansRemise(std::span<std::int64_t> objets, int nombre, std::mt19937_64& alea);

// The game of that seed with that many large tiles. Precondition: 0 <= nbGrandes <= 4.
TTirage TirerPartie(int nbGrandes, std::uint64_t graine);
// The same draw with other large values in place of 25 50 75 100.
TTirage TirerPartie(const std::array<std::int64_t, 4>& grandes, int nbGrandes,
                    std::uint64_t graine);

// The seed of the game of that rank in a run of several from one seed: the run's seed plus the
// rank, wrapping around, so that game r of seed S is game 0 of seed S + r.
constexpr std::uint64_t GraineDuRang(std::uint64_t graine, std::uint64_t rang) {
  return graine + rang;
}

// A seed from the system's source of randomness, for a game that was not given one; shown to the
// player so that the game can be played again.
std::uint64_t GraineDuSysteme();

}  // namespace torvanel
