// torvanel-cli's command line: the one table of its options and modes (cli/UOptions.cpp), and the
// one reader of it. The help of each mode, its usage line, the refusal of an option that does not
// belong to it, and the list of options that the manual page must describe all come from the
// table; a new option is one entry there, and its behaviour where its mode runs.
//
// The modes: the solving of one draw (no mode option), --batch, --draw, --daily, --check,
// --batch --check, --hint, --play, --play --daily, --tile-sets, --summary, --generate and --sheet.
// The mode is the one that the mode options on the line choose together; two that choose none
// together are refused.
//
// How a line is read:
//   - Options may come before, between or after the values, until "--", after which every
//     argument is a value. An argument that begins with "--" is an option, and so is -h, the one
//     short option; any other is a value, so that a value may be a negative number.
//   - An option's value is the next argument. One that looks like an option (begins with "--", or
//     is -h) is refused rather than taken: "--check --help" is a slip, not an answer. An option
//     whose value may be left out (--daily [YYYY-MM-DD]) takes the next argument unless it looks
//     like an option or there is none; its modes take no other values.
//   - Numbers, alone or in a range LO-HI, are read as the window's boxes read a value (decimal,
//     or hexadecimal after $, 0x or 0X, with an optional sign), each within its option's bounds.
//   - An option given twice, two options that set the same thing (--exact, --no-exact), and an
//     option of another mode are refused.
//   - --help (-h) and --version, as options, are answered whatever else the line holds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/URegles.h"

namespace torvanel {

enum class TMode {
  Resoudre,
  Lot,
  Tirer,
  Jour,  // --daily: the day's game, drawn
  Verifier,
  VerifierLot,
  Indices,
  Jouer,
  JouerDuJour,  // --play --daily
  Jeux,
  Resume,
  Generer,  // --generate: labelled games, as JSON lines
  Feuille   // --sheet: a sheet of games to print, with its answers
};

// What the reader made of a command line.
class TLigneDeCommande {
 public:
  TMode Mode() const { return FMode; }
  // The values, in order: the seven of a draw, where the mode takes them.
  const std::vector<std::string>& Valeurs() const { return FValeurs; }
  bool Aide() const { return FAide; }
  bool Version() const { return FVersion; }
  // The faults found, in the order of the line; none when the line can run.
  const std::vector<std::string>& Fautes() const { return FFautes; }

  // The option given, and its value as its entry reads it: a number within its bounds, a range,
  // a text, or a date's game number (0 when the date was left out). Each name must be an option of
  // the mode (std::logic_error otherwise: a slip of the code, which the tests of each mode meet).
  bool Donnee(std::string_view option) const;
  std::optional<std::int64_t> Entier(std::string_view option) const;
  std::optional<std::uint64_t> Naturel(std::string_view option) const;  // bounds from 0 up
  std::optional<std::pair<std::int64_t, std::int64_t>> Intervalle(std::string_view option) const;
  std::optional<std::string> Texte(std::string_view option) const;

  // The rules the line asks for: --every-tile, --fractions and --negative-steps where the mode
  // takes them, and the draw's number of tiles: its values but the target where the mode takes a
  // draw (6 when their count is wrong: a fault says so), --tiles in a batch, else 6.
  TRegles Regles() const;

 private:
  friend TLigneDeCommande LireLigneDeCommande(const std::vector<std::string>& arguments);

  struct TValeur {
    std::string Texte;
    __extension__ __int128 Nombre = 0;
    std::int64_t Fin = 0;  // a range's HI, Nombre being its LO
  };
  const TValeur* Trouver(std::string_view option) const;

  TMode FMode = TMode::Resoudre;
  std::vector<std::string> FValeurs;
  bool FAide = false;
  bool FVersion = false;
  std::vector<std::string> FFautes;
  std::map<std::string, TValeur, std::less<>> FOptions;  // by name, as given
};

TLigneDeCommande LireLigneDeCommande(const std::vector<std::string>& arguments);

// The whole help, in the language spoken: the usage of every mode, then each option.
std::string Aide();

// The usage line of the mode, in the language spoken, without "usage: ".
std::string Syntaxe(TMode mode);

// Whether the mode tells every fault at once: the analysis commands check their own values (the
// pool, the large tiles) beside those of the line, and every-game.sh lists them all. The others
// stop at the first.
bool FautesEnsemble(TMode mode);

// Writes the faults on the error stream and returns the status of bad usage: each fault on a
// line of its own and then the usage on one more, for a mode that tells every fault at once;
// otherwise the first fault with the usage, on one line.
int SignalerFautes(const std::vector<std::string>& fautes, TMode mode, std::ostream& erreurs);

// The name of every option, each once, in the table's order: what the manual page describes.
std::vector<std::string_view> NomsDesOptions();

}  // namespace torvanel
