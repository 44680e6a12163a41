// The main window's behaviour: a search on the seven input texts, its report and best result,
// the choice and order of the solutions offered, and the paging through them. It reaches the
// window only through the controls of UControles, so it runs the same behind the Qt window,
// behind torvanel-cli and in the tests.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "search/ODynaSol2.h"
#include "ui/UControles.h"
#include "ui/USelection.h"
#include "ui/UTraduction.h"

namespace torvanel {

// The texts the handlers write, in the window's own language ("%1", "%2": numbers).
inline constexpr const char* MessageErreurSaisie =
    TORVANEL_TEXTE("TForm1", "ERREUR ! Saisir des nombres uniquement");
inline constexpr const char* TexteSecondes = TORVANEL_TEXTE("TForm1", "%1 secondes");
inline constexpr const char* TexteNoeudsVisites = TORVANEL_TEXTE("TForm1", "%1 Noeuds visités");
inline constexpr const char* TexteCompteEstBon = TORVANEL_TEXTE("TForm1", "Le compte est bon");
inline constexpr const char* TexteMeilleurResultat =
    TORVANEL_TEXTE("TForm1", "Meilleur résultat : %1, à %2 près");
// Two values equally close, one on either side of the target: both are kept, so both are named.
inline constexpr const char* TexteMeilleursResultats =
    TORVANEL_TEXTE("TForm1", "Meilleur résultat : %1 ou %2, à %3 près");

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
  // The clock that times the search; monotonic, so a change of the wall clock cannot distort it.
  using THorloge = std::function<std::chrono::steady_clock::time_point()>;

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

  const TSolutionDynamique* Solveur() const { return FSolveur.get(); }
  int SolutionCourante() const { return FSolutionCourante; }

 private:
  void Oublier();
  void Offrir();
  void AfficherSolution();
  std::string MeilleurResultat(std::int64_t cible) const;
  int NbOffertes() const { return FOffertes.Taille(); }

  TControlesForm1 FControles;
  THorloge FHorloge;
  std::string FSeparateurDecimal = ".";
  TTraduction FTraduction = [](const char* texte) { return std::string(texte); };
  std::unique_ptr<TSolutionDynamique> FSolveur;
  // The report lines of the last search, which the memo shows again whenever the solutions are
  // offered anew.
  std::vector<std::string> FRapport;
  // The solver's indices of the solutions offered, in the order the pager shows them.
  TSelection FOffertes{0};
  // An index into FOffertes.
  int FSolutionCourante = 0;
};

}  // namespace torvanel
