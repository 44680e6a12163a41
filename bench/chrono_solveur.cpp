// The solver's time on one case of the benchmark, for comparing builds of it side by side: the
// same program built natively and to WebAssembly (bench/web-vs-native.mjs runs both).
//
//   chrono_solveur LABEL   prints LABEL, the number of draws, the microseconds per solve and the
//                          states visited
//   chrono_solveur         lists the labels
//
// Both builds solve the same draws: the random ones are shuffled with the game's own bounded
// draw, the same with every C++ library.
// The case's draws are solved in rounds for half a second at least; the fastest round counts,
// since a shared machine only ever slows a round down.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/UCasDuBanc.h"

namespace {

// One round: every draw of the case solved once. Returns the states visited.
long long UnTour(const std::vector<torvanel::TTirage>& tirages) {
  long long noeuds = 0;
  for (const torvanel::TTirage& tirage : tirages) {
    torvanel::TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    noeuds += solveur.NbNoeuds();
  }
  return noeuds;
}

// Called through a pointer that no optimiser can see through, as the page calls the engine
// once per search. Otherwise wasm-opt inlines the whole solve into main, which runs once: V8
// then never moves it from its baseline compiler to its optimising one, since it only does so
// between calls of a function.
long long (*volatile leTour)(const std::vector<torvanel::TTirage>&) = UnTour;

}  // namespace

int main(int argc, char** argv) {
  using torvanel::TCasDuBanc;
  const auto& lesCas = torvanel::LesCasDuBanc();
  if (argc < 2) {
    for (const TCasDuBanc& cas : lesCas) {
      std::printf("%s\n", cas.etiquette);
    }
    return 0;
  }
  const auto cas = std::find_if(lesCas.begin(), lesCas.end(), [&](const TCasDuBanc& c) {
    return std::strcmp(c.etiquette, argv[1]) == 0;
  });
  if (cas == lesCas.end()) {
    std::fprintf(stderr, "chrono_solveur: no case %s\n", argv[1]);
    return 2;
  }
  const std::vector<torvanel::TTirage>& tirages = cas->tirages;
  using THorloge = std::chrono::steady_clock;
  const auto debut = THorloge::now();
  double meilleure = 1e300;
  long long noeuds = 0;
  for (int tour = 0; tour < 3 || THorloge::now() - debut < std::chrono::milliseconds(500); ++tour) {
    const auto debutTour = THorloge::now();
    noeuds = leTour(tirages);
    const std::chrono::duration<double, std::micro> duree = THorloge::now() - debutTour;
    meilleure = std::min(meilleure, duree.count());
  }
  std::printf("%s\t%zu\t%.1f\t%lld\n", cas->etiquette, tirages.size(),
              meilleure / static_cast<double>(tirages.size()), noeuds);
  return 0;
}
