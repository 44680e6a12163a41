#include "trees/UTexteEtapes.h"

#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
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

char* Copier(std::string_view texte, char* sortie) {
  std::memcpy(sortie, texte.data(), texte.size());
  return sortie + texte.size();
}

char* EcrireNombre(std::int64_t valeur, char* sortie) {
  // The longest, -9223372036854775808, takes 20 characters.
  return std::to_chars(sortie, sortie + 20, valeur).ptr;
}

class TEcritureEtapes {
 public:
  TEcritureEtapes(std::span<const TTermePrefixe> expression, std::string_view separateur,
                  char* sortie)
      : FExpression(expression), FSeparateur(separateur), FSortie(sortie) {}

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
      FSortie = Copier(FSeparateur, FSortie);
    }
    FUneEcrite = true;
    FSortie = EcrireNombre(FExpression[gauche].Valeur, FSortie);
    FSortie = Copier(Symbole(noeud.Operation), FSortie);
    FSortie = EcrireNombre(FExpression[droite].Valeur, FSortie);
    FSortie = Copier(" = ", FSortie);
    FSortie = EcrireNombre(noeud.Valeur, FSortie);
    return suite;
  }

  char* Fin() const { return FSortie; }

 private:
  std::span<const TTermePrefixe> FExpression;
  std::string_view FSeparateur;
  char* FSortie;
  bool FUneEcrite = false;
};

}  // namespace

char* EcrireEtapes(std::span<const TTermePrefixe> expression, std::string_view separateur,
                   char* sortie) {
  assert(!expression.empty());
  if (expression.front().Operation == opAucune) {
    return EcrireNombre(expression.front().Valeur, sortie);
  }
  TEcritureEtapes ecriture(expression, separateur, sortie);
  ecriture.Ecrire(0);
  return ecriture.Fin();
}

void AjouterEtapes(std::span<const TTermePrefixe> expression, std::string_view separateur,
                   std::string& texte) {
  const std::size_t debut = texte.size();
  texte.resize(debut + TailleMaxEtapes(expression.size(), separateur.size()));
  char* fin = EcrireEtapes(expression, separateur, texte.data() + debut);
  texte.resize(static_cast<std::size_t>(fin - texte.data()));
}

}  // namespace torvanel
