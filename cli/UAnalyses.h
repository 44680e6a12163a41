// torvanel-cli's analysis commands, beside the solver, as scripts/every-game.sh runs them:
//
//   torvanel-cli --tile-sets POOL [--large VALUES] [--targets FROM-TO] [--sets N] [--every K]
//                [--count]
//       the games of every tile set of the pool (cli/UReserve.h), one a line: six tiles and a
//       target, as --batch reads them; with --count, how many tile sets and games there are
//   torvanel-cli --summary [--distinct] [--expression] [--rate] [--pool POOL] [--large VALUES]
//                [--out DIR] < RESULTS
//       the summary of --batch result lines (cli/OResume.h), read with the columns of the
//       batch's options; with --out, its text and tables written to DIR as well
//
// They check their own values (the pool, the large tiles) beside those of the command line, and
// tell every fault at once, a line each, then the usage.
#pragma once

#include <istream>
#include <ostream>

#include "cli/UOptions.h"

namespace torvanel {

// Runs the command line read for --tile-sets or --summary, its faults included, and returns the
// exit status: 0; 1 when --summary met lines that are not result lines or games given twice
// (each kind told once) or no result line at all; SortieErreurUsage for a bad command line or
// a count past 2^128; SortieErreurEcriture when a table cannot be written.
int ExecuterAnalyse(const TLigneDeCommande& ligne, std::istream& entree, std::ostream& sortie,
                    std::ostream& erreurs);

}  // namespace torvanel
