// What the walk under rules (OMarcheSousRegles) produces when every tile is used and fractions
// are allowed, computed from groups of tiles instead of visiting its states one by one, for the
// solver under rules (OSolveurSousRegles): five or six tiles walk 10^5 to 10^7 states, most of
// them the same few values combined in another order.
//
// The walk's paths split by groups: a state is a partition of the tiles into groups, each made
// into one number by a path of its own, and the walk reaches it once for each way of interleaving
// those paths (the numbers stay in the order of their lowest tile, so a pair's order, hence its
// children, is the groups'). So:
//   - the values of every group of up to four tiles are listed with the ways of making each
//     (TTable), from its splits into two groups;
//   - the ways of making one value from five or six tiles are found by inversion: for each split,
//     each value of the smaller part and each child, the one value the other part must make;
//   - the states visited follow from the accepted paths of each group (a division by 0 is the one
//     refusal while no term can leave 64 bits, which the tiles' sizes guarantee, and it needs the
//     ways of making 0 alone);
//   - the kept expressions are listed only when read: the trees that make the target, each with
//     the orders of its steps the walk takes, sorted into the walk's order.
// When the target is not reached, or the tiles may make a term leave 64 bits, the census says so
// and the walk answers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "search/OParcoursSousRegles.h"
#include "search/UPlaquettes.h"
#include "search/URationnel.h"
#include "search/URegles.h"

namespace torvanel {

class TRecensementSousRegles {
 public:
  // Whether the census may answer for the draw: every tile, fractions, five or six tiles, a
  // target other than 0, and tiles small enough that no term leaves 64 bits.
  static bool SAppliqueA(const TPlaquettes& plaquettes, std::int64_t cible, const TRegles& regles);

  // Precondition: SAppliqueA.
  TRecensementSousRegles(const TPlaquettes& plaquettes, std::int64_t cible, const TRegles& regles);
  ~TRecensementSousRegles();

  // Whether the target is reached; when it is not, nothing else is to be read.
  bool Exacte() const { return FNbGardees > 0; }

  std::int64_t NbNoeuds() const { return FNbNoeuds; }
  std::int64_t NbGardees() const { return FNbGardees; }
  // The finished calculations, all offered with the draw's steps.
  std::int64_t NbOffres() const { return FNbOffres; }

  // The kept expression i in the walk's order, in prefix order, written into `prefixe` (cleared
  // first). The kept ones are listed on the first call. Precondition: 0 <= i < NbGardees().
  void EcrirePrefixe(int i, std::vector<TTermeRationnel>& prefixe) const;

 private:
  class TTable;
  struct TNoeud;
  struct TGardee;

  std::int64_t Facons(unsigned groupe, const TRationnel& valeur) const;
  std::int64_t Acceptes(unsigned groupe) const;
  template <typename F>
  void PourChaqueDecomposition(unsigned groupe, const TRationnel& valeur, F&& f) const;
  void Lister() const;

  TPlaquettes FPlaquettes;
  TRationnel FCible;
  TRegles FRegles;
  int FNb;
  std::vector<TVariante> FVariantes;
  std::array<std::unique_ptr<TTable>, 1 << MaxPlaquettes> FTables;
  std::array<std::int64_t, 1 << MaxPlaquettes> FAcceptes{};
  std::int64_t FNbNoeuds = 0;
  std::int64_t FNbGardees = 0;
  std::int64_t FNbOffres = 0;
  mutable std::vector<TGardee> FGardees;
};

}  // namespace torvanel
