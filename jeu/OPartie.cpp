#include "jeu/OPartie.h"

#include <cassert>
#include <utility>

#include "search/UOperations.h"
#include "trees/UExpression.h"
#include "ui/USelection.h"

namespace torvanel {

int Points(std::uint64_t distance) {
  return distance == 0 ? 10 : distance <= 5 ? 7 : distance <= 10 ? 5 : 0;
}

TPartie::TPartie(TTirage tirage, std::optional<int> secondes)
    : FTirage(std::move(tirage)), FSecondes(secondes) {}

TPartie::~TPartie() = default;
TPartie::TPartie(TPartie&&) noexcept = default;
TPartie& TPartie::operator=(TPartie&&) noexcept = default;

const TMeilleurPossible& TPartie::Meilleur() {
  if (!FMeilleur) {
    TSolutionDynamique solveur(FTirage.Plaquettes, FTirage.Cible);
    solveur.Resoudre();
    auto meilleur = std::make_unique<TMeilleurPossible>();
    meilleur->NbSolutions = solveur.NbSolutions();
    if (meilleur->NbSolutions > 0) {
      meilleur->Valeur = solveur.MeilleureValeur();
      meilleur->Distance = Distance(meilleur->Valeur, FTirage.Cible);
      // One per calculation, the fewest steps first: the first is a simplest one.
      const TSelection distinctes =
          Selectionner(solveur, {.Distinctes = true, .PlusSimples = true});
      meilleur->NbDistinctes = distinctes.Taille();
      const TArbreSolution plusSimple = solveur.ArbreSolution(distinctes[0]);
      meilleur->Expression = Expression(plusSimple);
      if (!plusSimple.Racine().EstFeuille()) {
        meilleur->Etapes = Etapes(plusSimple);
      }
    }
    FMeilleur = std::move(meilleur);
  }
  return *FMeilleur;
}

int TPartie::NbIndices() {
  return 2 + static_cast<int>(Meilleur().Etapes.size());
}

TIndice TPartie::Indice(int rang) {
  assert(1 <= rang && rang <= NbIndices());
  const TMeilleurPossible& meilleur = Meilleur();
  TIndice indice;
  indice.Rang = rang;
  if (rang == 1) {
    indice.Genre = TGenreIndice::Atteignable;
    indice.Valeur = meilleur.Valeur;
    indice.Distance = meilleur.Distance;
  } else if (rang == 2) {
    indice.Genre = TGenreIndice::NbEtapes;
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
