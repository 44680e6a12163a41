// torvanel-cli's exit statuses, shared by the command line, the batch and the guards.
#pragma once

namespace torvanel {

inline constexpr int SortieLignesEnErreur = 1;  // --batch: some lines could not be read
inline constexpr int SortieErreurUsage = 2;     // a bad option, a wrong count, a bad value
inline constexpr int SortieErreurEcriture = 3;  // the output could not be written
inline constexpr int SortieMemoireEpuisee = 4;  // the search ran out of memory

}  // namespace torvanel
