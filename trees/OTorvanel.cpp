#include "trees/OTorvanel.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace torvanel {

namespace {

// Signed overflow is undefined in C++, so the wrapping operations go through unsigned
// arithmetic, whose conversion back to signed is modular since C++20.
std::int64_t Enveloppe(std::uint64_t v) {
  return static_cast<std::int64_t>(v);
}
std::uint64_t Brut(std::int64_t v) {
  return static_cast<std::uint64_t>(v);
}

void AjouterEtapes(const TNoeud& noeud, std::vector<std::string>& lignes) {
  const TNoeud& gauche = *noeud.Gauche();
  const TNoeud& droite = *noeud.Droite();
  if (!gauche.EstFeuille()) {
    AjouterEtapes(gauche, lignes);
  }
  if (!droite.EstFeuille()) {
    AjouterEtapes(droite, lignes);
  }
  lignes.push_back(std::to_string(gauche.Valeur) + Symbole(noeud.Operation) +
                   std::to_string(droite.Valeur) + " = " + std::to_string(noeud.Valeur));
}

// The result of applying the operation to a and b, wrapping around on overflow.
std::int64_t Calculer(std::int64_t a, TOperation operation, std::int64_t b) {
  switch (operation) {
    case opAddition:
      return Enveloppe(Brut(a) + Brut(b));
    case opSoustraction:
      return Enveloppe(Brut(a) - Brut(b));
    case opMultiplication:
      return Enveloppe(Brut(a) * Brut(b));
    case opDivision:
      // The two quotients the hardware traps on: a zero divisor gives 0 like an unknown
      // operation, and the smallest value divided by -1 wraps around to itself.
      if (b == 0) {
        return 0;
      }
      if (b == -1) {
        return Enveloppe(0 - Brut(a));
      }
      return a / b;
    default:
      return 0;
  }
}

}  // namespace

TArbreSolution::TArbreSolution(TPlace place)
    : FNbNoeuds(place.NbNoeuds), FNoeuds(new TNoeud[place.NbNoeuds]) {}

TArbreSolution::TArbreSolution(std::int64_t valeur) : TArbreSolution(TPlace{1}) {
  FNoeuds[0].Valeur = valeur;
}

TArbreSolution::TArbreSolution(const TArbreSolution& a, TOperation operation,
                               const TArbreSolution& b)
    : TArbreSolution(TPlace{1 + a.FNbNoeuds + b.FNbNoeuds}) {
  TNoeud& racine = FNoeuds[0];
  racine.Operation = operation;
  racine.Valeur = Calculer(a.Valeur(), operation, b.Valeur());
  racine.FDecalageDroite = 1 + a.FNbNoeuds;
  // A may be B itself: each side is copied from its source without touching it.
  CopierSousArbre(a.Racine(), 1);
  CopierSousArbre(b.Racine(), racine.FDecalageDroite);
}

TArbreSolution::TArbreSolution(std::span<const TTermePrefixe> prefixe)
    : TArbreSolution(TPlace{static_cast<std::uint32_t>(prefixe.size())}) {
  if (prefixe.empty() || LirePrefixe(prefixe, 0) != FNbNoeuds) {
    throw std::invalid_argument("not one expression in prefix order");
  }
}

TArbreSolution::TArbreSolution(const TArbreSolution& source)
    : TArbreSolution(TPlace{source.FNbNoeuds}) {
  CopierSousArbre(source.Racine(), 0);
}

TArbreSolution& TArbreSolution::operator=(const TArbreSolution& source) {
  if (this != &source) {
    *this = TArbreSolution(source);
  }
  return *this;
}

// A subtree is contiguous in prefix order: a leaf, or a root whose right child starts right after
// its left subtree.
std::uint32_t TArbreSolution::TailleSousArbre(const TNoeud& racine) {
  return racine.EstFeuille() ? 1 : racine.FDecalageDroite + TailleSousArbre(*racine.Droite());
}

// Copies the subtree into this tree's array from the position on. Child links are relative, so
// the nodes copy as they are.
void TArbreSolution::CopierSousArbre(const TNoeud& source, std::uint32_t position) {
  const std::uint32_t taille = TailleSousArbre(source);
  for (std::uint32_t i = 0; i < taille; ++i) {
    FNoeuds[position + i] = (&source)[i];
  }
}

// Reads the subtree starting at the position; returns the position after it.
std::uint32_t TArbreSolution::LirePrefixe(std::span<const TTermePrefixe> prefixe,
                                          std::uint32_t position) {
  if (position >= prefixe.size()) {
    throw std::invalid_argument("not one expression in prefix order");
  }
  TNoeud& noeud = FNoeuds[position];
  noeud.Operation = prefixe[position].Operation;
  noeud.Valeur = prefixe[position].Valeur;
  if (noeud.EstFeuille()) {
    return position + 1;
  }
  const std::uint32_t droite = LirePrefixe(prefixe, position + 1);
  noeud.FDecalageDroite = droite - position;
  return LirePrefixe(prefixe, droite);
}

const char* Symbole(TOperation operation) {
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

bool operator==(const TArbreSolution& a, const TArbreSolution& b) {
  if (a.FNbNoeuds != b.FNbNoeuds) {
    return false;
  }
  for (std::uint32_t i = 0; i < a.FNbNoeuds; ++i) {
    const TNoeud& x = a.FNoeuds[i];
    const TNoeud& y = b.FNoeuds[i];
    // Prefix order with known arities reads back one way only, so the shapes match too.
    if (x.Operation != y.Operation || x.Valeur != y.Valeur) {
      return false;
    }
  }
  return true;
}

std::vector<std::string> Etapes(const TArbreSolution& arbre) {
  const TNoeud& racine = arbre.Racine();
  if (racine.EstFeuille()) {
    return {std::to_string(racine.Valeur)};
  }
  std::vector<std::string> lignes;
  AjouterEtapes(racine, lignes);
  return lignes;
}

}  // namespace torvanel
