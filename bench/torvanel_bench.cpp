// Whole solves of fixed draws, by the solver ("solver/<label>") and by the reference walk
// ("walk/<label>"): time per solve, states visited, expressions kept, peak memory.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "search/ODynaSol2.h"
#include "tests/Tirages.h"

namespace {

using torvanel::TTirage;

struct Cas {
  const char* etiquette;
  std::vector<TTirage> tirages;
};

std::vector<TTirage> TiragesStandard() {
  std::mt19937_64 alea(20261214);
  std::vector<TTirage> tirages;
  for (int i = 0; i < 100; ++i) {
    tirages.push_back(torvanel::TirageStandard(alea));
  }
  return tirages;
}

const std::vector<Cas>& LesCas() {
  static const std::vector<Cas> cas = {
      {"952", {{{25, 50, 75, 100, 3, 6}, 952}}},                   // a typical draw
      {"999", {{{1, 2, 3, 4, 5, 6}, 999}}},                        // out of reach
      {"7s-100", {{{7, 7, 7, 7, 7, 7}, 100}}},                     // repeated tiles
      {"101", {{{100, 75, 50, 25, 10, 9}, 101}}},                  // keeps 7,411 expressions
      {"2s-4", {{{2, 2, 2, 2, 2, 2}, 4}}},                         // keeps 181,650 expressions
      {"random-standard", TiragesStandard()},                      // 100 standard draws
      {"far-674499061", {{{86, 72, 84, 28, 60, 34}, 674499061}}},  // lists the groups of five
      {"far-negative", {{{97, 89, 83, 79, 73, 71}, -999999}}},     // likewise
  };
  return cas;
}

// The peak resident memory since the last reset, in MiB: Linux resets it when "5" is written to
// /proc/self/clear_refs, so each benchmark reports its own. The memory the previous ones freed
// goes back to the system first, or it would count.
void RemettreAZeroPicMemoire() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PicMemoireMio() {
  std::ifstream statut("/proc/self/status");
  for (std::string ligne; std::getline(statut, ligne);) {
    if (ligne.starts_with("VmHWM:")) {
      return std::stod(ligne.substr(6)) / 1024.0;  // given in kB
    }
  }
  return 0;
}

template <typename Solveur>
void Resoudre(benchmark::State& state, const Cas& cas) {
  RemettreAZeroPicMemoire();
  std::int64_t noeuds = 0;
  std::int64_t gardees = 0;
  for (auto _ : state) {
    noeuds = 0;
    gardees = 0;
    for (const TTirage& tirage : cas.tirages) {
      Solveur solveur(tirage.Plaquettes, tirage.Cible);
      solveur.Resoudre();
      noeuds += solveur.NbNoeuds();
      gardees += solveur.NbSolutions();
      benchmark::DoNotOptimize(solveur);
    }
  }
  state.counters["states"] = static_cast<double>(noeuds);
  state.counters["kept"] = static_cast<double>(gardees);
  state.counters["peak_MiB"] = PicMemoireMio();
}

const int Enregistres = [] {
  for (const Cas& cas : LesCas()) {
    benchmark::RegisterBenchmark((std::string("solver/") + cas.etiquette).c_str(),
                                 Resoudre<torvanel::TSolutionDynamique>, cas)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("walk/") + cas.etiquette).c_str(),
                                 Resoudre<torvanel::TParcours>, cas)
        ->Unit(benchmark::kMicrosecond);
  }
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
