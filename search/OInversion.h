// How a group of tiles is made into a given value, found backwards: for each split of the group
// into two parts, each value of the part with the fewest listed values, and each operation, the
// rules are inverted to give the one or two values the other part would need, which is then
// looked up (or, for a group of five tiles whose values are not listed, inverted in turn).
// Values are never listed for groups of five or six tiles unless a search needs them all.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "search/OGroupes.h"
#include "search/UMemoire.h"

namespace torvanel {

// The last step that makes a group into a value: its two parts, the first holding the group's
// lowest tile, the operation, and the values the parts are made into.
struct TDecomposition {
  TGroupe Premier;
  TGroupe Second;
  TOperation Operation;
  std::int64_t ValeurPremier;
  std::int64_t ValeurSecond;
};

class TInversion {
 public:
  // What it finds is remembered in memory from the resource.
  explicit TInversion(const TValeursDesGroupes& groupes,
                      pmr::memory_resource* memoire = pmr::get_default_resource())
      : FGroupes(groupes), FConnues(memoire) {}

  bool Contient(TGroupe groupe, std::int64_t valeur);
  // The ways of making the group into the value: each expression with each order of its steps.
  std::uint64_t Facons(TGroupe groupe, std::int64_t valeur);
  // Every last step that makes the group (two tiles at least) into the value; remembered.
  std::span<const TDecomposition> Decompositions(TGroupe groupe, std::int64_t valeur);

 private:
  pmr::vector<TDecomposition> Chercher(TGroupe groupe, std::int64_t valeur);

  const TValeursDesGroupes& FGroupes;
  // Node-based, so that a reference handed out stays valid while more are found.
  pmr::unordered_map<TGroupeValeur, pmr::vector<TDecomposition>, TGroupeValeur::THachage> FConnues;
};

}  // namespace torvanel
