// The draws the page's test solves in the page and with torvanel-cli, one a line, the six tiles
// then the target: standard draws, then odd ones (zeros, ones, negatives, values near the 64-bit
// limits, far targets) of six tiles, since the page has six boxes.
#include <iostream>
#include <random>

#include "tests/Tirages.h"

int main() {
  std::mt19937_64 alea(20261214);
  auto ecrire = [](const torvanel::TTirage& tirage) {
    for (const std::int64_t plaquette : tirage.Plaquettes) {
      std::cout << plaquette << ' ';
    }
    std::cout << tirage.Cible << '\n';
  };
  for (int i = 0; i < 30; ++i) {
    ecrire(torvanel::TirageStandard(alea));
  }
  for (int nb = 0; nb < 20;) {
    const torvanel::TTirage tirage = torvanel::TirageInsolite(alea);
    if (tirage.Plaquettes.size() == torvanel::MaxPlaquettes) {
      ecrire(tirage);
      ++nb;
    }
  }
}
