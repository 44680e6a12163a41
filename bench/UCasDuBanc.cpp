#include "bench/UCasDuBanc.h"

#include <random>

#include "tests/Tirages.h"

namespace torvanel {

namespace {

std::vector<TTirage> TiragesStandard() {
  std::mt19937_64 alea(20261214);
  std::vector<TTirage> tirages;
  for (int i = 0; i < 100; ++i) {
    tirages.push_back(TirageStandard(alea));
  }
  return tirages;
}

}  // namespace

const std::vector<TCasDuBanc>& LesCasDuBanc() {
  static const std::vector<TCasDuBanc> cas = {
      {"952", {{{25, 50, 75, 100, 3, 6}, 952}}},                   // a typical draw
      {"999", {{{1, 2, 3, 4, 5, 6}, 999}}},                        // out of reach
      {"7s-100", {{{7, 7, 7, 7, 7, 7}, 100}}},                     // repeated tiles
      {"101", {{{100, 75, 50, 25, 10, 9}, 101}}},                  // keeps 7,411 expressions
      {"2s-4", {{{2, 2, 2, 2, 2, 2}, 4}}},                         // keeps 181,650 expressions
      {"100-8-8", {{{100, 8, 8, 4, 2, 2}, 100}}},                  // keeps 42,267
      {"random-standard", TiragesStandard()},                      // 100 standard draws
      {"far-674499061", {{{86, 72, 84, 28, 60, 34}, 674499061}}},  // lists the groups of five
      {"far-negative", {{{97, 89, 83, 79, 73, 71}, -999999}}},     // likewise
      {"5s-125", {{{50, 100, 75, 25, 5, 5}, 125}}},  // a standard draw that keeps 20,469
      {"2s-4s-2", {{{2, 2, 2, 4, 4, 4}, 2}}},        // keeps 230,508 in 709 calculations
      {"1-1-2-2-3-3", {{{1, 1, 2, 2, 3, 3}, 999}}},  // repeated tiles, out of reach
  };
  return cas;
}

}  // namespace torvanel
