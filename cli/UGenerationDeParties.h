// torvanel-cli --generate N --jsonl: labelled games (jeu/UPartiesEtiquetees.h), one JSON record a
// line (common/UPartieEnJson.h), games 0 to N - 1 of the seed's run in order.
//
// Data flow: worker threads take blocks of consecutive ranks in turn and make each block's lines;
// the calling thread writes the blocks in rank order as they complete. Since a game is its seed's
// alone, the lines are the same whatever the number of threads, and a run of N from seed S + K is
// lines K + 1 to K + N of a longer run from S: runs split across processes and machines join
// into one. The blocks in flight are bounded, so memory is too, whatever N.
//
// A game whose filters none of its MaxEssaisParPartie draws met ends the run: the games before it
// are written, standard error says which game gave up, and the status is 1. SIGINT, SIGTERM and
// SIGHUP stop it between two blocks, standard error saying how many games were written and the
// options that make the rest, with 128 + the signal's number.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/OLot.h"
#include "cli/UOptions.h"
#include "jeu/UTiragesNommes.h"

namespace torvanel {

// The named draw that --game and --large ask for (british when --large comes alone), into jeu;
// left empty without them. The fault, when the name is none of those the option takes.
std::optional<std::string> LireJeuDeLaLigne(const TLigneDeCommande& ligne,
                                            std::optional<TDemandeDeTirage>& jeu);

// Runs --generate and returns its exit status: 0; 2 for a request that cannot run;
// SortieFourchetteImpossible when a game gave up; SortieSignal + the signal's number.
int GenererDesParties(const TLigneDeCommande& ligne, const TEntreeLot& entree, std::ostream& sortie,
                      std::ostream& erreurs);

}  // namespace torvanel
