// Expression trees: how each number of the puzzle was obtained from the tiles, and how a kept
// expression is written out as calculation steps.
//
// A tree stores its nodes in one array, in prefix order (a node, then its whole left subtree,
// then its whole right subtree). A tree is therefore a single allocation, copying it is one
// array copy, and a copy never shares anything with its source.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace torvanel {

using TOperation = std::uint8_t;

inline constexpr TOperation opAucune = 0;
inline constexpr TOperation opAddition = 1;
inline constexpr TOperation opSoustraction = 2;
inline constexpr TOperation opMultiplication = 3;
inline constexpr TOperation opDivision = 4;

// One node of an expression tree. Nodes live only inside their TArbreSolution, which hands
// them out by const reference; the tree is what gets made, copied and released.
class TNoeud {
 public:
  TOperation Operation = opAucune;  // opAucune for a leaf
  std::int64_t Valeur = 0;

  bool EstFeuille() const { return Operation == opAucune; }
  // The operand subtrees; null for a leaf.
  const TNoeud* Gauche() const { return EstFeuille() ? nullptr : this + 1; }
  const TNoeud* Droite() const { return EstFeuille() ? nullptr : this + FDecalageDroite; }

 private:
  friend class TArbreSolution;
  TNoeud() = default;
  TNoeud(const TNoeud&) = default;
  TNoeud& operator=(const TNoeud&) = default;

  std::uint32_t FDecalageDroite = 0;  // distance to the right child within the tree's array
};

// A node as written in prefix order, operation first: the form in which the search hands a
// kept expression over to become a tree.
struct TTermePrefixe {
  TOperation Operation;
  std::int64_t Valeur;
};

class TArbreSolution {
 public:
  // A leaf holding the value.
  explicit TArbreSolution(std::int64_t valeur);
  // A new root applying the operation to deep copies of A and B. The arithmetic wraps around on
  // overflow and no legality rule is applied; a zero divisor, or an unknown operation, gives 0.
  TArbreSolution(const TArbreSolution& a, TOperation operation, const TArbreSolution& b);
  // One expression written in prefix order, with every node's value already known; anything
  // else throws std::invalid_argument.
  explicit TArbreSolution(std::span<const TTermePrefixe> prefixe);

  TArbreSolution(const TArbreSolution& source);
  TArbreSolution& operator=(const TArbreSolution& source);
  TArbreSolution(TArbreSolution&&) noexcept = default;
  TArbreSolution& operator=(TArbreSolution&&) noexcept = default;
  ~TArbreSolution() = default;

  const TNoeud& Racine() const { return FNoeuds[0]; }
  std::int64_t Valeur() const { return Racine().Valeur; }
  int NbNoeuds() const { return static_cast<int>(FNbNoeuds); }

  // Node for node: same shape, same operations, same values.
  friend bool operator==(const TArbreSolution& a, const TArbreSolution& b);

 private:
  struct TPlace {
    std::uint32_t NbNoeuds;
  };
  // Room for that many nodes, to be filled in.
  explicit TArbreSolution(TPlace place);
  static std::uint32_t TailleSousArbre(const TNoeud& racine);
  void CopierSousArbre(const TNoeud& source, std::uint32_t position);
  std::uint32_t LirePrefixe(std::span<const TTermePrefixe> prefixe, std::uint32_t position);

  std::uint32_t FNbNoeuds;
  std::unique_ptr<TNoeud[]> FNoeuds;
};

// The sign of the operation as the step lines write it, with a space on each side: " + ".
const char* Symbole(TOperation operation);

// The tree as calculation steps, one line per operation, every operand that is itself a result
// computed on an earlier line ("2 + 3 = 5", "5 * 4 = 20"); a lone leaf lists as its value.
std::vector<std::string> Etapes(const TArbreSolution& arbre);

}  // namespace torvanel
