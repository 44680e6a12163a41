// Whole solves of fixed draws: states visited, nanoseconds per state, peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>

#include "search/ODynaSol2.h"

namespace {

struct Tirage {
  torvanel::TPlaquettes plaquettes;
  std::int64_t cible;
};

const Tirage Tirages[] = {
    {{25, 50, 75, 100, 3, 6}, 952},  // a typical draw
    {{1, 1, 1, 1, 1, 1}, 7},         // many refusals
    {{2, 2, 2, 2, 2, 2}, 4},         // keeps 181,650 expressions
};

double PicMemoireMio() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void BM_Resoudre(benchmark::State& state) {
  const Tirage& tirage = Tirages[state.range(0)];
  std::int64_t noeuds = 0;
  int solutions = 0;
  for (auto _ : state) {
    torvanel::TSolutionDynamique solveur(tirage.plaquettes, tirage.cible);
    solveur.Resoudre();
    noeuds += solveur.NbNoeuds();
    solutions = solveur.NbSolutions();
    benchmark::DoNotOptimize(solveur);
  }
  const double parSolve = static_cast<double>(noeuds) / static_cast<double>(state.iterations());
  state.counters["states"] = parSolve;
  state.counters["kept"] = solutions;
  // Inverted rate: seconds per state, shown in nanoseconds by the benchmark's own scaling.
  state.counters["ns_per_state"] = benchmark::Counter(
      static_cast<double>(noeuds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MiB"] = PicMemoireMio();
}
BENCHMARK(BM_Resoudre)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
