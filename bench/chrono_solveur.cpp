// The solver's time on one case of the benchmark, for comparing builds of it side by side: the
// same program built natively and to WebAssembly (bench/web-vs-native.mjs runs both).
//
//   chrono_solveur LABEL [DRAW...]   prints LABEL, the number of draws, the microseconds per
//                                    solve and the states visited
//   chrono_solveur --draws LABEL     prints the case's draws, each "t1,t2,t3,t4,t5,t6,target"
//   chrono_solveur                   lists the labels
//
// Draws given after the label replace the case's own: the random ones come from std::shuffle,
// whose sequence differs between C++ libraries, so the WebAssembly build is handed the native
// build's draws.
// The case's draws are solved in rounds for half a second at least; the fastest round counts,
// since a shared machine only ever slows a round down.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/UCasDuBanc.h"

int main(int argc, char** argv) {
  using torvanel::TCasDuBanc;
  const auto& lesCas = torvanel::LesCasDuBanc();
  if (argc < 2) {
    for (const TCasDuBanc& cas : lesCas) {
      std::printf("%s\n", cas.etiquette);
    }
    return 0;
  }
  const bool lister = std::strcmp(argv[1], "--draws") == 0;
  const char* const etiquette = lister && argc > 2 ? argv[2] : argv[1];
  const auto cas = std::find_if(lesCas.begin(), lesCas.end(), [&](const TCasDuBanc& c) {
    return std::strcmp(c.etiquette, etiquette) == 0;
  });
  if (cas == lesCas.end()) {
    std::fprintf(stderr, "chrono_solveur: no case %s\n", etiquette);
    return 2;
  }
  if (lister) {
    for (const torvanel::TTirage& tirage : cas->tirages) {
      for (const std::int64_t plaquette : tirage.Plaquettes) {
        std::printf("%lld,", static_cast<long long>(plaquette));
      }
      std::printf("%lld\n", static_cast<long long>(tirage.Cible));
    }
    return 0;
  }
  std::vector<torvanel::TTirage> tirages = cas->tirages;
  if (argc > 2) {
    tirages.clear();
    for (int i = 2; i < argc; ++i) {
      torvanel::TTirage tirage;
      for (const char* p = argv[i]; *p != '\0';) {
        char* fin = nullptr;
        tirage.Plaquettes.push_back(std::strtoll(p, &fin, 10));
        p = *fin == ',' ? fin + 1 : fin;
      }
      tirage.Cible = tirage.Plaquettes.back();
      tirage.Plaquettes.pop_back();
      tirages.push_back(tirage);
    }
  }
  using THorloge = std::chrono::steady_clock;
  const auto debut = THorloge::now();
  double meilleure = 1e300;
  long long noeuds = 0;
  for (int tour = 0; tour < 3 || THorloge::now() - debut < std::chrono::milliseconds(500); ++tour) {
    const auto debutTour = THorloge::now();
    noeuds = 0;
    for (const torvanel::TTirage& tirage : tirages) {
      torvanel::TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
      solveur.Resoudre();
      noeuds += solveur.NbNoeuds();
    }
    const std::chrono::duration<double, std::micro> duree = THorloge::now() - debutTour;
    meilleure = std::min(meilleure, duree.count());
  }
  std::printf("%s\t%zu\t%.1f\t%lld\n", cas->etiquette, tirages.size(),
              meilleure / static_cast<double>(tirages.size()), noeuds);
  return 0;
}
