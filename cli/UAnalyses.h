// torvanel-cli's analysis commands, beside the solver, as scripts/every-game.sh runs them:
//
//   torvanel-cli --tile-sets POOL [--large VALUES] [--targets FROM-TO] [--sets N] [--every K]
//                [--count]
//       the games of every tile set of the pool (cli/UReserve.h), one a line: six tiles and a
//       target, as --batch reads them; with --count, how many tile sets and games there are
//   torvanel-cli --summary [--large VALUES] [--out DIR] < RESULTS
//       the summary of --batch result lines (cli/OResume.h); with --out, its text and tables
//       written to DIR as well
//
// Every fault of the command line gets a line of its own, then the usage.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace torvanel {

// The usage lines, for --help, after "usage: " and aligned under it. Both texts are marked for
// translation (cli/UMessages.h): shown through _().
extern const char* const SyntaxesAnalyse;
// The analysis commands' part of --help.
extern const char* const AideAnalyse;

// The command line asks for an analysis command.
bool EstAnalyse(const std::vector<std::string>& arguments);

// Runs it and returns the exit status: 0; 1 when --summary met lines that are not result lines
// (each reported with its number) or none at all; SortieErreurUsage for a bad command line or
// a count past 2^128; SortieErreurEcriture when a table cannot be written.
int ExecuterAnalyse(const std::vector<std::string>& arguments, std::istream& entree,
                    std::ostream& sortie, std::ostream& erreurs);

}  // namespace torvanel
