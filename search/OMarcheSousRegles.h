// The walk under rules other than the default, fast: the reference walk's answers exactly
// (TParcoursSousRegles: the same states, kept expressions in the same order, best value and
// distance, offers by steps), found at a fraction of its cost, for the solver under rules
// (OSolveurSousRegles).
//
// Where the time goes, and what is done about it:
//   - the rules are known when the walk is compiled (one walk for each of the eight
//     combinations), and so is the number of numbers in a state, so no step tests them;
//   - most states are the last ones, two numbers whose children are offered and not grown. Their
//     values are compared with the best distance unreduced, each a few products, and reduced
//     only when one is as close as the best (a value whose terms certainly fit after reduction
//     is accepted without reducing it; one that might not takes the exact arithmetic);
//   - a kept expression is its path, a few bytes (each step's operation and operands), written
//     out as a TSolutionSousRegles only when read: its values are taken again from the tiles,
//     exactly, by the same arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "search/OParcoursSousRegles.h"
#include "search/UPlaquettes.h"
#include "search/URationnel.h"
#include "search/URegles.h"

namespace torvanel {

class TMarcheSousRegles {
 public:
  // At most MaxPlaquettes tiles; more throw std::length_error.
  TMarcheSousRegles(TPlaquettes plaquettes, std::int64_t valeurCible, TRegles regles);

  // Runs once per walk.
  void Resoudre();

  const TRegles& Regles() const { return FRegles; }
  // Every state visited, refused ones included, the root as one.
  std::int64_t NbNoeuds() const { return FNbNoeuds; }
  int NbSolutions() const { return static_cast<int>(FGardees.size()); }
  // The kept solution i, written on first request; null outside 0 to NbSolutions() - 1.
  const TSolutionSousRegles* Solution(int i) const;
  // The steps of the kept solution i: 0 for a lone tile. Precondition: 0 <= i < NbSolutions().
  int NbEtapes(int i) const { return FGardees[static_cast<std::size_t>(i)].Etapes; }
  // The first kept value and its distance; 0 and 0 when nothing is kept.
  TRationnel MeilleureValeur() const { return FMeilleureValeur; }
  const TDistanceExacte& MeilleureDistance() const { return FMeilleureDistance; }
  // Every value kept: none, one, or two equally close on either side of the target, the lower
  // first.
  std::vector<TRationnel> ValeursGardees() const;
  // As TParcoursSousRegles' offers.
  const std::array<std::int64_t, MaxPlaquettes>& OffresParEtapes() const { return FOffres; }

  // The kept solution i in prefix order, each node with its value, written into `prefixe`
  // (cleared first) without keeping it. Precondition: 0 <= i < NbSolutions().
  void EcrirePrefixe(int i, std::vector<TTermeRationnel>& prefixe) const;

 private:
  template <bool Toutes, bool Fractions, bool Negatives>
  class TMarche;

  // A step of a path: its operation and its operands in the order written, each a tile below
  // MaxPlaquettes, otherwise the step at depth Origine - MaxPlaquettes. One 32-bit word, which
  // the walk writes at every state: a store of bytes could alias anything, and would make the
  // compiler reload the walk's counters after it.
  struct TPasCompact {
    std::uint32_t Code;

    static constexpr TPasCompact De(TOperation operation, int gauche, int droite) {
      return {static_cast<std::uint32_t>(operation) | static_cast<std::uint32_t>(gauche) << 8 |
              static_cast<std::uint32_t>(droite) << 16};
    }
    constexpr TOperation Operation() const { return static_cast<TOperation>(Code & 0xff); }
    constexpr int Gauche() const { return static_cast<int>(Code >> 8 & 0xff); }
    constexpr int Droite() const { return static_cast<int>(Code >> 16); }
  };
  using TChemin = std::array<TPasCompact, MaxPlaquettes - 1>;
  // A kept expression: the path it was offered on, the origin of the number offered, and its
  // steps.
  struct TGardee {
    TChemin Chemin;
    std::uint8_t Origine;
    std::uint8_t Etapes;
  };

  TRationnel Ecrire(const TGardee& gardee, int origine,
                    std::vector<TTermeRationnel>& prefixe) const;

  TPlaquettes FPlaquettes;
  std::int64_t FValeurCible;
  TRegles FRegles;
  std::int64_t FNbNoeuds = 0;
  std::vector<TGardee> FGardees;
  TRationnel FMeilleureValeur;
  TDistanceExacte FMeilleureDistance;
  std::optional<TRationnel> FAutreValeur;  // kept on the other side of the target
  std::array<std::int64_t, MaxPlaquettes> FOffres{};
  mutable std::vector<std::unique_ptr<TSolutionSousRegles>> FEcrites;
};

}  // namespace torvanel
