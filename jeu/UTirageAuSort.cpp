#include "jeu/UTirageAuSort.h"

#include <array>
#include <cassert>
#include <utility>

namespace torvanel {

namespace {

struct TProduit {
  std::uint64_t Haut;
  std::uint64_t Bas;
};

// The 128-bit product of two 64-bit numbers, from their 32-bit halves: no compiler extension.
TProduit Multiplier(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & 0xFFFFFFFFu;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t p11 = a1 * b1;
  // The middle column: three numbers below 2^32, whose sum fits.
  const std::uint64_t milieu = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (milieu >> 32), (milieu << 32) | (p00 & 0xFFFFFFFFu)};
}

}  // namespace

void TirerSansRemise(std::span<std::int64_t> objets, int nombre, std::mt19937_64& alea) {
  assert(0 <= nombre && static_cast<std::size_t>(nombre) <= objets.size());
  for (std::size_t i = 0; i < static_cast<std::size_t>(nombre); ++i) {
    const std::uint64_t j = i + TirerSous(alea, objets.size() - i);
    std::swap(objets[i], objets[static_cast<std::size_t>(j)]);
  }
}

std::uint64_t TirerSous(std::mt19937_64& alea, std::uint64_t borne) {
  assert(borne > 0);
  TProduit m = Multiplier(alea(), borne);
  if (m.Bas < borne) {
    // 2^64 mod borne: the low products below it belong to an incomplete last band of outputs.
    const std::uint64_t seuil = (0 - borne) % borne;
    while (m.Bas < seuil) {
      m = Multiplier(alea(), borne);
    }
  }
  return m.Haut;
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
    petites[i] = static_cast<std::int64_t>(i / 2 + 1);
  }
  const int nbPetites = MaxPlaquettes - nbGrandes;
  TirerSansRemise(grandes, nbGrandes, alea);
  TirerSansRemise(petites, nbPetites, alea);
  TTirage tirage;
  tirage.Plaquettes.assign(grandes.begin(), grandes.begin() + nbGrandes);
  tirage.Plaquettes.insert(tirage.Plaquettes.end(), petites.begin(), petites.begin() + nbPetites);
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
