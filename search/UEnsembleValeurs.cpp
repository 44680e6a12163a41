#include "search/UEnsembleValeurs.h"

#include <bit>

namespace torvanel {

namespace {

constexpr std::size_t TailleInitiale = 16;

}  // namespace

std::uint64_t TEnsembleValeurs::Facons(std::int64_t valeur) const {
  const int i = Chercher(valeur);
  return i < 0 ? 0 : FFacons[i];
}

void TEnsembleValeurs::Grandir() {
  Agrandir(FIndex.empty() ? TailleInitiale : 2 * FIndex.size());
}

void TEnsembleValeurs::Reserver(std::size_t taille) {
  FValeurs.reserve(taille);
  FFacons.reserve(taille);
  if (2 * taille > FIndex.size()) {
    Agrandir(std::bit_ceil(2 * taille));
  }
}

// Rebuilds the index over a table of that many slots, a power of two.
void TEnsembleValeurs::Agrandir(std::size_t taille) {
  FIndex.assign(taille, -1);
  FDecalage = 64 - std::countr_zero(taille);
  const std::size_t masque = taille - 1;
  for (std::size_t i = 0; i < FValeurs.size(); ++i) {
    std::size_t c = Case(FValeurs[i]);
    while (FIndex[c] >= 0) {
      c = (c + 1) & masque;
    }
    FIndex[c] = static_cast<std::int32_t>(i);
  }
}

}  // namespace torvanel
