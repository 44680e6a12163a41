// The order of a search state's children, defined here once: for each pair of its numbers (i, j),
// i < j, in lexicographic order, the four operations + - * /. A state with m numbers has
// m (m - 1) / 2 pairs and four times as many children; with four numbers:
//
//   rank:  0  1  2  3 | 4  5  6  7 | ... | 20 21 22 23
//   pair:  (0, 1)     | (0, 2)     | ... | (2, 3)
//   op:    +  -  *  / | +  -  *  / | ... | +  -  *  /
//
// Why it matters: the order of children is the order in which the walk finds the expressions, so
// it is the order of every listing, and which expression is kept first. Everything that computes
// the walk's order without taking the walk relies on it, and goes through this header:
//   - the walk and its states: OParcours (the walk, its last children), ODynaSol2 (the sibling
//     step of TNoeudInfoParcours);
//   - positions, a state's place as its path's ranks: UPosition, and through it ORelecture;
//   - the fast search's places: OPositionsGardees (every kept place), OPremiereGardee (the first
//     kept one);
//   - the walks over values: OTableDesValeurs (the first place of each value), ODifficulte;
//   - the counts of children: UDenombrement, OParcours.
// The pairs' order is also PaireSuivante's (UCombinat), which the sibling step follows; the
// checks at the end of this header hold the enumerations below to the ranks.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>

#include "search/UCombinat.h"
#include "search/UPlaquettes.h"
#include "trees/OTorvanel.h"

namespace torvanel {

// One child of a state, or one step of the walk: the two positions combined, [0] < [1], and the
// operation.
struct TPas {
  TPaire Paire;
  TOperation Operation;

  friend constexpr bool operator==(const TPas&, const TPas&) = default;
};

// The operations in the order a pair's children try them; a loop that wants the operation at run
// time goes through this array.
inline constexpr std::array<TOperation, 4> OrdreDesOperations = {opAddition, opSoustraction,
                                                                 opMultiplication, opDivision};
inline constexpr int NbOperations = static_cast<int>(OrdreDesOperations.size());
inline constexpr TOperation PremiereOperation = OrdreDesOperations.front();
inline constexpr TOperation DerniereOperation = OrdreDesOperations.back();

namespace detail {

// The rank of each code, -1 for what is not an operation, and the operation after each but the
// last: tables over every code, so that the sibling step, which the walk takes at every state,
// costs a load and no comparison.
inline constexpr int NbCodes = std::numeric_limits<TOperation>::max() + 1;
inline constexpr std::array<int, NbCodes> RangsDesOperations = [] {
  std::array<int, NbCodes> rangs{};
  for (int& rang : rangs) {
    rang = -1;
  }
  for (int k = 0; k < NbOperations; ++k) {
    rangs[OrdreDesOperations[static_cast<std::size_t>(k)]] = k;
  }
  return rangs;
}();
inline constexpr std::array<TOperation, NbCodes> OperationsSuivantes = [] {
  std::array<TOperation, NbCodes> suivantes{};
  for (int k = 0; k + 1 < NbOperations; ++k) {
    suivantes[OrdreDesOperations[static_cast<std::size_t>(k)]] =
        OrdreDesOperations[static_cast<std::size_t>(k + 1)];
  }
  return suivantes;
}();

// Calls f with the arguments: true unless f returns false, so that a caller may stop an
// enumeration early or not care.
template <typename F, typename... A>
constexpr bool Appeler(F& f, A... arguments) {
  if constexpr (std::is_void_v<std::invoke_result_t<F&, A...>>) {
    f(arguments...);
    return true;
  } else {
    return static_cast<bool>(f(arguments...));
  }
}

template <typename F, std::size_t... k>
constexpr bool PourLesOperations(F& f, std::index_sequence<k...>) {
  return (Appeler(f, std::integral_constant<TOperation, OrdreDesOperations[k]>()) && ...);
}

}  // namespace detail

// The rank of the operation among the operations, -1 for opAucune (the root's).
constexpr int RangDeLOperation(TOperation operation) {
  return detail::RangsDesOperations[operation];
}
constexpr TOperation OperationDeRang(int rang) {
  assert(0 <= rang && rang < NbOperations);
  return OrdreDesOperations[static_cast<std::size_t>(rang)];
}
// Precondition: an operation other than the last.
constexpr TOperation OperationSuivante(TOperation operation) {
  assert(RangDeLOperation(operation) >= 0 && operation != DerniereOperation);
  return detail::OperationsSuivantes[operation];
}

inline constexpr TPaire PremierePaire = {0, 1};
// Precondition for the pairs' functions: nbNombres >= 2 and the pair's indices below it.
constexpr TPaire DernierePaire(int nbNombres) {
  return {nbNombres - 2, nbNombres - 1};
}
constexpr int NbPaires(int nbNombres) {
  return nbNombres * (nbNombres - 1) / 2;
}
constexpr int NbEnfants(int nbNombres) {
  return NbPaires(nbNombres) * NbOperations;
}

// The pairs before (i, j): those of the first numbers below i, then (i, i + 1) to (i, j - 1).
constexpr int RangDeLaPaire(TPaire paire, int nbNombres) {
  const int i = paire[0];
  const int j = paire[1];
  assert(0 <= i && i < j && j < nbNombres);
  return i * (nbNombres - 1) - i * (i - 1) / 2 + (j - i - 1);
}
constexpr TPaire PaireDeRang(int rang, int nbNombres) {
  assert(0 <= rang && rang < NbPaires(nbNombres));
  int i = 0;
  while (rang >= nbNombres - 1 - i) {
    rang -= nbNombres - 1 - i;
    ++i;
  }
  return {i, i + 1 + rang};
}

// The rank of the child among its siblings, from 0 to NbEnfants(nbNombres) - 1.
constexpr int RangDeLEnfant(TPas pas, int nbNombres) {
  return RangDeLaPaire(pas.Paire, nbNombres) * NbOperations + RangDeLOperation(pas.Operation);
}
constexpr TPas EnfantDeRang(int rang, int nbNombres) {
  assert(0 <= rang && rang < NbEnfants(nbNombres));
  return {PaireDeRang(rang / NbOperations, nbNombres), OperationDeRang(rang % NbOperations)};
}

// Calls f(operation) for each operation in order, the operation as a std::integral_constant:
// usable as a TOperation, and as a template argument (Combinaison<operation()>) where a hot loop
// wants each operation's rules compiled on their own. Stops when f returns false, and returns
// whether it went through them all.
template <typename F>
constexpr bool PourChaqueOperation(F&& f) {
  return detail::PourLesOperations(f, std::make_index_sequence<NbOperations>());
}

// Calls f(i, j) for each pair of nbNombres numbers in order. Stops when f returns false, and
// returns whether it went through them all.
template <typename F>
constexpr bool PourChaquePaire(int nbNombres, F&& f) {
  for (int i = 0; i < nbNombres; ++i) {
    for (int j = i + 1; j < nbNombres; ++j) {
      if (!detail::Appeler(f, i, j)) {
        return false;
      }
    }
  }
  return true;
}

// Calls f(i, j, operation) for each child of a state with nbNombres numbers in order: the two
// above nested. Stops when f returns false, and returns whether it went through them all.
template <typename F>
constexpr bool PourChaqueEnfant(int nbNombres, F&& f) {
  return PourChaquePaire(nbNombres, [&](int i, int j) {
    return PourChaqueOperation([&](auto operation) { return detail::Appeler(f, i, j, operation); });
  });
}

// Whether the child is the last of its siblings, the one after which a state has no more.
constexpr bool EstDernierEnfant(TPas pas, int nbNombres) {
  return pas.Operation == DerniereOperation && pas.Paire == DernierePaire(nbNombres);
}

// Steps to the next sibling: the next operation on the same pair, or the first operation on the
// next pair. Returns whether the pair changed. Precondition: not the last child.
inline bool PasserALEnfantSuivant(TPaire& paire, TOperation& operation, int nbNombres) {
  assert(!EstDernierEnfant({paire, operation}, nbNombres));
  if (operation != DerniereOperation) {
    operation = OperationSuivante(operation);
    return false;
  }
  paire = PaireSuivante(paire, nbNombres - 1);
  operation = PremiereOperation;
  return true;
}

namespace detail {

// The enumerations go through the children in the order of their ranks, for every size of state.
constexpr bool EnumerationsSuiventLesRangs() {
  for (int n = 2; n <= MaxPlaquettes; ++n) {
    int rang = 0;
    const bool complete = PourChaqueEnfant(n, [&](int i, int j, TOperation operation) {
      const TPas pas = {{i, j}, operation};
      const bool suit = RangDeLEnfant(pas, n) == rang && EnfantDeRang(rang, n) == pas &&
                        (rang == 0) == (pas == TPas{PremierePaire, PremiereOperation}) &&
                        (rang == NbEnfants(n) - 1) == EstDernierEnfant(pas, n);
      ++rang;
      return suit;
    });
    if (!complete || rang != NbEnfants(n)) {
      return false;
    }
  }
  return true;
}
static_assert(EnumerationsSuiventLesRangs());

}  // namespace detail

}  // namespace torvanel
