// The main window's behaviour: a search on the seven input texts, its report, and the paging
// through the kept solutions. It reaches the window only through the controls of UControles,
// so it runs the same behind the Qt window, behind torvanel-cli and in the tests.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "search/ODynaSol2.h"
#include "ui/UControles.h"

namespace torvanel {

inline constexpr const char* MessageErreurSaisie = "ERREUR ! Saisir des nombres uniquement";

// The controls the handlers read and write; none may be null.
struct TControlesForm1 {
  std::array<TEdit*, MaxPlaquettes> plaquette;
  TEdit* Cible;
  TEdit* NumSolution;
  TEdit* TotalSolutions;
  TMemo* Memo1;
  TBoiteAvertissement* Avertissement;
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
  void FormClose();

  // The decimal separator of the user's regional settings, for the time line; "." until set.
  void DefinirSeparateurDecimal(std::string separateur);

  const TSolutionDynamique* Solveur() const { return FSolveur.get(); }
  int SolutionCourante() const { return FSolutionCourante; }

 private:
  void AfficherSolution();

  TControlesForm1 FControles;
  THorloge FHorloge;
  std::string FSeparateurDecimal = ".";
  std::unique_ptr<TSolutionDynamique> FSolveur;
  int FSolutionCourante = 0;
};

}  // namespace torvanel
