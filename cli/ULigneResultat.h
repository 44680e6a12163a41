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
//   difficulty                 with --rate (search/ODifficulte.h)
//   rules                      under rules whose search is not the default: their text
//                              (common/UTexteDesRegles.h), always last
// A draw of fewer tiles (--batch --tiles N) has N tile columns. Under rules whose search is not
// the default, the best value is exact ("29/4") and the steps state exact values ("3 / 4 = 3/4").
// The summary is given the options the batch was run with (--summary --distinct ...): it knows
// where each column is, and never guesses it from what the fields hold; it reads the rules back
// and refuses a line of other rules.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "search/ODynaSol2.h"
#include "search/OParcoursSousRegles.h"
#include "search/UEcritureDuChemin.h"
#include "search/URationnel.h"

namespace torvanel {

// The options that add columns.
struct TColonnesResultat {
  bool Distinctes = false;
  bool Expression = false;
  bool Difficulte = false;
  int NbPlaquettes = MaxPlaquettes;
  std::string Regles{};  // their text; empty, no column, under the default search
};

// What a search found of a draw, as its result line gives it.
struct TResultat {
  std::int64_t NbNoeuds = 0;
  int NbSolutions = 0;
  std::optional<int> NbDistinctes{};  // with --distinct
  std::int64_t MeilleureValeur = 0;
  std::optional<TExpressionPrefixe> Montree{};  // the solution shown first, if any is kept
  std::optional<int> Difficulte{};              // with --rate
  // Under rules whose search is not the default, these instead of MeilleureValeur and Montree.
  std::optional<TRationnel> MeilleureExacte{};
  const TSolutionSousRegles* MontreeSousRegles = nullptr;
};

// The draw's result line, without line end. Precondition: what the columns ask for is there
// (NbDistinctes with Distinctes, Difficulte with Difficulte).
std::string LigneResultat(const TTirage& tirage, const TResultat& resultat,
                          const TColonnesResultat& colonnes);

// What the summary reads of a result line: its draw, its tiles as written, and what was found
// (the first NbPlaquettes tiles, of the columns').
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
