/*
 * Runs one search at a time with either of two solvers and keeps what is needed to browse its
 * results. After a successful search exactly one of FSolveur and FSousRegles is set, and the
 * describing, choosing and reading methods branch on which. FOffertes holds that solver's own
 * indices, so it means nothing without it, and Oublier clears both together. Each new offer starts
 * with nothing shown, so Suivante must succeed before Montree may be called.
 */
#include "common/OSeanceDeRecherche.h"

#include <cassert>
#include <utility>
#include <variant>

#include "search/UOperations.h"
#include "trees/UExpression.h"

namespace torvanel {

TSeanceDeRecherche::TSeanceDeRecherche(THorloge horloge) : FHorloge(std::move(horloge)) {}

void TSeanceDeRecherche::DefinirSeparateurDecimal(std::string separateur) {
  FSeparateurDecimal = std::move(separateur);
}

void TSeanceDeRecherche::DefinirTraduction(TTraduction traduction) {
  FTraduction = std::move(traduction);
}

std::optional<TSaisieRefusee> TSeanceDeRecherche::Resoudre(std::span<const std::string> textes,
                                                           TOptionsSelection options) {
  return Resoudre(textes, options, TRegles{});
}

std::optional<TSaisieRefusee> TSeanceDeRecherche::Resoudre(std::span<const std::string> textes,
                                                           TOptionsSelection options,
                                                           const TRegles& regles) {
  assert(regles.Valides());
  // Step 1. The previous search is forgotten, whatever happens next.
  Oublier();
  // Kept even when the texts are then refused: Regles() answers for the last request, not the last
  // success.
  FRegles = regles;

  // Step 2. The tiles then the target, in order; the first text that is not a number ends the
  // request.
  TTirageLu lu = LireTirageDesTextes(textes, regles.NbPlaquettes);
  if (TRefusTirage* refus = std::get_if<TRefusTirage>(&lu)) {
    return TSaisieRefusee{std::move(*refus), FTraduction(MessageErreurSaisie)};
  }
  TTirage& tirage = std::get<TTirage>(lu);

  // Step 3. The search, timed alone. The solver is kept only once it is complete, so a failure
  // on the way leaves no half-made solver for the pager to read.
  std::unique_ptr<TSolutionDynamique> solveur;
  // Only one of the two locals is filled; the other stays null and, once moved below, leaves its
  // field null too.
  std::unique_ptr<TSolveurSousRegles> sousRegles;
  const auto debut = FHorloge();
  if (regles.RechercheParDefaut()) {
    solveur = std::make_unique<TSolutionDynamique>(std::move(tirage.Plaquettes), tirage.Cible);
    solveur->Resoudre();
  } else {
    sousRegles =
        std::make_unique<TSolveurSousRegles>(std::move(tirage.Plaquettes), tirage.Cible, regles);
    sousRegles->Resoudre();
  }
  const auto fin = FHorloge();
  // Read before the moves below, which leave both locals null.
  const std::int64_t nbNoeuds = solveur ? solveur->NbNoeuds() : sousRegles->NbNoeuds();
  FSolveur = std::move(solveur);
  FSousRegles = std::move(sousRegles);

  // Step 4. The report and the best result, then the solutions on offer.
  const auto duree = fin > debut ? fin - debut : debut - fin;
  // The clock is supplied by the caller and may step back; the absolute difference keeps the
  // duration non-negative, as FormaterSecondes requires.
  const auto millisecondes = std::chrono::duration_cast<std::chrono::milliseconds>(duree).count();
  FRapport = {
      Completer(FTraduction(TexteSecondes), {FormaterSecondes(millisecondes, FSeparateurDecimal)}),
      Completer(FTraduction(TexteNoeudsVisites), {std::to_string(nbNoeuds)})};
  // Must follow the two moves above: both describing methods read the solver from its field.
  FMeilleurResultat = FSolveur ? DecrireMeilleurResultat() : DecrireMeilleurResultatSousRegles();
  Offrir(options);
  return std::nullopt;
}

bool TSeanceDeRecherche::Offrir(TOptionsSelection options) {
  if (!Cherche()) {
    return false;
  }
  // Cleared first: should the choice fail, nothing is left on offer for the pager.
  FOffertes = TSelection(0);
  FCourante = -1;
  // The indices come from whichever solver is set, and are later handed back to that same solver.
  FOffertes = FSolveur ? Selectionner(*FSolveur, options) : Selectionner(*FSousRegles, options);
  return true;
}

void TSeanceDeRecherche::Oublier() {
  FSolveur.reset();
  FSousRegles.reset();
  FRapport.clear();
  FMeilleurResultat.clear();
  FOffertes = TSelection(0);
  FCourante = -1;
}

bool TSeanceDeRecherche::Suivante() {
  // With nothing on offer the test is -1 >= -1, so it refuses. With three, the place goes from -1
  // to 0, 1, 2 and stops there.
  if (!Cherche() || FCourante >= NbOffertes() - 1) {
    return false;
  }
  ++FCourante;
  return true;
}

bool TSeanceDeRecherche::Precedente() {
  // Stops at the first solution: once one is shown, stepping back never returns to -1.
  if (!Cherche() || FCourante <= 0) {
    return false;
  }
  --FCourante;
  return true;
}

// Works only after a default search, since it reads FSolveur alone. The reference points into the
// solver, so it must not outlive the next Resoudre or Oublier.
const TArbreSolution& TSeanceDeRecherche::Montree() const {
  assert(FSolveur && FCourante >= 0 && FCourante < NbOffertes());
  // Two steps: the place shown gives a solver index through FOffertes, and the index gives the
  // solution.
  const TArbreSolution* solution = FSolveur->Solution(FOffertes[FCourante]);
  assert(solution != nullptr);
  return *solution;
}

TArbreSolution TSeanceDeRecherche::Offerte(int rang) const {
  assert(FSolveur && rang >= 0 && rang < NbOffertes());
  const int indices[] = {FOffertes[rang]};
  std::optional<TArbreSolution> arbre;
  // A request for a single index; the callback copies the tree out through arbre, as the result
  // must belong to the caller.
  FSolveur->Lire(TDemande::Celles(indices), [&](const TSolutionLue& solution) {
    arbre = solution.Arbre();
    return false;
  });
  assert(arbre);
  // Without the move, the tree would be copied out of the optional.
  return std::move(*arbre);
}

std::vector<std::string> TSeanceDeRecherche::EtapesOffertes(int rang) const {
  if (FSolveur) {
    return Etapes(Offerte(rang));
  }
  assert(FSousRegles && rang >= 0 && rang < NbOffertes());
  return FSousRegles->Solution(FOffertes[rang])->Etapes();
}

std::string TSeanceDeRecherche::ExpressionOfferte(int rang) const {
  if (FSolveur) {
    return Expression(Offerte(rang));
  }
  assert(FSousRegles && rang >= 0 && rang < NbOffertes());
  return FSousRegles->Solution(FOffertes[rang])->Expression();
}

std::string TSeanceDeRecherche::DecrireMeilleurResultat() const {
  // Checked first because front() below needs at least one kept value.
  if (FSolveur->NbSolutions() == 0) {
    return "";
  }
  const std::vector<std::int64_t> gardees = FSolveur->ValeursGardees();
  const std::int64_t cible = FSolveur->ValeurCible();
  // One distance serves both values when two are kept, as they are equally close: for a target of
  // 100, 99 and 101 both give 1.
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

// The same texts with exact values: "29/4", "1/4".
std::string TSeanceDeRecherche::DecrireMeilleurResultatSousRegles() const {
  if (FSousRegles->NbSolutions() == 0) {
    return "";
  }
  const std::vector<TRationnel> gardees = FSousRegles->ValeursGardees();
  const std::string distance = FSousRegles->MeilleureDistance().Texte();
  if (gardees.size() == 2) {
    return Completer(FTraduction(TexteMeilleursResultats),
                     {gardees.front().Texte(), gardees.back().Texte(), distance});
  }
  // Reached with a single kept value, where a zero distance means the target itself was found.
  if (FSousRegles->MeilleureDistance().EstNulle()) {
    return FTraduction(TexteCompteEstBon);
  }
  return Completer(FTraduction(TexteMeilleurResultat), {gardees.front().Texte(), distance});
}

}  // namespace torvanel
