#include "search/UPosition.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <numeric>

namespace torvanel {

TPosition PositionDuChemin(std::span<const TPas> chemin, int nbPlaquettes) {
  assert(!chemin.empty() && chemin.size() <= MaxPas);
  TPosition position = 0;
  for (std::size_t k = 0; k < chemin.size(); ++k) {
    const int nbNombres = nbPlaquettes - static_cast<int>(k);
    assert(chemin[k].Paire[1] < nbNombres);
    position += static_cast<TPosition>(ChiffreDuPas(chemin[k], nbNombres)) * PoidsDesPas[k];
  }
  return position;
}

TChemin CheminDeLaPosition(TPosition position, int nbPlaquettes) {
  assert(!EstUnePlaquette(position));
  TChemin chemin;
  int nbNombres = nbPlaquettes;
  for (int k = 0; k < MaxPas; ++k) {
    const int chiffre = static_cast<int>(position / PoidsDesPas[k] % BaseDesPositions);
    if (chiffre == 0) {
      break;  // the padding after the last step
    }
    chemin.Pas[chemin.NbPas++] = EnfantDeRang(chiffre - 1, nbNombres);
    --nbNombres;
  }
  return chemin;
}

void TrierPositions(std::vector<TPosition>& positions) {
  constexpr int BitsParPasse = 10;
  constexpr int NbPasses = 3;
  constexpr std::size_t NbCases = std::size_t{1} << BitsParPasse;
  // Every position is below the weight a sixth step would have.
  static_assert(PoidsDesPas[0] * BaseDesPositions <= TPosition{1} << (BitsParPasse * NbPasses));
  std::vector<TPosition> autres(positions.size());
  for (int passe = 0; passe < NbPasses; ++passe) {
    const int decalage = passe * BitsParPasse;
    const auto casier = [decalage](TPosition p) { return (p >> decalage) & (NbCases - 1); };
    std::array<std::size_t, NbCases> debuts{};
    for (TPosition p : positions) {
      ++debuts[casier(p)];
    }
    std::exclusive_scan(debuts.begin(), debuts.end(), debuts.begin(), std::size_t{0});
    for (TPosition p : positions) {
      autres[debuts[casier(p)]++] = p;
    }
    positions.swap(autres);
  }
}

}  // namespace torvanel
