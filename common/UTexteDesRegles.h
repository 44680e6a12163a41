// The rules as a text, written and read in one place for every face: the terminal's result line
// and its summary, the page's links, the Python module's records. The number of tiles is the
// draw's length, so it is not written.
//
//   ""                                   the default search (any tiles, whole numbers)
//   "every-tile,fractions"               the 24 game
//   "every-tile"                         Krypto
//   "every-tile,fractions,negative-steps"
//
// The names are the terminal's options without their dashes, always in this order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "search/URegles.h"

namespace torvanel {

// The names, in the order written.
inline constexpr const char* NomToutesLesPlaquettes = "every-tile";
inline constexpr const char* NomFractions = "fractions";
inline constexpr const char* NomEtapesNegatives = "negative-steps";

std::string TexteDesRegles(const TRegles& regles);

// The rules of a draw of that many tiles (1 to MaxPlaquettes) from their text; nothing when a
// name is unknown, repeated or out of order, or the number of tiles is out of bounds.
std::optional<TRegles> LireTexteDesRegles(std::string_view texte, int nbPlaquettes);

}  // namespace torvanel
