// The daily game: one game a day, the same for every player on every machine and build.
//
// Game number N is the N-th day of the players' own calendar from Monday 14 December 2026,
// game 1. Its draw is the show's (jeu/UTirageAuSort.h), with the large tiles and the difficulty
// band of its weekday, the week growing harder from Monday to Sunday:
//
//   weekday      Mon    Tue    Wed    Thu    Fri    Sat    Sun
//   large tiles  2      1      2      3      2      0      4
//   difficulty   30-42  38-46  42-50  46-54  50-58  55-64  60-79
//
// Every band lies below 80, so every daily game can be solved exactly (search/ODifficulte.h).
// Try k of day N (k = 0, 1, ...) is the game of seed N × 100000 + k, the same that
// `--draw --seed` gives; the first try whose difficulty lies in the band is the day's game. A
// band meets about one try in four, so the tries never run into the next day's seeds; were none of
// a day's 100000 to meet it, the day's game would be its first exact one.
//
// Worked example: game 6 is Saturday 19 December 2026, no large tile, band 55-64. Its first try,
// seed 600000, misses the band; its second, seed 600001, draws 4 6 5 8 3 9 and the target 754,
// of difficulty 62: the day's game.
#pragma once

#include <cstdint>
#include <optional>

#include "jeu/UTirageParDifficulte.h"
#include "search/UPlaquettes.h"

namespace torvanel {

// A day of the proleptic Gregorian calendar.
struct TDate {
  int Annee = 0;
  int Mois = 0;  // 1 to 12
  int Jour = 0;  // 1 to the month's length
  bool operator==(const TDate&) const = default;
};

inline constexpr TDate PremierJour = {2026, 12, 14};
// The last day with a game: the end of the calendar's four-digit years.
inline constexpr TDate DernierJour = {9999, 12, 31};
inline constexpr std::uint64_t EssaisParJour = 100000;

// Whether the date is one of the calendar's: a month of 1 to 12, a day within its length.
bool DateExiste(TDate date);
// The day's number, or none for a date that does not exist or has no game.
std::optional<std::int64_t> NumeroDuJour(TDate date);
// The day of game N. Precondition: 1 <= N <= NumeroDuJour(DernierJour).
TDate DateDuJour(std::int64_t numero);
// 0 for Monday to 6 for Sunday.
int JourDeLaSemaine(std::int64_t numero);

struct TPartieDuJour {
  std::int64_t Numero = 0;
  TTirage Tirage;
  int NbGrandes = 0;
  TFourchetteDifficulte Fourchette;
  int Difficulte = 0;
  std::uint64_t Graine = 0;  // the seed whose draw it is
};

// The rules of game N's weekday: its large tiles and its band (exact games only).
int GrandesDuJour(std::int64_t numero);
TFourchetteDifficulte FourchetteDuJour(std::int64_t numero);

// Game N, drawn and rated. Precondition: 1 <= N <= NumeroDuJour(DernierJour).
TPartieDuJour PartieDuJour(std::int64_t numero);

}  // namespace torvanel
