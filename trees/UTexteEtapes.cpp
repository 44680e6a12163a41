#include "trees/UTexteEtapes.h"

#include <cassert>
#include <charconv>
#include <cstdint>
#include <limits>

namespace torvanel {

namespace {

std::string_view Symbole(TOperation operation) {
  switch (operation) {
    case opAddition:
      return " + ";
    case opSoustraction:
      return " - ";
    case opMultiplication:
      return " * ";
    case opDivision:
      return " / ";
    default:
      return " ? ";
  }
}

void AjouterNombre(std::int64_t valeur, std::string& texte) {
  char chiffres[std::numeric_limits<std::int64_t>::digits10 + 2];
  const auto [fin, erreur] = std::to_chars(std::begin(chiffres), std::end(chiffres), valeur);
  assert(erreur == std::errc());
  texte.append(chiffres, fin);
}

class TEcritureEtapes {
 public:
  TEcritureEtapes(std::span<const TTermePrefixe> expression, std::string_view separateur,
                  std::string& texte)
      : FExpression(expression), FSeparateur(separateur), FTexte(texte) {}

  // Writes the steps of the subexpression that starts at the index, left operand's first, then
  // the right's, then its own; returns the index after it.
  std::size_t Ecrire(std::size_t i) {
    assert(i < FExpression.size());
    const TTermePrefixe& noeud = FExpression[i];
    if (noeud.Operation == opAucune) {
      return i + 1;
    }
    const std::size_t gauche = i + 1;
    const std::size_t droite = Ecrire(gauche);
    const std::size_t suite = Ecrire(droite);
    if (FUneEcrite) {
      FTexte += FSeparateur;
    }
    FUneEcrite = true;
    AjouterNombre(FExpression[gauche].Valeur, FTexte);
    FTexte += Symbole(noeud.Operation);
    AjouterNombre(FExpression[droite].Valeur, FTexte);
    FTexte += " = ";
    AjouterNombre(noeud.Valeur, FTexte);
    return suite;
  }

 private:
  std::span<const TTermePrefixe> FExpression;
  std::string_view FSeparateur;
  std::string& FTexte;
  bool FUneEcrite = false;
};

}  // namespace

void AjouterEtapes(std::span<const TTermePrefixe> expression, std::string_view separateur,
                   std::string& texte) {
  assert(!expression.empty());
  if (expression.front().Operation == opAucune) {
    AjouterNombre(expression.front().Valeur, texte);
    return;
  }
  TEcritureEtapes(expression, separateur, texte).Ecrire(0);
}

}  // namespace torvanel
