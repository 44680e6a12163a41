#include "ui/FFenetreOTorvanel.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>

#include "search/UOperations.h"
#include "trees/OTorvanel.h"
#include "trees/UExpression.h"
#include "ui/UNombres.h"
#include "ui/USelection.h"

namespace torvanel {

TForm1::TForm1(const TControlesForm1& controles, THorloge horloge)
    : FControles(controles), FHorloge(std::move(horloge)) {}

void TForm1::DefinirSeparateurDecimal(std::string separateur) {
  FSeparateurDecimal = std::move(separateur);
}

void TForm1::DefinirTraduction(TTraduction traduction) {
  FTraduction = std::move(traduction);
}

void TForm1::boutonResoudreClick() {
  // Step 1. The previous search is forgotten, whatever happens next.
  Oublier();

  // Step 2. The tiles then the target, in order; the first text that is not a number ends the
  // request.
  std::array<TEdit*, MaxPlaquettes + 1> boites;
  std::copy(FControles.plaquette.begin(), FControles.plaquette.end(), boites.begin());
  boites.back() = FControles.Cible;
  TPlaquettes valeurs;
  for (TEdit* boite : boites) {
    const std::optional<std::int64_t> valeur = LireEntier(boite->Texte());
    if (!valeur) {
      FControles.Avertissement->Avertir(FTraduction(MessageErreurSaisie));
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

  // Step 4. The report and the best result, then the solutions on offer.
  const auto duree = fin > debut ? fin - debut : debut - fin;
  const auto millisecondes = std::chrono::duration_cast<std::chrono::milliseconds>(duree).count();
  FRapport = {
      Completer(FTraduction(TexteSecondes), {FormaterSecondes(millisecondes, FSeparateurDecimal)}),
      Completer(FTraduction(TexteNoeudsVisites), {std::to_string(FSolveur->NbNoeuds())})};
  FControles.MeilleurResultat->DefinirTexte(MeilleurResultat(cible));
  Offrir();
}

void TForm1::boutonSuivantClick() {
  if (FSolveur && FSolutionCourante < NbOffertes() - 1) {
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

void TForm1::caseCalculsDistinctsClick() {
  Offrir();
}

void TForm1::casePlusSimplesClick() {
  Offrir();
}

void TForm1::FormClose() {
  FSolveur.reset();
}

// No solver, nothing on offer, no best result: the arrows do nothing until a search succeeds.
void TForm1::Oublier() {
  FSolveur.reset();
  FOffertes = TSelection(0);
  FSolutionCourante = -1;
  FControles.MeilleurResultat->DefinirTexte("");
}

// The solutions the check boxes ask for, from the solver's kept ones; the window then reads as
// right after a search: the report, the count, no solution shown.
void TForm1::Offrir() {
  if (!FSolveur) {
    return;
  }
  // Cleared first: should the choice fail, nothing is left on offer for the arrows.
  FOffertes = TSelection(0);
  FSolutionCourante = -1;
  FOffertes = Selectionner(*FSolveur, {.Distinctes = FControles.caseCalculsDistincts->Cochee(),
                                       .PlusSimples = FControles.casePlusSimples->Cochee()});
  FControles.Memo1->Effacer();
  FControles.Memo1->AjouterLignes(FRapport);
  FControles.TotalSolutions->DefinirTexte(std::to_string(NbOffertes()));
  FControles.NumSolution->DefinirTexte("");
  FControles.Expression->DefinirTexte("");
}

void TForm1::AfficherSolution() {
  const TArbreSolution* solution = FSolveur->Solution(FOffertes[FSolutionCourante]);
  assert(solution != nullptr);
  FControles.Memo1->Effacer();
  FControles.Memo1->AjouterLignes(Etapes(*solution));
  FControles.NumSolution->DefinirTexte(std::to_string(FSolutionCourante + 1));
  FControles.Expression->DefinirTexte(Expression(*solution));
}

std::string TForm1::MeilleurResultat(std::int64_t cible) const {
  if (FSolveur->NbSolutions() == 0) {
    return "";
  }
  const std::vector<std::int64_t> gardees = FSolveur->ValeursGardees();
  const std::string distance = std::to_string(Distance(gardees.front(), cible));
  if (gardees.size() == 2) {
    return Completer(FTraduction(TexteMeilleursResultats),
                     {std::to_string(gardees.front()), std::to_string(gardees.back()), distance});
  }
  if (gardees.front() == cible) {
    return FTraduction(TexteCompteEstBon);
  }
  return Completer(FTraduction(TexteMeilleurResultat), {std::to_string(gardees.front()), distance});
}

}  // namespace torvanel
