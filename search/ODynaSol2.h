// The search: its states, the stack the walk keeps them on, and the solver that keeps the
// expressions closest to the target.
//
// Data flow of one search:
//   TSolutionDynamique::Resoudre hands the tiles and the target to a TRecensement (ORecensement),
//   which computes what the walk (OParcours) would produce without visiting its states one by
//   one: the number of states, the best value, and the place in the walk's order (a TPosition)
//   of every state whose result is kept. The solver stores those positions; a kept tree is made
//   only when asked for, by replaying the path to its position (ORelecture). Every reader asks
//   through Lire (ULecture; OLectureDesGardees.cpp), which replays the kept ones' paths in turn or
//   walks the states when they are many (URoutesDeLecture), and hands each solution over as steps
//   (OEtapesDuChemin), an expression or a tree, as the reader takes it.
//
//   A state, TNoeudInfoParcours, holds the values of the numbers still available and, for each,
//   its origin: a tile, or the operation of one of the states on the current path. The
//   ancestors of the current state are referred to by a TPile, the root at the bottom, so the
//   state at depth d is at index d; a number's expression is read back along them
//   (UEcritureDuChemin).
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "search/OCalculsDistincts.h"
#include "search/UCombinat.h"
#include "search/UExpressionPrefixe.h"
#include "search/ULecture.h"
#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"
#include "search/UPlaquettes.h"
#include "search/UPosition.h"
#include "trees/OTorvanel.h"

namespace torvanel {

class TOffre;
class TRecensement;
class TRelecture;

// Where a number of a search state comes from: tile i for i < MaxPlaquettes, otherwise the
// operation of the state at depth i - MaxPlaquettes + 1 on the current path.
using TOrigine = std::uint8_t;

constexpr TOrigine OrigineDuResultat(int profondeur) {
  return static_cast<TOrigine>(MaxPlaquettes - 1 + profondeur);
}
// The depth of the state that made the number. Precondition: not a tile's origin.
constexpr int ProfondeurDeLOrigine(TOrigine origine) {
  assert(origine >= MaxPlaquettes);
  return origine - MaxPlaquettes + 1;
}

// One state of the search: the numbers still available, and the one combination (a pair of the
// parent's positions and an operation) that made it from its parent.
class TNoeudInfoParcours {
 public:
  TNoeudInfoParcours() = default;
  // The root: one number per tile, nothing combined. At most MaxPlaquettes tiles.
  explicit TNoeudInfoParcours(const TPlaquettes& plaquettes);
  // The first child of the parent: the addition of its first two numbers.
  static TNoeudInfoParcours PremierEnfant(const TNoeudInfoParcours& parent);
  // The child of the parent that combines the pair with the operation.
  static TNoeudInfoParcours Enfant(const TNoeudInfoParcours& parent, TPaire paire,
                                   TOperation operation);
  // The next sibling: the next operation on the same pair, or addition on the next pair. The
  // sibling as a state of its own, for reading the order of children; the walk steps in place.
  // Precondition: ASuivant().
  TNoeudInfoParcours Suivant(const TNoeudInfoParcours& parent) const;

  // Becomes the next sibling in place, what Suivant returns. Precondition: ASuivant().
  void PasserAuSuivant(const TNoeudInfoParcours& parent);

  // Fills the list from the parent's and applies the operation, once.
  void Combiner(const TNoeudInfoParcours& parent);

  bool Developpable() const { return NbArbres > 1 && Valide; }
  bool ASuivant() const;

  // The position of the operation's result in this state's list.
  int IndexResultat() const { return Paire[0]; }
  // The origins of the operation's two operands, in the order its expression writes them.
  std::array<TOrigine, 2> Operandes(const TNoeudInfoParcours& parent) const;

  // What the step is: set when the state is made (Enfant) or stepped to (PasserAuSuivant).
  TPaire Paire = {0, 0};
  TOperation Operation = opAucune;
  int NbArbres = 0;    // the numbers available, each the value of one expression tree: one fewer
                       // than the parent's
  int Profondeur = 0;  // the parent's plus one

  // Copied from the parent, once per pair (RecopierParent): its numbers but the pair's second,
  // those behind it one place down; the result slot's origin is this state's operation.
  std::array<std::int64_t, MaxPlaquettes> Valeurs{};
  std::array<TOrigine, MaxPlaquettes> Origines{};

  // Set by the operation, at each sibling (Appliquer): the result's value in Valeurs[Paire[0]],
  // and these.
  bool Valide = true;
  bool Inversee = false;  // the expression writes the pair's second number first
  // Set once the list is filled and the operation applied. Every state is, from the moment it is
  // made (the root has nothing to apply), so Combiner on a made state does nothing.
  bool DejaCombine = false;

 private:
  void RecopierParent(const TNoeudInfoParcours& parent);
  void Appliquer(const TNoeudInfoParcours& parent);
};

// The walk steps to a sibling once per state: inline, so that its loop keeps it in place.
inline void TNoeudInfoParcours::PasserAuSuivant(const TNoeudInfoParcours& parent) {
  assert(ASuivant());
  // On the same pair only the result slot changes, so the list is copied once per pair.
  if (PasserALEnfantSuivant(Paire, Operation, NbArbres + 1)) {
    RecopierParent(parent);
  }
  Appliquer(parent);
}

// The root's opAucune is no child: it has no sibling. The parent has one number more than here.
inline bool TNoeudInfoParcours::ASuivant() const {
  return RangDeLOperation(Operation) >= 0 && !EstDernierEnfant({Paire, Operation}, NbArbres + 1);
}

// The ancestors of the current search state, root at the bottom.
// It refers to the states without owning them.
class TPile {
 public:
  void Empiler(TNoeudInfoParcours* noeud);
  // Precondition for both: the stack is not empty.
  TNoeudInfoParcours* Depiler();
  const TNoeudInfoParcours& Sommet() const;

  bool EstVide() const { return FTaille == 0; }
  int Taille() const { return FTaille; }
  // The state at that depth of the current path.
  const TNoeudInfoParcours& operator[](int profondeur) const;

 private:
  // A state with one number left has no children, so at most MaxPlaquettes - 1 ancestors wait.
  std::array<TNoeudInfoParcours*, MaxPlaquettes - 1> FNoeuds{};
  int FTaille = 0;
};

// The solver: what the walk produces, computed without visiting the states one by one.
//
// Where it lives: its search and its counts here (ODynaSol2.cpp); its readers of kept solutions,
// Solution and Lire, with the routes they take, in OLectureDesGardees.cpp, beside the walk and
// the replay they read through; the deleter of its replay (TLibererRelecture) in ORelecture.cpp,
// where the replay is known; its different calculations in OCalculsDistincts.
//
// Threads: one solver to one thread at a time, const or not. Its const readers of kept solutions
// fill mutable caches as they go (the replay's states, the kept places, the trees handed out),
// so two threads reading one const solver race. Each thread makes its own solver, or the
// callers hold one lock around every call.
class TSolutionDynamique {
 public:
  // At most MaxPlaquettes tiles; more throw std::length_error.
  TSolutionDynamique(TPlaquettes plaquettes, std::int64_t valeurCible);
  // Out of line, where the search it holds is known.
  ~TSolutionDynamique();
  TSolutionDynamique(TSolutionDynamique&&) noexcept;
  TSolutionDynamique& operator=(TSolutionDynamique&&) noexcept;

  // Finds how many expressions lie at the smallest distance from the target, the first of them
  // in the order the walk would keep them, and the number of states the walk would visit. Runs
  // once per solver.
  void Resoudre();

  // The kept tree i, made on first request and kept by the solver until it is destroyed; null
  // outside 0 to NbSolutions() - 1.
  const TArbreSolution* Solution(int i) const;
  // Hands the kept solutions asked for to the sink in turn, until it wants no more. The one way
  // to read many: none is held by the solver.
  void Lire(const TDemande& demande, const TPuitsDeSolutions& puits) const;

  int NbNoeuds() const;
  int NbSolutions() const;
  // The different calculations among the kept solutions (trees/OFormeNormale.h): how many, and
  // the first kept of each in the order kept, found on first request and kept. Reading one of
  // those by its rank replays its place alone.
  int NbCalculsDistincts() const;
  const std::vector<TCalculDistinct>& CalculsDistincts() const;
  // The value of the first kept expression; 0 when nothing is kept.
  std::int64_t MeilleureValeur() const;
  // Every value kept: one, or two equally close on either side of the target, the lower first.
  std::vector<std::int64_t> ValeursGardees() const;
  const TPlaquettes& Plaquettes() const { return FPlaquettes; }
  std::int64_t ValeurCible() const { return FValeurCible; }

 private:
  // The place in the walk of the kept state i. Precondition: 0 <= i < NbSolutions().
  TPosition PositionSolution(int i) const;
  // The replay of kept states, made on the first read.
  TRelecture& Relecture() const;
  // Whether the different calculations come from reading every kept one (URoutesDeLecture.h).
  bool LireLesGardees() const;

  TPlaquettes FPlaquettes;
  std::int64_t FValeurCible;
  std::unique_ptr<TRecensement> FRecensement;
  // Lets the replay go where it is known (ORelecture.cpp), so that this header need not be.
  struct TLibererRelecture {
    void operator()(TRelecture* relecture) const;
  };
  mutable std::unique_ptr<TRelecture, TLibererRelecture> FRelecture;
  // Every kept state's place, listed only once a caller asks for more than the first and the
  // first of each calculation.
  mutable std::vector<TPosition> FPositions;
  mutable std::optional<int> FNbCalculsDistincts;
  mutable std::optional<std::vector<TCalculDistinct>> FCalculsDistincts;
  // The trees handed out by Solution, by index; a map, so that they never move.
  mutable std::map<int, TArbreSolution> FArbres;
};

}  // namespace torvanel
