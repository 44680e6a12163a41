// What torvanel-cli says of a practice game: the draw, the verdict and the hints, each text in
// this one place. The show's own words stay French ("Le compte est bon"); the rest is English,
// like the help.
#pragma once

#include <cstdint>
#include <string>

#include "jeu/OPartie.h"

namespace torvanel {

// "25 50 5 1 5 10 524": the six tiles then the target, as --batch reads a draw.
std::string LigneDuTirage(const TTirage& tirage);

// The verdict: the answer's value, distance and points (or that it is invalid, or late), the hints
// taken, then the best possible, the number of different calculations and a simplest one, written
// out on one line and as steps. One line each, each ending with a line end.
std::string TexteVerdict(const TVerdict& verdict, std::int64_t cible);

// "Hint 1: Le compte est bon is possible", "Hint 2: a best answer takes 4 steps",
// "Hint 3: 100 + 6 = 106"; without a line end.
std::string TexteIndice(const TIndice& indice);

}  // namespace torvanel
