// The values a group of tiles can be made into, each with the number of ways it is made: a small
// hash table over dense arrays, because the fast solver's time goes into looking values up and
// summing over them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "search/UMemoire.h"

namespace torvanel {

class TEnsembleValeurs {
 public:
  // Its memory comes from the allocator's resource, so that a container of sets passes its own on.
  using allocator_type = pmr::polymorphic_allocator<>;

  TEnsembleValeurs() = default;
  explicit TEnsembleValeurs(const allocator_type& allocateur)
      : FValeurs(allocateur), FFacons(allocateur), FIndex(allocateur) {}
  TEnsembleValeurs(const TEnsembleValeurs& autre, const allocator_type& allocateur)
      : FValeurs(autre.FValeurs, allocateur),
        FFacons(autre.FFacons, allocateur),
        FIndex(autre.FIndex, allocateur),
        FDecalage(autre.FDecalage) {}

  // Makes room for that many values at least.
  void Reserver(std::size_t taille);
  // Adds ways of making the value, which joins the set if new.
  void Ajouter(std::int64_t valeur, std::uint64_t facons);

  bool Contient(std::int64_t valeur) const { return Chercher(valeur) >= 0; }
  // The ways of making the value; 0 when it is not in the set.
  std::uint64_t Facons(std::int64_t valeur) const;

  // The distinct values in the order they joined, and their ways, index for index.
  std::span<const std::int64_t> Valeurs() const { return FValeurs; }
  std::span<const std::uint64_t> NbFacons() const { return FFacons; }
  int Taille() const { return static_cast<int>(FValeurs.size()); }

 private:
  // The index of the value in the dense arrays, or -1.
  int Chercher(std::int64_t valeur) const;
  std::size_t Case(std::int64_t valeur) const;
  void Agrandir(std::size_t taille);
  void Grandir();

  pmr::vector<std::int64_t> FValeurs;
  pmr::vector<std::uint64_t> FFacons;
  // Open addressing with linear probing over a power-of-two table of indices, at most half
  // full; -1 marks an empty slot.
  pmr::vector<std::int32_t> FIndex;
  int FDecalage = 64;
};

// Inline, like what they use: the solver's inner loops add and look up values.

// Fibonacci hashing: the multiplication spreads small consecutive values over the whole table,
// and the top bits are the best mixed.
inline std::size_t TEnsembleValeurs::Case(std::int64_t valeur) const {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(valeur) * 0x9E3779B97F4A7C15u) >>
                                  FDecalage);
}

inline int TEnsembleValeurs::Chercher(std::int64_t valeur) const {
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

inline void TEnsembleValeurs::Ajouter(std::int64_t valeur, std::uint64_t facons) {
  if (2 * (FValeurs.size() + 1) > FIndex.size()) {
    Grandir();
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

}  // namespace torvanel
