// The normal forms of expressions (trees/OFormeNormale.h) as small numbers, each form made once,
// so that the search can tell two kept expressions for one calculation by comparing two numbers
// instead of writing and comparing two texts. A number's form is made from its operands' forms
// as the step that makes it is taken, never by reading the expression back.
//
// A form is a leaf (a value), or a chain of sums (+ and -) or of products (* and /): the terms
// that count positively and those that count negatively, each one the number of a form that is
// no chain of the same kind, each multiset held sorted. Two expressions have the same number
// exactly when their normal forms have the same text:
//
//   7           leaf 7                     -> 0
//   5           leaf 5                     -> 1
//   7 - 5       sum, positive {0}, negative {1}      -> 2
//   (7 - 5) + 5 sum, positive {0, 1}, negative {1}   -> 3, the same number as 5 + (7 - 5)
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

#include "search/UPlaquettes.h"
#include "trees/OTorvanel.h"

namespace torvanel {

using TForme = std::uint32_t;

// No form: what stands for a number that is not there.
inline constexpr TForme FormeAucune = ~TForme{0};

class TFormesNormales {
 public:
  // Room for that many forms before any table grows.
  explicit TFormesNormales(std::size_t nbFormes = 256);

  TForme Feuille(std::int64_t valeur);
  // The form of the expression that writes `premier`, the operation, then `second`, remembered
  // for the next time the same operands are combined so.
  TForme Combiner(TForme premier, TOperation operation, TForme second);
  // The same, remembering nothing: for a caller that rarely combines the same operands twice.
  TForme Assembler(TForme premier, TOperation operation, TForme second);
  // The form of an expression written in prefix order, as the search hands it out.
  TForme Forme(std::span<const TTermePrefixe> prefixe);

  // The tiles the form is made of, so the steps of its calculation are one fewer.
  int NbFeuilles(TForme forme) const { return FFormes[forme].NbFeuilles; }
  std::size_t Taille() const { return FFormes.size(); }

 private:
  enum class TGenre : std::uint8_t { Feuille, Somme, Produit };
  // A form as its parts: for a chain, its positive terms then its negative ones, each sorted.
  // A chain has at most one term per tile.
  struct TCle {
    std::int64_t Valeur = 0;  // a leaf's
    std::array<TForme, MaxPlaquettes> Termes{};
    TGenre Genre = TGenre::Feuille;
    std::uint8_t NbPositifs = 0;
    std::uint8_t NbNegatifs = 0;
    std::uint8_t NbFeuilles = 0;

    friend bool operator==(const TCle&, const TCle&) = default;
  };

  // A combination already made, by its operands and operation: most are made again and again.
  struct TCombinaisonConnue {
    std::uint64_t Operandes = ~std::uint64_t{0};  // premier, second; all ones for an empty slot
    TOperation Operation = opAucune;
    TForme Forme = FormeAucune;
  };

  TForme Trouver(const TCle& cle);
  static std::uint64_t Hacher(const TCle& cle);
  void Agrandir();
  void AgrandirLesCombinaisons();

  std::vector<TCle> FFormes;
  // Open addressing with linear probing over a power-of-two table of form numbers, at most half
  // full; FormeAucune marks an empty slot.
  std::vector<TForme> FIndex;
  int FDecalage;
  // Likewise for the combinations made.
  std::vector<TCombinaisonConnue> FCombinaisons;
  std::size_t FNbCombinaisons = 0;
  int FDecalageDesCombinaisons;
};

}  // namespace torvanel
