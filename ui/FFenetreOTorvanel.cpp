/*
 * Turns the window's clicks into calls on the search session and writes its answers back into the
 * controls. A search that succeeds ends in MontrerOffre, which shows the report and the count with
 * no solution selected; the arrows then move the session's position, and MontrerSolution redraws
 * from it. The check boxes go back through MontrerOffre without a new search. The rules held here
 * serve the next search, while the paging goes by those the session holds.
 */
#include "ui/FFenetreOTorvanel.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "trees/OTorvanel.h"
#include "trees/UExpression.h"

namespace torvanel {

TForm1::TForm1(const TControlesForm1& controles, THorloge horloge)
    : FControles(controles), FSeance(std::move(horloge)) {}

void TForm1::DefinirSeparateurDecimal(std::string separateur) {
  FSeance.DefinirSeparateurDecimal(std::move(separateur));
}

void TForm1::DefinirTraduction(TTraduction traduction) {
  // Copied here first, since the next line moves the parameter away.
  FTraduction = traduction;
  FSeance.DefinirTraduction(std::move(traduction));
}

std::string TForm1::TexteDesReglesEnVigueur() const {
  std::string parties;
  const auto ajouter = [&](const char* partie) {
    parties += parties.empty() ? "" : ", ";
    parties += FTraduction(partie);
  };
  if (FRegles.Usage == TUsagePlaquettes::Toutes) {
    ajouter(TexteChaquePlaquette);
  }
  if (FRegles.Arithmetique == TArithmetique::Fractions) {
    ajouter(TexteFractions);
  }
  if (FRegles.EtapesNegatives) {
    ajouter(TexteEtapesNegatives);
  }
  // With fractions and negative steps both allowed, the parts give "Règles : fractions, étapes
  // négatives" in French.
  return parties.empty() ? "" : Completer(FTraduction(TexteRegles), {parties});
}

// The previous search is forgotten whatever happens next: a refused text or a failed search leaves
// no best result, and the arrows do nothing until a search succeeds.
void TForm1::boutonResoudreClick() {
  const std::string regles = TexteDesReglesEnVigueur();
  // Written before the search, so that a refusal leaves the rules in the band and no earlier best
  // result.
  FControles.MeilleurResultat->DefinirTexte(regles);
  std::optional<TSaisieRefusee> refus;
  if (FRegles.ParDefaut()) {
    TSaisie textes;
    for (std::size_t i = 0; i < FControles.plaquette.size(); ++i) {
      textes[i] = FControles.plaquette[i]->Texte();
    }
    // The last slot is the target's; the loop has filled those before it.
    textes.back() = FControles.Cible->Texte();
    refus = FSeance.Resoudre(textes, OptionsCochees());
  } else {
    // The rules' tiles, from the first box, then the target.
    std::vector<std::string> textes;
    // NbPlaquettes must not exceed the number of boxes, as the index is unchecked. With 4 tiles,
    // five texts are handed over and the later boxes are not read.
    for (int i = 0; i < FRegles.NbPlaquettes; ++i) {
      textes.push_back(FControles.plaquette[i]->Texte());
    }
    textes.push_back(FControles.Cible->Texte());
    refus = FSeance.Resoudre(textes, OptionsCochees(), FRegles);
  }
  if (refus) {
    FControles.Avertissement->Avertir(refus->Message);
    return;
  }
  const std::string& meilleur = FSeance.MeilleurResultat();
  // The line break is put in only when both texts exist, so neither stands beside a blank line.
  FControles.MeilleurResultat->DefinirTexte(
      regles.empty() || meilleur.empty() ? regles + meilleur : regles + '\n' + meilleur);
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
  // Both boxes are read whichever was clicked; on false the window stays as it is.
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
  // The session is asked, not FRegles, which DefinirRegles may have changed since the search.
  if (!FSeance.Regles().RechercheParDefaut()) {
    FControles.Memo1->Effacer();
    FControles.Memo1->AjouterLignes(FSeance.EtapesOffertes(FSeance.Courante()));
    FControles.NumSolution->DefinirTexte(std::to_string(FSeance.Courante() + 1));
    FControles.Expression->DefinirTexte(FSeance.ExpressionOfferte(FSeance.Courante()));
    return;
  }
  const TArbreSolution& solution = FSeance.Montree();
  FControles.Memo1->Effacer();
  FControles.Memo1->AjouterLignes(Etapes(solution));
  // Positions count from 0, the display from 1: position 0 shows "1".
  FControles.NumSolution->DefinirTexte(std::to_string(FSeance.Courante() + 1));
  FControles.Expression->DefinirTexte(Expression(solution));
}

}  // namespace torvanel
