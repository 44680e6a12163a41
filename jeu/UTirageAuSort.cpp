/*
 * Turns a seed into a full game by shuffling only the front of small arrays. One generator, seeded
 * once per game, passes through both tile draws and then the target, so each draw depends on how
 * many outputs the earlier ones took.
 */
#include "jeu/UTirageAuSort.h"

#include <array>
#include <cassert>
#include <utility>

namespace torvanel {

void TirerSansRemise(std::span<std::int64_t> objets, int nombre, std::mt19937_64& alea) {
  assert(0 <= nombre && static_cast<std::size_t>(nombre) <= objets.size());
  for (std::size_t i = 0; i < static_cast<std::size_t>(nombre); ++i) {
    // Since j is never below i, places already filled stay put. The bound is at least 1, and even
    // a bound of 1 uses up an output.
    const std::uint64_t j = i + TirerSous(alea, objets.size() - i);
    std::swap(objets[i], objets[static_cast<std::size_t>(j)]);
  }
}

TTirage TirerPartie(int nbGrandes, std::uint64_t graine) {
  return TirerPartie({25, 50, 75, 100}, nbGrandes, graine);
}

TTirage TirerPartie(const std::array<std::int64_t, 4>& grandesDemandees, int nbGrandes,
                    std::uint64_t graine) {
  assert(0 <= nbGrandes && nbGrandes <= MaxGrandesPlaquettes);
  std::mt19937_64 alea(graine);
  std::array<std::int64_t, 4> grandes = grandesDemandees;
  std::array<std::int64_t, 20> petites{};
  for (std::size_t i = 0; i < petites.size(); ++i) {
    // Indices 0 and 1 give 1, 18 and 19 give 10.
    petites[i] = static_cast<std::int64_t>(i / 2 + 1);
  }
  const int nbPetites = MaxPlaquettes - nbGrandes;
  // Swapping these two draws would change the game of existing seeds.
  TirerSansRemise(grandes, nbGrandes, alea);
  TirerSansRemise(petites, nbPetites, alea);
  TTirage tirage;
  tirage.Plaquettes.assign(grandes.begin(), grandes.begin() + nbGrandes);
  tirage.Plaquettes.insert(tirage.Plaquettes.end(), petites.begin(), petites.begin() + nbPetites);
  // The + 1 makes both ends possible: 899 values, offsets 0 to 898.
  tirage.Cible =
      CibleMinimale + static_cast<std::int64_t>(TirerSous(
                          alea, static_cast<std::uint64_t>(CibleMaximale - CibleMinimale + 1)));
  return tirage;
}

std::uint64_t GraineDuSysteme() {
  std::random_device source;
  // random_device gives 32 bits a call.
  return (std::uint64_t{source()} << 32) ^ std::uint64_t{source()};
}

}  // namespace torvanel
