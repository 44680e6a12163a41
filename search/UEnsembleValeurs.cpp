#include "search/UEnsembleValeurs.h"

#include <bit>

namespace torvanel {

namespace {

constexpr std::size_t TailleInitiale = 16;

}  // namespace

// Fibonacci hashing: the multiplication spreads small consecutive values over the whole table,
// and the top bits are the best mixed.
std::size_t TEnsembleValeurs::Case(std::int64_t valeur) const {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(valeur) * 0x9E3779B97F4A7C15u) >>
                                  FDecalage);
}

int TEnsembleValeurs::Chercher(std::int64_t valeur) const {
  if (FIndex.empty()) {
    return -1;
  }
  const std::size_t masque = FIndex.size() - 1;
  for (std::size_t c = Case(valeur);; c = (c + 1) & masque) {
    const std::int32_t i = FIndex[c];
    if (i < 0 || FValeurs[i] == valeur) {
      return i;
    }
  }
}

std::uint64_t TEnsembleValeurs::Facons(std::int64_t valeur) const {
  const int i = Chercher(valeur);
  return i < 0 ? 0 : FFacons[i];
}

void TEnsembleValeurs::Ajouter(std::int64_t valeur, std::uint64_t facons) {
  if (2 * (FValeurs.size() + 1) > FIndex.size()) {
    Agrandir(FIndex.empty() ? TailleInitiale : 2 * FIndex.size());
  }
  const std::size_t masque = FIndex.size() - 1;
  std::size_t c = Case(valeur);
  for (; FIndex[c] >= 0; c = (c + 1) & masque) {
    if (FValeurs[FIndex[c]] == valeur) {
      FFacons[FIndex[c]] += facons;
      return;
    }
  }
  FIndex[c] = static_cast<std::int32_t>(FValeurs.size());
  FValeurs.push_back(valeur);
  FFacons.push_back(facons);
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
