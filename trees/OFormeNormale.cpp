#include "trees/OFormeNormale.h"

#include <algorithm>
#include <string>
#include <vector>

namespace torvanel {

namespace {

std::string Ecrire(const TNoeud& noeud);

// The chain an operation belongs to, named by its positive operation: + and - make one chain,
// * and / another.
TOperation Chaine(TOperation operation) {
  switch (operation) {
    case opSoustraction:
      return opAddition;
    case opDivision:
      return opMultiplication;
    default:
      return operation;
  }
}

// The terms of one chain: those that count positively (added terms, or factors) and those that
// count negatively (subtracted terms, or divisors).
struct TTermes {
  std::vector<std::string> Positifs;
  std::vector<std::string> Negatifs;
};

// Walks the chain down from one of its nodes. The right operand of a - or a / flips the sign of
// everything under it: a - (c - b) adds b.
void Collecter(const TNoeud& noeud, TOperation chaine, bool positif, TTermes& termes) {
  if (noeud.EstFeuille() || Chaine(noeud.Operation) != chaine) {
    (positif ? termes.Positifs : termes.Negatifs).push_back(Ecrire(noeud));
    return;
  }
  const bool inverse = noeud.Operation != chaine;
  Collecter(*noeud.Gauche(), chaine, positif, termes);
  Collecter(*noeud.Droite(), chaine, positif != inverse, termes);
}

struct TSymboles {
  const char* Positif;
  const char* Negatif;
};

TSymboles Symboles(TOperation chaine) {
  switch (chaine) {
    case opAddition:
      return {" + ", " - "};
    case opMultiplication:
      return {" * ", " / "};
    default:
      return {" ? ", " ? "};
  }
}

std::string Ecrire(const TNoeud& noeud) {
  if (noeud.EstFeuille()) {
    return std::to_string(noeud.Valeur);
  }
  const TOperation chaine = Chaine(noeud.Operation);
  TTermes termes;
  Collecter(noeud, chaine, true, termes);
  // A multiset is written in one fixed order, whatever order the expression had. The leftmost
  // term of a chain always counts positively, so the text starts with a term.
  std::sort(termes.Positifs.begin(), termes.Positifs.end());
  std::sort(termes.Negatifs.begin(), termes.Negatifs.end());
  const TSymboles symboles = Symboles(chaine);
  std::string texte = "(" + termes.Positifs.front();
  for (std::size_t i = 1; i < termes.Positifs.size(); ++i) {
    texte += symboles.Positif + termes.Positifs[i];
  }
  for (const std::string& terme : termes.Negatifs) {
    texte += symboles.Negatif + terme;
  }
  return texte + ")";
}

}  // namespace

TFormeNormale::TFormeNormale(const TArbreSolution& arbre) : FTexte(Ecrire(arbre.Racine())) {}

}  // namespace torvanel
