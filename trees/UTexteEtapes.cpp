#include "trees/UTexteEtapes.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace torvanel {

namespace {

// Copies the four bytes of a sign; the fourth, its end, is written over next.
char* CopierSigne(const char (&signe)[4], char* sortie) {
  std::memcpy(sortie, signe, 4);
  return sortie + 3;
}

// The numbers below 1000 written out once: most numbers in a listing are small, and a larger one
// below a million is two of them, the second with its zeros.
struct TMille {
  std::array<char, 3> Chiffres;  // with the zeros in front
  std::uint8_t Longueur;         // without them
};
constexpr std::array<TMille, 1000> Milles = [] {
  std::array<TMille, 1000> milles{};
  for (int n = 0; n < 1000; ++n) {
    TMille& mille = milles[static_cast<std::size_t>(n)];
    mille.Chiffres = {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                      static_cast<char>('0' + n % 10)};
    mille.Longueur = n < 10 ? 1 : n < 100 ? 2 : 3;
  }
  return milles;
}();

char* CopierMille(int n, bool zeros, char* sortie) {
  const TMille& mille = Milles[static_cast<std::size_t>(n)];
  const std::size_t longueur = zeros ? 3 : mille.Longueur;
  std::memcpy(sortie, mille.Chiffres.data() + 3 - longueur, 3);  // past the end: room, not text
  return sortie + longueur;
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
      std::memcpy(FSortie, FSeparateur.data(), FSeparateur.size());
      FSortie += FSeparateur.size();
    }
    FUneEcrite = true;
    FSortie = EcrireEtape(FExpression[gauche].Valeur, noeud.Operation, FExpression[droite].Valeur,
                          noeud.Valeur, FSortie);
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

char* EcrireEntier(std::int64_t valeur, char* sortie) {
  if (valeur >= 0 && valeur < 1000) {
    return CopierMille(static_cast<int>(valeur), false, sortie);
  }
  if (valeur >= 0 && valeur < 1000 * 1000) {
    const int n = static_cast<int>(valeur);
    return CopierMille(n % 1000, true, CopierMille(n / 1000, false, sortie));
  }
  // The longest, -9223372036854775808, takes 20 characters.
  return std::to_chars(sortie, sortie + 20, valeur).ptr;
}

char* EcrireEtape(std::int64_t gauche, TOperation operation, std::int64_t droite,
                  std::int64_t resultat, char* sortie) {
  assert(operation <= opDivision);
  sortie = EcrireEntier(gauche, sortie);
  sortie = CopierSigne(Signes[operation], sortie);
  sortie = EcrireEntier(droite, sortie);
  sortie = CopierSigne(" = ", sortie);
  return EcrireEntier(resultat, sortie);
}

char* EcrireEtapes(std::span<const TTermePrefixe> expression, std::string_view separateur,
                   char* sortie) {
  assert(!expression.empty());
  if (expression.front().Operation == opAucune) {
    return EcrireEntier(expression.front().Valeur, sortie);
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
