#include "ui/FFenetreOTorvanel.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>

#include "trees/OTorvanel.h"
#include "ui/UNombres.h"

namespace torvanel {

TForm1::TForm1(const TControlesForm1& controles, THorloge horloge)
    : FControles(controles), FHorloge(std::move(horloge)) {}

void TForm1::DefinirSeparateurDecimal(std::string separateur) {
  FSeparateurDecimal = std::move(separateur);
}

void TForm1::boutonResoudreClick() {
  // Step 1. The previous search is forgotten, whatever happens next.
  FSolveur.reset();

  // Step 2. The tiles then the target, in order; the first text that is not a number ends the
  // request.
  std::array<TEdit*, MaxPlaquettes + 1> boites;
  std::copy(FControles.plaquette.begin(), FControles.plaquette.end(), boites.begin());
  boites.back() = FControles.Cible;
  TPlaquettes valeurs;
  for (TEdit* boite : boites) {
    const std::optional<std::int64_t> valeur = LireEntier(boite->Texte());
    if (!valeur) {
      FControles.Avertissement->Avertir(MessageErreurSaisie);
      return;
    }
    valeurs.push_back(*valeur);
  }
  const std::int64_t cible = valeurs.back();
  valeurs.pop_back();  // what remains are the tiles

  // Step 3. The search, timed alone. The solver is kept only once it is complete, so a failure
  // on the way leaves no half-made solver for the arrows to page through.
  auto solveur = std::make_unique<TSolutionDynamique>(std::move(valeurs), cible);
  const auto debut = FHorloge();
  solveur->Resoudre();
  const auto fin = FHorloge();
  FSolveur = std::move(solveur);

  // Step 4. The report.
  const auto duree = fin > debut ? fin - debut : debut - fin;
  const auto millisecondes = std::chrono::duration_cast<std::chrono::milliseconds>(duree).count();
  FControles.Memo1->Effacer();
  FControles.Memo1->Ajouter(FormaterSecondes(millisecondes, FSeparateurDecimal) + " secondes");
  FControles.Memo1->Ajouter(std::to_string(FSolveur->NbNoeuds()) + " Noeuds visités");
  FControles.TotalSolutions->DefinirTexte(std::to_string(FSolveur->NbSolutions()));
  FControles.NumSolution->DefinirTexte("");
  FSolutionCourante = -1;
}

void TForm1::boutonSuivantClick() {
  if (FSolveur && FSolutionCourante < FSolveur->NbSolutions() - 1) {
    ++FSolutionCourante;
    AfficherSolution();
  }
}

void TForm1::boutonPrecedentClick() {
  if (FSolveur && FSolutionCourante > 0) {
    --FSolutionCourante;
    AfficherSolution();
  }
}

void TForm1::FormClose() {
  FSolveur.reset();
}

void TForm1::AfficherSolution() {
  const TArbreSolution* solution = FSolveur->Solution(FSolutionCourante);
  assert(solution != nullptr);
  FControles.Memo1->Effacer();
  FControles.Memo1->AjouterLignes(Etapes(*solution));
  FControles.NumSolution->DefinirTexte(std::to_string(FSolutionCourante + 1));
}

}  // namespace torvanel
