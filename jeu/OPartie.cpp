#include "jeu/OPartie.h"

#include <cassert>
#include <cstddef>
#include <utility>

#include "search/UOperations.h"
#include "search/USelection.h"
#include "trees/UExpression.h"

namespace torvanel {

int Points(std::uint64_t distance) {
  return distance == 0 ? 10 : distance <= 5 ? 7 : distance <= 10 ? 5 : 0;
}

struct TPartie::TRecherche {
  explicit TRecherche(const TTirage& tirage) : Solveur(tirage.Plaquettes, tirage.Cible) {
    Solveur.Resoudre();
  }
  TSolutionDynamique Solveur;
  bool PlusSimpleConnue = false;
  bool Comptee = false;
  TMeilleurPossible Meilleur;
};

TPartie::TPartie(TTirage tirage, std::optional<int> secondes)
    : FTirage(std::move(tirage)), FSecondes(secondes) {}

TPartie::~TPartie() = default;
TPartie::TPartie(TPartie&&) noexcept = default;
TPartie& TPartie::operator=(TPartie&&) noexcept = default;

TPartie::TRecherche& TPartie::Recherche() {
  if (!FRecherche) {
    FRecherche = std::make_unique<TRecherche>(FTirage);
  }
  return *FRecherche;
}

const TMeilleurPossible& TPartie::PlusSimple() {
  TRecherche& recherche = Recherche();
  TMeilleurPossible& meilleur = recherche.Meilleur;
  if (recherche.PlusSimpleConnue) {
    return meilleur;
  }
  recherche.PlusSimpleConnue = true;
  const TSolutionDynamique& solveur = recherche.Solveur;
  meilleur.NbSolutions = solveur.NbSolutions();
  if (meilleur.NbSolutions == 0) {
    return meilleur;
  }
  meilleur.Valeurs = solveur.ValeursGardees();
  meilleur.Distance = Distance(meilleur.Valeurs.front(), FTirage.Cible);
  const TArbreSolution& arbre = *solveur.Solution(PremiereDesPlusSimples(solveur));
  meilleur.Expression = Expression(arbre);
  if (!arbre.Racine().EstFeuille()) {
    meilleur.Etapes = Etapes(arbre);
  }
  return meilleur;
}

const TSolutionDynamique& TPartie::Solveur() {
  return Recherche().Solveur;
}

const TMeilleurPossible& TPartie::Meilleur() {
  PlusSimple();
  TRecherche& recherche = Recherche();
  if (!recherche.Comptee) {
    recherche.Comptee = true;
    recherche.Meilleur.NbDistinctes =
        Selectionner(recherche.Solveur, {.Distinctes = true}).Taille();
  }
  return recherche.Meilleur;
}

int TPartie::NbIndices() {
  return 2 + static_cast<int>(PlusSimple().Etapes.size());
}

TIndice TPartie::Indice(int rang) {
  assert(1 <= rang && rang <= NbIndices());
  const TMeilleurPossible& meilleur = PlusSimple();
  TIndice indice;
  indice.Rang = rang;
  if (rang == 1) {
    indice.Genre = TGenreIndice::Atteignable;
    indice.Valeurs = meilleur.Valeurs;
    indice.Distance = meilleur.Distance;
  } else if (rang == 2) {
    indice.Genre = TGenreIndice::NbEtapes;
    indice.Distance = meilleur.Distance;
    indice.NbEtapes = static_cast<int>(meilleur.Etapes.size());
  } else {
    indice.Genre = TGenreIndice::Etape;
    indice.Etape = meilleur.Etapes[static_cast<std::size_t>(rang - 3)];
  }
  return indice;
}

std::optional<TIndice> TPartie::IndiceSuivant() {
  if (FNbIndicesPris >= NbIndices()) {
    return std::nullopt;
  }
  return Indice(++FNbIndicesPris);
}

TVerdict TPartie::Juger(std::string_view reponse, bool horsDelai) {
  TVerdict verdict;
  verdict.Reponse = LireReponse(reponse, FTirage);
  verdict.HorsDelai = horsDelai;
  verdict.NbIndices = FNbIndicesPris;
  if (verdict.Reponse.Valide()) {
    verdict.Distance = Distance(verdict.Reponse.Valeur, FTirage.Cible);
    verdict.Points = horsDelai ? 0 : Points(verdict.Distance);
  }
  verdict.Meilleur = Meilleur();
  return verdict;
}

}  // namespace torvanel
