// The reference walk under any rules (URegles): every state, depth first, the children of each in
// the order URegles' table defines, every value an exact rational. It is the oracle for every
// route that solves under rules other than the default, as TParcours (OParcours) is for the fast
// solver under the default; under the default rules it visits the same states, in the same order,
// and keeps the same expressions as TParcours.
//
// A state is a list of at most MaxPlaquettes numbers, each with its origin: a tile, or the step
// of the state at some depth of the current path, whose operands are origins in their turn. A
// combined pair's result takes the slot of its first number and the second's is dropped, as in
// TParcours, so that the numbers stay in the order of their lowest tile.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "search/UPlaquettes.h"
#include "search/URationnel.h"
#include "search/URegles.h"
#include "trees/OTorvanel.h"

namespace torvanel {

// A node of a kept expression in prefix order: opAucune for a tile.
struct TTermeRationnel {
  TOperation Operation;
  TRationnel Valeur;

  friend bool operator==(const TTermeRationnel&, const TTermeRationnel&) = default;
};

// One kept expression, written in prefix order with every node's exact value.
class TSolutionSousRegles {
 public:
  explicit TSolutionSousRegles(std::vector<TTermeRationnel> prefixe)
      : FPrefixe(std::move(prefixe)) {}

  const std::vector<TTermeRationnel>& Prefixe() const { return FPrefixe; }
  const TRationnel& Valeur() const { return FPrefixe.front().Valeur; }
  // One line per step, in the order Etapes (OTorvanel) lists a tree's: "3 / 4 = 3/4",
  // "8 - 3/4 = 29/4"; a lone tile lists as its value.
  std::vector<std::string> Etapes() const;
  // On one line, parenthesised as Expression (UExpression) writes a tree: "6 / (1 - 3 / 4)".
  std::string Expression() const;

 private:
  std::vector<TTermeRationnel> FPrefixe;
};

class TParcoursSousRegles {
 public:
  // At most MaxPlaquettes tiles; more throw std::length_error. The rules' number of tiles is not
  // asked for: the walk takes the tiles it is given.
  TParcoursSousRegles(TPlaquettes plaquettes, std::int64_t valeurCible, TRegles regles);

  // Walks every state and keeps every candidate at the smallest distance from the target, in the
  // order found. Runs once per walk.
  void Resoudre();

  // Every state visited, refused ones included, the root as one.
  std::int64_t NbNoeuds() const { return FNbNoeuds; }
  int NbSolutions() const { return static_cast<int>(FSolutions.size()); }
  // The kept solution i, or null outside 0 to NbSolutions() - 1.
  const TSolutionSousRegles* Solution(int i) const;
  // The first kept value and its distance; 0 and no distance (0) when nothing is kept, as under
  // every tile when every state is refused.
  TRationnel MeilleureValeur() const { return FMeilleureValeur; }
  const TDistanceExacte& MeilleureDistance() const { return FMeilleureDistance; }
  const TRegles& Regles() const { return FRegles; }
  // The numbers offered as candidates, kept or not, by the steps of their calculation (0 for a
  // tile): what the difficulty weighs the kept ones against.
  const std::array<std::int64_t, MaxPlaquettes>& OffresParEtapes() const { return FOffres; }

 private:
  // A number of a state: its value, and where it comes from (a tile below MaxPlaquettes,
  // otherwise the step at depth Origine - MaxPlaquettes), and the steps of its calculation.
  struct TNombre {
    TRationnel Valeur;
    int Origine;
    int Etapes;
  };
  // The step at one depth of the current path, its operands in the order written.
  struct TPasDuChemin {
    TOperation Operation;
    int Gauche;
    int Droite;
    TRationnel Valeur;
  };

  void Explorer(const TNombre* nombres, int nbNombres, int profondeur);
  void Offrir(const TNombre& nombre);
  void EcrirePrefixe(int origine, std::vector<TTermeRationnel>& prefixe) const;

  TPlaquettes FPlaquettes;
  std::int64_t FValeurCible;
  TRegles FRegles;
  std::int64_t FNbNoeuds = 0;
  std::vector<TSolutionSousRegles> FSolutions;
  TRationnel FMeilleureValeur;
  TDistanceExacte FMeilleureDistance;
  std::array<std::int64_t, MaxPlaquettes> FOffres{};
  TPasDuChemin FChemin[MaxPlaquettes];
};

}  // namespace torvanel
