// What may end torvanel-cli beside its own statuses: output that cannot be written (a full disk,
// a closed descriptor) and memory that runs out. Each ends the command with a one-line message
// on standard error and a status of its own, never with a silent success or a signal.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace torvanel {

// Runs the command, which writes to sortie (good on entry) and returns an exit status. The first
// write to sortie that fails ends it with SortieErreurEcriture; running out of memory ends it with
// SortieMemoireEpuisee. Otherwise, once sortie is flushed, returns the command's status.
int ExecuterSousGardes(const std::function<int()>& commande, std::ostream& sortie,
                       std::ostream& erreurs);

// "cannot write the output: No space left on device": the message of a failed write, with the
// reason errno gave it (none when it gave 0).
std::string EcritureImpossible(int raison);

}  // namespace torvanel
