// A pool of tiles and its tile sets: every distinct set of six tiles that can be taken from it,
// listed in the order that the batch's one pass per tile set relies on, and counted without being
// listed.
//
// A pool is written as words VALUE or FROM-TO, each with an optional xCOUNT, separated by spaces
// or commas: "1-10x2 25 50 75 100" is two of each of 1 to 10 and one each of 25, 50, 75 and 100.
// Values and counts are read as torvanel-cli reads a tile (decimal, or hexadecimal after $ or
// 0x), values from 0, counts from 1: "0x10x2" is two 16s. Words may overlap; their copies add up.
//
// The order: the sets by number of large tiles, none first; within that, by their large tiles
// taken largest first, then by their small ones taken smallest first, each value as many times
// as the pool allows before fewer times. A set is written its large tiles first, largest first,
// then its small tiles, smallest first: 100 75 1 1 2 2.
//
// Nothing is expanded: a range of a billion values is one TPlage, and the walk keeps six
// positions, whatever the number of values.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvanel {

// Counts of tile sets and games go past 2^64 (six of a million values: 1.4 × 10^33).
__extension__ typedef unsigned __int128 TNaturel128;

std::string EnDecimal(TNaturel128 n);

// The values Debut to Fin, each Exemplaires times.
struct TPlage {
  std::int64_t Debut;
  std::int64_t Fin;
  std::uint64_t Exemplaires;
};

struct TReserve {
  std::vector<TPlage> Grandes;  // one value each, largest first
  std::vector<TPlage> Petites;  // disjoint, in increasing order
};

using TJeuDeSix = std::array<std::int64_t, 6>;

// The pools known by name: "standard" and "double-large" (two of each large tile as well); the
// text itself for any other.
std::string DefinitionReserve(std::string_view nom);

// The values of a list such as "25 50 75 100" (spaces or commas between them), in increasing
// order; each fault of the text is added to erreurs as a line of its own.
std::vector<std::int64_t> LireValeurs(std::string_view texte, std::string_view option,
                                      std::vector<std::string>& erreurs);

// The pool of a definition (DefinitionReserve), its large tiles those whose value is in grandes
// (sorted); each fault is added to erreurs as a line of its own.
TReserve LireReserve(std::string_view definition, const std::vector<std::int64_t>& grandes,
                     std::vector<std::string>& erreurs);

// A value as torvanel-cli reads one, from 0; what is wrong with it otherwise.
std::optional<std::string> LireNaturel(std::string_view texte, std::int64_t& valeur);

// A range "FROM-TO" or a single value "VALUE", values as LireNaturel reads them; what is wrong
// with it otherwise.
std::optional<std::string> LireIntervalle(std::string_view texte, std::int64_t& debut,
                                          std::int64_t& fin);

// How many tile sets the pool has, from its generating function: the coefficient of x^6 in the
// product over the values of 1 + x + ... + x^min(copies, 6). None past 2^128 - 1.
std::optional<TNaturel128> NbJeux(const TReserve& reserve);

// The chance of a tile set as the show draws tiles: K large tiles from the pool's large ones and
// 6 - K small from its small ones, every tile as likely as any other. The number of draws (sets
// of tiles told apart) that give the tile set: the product over its values of C(copies, times
// taken), 0 if the pool cannot give it; none past 2^128 - 1.
std::optional<TNaturel128> NbTirages(const TReserve& reserve, const TJeuDeSix& jeu);
// The number of draws of k large tiles and 6 - k small ones, C(large, k) C(small, 6 - k): the
// sum of NbTirages over the tile sets with k large tiles, so that NbTirages / NbTiragesAvec is
// a tile set's chance among those with as many large tiles; none past 2^128 - 1.
std::optional<TNaturel128> NbTiragesAvec(const TReserve& reserve, int k);

// Calls jeu with each tile set in turn, as written (see above), until it returns false.
void PourChaqueJeu(const TReserve& reserve, const std::function<bool(const TJeuDeSix&)>& jeu);

}  // namespace torvanel
