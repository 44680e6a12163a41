// torvanel-cli --batch: every draw of the standard input, one result line each, in input order.
//
// Data flow: the calling thread reads the input line by line (TLecteurLignes) and reads each
// line as a draw (LireTirage); each draw or bad line takes the next place in a window of lines
// in flight, and each draw is queued for the worker threads. A worker takes the draw queued first
// with those queued after it that share its tiles, answers them (cli/OJeux.h: one walk for a
// tile set's games, a search for a lone draw) and puts each result line in its place. Whichever
// thread completes the oldest place writes out every completed place from the oldest on: result
// lines to the output, errors to the error stream. The window's bounded size is what keeps the
// memory bounded whatever the input's length; the reader waits while it is full. Output order is
// input order, whatever the number of workers.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>

#include "search/URegles.h"
#include "search/USelection.h"

namespace torvanel {

// The batch's input, with what the platform tells of it and of the terminal.
struct TEntreeLot {
  std::istream& Flux;
  std::optional<std::uint64_t> Taille;  // the bytes left to read, when known (a regular file)
  bool Progression = false;             // show progress on the error stream, a terminal
  bool Interruptions = false;  // catch SIGINT, SIGTERM, SIGHUP as it runs (cli/UInterruption.h)
  // The error stream is a terminal, whatever the output is: --play's prompt and countdown; the
  // input a terminal too: --play edits the line itself.
  bool ErreursSurTerminal = false;
  bool EntreeSurTerminal = false;
};

struct TOptionsLot {
  TOptionsSelection Selection;
  int NbTaches = 1;         // worker threads, at least 1
  bool Expression = false;  // the first solution written out, as a column after its steps
  bool Noter = false;       // the game's difficulty, as a column after the steps
  TRegles Regles{};         // each line of their number of tiles, solved under them
  // Each line a draw and a player's answer, judged (cli/UVerificationLot.h) rather than solved.
  bool Verification = false;
};

// Runs the batch and returns the exit status: 0; SortieLignesEnErreur when some lines could not
// be read, each reported as "torvanel-cli: line K: ..." and skipped; SortieErreurEcriture as soon
// as the output cannot be written, with the failed write's reason; SortieMemoireEpuisee when not
// one worker thread can start (it runs on those that do); SortieSignal + the signal's number
// after a caught signal, once the lines read are answered, saying how many. Failures of a
// worker, running out of memory among them, are thrown again on the calling thread once the
// workers have stopped.
int ExecuterLot(const TOptionsLot& options, const TEntreeLot& entree, std::ostream& sortie,
                std::ostream& erreurs);

}  // namespace torvanel
