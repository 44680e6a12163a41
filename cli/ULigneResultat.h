// A result line of torvanel-cli --batch: its columns, defined once (cli/ULigneResultat.cpp,
// Colonnes) for the batch that writes them and the summary that reads them back.
//
// The columns, tab-separated, in this order, those of an option only under it:
//   tile 1 to tile 6, target   the draw, in decimal
//   states visited
//   solutions kept
//   distinct calculations      with --distinct
//   best value                 the value of the solution shown first: of two values equally close
//                              to the target, the one its steps make
//   steps                      that solution's steps joined by "; " (a tile alone: its value)
//   expression                 with --expression: that solution as one expression
//   difficulty                 with --rate (search/ODifficulte.h), always last
// The summary is given the options the batch was run with (--summary --distinct ...): it knows
// where each column is, and never guesses it from what the fields hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "search/ODynaSol2.h"
#include "search/UEcritureDuChemin.h"

namespace torvanel {

// The options that add columns.
struct TColonnesResultat {
  bool Distinctes = false;
  bool Expression = false;
  bool Difficulte = false;
};

// What a search found of a draw, as its result line gives it.
struct TResultat {
  int NbNoeuds;
  int NbSolutions;
  std::optional<int> NbDistinctes;  // with --distinct
  std::int64_t MeilleureValeur;
  std::optional<TExpressionPrefixe> Montree;  // the solution shown first, if any is kept
  std::optional<int> Difficulte;              // with --rate
};

// The draw's result line, without line end. Precondition: what the columns ask for is there
// (NbDistinctes with Distinctes, Difficulte with Difficulte).
std::string LigneResultat(const TTirage& tirage, const TResultat& resultat,
                          const TColonnesResultat& colonnes);

// What the summary reads of a result line: its draw, its tiles as written, and what was found.
struct TResultatLu {
  std::array<std::int64_t, 6> Plaquettes{};
  std::array<std::string_view, 6> TextesPlaquettes;  // within the line read
  std::int64_t Cible = 0;
  std::int64_t MeilleureValeur = 0;
  std::optional<int> Difficulte;
};

// Why a line is not a result line: what is wrong, and its kind (the field count, or the field
// that is wrong), so that many lines wrong in one way are told once.
struct TLigneRefusee {
  std::size_t Genre;
  std::string Raison;
};

// Reads a result line of those columns (without its line end); why it is not one otherwise.
std::optional<TLigneRefusee> LireResultat(std::string_view ligne, const TColonnesResultat& colonnes,
                                          TResultatLu& lu);

}  // namespace torvanel
