// The walk of every admissible combination, state by state, and the reference search made of it:
// what the solver computes without taking the walk, and is checked against.
#pragma once

#include <array>
#include <cassert>
#include <concepts>
#include <cstdint>
#include <vector>

#include "search/ODynaSol2.h"
#include "search/OOffre.h"
#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"
#include "trees/OTorvanel.h"

namespace torvanel {

// What the walk asks of its visitor. Veut(valeur): whether it wants a result of that value,
// asked of every state, so it must be cheap. PeutVouloir(a, b): before the four children of a
// state with two numbers a and b are made, whether it may want one of their results; false has
// them counted and not made. Recevoir(offre): takes a wanted result; false stops the walk.
template <typename V>
concept CVisiteur = requires(V& visiteur, std::int64_t valeur, const TOffre& offre) {
  { visiteur.Veut(valeur) } -> std::convertible_to<bool>;
  { visiteur.PeutVouloir(valeur, valeur) } -> std::convertible_to<bool>;
  { visiteur.Recevoir(offre) } -> std::convertible_to<bool>;
};

// The walk of every admissible combination: every state, depth first, the children of a state in
// the order UOrdreDesEnfants defines (pairs, then operations). Each accepted result
// is offered to the visitor (a CVisiteur), in the walk's order. Returns the number of states
// visited, refused ones included.
//
// The solver computes what this walk produces without taking it, and other units walk it again
// in their own way; each relies on some of its rules, and an edit that changes one must change
// every unit named beside it:
//   1. The result takes the slot of the pair's first number and the second's is dropped, so that
//      the numbers stay in the order of the lowest tile of each: a state is a partition of the
//      tiles (OGroupes, OPositionsGardees, TPremiereGardee in OPremiereGardee, and the walks over
//      values, TParcoursDesValeurs in OTableDesValeurs, TParcoursDesNombres in ODifficulte).
//   2. Children come in the order of their pairs, then of the operations, as UOrdreDesEnfants
//      defines it: a state's place is its path's digits (UPosition, OPositionsGardees,
//      OPremiereGardee, the walk over values in OTableDesValeurs).
//   3. The tiles are offered first, at the root, before any step: they take the first places
//      (UPosition, ORecensement, the walks over values in OTableDesValeurs and ODifficulte).
//   4. A refused child is counted but neither offered nor grown: every child of a state with two
//      numbers or more counts, and only accepted steps make states (UDenombrement, the walks over
//      values in OTableDesValeurs and ODifficulte).
template <CVisiteur TVisiteur>
int Parcourir(const TPlaquettes& plaquettes, TVisiteur& visiteur);

// The walk: every state visited one by one, depth first. The reference that the solver must
// agree with, expression for expression.
class TParcours {
 public:
  // At most MaxPlaquettes tiles; more throw std::length_error.
  TParcours(TPlaquettes plaquettes, std::int64_t valeurCible);

  // Walks every admissible combination and keeps every expression at the smallest distance from
  // the target, in the order found. Runs once per walk.
  void Resoudre();

  // The kept tree i, or null outside 0 to NbSolutions() - 1.
  const TArbreSolution* Solution(int i) const;

  int NbNoeuds() const { return FNbNoeuds; }
  int NbSolutions() const { return static_cast<int>(FSolutions.size()); }
  std::int64_t MeilleureValeur() const { return FMeilleureValeur; }

 private:
  void Enregistrer(const TOffre& offre);

  int FNbNoeuds = 0;
  TPlaquettes FPlaquettes;
  std::int64_t FValeurCible;
  std::vector<TArbreSolution> FSolutions;
  std::int64_t FMeilleureValeur = 0;
  // The distance of FMeilleureValeur, kept for the walk's one comparison per state; the largest
  // distance there is until a first candidate is kept.
  std::uint64_t FMeilleureDistance = 0;
};

namespace detail {

// The four children of a state with two numbers have one number each and no children: most of
// the states of a walk. They are counted and their values offered straight from the operands.
template <typename TVisiteur>
bool ParcourirDerniersEnfants(const TPlaquettes& plaquettes, TPile& ancetres,
                              TNoeudInfoParcours& parent, TVisiteur& visiteur, int& nbNoeuds) {
  assert(parent.NbArbres == 2 && parent.Valide);
  const std::int64_t a = parent.Valeurs[0];
  const std::int64_t b = parent.Valeurs[1];
  if (!visiteur.PeutVouloir(a, b)) {
    nbNoeuds += NbOperations;
    return true;
  }
  // The operation known at compile time, so that each one's rules compile to straight-line code.
  return PourChaqueOperation([&](auto operation) {
    ++nbNoeuds;
    const TCombinaison resultat = Combinaison<operation()>(a, b);
    return !resultat.Acceptee || !visiteur.Veut(resultat.Valeur) ||
           visiteur.Recevoir(TOffre(plaquettes, ancetres, parent, operation(), resultat.Valeur));
  });
}

}  // namespace detail

template <CVisiteur TVisiteur>
int Parcourir(const TPlaquettes& plaquettes, TVisiteur& visiteur) {
  // Step 1. The root, and its tiles offered first. The state at depth d of the current path
  // lives in chemin[d], so the walk copies no state onto a stack.
  std::array<TNoeudInfoParcours, MaxPlaquettes> chemin;
  TPile ancetres;
  TNoeudInfoParcours* courant = &chemin[0];
  *courant = TNoeudInfoParcours(plaquettes);
  int nbNoeuds = 1;
  for (int i = 0; i < courant->NbArbres; ++i) {
    if (visiteur.Veut(courant->Valeurs[i]) &&
        !visiteur.Recevoir(TOffre(plaquettes, ancetres, *courant, i))) {
      return nbNoeuds;
    }
  }

  // Step 2. Depth first: into the first child while the state can grow, otherwise on to the
  // next sibling of the nearest state that has one; done when that would be the root's.
  for (;;) {
    if (courant->Developpable() && courant->NbArbres > 2) {
      ancetres.Empiler(courant);
      courant = &chemin[courant->Profondeur + 1];
      *courant = TNoeudInfoParcours::PremierEnfant(ancetres.Sommet());
    } else {
      if (courant->Developpable() &&
          !detail::ParcourirDerniersEnfants(plaquettes, ancetres, *courant, visiteur, nbNoeuds)) {
        return nbNoeuds;
      }
      while (!ancetres.EstVide() && !courant->ASuivant()) {
        courant = ancetres.Depiler();
      }
      if (!courant->ASuivant()) {
        return nbNoeuds;
      }
      courant->PasserAuSuivant(ancetres.Sommet());
    }
    ++nbNoeuds;
    // A refused operation is counted but has no value to offer.
    const int index = courant->IndexResultat();
    if (courant->Valide && visiteur.Veut(courant->Valeurs[index]) &&
        !visiteur.Recevoir(TOffre(plaquettes, ancetres, *courant, index))) {
      return nbNoeuds;
    }
  }
}

}  // namespace torvanel
