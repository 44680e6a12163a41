#include "ui/FFenetreOTorvanel.h"

#include <optional>
#include <utility>

#include "trees/OTorvanel.h"
#include "trees/UExpression.h"

namespace torvanel {

TForm1::TForm1(const TControlesForm1& controles, THorloge horloge)
    : FControles(controles), FSeance(std::move(horloge)) {}

void TForm1::DefinirSeparateurDecimal(std::string separateur) {
  FSeance.DefinirSeparateurDecimal(std::move(separateur));
}

void TForm1::DefinirTraduction(TTraduction traduction) {
  FSeance.DefinirTraduction(std::move(traduction));
}

// The previous search is forgotten whatever happens next: a refused text or a failed search leaves
// no best result, and the arrows do nothing until a search succeeds.
void TForm1::boutonResoudreClick() {
  FControles.MeilleurResultat->DefinirTexte("");
  TSaisie textes;
  for (std::size_t i = 0; i < FControles.plaquette.size(); ++i) {
    textes[i] = FControles.plaquette[i]->Texte();
  }
  textes.back() = FControles.Cible->Texte();
  if (const std::optional<TSaisieRefusee> refus = FSeance.Resoudre(textes, OptionsCochees())) {
    FControles.Avertissement->Avertir(refus->Message);
    return;
  }
  FControles.MeilleurResultat->DefinirTexte(FSeance.MeilleurResultat());
  MontrerOffre();
}

void TForm1::boutonSuivantClick() {
  if (FSeance.Suivante()) {
    MontrerSolution();
  }
}

void TForm1::boutonPrecedentClick() {
  if (FSeance.Precedente()) {
    MontrerSolution();
  }
}

void TForm1::caseCalculsDistinctsClick() {
  if (FSeance.Offrir(OptionsCochees())) {
    MontrerOffre();
  }
}

void TForm1::casePlusSimplesClick() {
  if (FSeance.Offrir(OptionsCochees())) {
    MontrerOffre();
  }
}

void TForm1::FormClose() {
  FSeance.Oublier();
}

TOptionsSelection TForm1::OptionsCochees() const {
  return {.Distinctes = FControles.caseCalculsDistincts->Cochee(),
          .PlusSimples = FControles.casePlusSimples->Cochee()};
}

void TForm1::MontrerOffre() {
  FControles.Memo1->Effacer();
  FControles.Memo1->AjouterLignes(FSeance.Rapport());
  FControles.TotalSolutions->DefinirTexte(std::to_string(FSeance.NbOffertes()));
  FControles.NumSolution->DefinirTexte("");
  FControles.Expression->DefinirTexte("");
}

void TForm1::MontrerSolution() {
  const TArbreSolution& solution = FSeance.Montree();
  FControles.Memo1->Effacer();
  FControles.Memo1->AjouterLignes(Etapes(solution));
  FControles.NumSolution->DefinirTexte(std::to_string(FSeance.Courante() + 1));
  FControles.Expression->DefinirTexte(Expression(solution));
}

}  // namespace torvanel
