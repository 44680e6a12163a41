// The values a group of tiles can be made into, each with the number of ways it is made: a small
// hash table over dense arrays, because the fast solver's time goes into looking values up and
// summing over them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace torvanel {

class TEnsembleValeurs {
 public:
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

  std::vector<std::int64_t> FValeurs;
  std::vector<std::uint64_t> FFacons;
  // Open addressing with linear probing over a power-of-two table of indices, at most half
  // full; -1 marks an empty slot.
  std::vector<std::int32_t> FIndex;
  int FDecalage = 64;
};

}  // namespace torvanel
