// One draw of torvanel-cli --batch: the input line it is read from and the result line written
// for it.
//
// An input line holds seven values (six tiles, then the target) in the syntax of the window's
// boxes, separated by spaces or tabs; blank lines and lines starting with # hold no draw. A
// result line holds, tab-separated: the seven values in decimal, the states visited, the number
// of kept expressions, with --distinct the number of different calculations, the best value,
// the steps of the solution shown first, joined by "; ", with --expression that solution
// written out as one expression, and with --rate the game's difficulty (search/ODifficulte.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "search/ODynaSol2.h"
#include "search/USelection.h"

namespace torvanel {

// What an input line holds: a draw, an error saying why it is not one, or neither (a blank line
// or a comment, to be skipped).
struct TLigneTirage {
  std::optional<TTirage> Tirage;
  std::string Erreur;
};

// A trailing carriage return is dropped, so that files with CRLF line ends read too.
TLigneTirage LireTirage(std::string_view ligne);

// What a search found of a draw, as its result line gives it.
struct TResultat {
  int NbNoeuds;
  int NbSolutions;
  std::optional<int> NbDistinctes;  // with --distinct
  std::int64_t MeilleureValeur;
  std::optional<TExpressionPrefixe> Montree;  // the solution shown first, if any is kept
  std::optional<int> Difficulte;              // with --rate
};

// The draw's result line, without line end; with the expression column when asked.
std::string LigneResultat(const TTirage& tirage, const TResultat& resultat, bool expression);

// Solves the draw with a solver of its own and returns its result line, rated if asked.
std::string ResultatTirage(const TTirage& tirage, TOptionsSelection options, bool expression,
                           bool noter = false);

}  // namespace torvanel
