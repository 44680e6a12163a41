// One draw of torvanel-cli --batch: the input line it is read from and the result line written
// for it (its columns: cli/ULigneResultat.h).
//
// An input line holds seven values (six tiles, then the target; or the tiles of a batch of fewer)
// in the syntax of the window's boxes, separated by spaces or tabs; blank lines and lines starting
// with # hold no draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/ULigneResultat.h"
#include "search/ODynaSol2.h"
#include "search/URegles.h"
#include "search/USelection.h"

namespace torvanel {

// What an input line holds: a draw, an error saying why it is not one, or neither (a blank line
// or a comment, to be skipped).
struct TLigneTirage {
  std::optional<TTirage> Tirage;
  std::string Erreur;
};

// A trailing carriage return is dropped, so that files with CRLF line ends read too. A draw of
// nbPlaquettes tiles, then the target.
TLigneTirage LireTirage(std::string_view ligne, int nbPlaquettes = MaxPlaquettes);

// Solves the draw with a solver of its own and returns its result line, rated if asked.
std::string ResultatTirage(const TTirage& tirage, TOptionsSelection options, bool expression,
                           bool noter = false);
// The same under rules whose search is not the default (TSolveurSousRegles); not rated.
std::string ResultatSousRegles(const TTirage& tirage, const TRegles& regles,
                               TOptionsSelection options, bool expression);

}  // namespace torvanel
