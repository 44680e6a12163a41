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
//   - when the target is not reached, the nearest values on either side: for each split, each
//     value of the smaller part and each child, the other part's values either side of where the
//     child makes the target, halving a listed part's sorted values and asking a part of five the
//     same of its own splits.
// When the tiles may make a term leave 64 bits, the census does not apply and the walk answers.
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

class TRecensementSousRegles {
 public:
  // Whether the census may answer for the draw: every tile, fractions, five or six tiles, a
  // target other than 0, and tiles small enough that no term leaves 64 bits.
  static bool SAppliqueA(const TPlaquettes& plaquettes, std::int64_t cible, const TRegles& regles);

  // Precondition: SAppliqueA.
  TRecensementSousRegles(const TPlaquettes& plaquettes, std::int64_t cible, const TRegles& regles);
  ~TRecensementSousRegles();

  // Whether the census answers: some value is offered (some calculation is allowed). When it
  // does not, nothing else is to be read.
  bool Repond() const { return FNbGardees > 0; }
  // The first value kept in the walk's order, and every value kept (one, or two equally close on
  // either side of the target, the lower first).
  const TRationnel& MeilleureValeur() const { return FMeilleureValeur; }
  std::vector<TRationnel> ValeursGardees() const;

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

  struct TVoisins {
    std::optional<TRationnel> Dessous;  // the largest value found at or below w
    std::optional<TRationnel> Dessus;   // the smallest at or above
    void Noter(const TRationnel& valeur, const TRationnel& w);
    // The same of n / d, d > 0, whose terms are below 2^62: reduced only when kept.
    void Noter(TEntier128 n, TEntier128 d, const TRationnel& w);
  };

  void ListerLeGroupe(unsigned groupe);
  const std::vector<TRationnel>& Triees(unsigned groupe) const;
  template <typename Pres, typename Bornes>
  void Approcher(const TRationnel& x, bool connuPremier, TVariante variante, const TRationnel& w,
                 TVoisins& voisins, Pres&& pres, Bornes&& bornes) const;
  const std::array<TRationnel, 2>& Extremes(unsigned groupe) const;
  TVoisins Voisins(unsigned groupe, const TRationnel& w) const;
  std::int64_t Facons(unsigned groupe, const TRationnel& valeur) const;
  std::int64_t Acceptes(unsigned groupe) const;
  template <typename F>
  void PourChaqueDecomposition(unsigned groupe, const TRationnel& valeur, F&& f) const;
  void ListerLesGardees() const;

  TPlaquettes FPlaquettes;
  TRationnel FCible;
  std::int64_t FValeurCible;
  TRegles FRegles;
  int FNb;
  std::vector<TVariante> FVariantes;
  std::array<std::unique_ptr<TTable>, 1 << MaxPlaquettes> FTables;
  std::array<std::int64_t, 1 << MaxPlaquettes> FAcceptes{};
  std::int64_t FNbNoeuds = 0;
  std::int64_t FNbGardees = 0;
  std::vector<TRationnel> FGardeesValeurs;  // in the order their census found them
  TRationnel FMeilleureValeur;
  mutable std::array<std::vector<TRationnel>, 1 << MaxPlaquettes> FTriees;
  mutable std::array<std::optional<std::array<TRationnel, 2>>, 1 << MaxPlaquettes> FExtremes;
  std::int64_t FNbOffres = 0;
  mutable std::vector<TGardee> FGardees;
};

}  // namespace torvanel
