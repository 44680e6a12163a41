// The rules of a game, one value that the engine carries: how many tiles a draw has, which tiles
// an answer uses, the arithmetic, and whether a subtraction may go below zero. The default is the
// game this program was made for, and under it every search is the one it always was.
//
// The children of a state under each rules, defined here once: the reference walk under rules
// (OParcoursSousRegles), every route that computes it another way, and the checker of an answer
// go by this table and by the functions below, and by nothing else.
//
// For each pair (i, j), i < j, in the order of UOrdreDesEnfants, the children in this order
// (a the pair's first number, b its second, "x op y" the order the expression writes them):
//
//   operation       | integers, no negative steps | integers, negative steps | fractions, either
//   ----------------+-----------------------------+--------------------------+-------------------
//   addition        | a + b                       | a + b                    | a + b
//   subtraction     | the larger minus the smaller| a - b, then b - a        | no negative steps:
//                   | (a == b writes b - a)       |                          | as integers; else
//                   |                             |                          | a - b, then b - a
//   multiplication  | a * b                       | a * b                    | a * b
//   division        | the larger over the smaller,| a / b, then b / a,       | a / b, then b / a
//                   | when exact (a == b: a / b); | each when exact          |
//                   | 0 over the other, not the   |                          |
//                   | other over 0                |                          |
//
// (The two orders on equal operands are Combinaison's, which the default rules go through.)
//
// So a pair has 4 children under the default rules (UOrdreDesEnfants' ranks, Combinaison's
// values), 5 under fractions without negative steps, 6 under negative steps.
//
// A child is refused (counted, neither offered nor grown) when:
//   - its divisor is 0, under all rules;
//   - under integers, its division is inexact, or its result leaves 64 bits (as Combinaison);
//   - under fractions, its reduced numerator or denominator leaves 64 bits (never wrapped or
//     rounded);
//   - an answer may use any tiles, and the step makes no value that a smaller set of tiles does
//     not already make: an operand 0 in any operation, an operand 1 in a product or a division
//     (today's refusals, which Combinaison keeps). Two steps with such an operand do make a new
//     value and are accepted: 0 - b under negative steps (it is -b), and 1 / b under fractions
//     (it is 1/b); under the default rules neither exists, so its walk is unchanged.
//   - an answer uses every tile: nothing else is refused (x * 1, x / 1, x + 0, x - 0, x * 0 and
//     0 / x are how a tile is used up).
//
// The candidates: when an answer may use any tiles, every accepted result and the tiles at the
// root, as today; when it uses every tile, only a state with one number left (so the root's
// tile when the draw has a single one).
//
// How to ask: a route or the checker goes through a pair's children with PourChaqueVariante (or
// NbVariantes and Variante), makes each with CombinaisonSousRegles, which applies every refusal
// above, and keeps what EstCandidat allows. A checker reading a player's step "x op y" asks
// CombinaisonSousRegles with the variant that writes it (TSens::Direct under negative steps or
// fractions' division; otherwise the larger-first one, which it must match). The number of
// tiles is for the readers of draws: a search takes the tiles it is given (at most
// MaxPlaquettes).
#pragma once

#include <optional>

#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"
#include "search/UPlaquettes.h"
#include "search/URationnel.h"
#include "trees/OTorvanel.h"

namespace torvanel {

// Which tiles an answer uses.
enum class TUsagePlaquettes : unsigned char {
  AuPlusUneFois,  // any of them, each at most once
  Toutes,         // every tile exactly once
};

enum class TArithmetique : unsigned char {
  Entiers,    // 64-bit integers, exact divisions only
  Fractions,  // exact rationals, numerator and denominator within 64 bits
};

struct TRegles {
  int NbPlaquettes = MaxPlaquettes;  // 1 to MaxPlaquettes
  TUsagePlaquettes Usage = TUsagePlaquettes::AuPlusUneFois;
  TArithmetique Arithmetique = TArithmetique::Entiers;
  bool EtapesNegatives = false;  // whether a - b is taken whichever is larger

  // Whether these are the default rules, the game's own with six tiles.
  constexpr bool ParDefaut() const { return *this == TRegles{}; }
  // Whether the search's arithmetic and children are the default's, whatever the number of
  // tiles: the walk is then today's, and the fast solver answers for it.
  constexpr bool RechercheParDefaut() const {
    return Usage == TUsagePlaquettes::AuPlusUneFois && Arithmetique == TArithmetique::Entiers &&
           !EtapesNegatives;
  }
  constexpr bool Valides() const { return 1 <= NbPlaquettes && NbPlaquettes <= MaxPlaquettes; }

  friend constexpr bool operator==(const TRegles&, const TRegles&) = default;
};

// How a child writes its pair: the pair's order, the larger first, or the pair reversed.
enum class TSens : unsigned char {
  Direct,             // a op b
  LePlusGrandDabord,  // the larger first (a == b: b op a)
  Inverse,            // b op a
};

// One child of a pair: the operation and the order its operands are written in.
struct TVariante {
  TOperation Operation;
  TSens Sens;
};

// The number of children of one operation on a pair under the rules: 1 or 2.
constexpr int NbVariantes(const TRegles& regles, TOperation operation) {
  if (operation == opSoustraction) {
    return regles.EtapesNegatives ? 2 : 1;
  }
  if (operation == opDivision) {
    return regles.Arithmetique == TArithmetique::Entiers && !regles.EtapesNegatives ? 1 : 2;
  }
  return 1;
}

// The k-th child of the operation on a pair, k < NbVariantes.
constexpr TVariante Variante(const TRegles& regles, TOperation operation, int k) {
  if (NbVariantes(regles, operation) == 2) {
    return {operation, k == 0 ? TSens::Direct : TSens::Inverse};
  }
  const bool ordonnee = operation == opSoustraction || operation == opDivision;
  return {operation, ordonnee ? TSens::LePlusGrandDabord : TSens::Direct};
}

// The children of a pair under the rules: 4, 5 or 6.
constexpr int NbEnfantsDeLaPaire(const TRegles& regles) {
  return NbVariantes(regles, opAddition) + NbVariantes(regles, opSoustraction) +
         NbVariantes(regles, opMultiplication) + NbVariantes(regles, opDivision);
}

// Whether a step with these operands, in the order written, is refused because it makes no new
// value (only when an answer may use any tiles; see the table above). The operands' zero- and
// one-ness is all it needs.
constexpr bool SansValeurNouvelle(const TRegles& regles, TOperation operation, bool gaucheNul,
                                  bool gaucheUn, bool droiteNul, bool droiteUn) {
  if (regles.Usage == TUsagePlaquettes::Toutes) {
    return false;
  }
  switch (operation) {
    case opAddition:
      return gaucheNul || droiteNul;
    case opSoustraction:
      return droiteNul || (gaucheNul && !regles.EtapesNegatives);
    case opMultiplication:
      return gaucheNul || gaucheUn || droiteNul || droiteUn;
    default:
      return gaucheNul || droiteNul || droiteUn ||
             (gaucheUn && regles.Arithmetique == TArithmetique::Entiers);
  }
}

// Whether a state with that many numbers left offers its results as candidates.
constexpr bool EstCandidat(const TRegles& regles, int nbNombres) {
  return regles.Usage == TUsagePlaquettes::AuPlusUneFois || nbNombres == 1;
}

// Calls f(variante) for each child of a pair under the rules, in the order of the table.
template <typename F>
constexpr void PourChaqueVariante(const TRegles& regles, F&& f) {
  for (const TOperation operation : OrdreDesOperations) {
    for (int k = 0; k < NbVariantes(regles, operation); ++k) {
      f(Variante(regles, operation, k));
    }
  }
}

// Whether the child writes the pair's second number first. The larger first as Combinaison orders
// it: equal operands make b - a but a / b. A 0 is divided, never a divisor: under every tile
// 0 / x is how x is used up (elsewhere an operand 0 is refused whichever its place).
constexpr bool EstInversee(TVariante variante, const TRationnel& a, const TRationnel& b) {
  if (variante.Sens == TSens::LePlusGrandDabord) {
    if (variante.Operation == opSoustraction) {
      return !(a > b);
    }
    const bool inversee = b > a;
    return (inversee ? a : b) == 0 ? !inversee : inversee;
  }
  return variante.Sens == TSens::Inverse;
}

// x op y, exactly; nothing when it does not fit, or for a division by 0.
[[gnu::always_inline]] inline std::optional<TRationnel> Operer(TOperation operation,
                                                               const TRationnel& x,
                                                               const TRationnel& y) {
  switch (operation) {
    case opAddition:
      return Somme(x, y);
    case opSoustraction:
      return Difference(x, y);
    case opMultiplication:
      return Produit(x, y);
    default:
      return Quotient(x, y);
  }
}

// An accepted child: its value, and whether its expression writes the pair's second number first.
struct TCombinaisonSousRegles {
  TRationnel Valeur;
  bool Inversee;
};

// The child of the pair (a, b) under the rules, or nothing when it is refused. Under the default
// search it is Combinaison's, step for step. Under integers every value is whole. Always inline,
// so that a walk that knows its rules when it is compiled pays for no test of them.
[[gnu::always_inline]] inline std::optional<TCombinaisonSousRegles> CombinaisonSousRegles(
    const TRegles& regles, TVariante variante, const TRationnel& a, const TRationnel& b) {
  const TOperation operation = variante.Operation;
  if (regles.RechercheParDefaut()) {
    TCombinaison c = Refusee;
    PourChaqueOperation([&](auto op) {
      if (op() == operation) {
        c = Combinaison<op()>(a.Numerateur(), b.Numerateur());
      }
    });
    return c.Acceptee ? std::optional(TCombinaisonSousRegles{c.Valeur, c.Inversee}) : std::nullopt;
  }
  const bool inversee = EstInversee(variante, a, b);
  const TRationnel& x = inversee ? b : a;
  const TRationnel& y = inversee ? a : b;
  if (SansValeurNouvelle(regles, operation, x == 0, x == 1, y == 0, y == 1)) {
    return std::nullopt;
  }
  std::optional<TRationnel> valeur = Operer(operation, x, y);
  if (operation == opDivision && valeur && regles.Arithmetique == TArithmetique::Entiers &&
      !valeur->EstEntier()) {
    valeur.reset();
  }
  return valeur ? std::optional(TCombinaisonSousRegles{*valeur, inversee}) : std::nullopt;
}

}  // namespace torvanel
