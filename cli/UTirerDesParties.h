// torvanel-cli --draw: games drawn by the show's rules, one a line, as --batch reads them
// (jeu/UTirageAuSort.h); with --difficulty, --exact or --no-exact, only the games of the
// difficulty asked (jeu/UTirageParDifficulte.h).
//
// Lines go out whole. SIGINT, SIGTERM and SIGHUP stop the draw between two lines, as they stop
// the batch: standard error says how many games were written and the options that draw the rest,
// and the status is 128 + the signal's number. A game drawn to a difficulty may take hundreds of
// searches: each is written as soon as it is found, and while it is searched for, a line on a
// terminal's standard error shows how far the search has gone.
#pragma once

#include <ostream>

#include "cli/OLot.h"
#include "cli/UOptions.h"

namespace torvanel {

// Runs --draw and returns its exit status: 0; SortieFourchetteImpossible, saying why on standard
// error, when the difficulty asked cannot be met or was not met within the draws allowed;
// SortieSignal + the signal's number after a caught signal.
int TirerDesParties(const TLigneDeCommande& ligne, const TEntreeLot& entree, std::ostream& sortie,
                    std::ostream& erreurs);

}  // namespace torvanel
