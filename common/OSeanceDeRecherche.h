// One search and the reading of its results, without a window: the seven texts read as the
// window's boxes are (common/ULectureTirage.h), the solver run and timed, the report and the best
// result in the user's language, the kept solutions chosen and ordered (search/USelection.h), and
// the place of the one shown among them. The window's handlers (TForm1) read their controls, ask
// it, and write what it answers into their controls; torvanel-cli and the web page ask it the same
// and write the answers their own way.
//
// Data flow: Resoudre forgets the previous search, reads the texts (the first that is not a
// number ends it, answered by a TSaisieRefusee), runs a new TSolutionDynamique (or, when the
// rules' search is not the default one, a TSolveurSousRegles) between two readings of the clock,
// writes the report and the best result, and offers the kept solutions the options choose. Offrir
// chooses among them again without searching; Suivante and Precedente move the place of the one
// shown, one step, never outside the offer; Montree and Offerte read a solution on offer from the
// solver.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/ULectureTirage.h"
#include "common/UTraduction.h"
#include "search/ODynaSol2.h"
#include "search/OSolveurSousRegles.h"
#include "search/URegles.h"
#include "search/USelection.h"

namespace torvanel {

// The texts of a search, in the window's own language ("%1", "%2": numbers). They are marked in
// the window's context, where its translations look them up.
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

// Texts that are not a draw: the first that is not a number, or not seven of them.
struct TSaisieRefusee {
  TRefusTirage Refus;   // which and why, as every face words it (TexteRefus)
  std::string Message;  // the window's warning, translated
};

class TSeanceDeRecherche {
 public:
  // The clock that times the search; monotonic, so a change of the wall clock cannot distort it.
  using THorloge = std::function<std::chrono::steady_clock::time_point()>;

  explicit TSeanceDeRecherche(THorloge horloge = &std::chrono::steady_clock::now);

  // The decimal separator of the user's regional settings, for the time line; "." until set.
  void DefinirSeparateurDecimal(std::string separateur);
  // The language of the texts made from now on; French, as they are written, until set.
  void DefinirTraduction(TTraduction traduction);

  // Forgets the previous search, whatever happens next; then searches the texts (a TSaisie, or as
  // many as a face was given) and offers the kept solutions the options choose, none shown yet.
  // None when it searched; should the texts not be a draw, why, and nothing is searched.
  std::optional<TSaisieRefusee> Resoudre(std::span<const std::string> textes,
                                         TOptionsSelection options = {});
  std::optional<TSaisieRefusee> Resoudre(const TSaisie& textes, TOptionsSelection options = {}) {
    return Resoudre(std::span<const std::string>(textes), options);
  }
  // The same under the rules: the rules' number of tiles, then the target.
  std::optional<TSaisieRefusee> Resoudre(std::span<const std::string> textes,
                                         TOptionsSelection options, const TRegles& regles);
  // Offers the kept solutions the options choose, none shown yet, without searching again; false,
  // doing nothing, when there is no search to choose from.
  bool Offrir(TOptionsSelection options);
  // No search, nothing on offer: the state before the first search.
  void Oublier();

  // The next or the previous solution on offer becomes the one shown; false, moving nothing, when
  // there is none.
  bool Suivante();
  bool Precedente();

  // The search's solver, none before a search, after a refused one or once forgotten; under
  // rules whose search is not the default, the solver under rules instead.
  const TSolutionDynamique* Solveur() const { return FSolveur.get(); }
  const TSolveurSousRegles* SousRegles() const { return FSousRegles.get(); }
  // The rules of the last search asked for.
  const TRegles& Regles() const { return FRegles; }
  // The time taken and the states visited, as two lines.
  const std::vector<std::string>& Rapport() const { return FRapport; }
  // How close the search came; empty when nothing is kept.
  const std::string& MeilleurResultat() const { return FMeilleurResultat; }
  int NbOffertes() const { return FOffertes.Taille(); }
  // The rank among those on offer of the one shown; -1 when none is shown yet.
  int Courante() const { return FCourante; }
  // The one shown, as the solver keeps it until it goes. Precondition: 0 <= Courante().
  const TArbreSolution& Montree() const;
  // The one at that rank on offer, made afresh for the caller: nothing is kept for it.
  // Precondition: 0 <= rang < NbOffertes().
  TArbreSolution Offerte(int rang) const;
  // The one at that rank on offer, under any rules: its steps, one a line, and on one line.
  // Precondition: 0 <= rang < NbOffertes().
  std::vector<std::string> EtapesOffertes(int rang) const;
  std::string ExpressionOfferte(int rang) const;

 private:
  std::string DecrireMeilleurResultat() const;
  std::string DecrireMeilleurResultatSousRegles() const;
  bool Cherche() const { return FSolveur || FSousRegles; }

  THorloge FHorloge;
  std::string FSeparateurDecimal = ".";
  TTraduction FTraduction = [](const char* texte) { return std::string(texte); };
  TRegles FRegles;
  std::unique_ptr<TSolutionDynamique> FSolveur;
  std::unique_ptr<TSolveurSousRegles> FSousRegles;
  std::vector<std::string> FRapport;
  std::string FMeilleurResultat;
  // The solver's indices of the solutions offered, in the order they are shown.
  TSelection FOffertes{0};
  // An index into FOffertes; 0 before the first search, as the window starts.
  int FCourante = 0;
};

}  // namespace torvanel
