// torvanel-cli's practice game: the modes that judge an answer, give hints and play.
//
//   torvanel-cli --check ANSWER TILE1 ... TILE6 TARGET
//   torvanel-cli --hint N TILE1 ... TILE6 TARGET
//   torvanel-cli --play [--large K] [--seed S] [--clock S]
//
// The game itself is jeu/OPartie.h; --play is cli/OPartieTerminal.h. The games are drawn by
// --draw (cli/UTirerDesParties.h), and a class's answers judged by --batch --check (cli/OLot.h,
// each line judged by cli/UVerificationLot.h).
#pragma once

#include <ostream>

#include "cli/OLot.h"
#include "cli/UOptions.h"

namespace torvanel {

// Runs the command line read for --check, --hint or --play, and returns its exit status: 0; 1
// for an invalid answer (or, with --play, none); SortieErreurUsage for a draw that is not one.
int ExecuterCommandeDeJeu(const TLigneDeCommande& ligne, const TEntreeLot& entree,
                          std::ostream& sortie, std::ostream& erreurs);

}  // namespace torvanel
