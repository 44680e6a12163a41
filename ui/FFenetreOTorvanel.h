// The main window's behaviour: a search on the seven input texts, its report and best result,
// the choice and order of the solutions offered, and the paging through them. The handlers read
// their controls, hand what they read to the search session (common/OSeanceDeRecherche.h), and
// write its answers into their controls. They reach the window only through the controls of
// UControles, so they run the same behind the Qt window and in the tests.
//
// The search goes by the rules of the draw the window holds: the default ones until a draw of a
// game played under others is put in (DefinirRegles). Their number of tiles is how many tile
// boxes are read, from the first; a search other than the default one is stated on the best
// result's first line. Under the default rules every text and step is the one it always was.
#pragma once

#include <array>
#include <string>

#include "common/OSeanceDeRecherche.h"
#include "common/UTraduction.h"
#include "search/URegles.h"
#include "ui/UControles.h"

namespace torvanel {

// The rules of a search that is not the default one, stated in the band: those of its rules that
// differ, joined by ", ". The number of tiles is not written: the boxes in use show it.
inline constexpr const char* TexteRegles = TORVANEL_TEXTE("TForm1", "Règles : %1");
inline constexpr const char* TexteChaquePlaquette = TORVANEL_TEXTE("TForm1", "chaque plaquette");
inline constexpr const char* TexteFractions = TORVANEL_TEXTE("TForm1", "fractions");
inline constexpr const char* TexteEtapesNegatives = TORVANEL_TEXTE("TForm1", "étapes négatives");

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
  // The rules of the searches from now on; valid ones. The front end empties the boxes beyond
  // their number of tiles.
  void DefinirRegles(const TRegles& regles) { FRegles = regles; }
  const TRegles& Regles() const { return FRegles; }
  // The rules as the band states them: empty for the default search.
  std::string TexteDesReglesEnVigueur() const;

  const TSolutionDynamique* Solveur() const { return FSeance.Solveur(); }
  int SolutionCourante() const { return FSeance.Courante(); }

 private:
  TOptionsSelection OptionsCochees() const;
  // The window as right after a search: the report, the count, no solution shown.
  void MontrerOffre();
  void MontrerSolution();

  TControlesForm1 FControles;
  TSeanceDeRecherche FSeance;
  TRegles FRegles;
  TTraduction FTraduction = [](const char* texte) { return std::string(texte); };
};

}  // namespace torvanel
