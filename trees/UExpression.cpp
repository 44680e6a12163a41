#include "trees/UExpression.h"

namespace torvanel {

namespace {

// How tightly a node holds together when it is an operand: a leaf never comes apart, a product
// holds against a sum. An unknown operation holds against nothing.
int Priorite(const TNoeud& noeud) {
  switch (noeud.Operation) {
    case opAucune:
      return 3;
    case opMultiplication:
    case opDivision:
      return 2;
    case opAddition:
    case opSoustraction:
      return 1;
    default:
      return 0;
  }
}

void Ecrire(const TNoeud& noeud, std::string& texte);

void EcrireOperande(const TNoeud& operande, bool entreParentheses, std::string& texte) {
  if (entreParentheses) {
    texte += '(';
  }
  Ecrire(operande, texte);
  if (entreParentheses) {
    texte += ')';
  }
}

void Ecrire(const TNoeud& noeud, std::string& texte) {
  if (noeud.EstFeuille()) {
    texte += std::to_string(noeud.Valeur);
    return;
  }
  // Read left to right, a - b - c is (a - b) - c: a left operand needs parentheses only when it
  // holds less tightly than its operation, a right operand as soon as it holds no more tightly.
  const int priorite = Priorite(noeud);
  EcrireOperande(*noeud.Gauche(), Priorite(*noeud.Gauche()) < priorite, texte);
  texte += Symbole(noeud.Operation);
  EcrireOperande(*noeud.Droite(), Priorite(*noeud.Droite()) <= priorite, texte);
}

}  // namespace

std::string Expression(const TArbreSolution& arbre) {
  std::string texte;
  Ecrire(arbre.Racine(), texte);
  return texte;
}

}  // namespace torvanel
