// A value that a face refuses, as its messages show it: which value, its text quoted so that no
// byte of it can disturb a terminal, and why it is refused. The texts are torvanel-cli's, written
// in English and marked TORVANEL_TEXTE so that its catalogs carry them, and the page's from the
// same catalogs (web/traductions.py); the caller hands in the translation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/UNombres.h"
#include "common/UTraduction.h"
#include "search/UPlaquettes.h"

namespace torvanel {

// The text between single quotes: printable ASCII as it is, but for the quote and the
// backslash, any other byte as \xNN; cut short after a few dozen bytes, with "..." after.
std::string Citer(std::string_view texte);

// "tile 4 'x' is not a number", "the target '9223372036854775808' is outside
// -9223372036854775808 ... 9223372036854775807"; the position counts from 0, the target last,
// after the draw's tiles.
std::string ValeurRefusee(std::size_t position, std::string_view texte, TRefusEntier refus,
                          const TTraduction& traduction, std::size_t nbPlaquettes = MaxPlaquettes);

// "expected 7 values, got 6": a draw of another number of values than the tiles and the target.
std::string NombreDeValeursAttendu(std::size_t nbValeurs, const TTraduction& traduction,
                                   std::size_t nbAttendues = MaxPlaquettes + 1);

}  // namespace torvanel
