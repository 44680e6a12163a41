// The earliest place in the walk of a state whose last step makes a group of tiles into a value,
// found without listing the others.
//
// The walk goes down the first child, so the earliest such state is found by going down, at each
// depth, into the first child below which one still lies. Below a state there is one exactly when
// each of its numbers is made of tiles of the group or of tiles outside it (none of both), and
// the numbers inside the group can still be combined, all of them, into the value: a step on two
// numbers outside the group never changes that, a step on two inside it is checked (Peut), and a
// step on one of each never leads there.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "search/OGroupes.h"
#include "search/OInversion.h"
#include "search/UPosition.h"

namespace torvanel {

class TPremiereGardee {
 public:
  TPremiereGardee(const TValeursDesGroupes& groupes, TInversion& inversion)
      : FGroupes(groupes), FInversion(inversion) {}

  // Precondition: the group (two tiles at least) can be made into the value.
  TPosition Chercher(TGroupe groupe, std::int64_t valeur);

 private:
  // A number of a state: the tiles it is made of and its value.
  struct TNombre {
    TGroupe Plaquettes;
    std::int64_t Valeur;
  };
  // The numbers of the group, as a set of indices into FNombres (bit k for number k).
  using TMasque = unsigned;

  // Whether the numbers of the mask can be combined, all of them, into the value.
  bool Peut(TMasque masque, std::int64_t valeur);
  // Every value the numbers of the mask combine into (two numbers at least, one of them made).
  const std::vector<std::int64_t>& Valeurs(TMasque masque);
  // Calls f with each value of the numbers of the mask, combined all of them.
  template <typename F>
  void PourChaqueValeur(TMasque partie, F&& f);
  // How many values there are to run through on that side of a split; 1 for a single number.
  std::size_t NbValeurs(TMasque masque);
  bool QueDesPlaquettes(TMasque masque) const;
  TGroupe PlaquettesDe(TMasque masque) const;

  const TValeursDesGroupes& FGroupes;
  TInversion& FInversion;
  // The numbers of the group in the state being looked at, and what is known of them.
  std::array<TNombre, MaxPlaquettes> FNombres{};
  std::array<std::vector<std::int64_t>, 1 << MaxPlaquettes> FValeurs;
  std::array<bool, 1 << MaxPlaquettes> FValeursConnues{};
};

}  // namespace torvanel
