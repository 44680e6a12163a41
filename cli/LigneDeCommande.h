// torvanel-cli: the window's behaviour from a terminal.
//
//   torvanel-cli [--max N] TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET
//
// The seven values are read as the window reads its boxes. The report lines and the number of
// kept solutions come first, then each solution as ">" would show it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace torvanel {

// Exit statuses.
inline constexpr int SortieLignesEnErreur = 1;  // --batch: some lines could not be read
inline constexpr int SortieErreurUsage = 2;     // a bad option, a wrong count, a bad value
inline constexpr int SortieErreurEcriture = 3;  // the output could not be written
inline constexpr int SortieMemoireEpuisee = 4;  // the search ran out of memory

// Runs one command line (without the program's name); returns the exit status.
int ExecuterLigneDeCommande(const std::vector<std::string>& arguments, std::ostream& sortie,
                            std::ostream& erreurs, std::string_view separateurDecimal);

}  // namespace torvanel
