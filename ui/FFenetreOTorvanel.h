// The main window's behaviour: a search on the seven input texts, its report and best result,
// the choice and order of the solutions offered, and the paging through them. The handlers read
// their controls, hand what they read to the search session (common/OSeanceDeRecherche.h), and
// write its answers into their controls. They reach the window only through the controls of
// UControles, so they run the same behind the Qt window and in the tests.
#pragma once

#include <array>
#include <string>

#include "common/OSeanceDeRecherche.h"
#include "common/UTraduction.h"
#include "ui/UControles.h"

namespace torvanel {

// The controls the handlers read and write; none may be null.
struct TControlesForm1 {
  std::array<TEdit*, MaxPlaquettes> plaquette;
  TEdit* Cible;
  TEdit* NumSolution;
  TEdit* TotalSolutions;
  TMemo* Memo1;
  TBoiteAvertissement* Avertissement;
  // Below the pager: the best result of the search, the two ways of choosing the solutions
  // offered, and the shown solution written out as one expression.
  TLabel* MeilleurResultat;
  TCheckBox* caseCalculsDistincts;
  TCheckBox* casePlusSimples;
  TEdit* Expression;
};

class TForm1 {
 public:
  using THorloge = TSeanceDeRecherche::THorloge;

  explicit TForm1(const TControlesForm1& controles,
                  THorloge horloge = &std::chrono::steady_clock::now);

  void boutonResoudreClick();
  void boutonSuivantClick();
  void boutonPrecedentClick();
  // Either check box offers the kept solutions anew, without searching again.
  void caseCalculsDistinctsClick();
  void casePlusSimplesClick();
  void FormClose();

  // The decimal separator of the user's regional settings, for the time line; "." until set.
  void DefinirSeparateurDecimal(std::string separateur);
  // The language of the texts written from now on; French, as they are written, until set.
  void DefinirTraduction(TTraduction traduction);

  const TSolutionDynamique* Solveur() const { return FSeance.Solveur(); }
  int SolutionCourante() const { return FSeance.Courante(); }

 private:
  TOptionsSelection OptionsCochees() const;
  // The window as right after a search: the report, the count, no solution shown.
  void MontrerOffre();
  void MontrerSolution();

  TControlesForm1 FControles;
  TSeanceDeRecherche FSeance;
};

}  // namespace torvanel
