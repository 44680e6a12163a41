#include "search/URegles.h"

#include "search/UOperations.h"

namespace torvanel {

std::optional<TCombinaisonSousRegles> CombinaisonSousRegles(const TRegles& regles,
                                                            TVariante variante, const TRationnel& a,
                                                            const TRationnel& b) {
  const TOperation operation = variante.Operation;
  if (regles.RechercheParDefaut()) {
    const TCombinaison c = Combinaison(a.Numerateur(), operation, b.Numerateur());
    return c.Acceptee ? std::optional(TCombinaisonSousRegles{c.Valeur, c.Inversee}) : std::nullopt;
  }
  // The larger first as Combinaison orders it: equal operands make b - a but a / b.
  bool inversee = variante.Sens == TSens::Inverse;
  if (variante.Sens == TSens::LePlusGrandDabord) {
    inversee = operation == opSoustraction ? !(a > b) : b > a;
  }
  const TRationnel& x = inversee ? b : a;
  const TRationnel& y = inversee ? a : b;
  if (SansValeurNouvelle(regles, operation, x == 0, x == 1, y == 0, y == 1)) {
    return std::nullopt;
  }
  std::optional<TRationnel> valeur;
  switch (operation) {
    case opAddition:
      valeur = Somme(x, y);
      break;
    case opSoustraction:
      valeur = Difference(x, y);
      break;
    case opMultiplication:
      valeur = Produit(x, y);
      break;
    default:
      valeur = Quotient(x, y);
      if (valeur && regles.Arithmetique == TArithmetique::Entiers && !valeur->EstEntier()) {
        valeur.reset();
      }
      break;
  }
  return valeur ? std::optional(TCombinaisonSousRegles{*valeur, inversee}) : std::nullopt;
}

}  // namespace torvanel
