// The benchmark's draws, each case with its label: shared by the benchmark and by the timing of
// the WebAssembly solver beside the native one (bench/chrono_solveur.cpp).
#pragma once

#include <vector>

#include "search/ODynaSol2.h"

namespace torvanel {

struct TCasDuBanc {
  const char* etiquette;
  std::vector<TTirage> tirages;
};

const std::vector<TCasDuBanc>& LesCasDuBanc();

}  // namespace torvanel
