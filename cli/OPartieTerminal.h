// torvanel-cli --play: one game in a terminal.
//
// The draw and its seed are shown, then the answer is read from the input: an expression, one
// line, or steps, one a line ("100 + 6 = 106", or several joined by ";"), which an empty line or
// the input's end gives; a line "?" asks for the next hint instead, and an empty line before any
// step is passed over. When the error stream is a terminal and the game has a clock, a prompt on
// it starts with the seconds left ("[ 27 s] > "), rewritten each second: with the line typed
// (cli/ULigneEditee.h) when the input is that terminal, in place by a thread of its own when the
// input is not. Once the answer is given, the verdict follows, with
// the best possible: an answer after the clock ran out scores nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cli/ULigneEditee.h"
#include "jeu/OPartie.h"

namespace torvanel {

using THorloge = std::function<std::chrono::steady_clock::time_point()>;

struct TOptionsPartieTerminal {
  std::uint64_t Graine = 0;  // shown, so that the game can be played again
  bool Terminal = false;     // the error stream is a terminal: prompt and countdown there
  // With Terminal, the input a terminal too: each line is read and edited by the program, under
  // the countdown, rather than from the input stream.
  TLigneEditee* Editeur = nullptr;
  THorloge Horloge = [] { return std::chrono::steady_clock::now(); };
  // A daily game's number: after the verdict, the lines to share how the player did
  // (common/UPartage.h), with the link to that day's game on the page at AdressePage.
  std::optional<std::int64_t> Jour;
  std::string AdressePage;
  // How often the countdown rewrites the prompt.
  std::chrono::milliseconds Intervalle = std::chrono::seconds(1);
};

// Plays the game; returns the exit status: 0 after a valid answer, SortieLignesEnErreur after an
// invalid one (its fault on the error stream) or none at all.
int JouerAuTerminal(TPartie& partie, const TOptionsPartieTerminal& options, std::istream& entree,
                    std::ostream& sortie, std::ostream& erreurs);

}  // namespace torvanel
