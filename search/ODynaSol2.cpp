/*
 * Turns one parent state into its children and keeps the solver's answers. A child copies its
 * parent's numbers without the pair's second, then writes the operation's result over the first;
 * the ancestors wait on a stack of borrowed pointers. The solver makes its census in Resoudre, and
 * its counts, values and places all come from there. Whatever costs more (the different
 * calculations, the full list of places) is worked out on the first request and cached until
 * Resoudre runs again.
 */
#include "search/ODynaSol2.h"

#include <algorithm>
#include <cassert>

#include "search/OFormesNormales.h"
#include "search/ORecensement.h"
#include "search/UOrdreDesEnfants.h"
#include "search/URoutesDeLecture.h"

namespace torvanel {

// DejaCombine starts true because the root has no parent to copy from: Combiner then returns at
// once.
TNoeudInfoParcours::TNoeudInfoParcours(const TPlaquettes& plaquettes)
    : NbArbres(static_cast<int>(plaquettes.size())), DejaCombine(true) {
  assert(plaquettes.size() <= MaxPlaquettes);
  for (int i = 0; i < NbArbres; ++i) {
    Valeurs[i] = plaquettes[i];
    Origines[i] = static_cast<TOrigine>(i);
  }
}

TNoeudInfoParcours TNoeudInfoParcours::Enfant(const TNoeudInfoParcours& parent, TPaire paire,
                                              TOperation operation) {
  TNoeudInfoParcours enfant;
  enfant.Paire = paire;
  enfant.Operation = operation;
  enfant.NbArbres = parent.NbArbres - 1;
  enfant.Profondeur = parent.Profondeur + 1;
  // Comes last: it reads the pair, the operation, the count and the depth set above.
  enfant.Combiner(parent);
  return enfant;
}

TNoeudInfoParcours TNoeudInfoParcours::PremierEnfant(const TNoeudInfoParcours& parent) {
  return Enfant(parent, PremierePaire, PremiereOperation);
}

TNoeudInfoParcours TNoeudInfoParcours::Suivant(const TNoeudInfoParcours& parent) const {
  // The copy brings the filled list along, so a sibling on the same pair has only its result slot
  // to rewrite.
  TNoeudInfoParcours suivant = *this;
  suivant.PasserAuSuivant(parent);
  return suivant;
}

void TNoeudInfoParcours::Combiner(const TNoeudInfoParcours& parent) {
  if (DejaCombine) {
    return;
  }
  RecopierParent(parent);
  Appliquer(parent);
}

// The parent's numbers without the one at Paire[1]; those behind it move down one place.
void TNoeudInfoParcours::RecopierParent(const TNoeudInfoParcours& parent) {
  const int j = Paire[1];
  for (int k = 0; k < NbArbres; ++k) {
    // With five numbers and the pair {1, 3}, places 0 to 2 keep theirs and place 3 takes the
    // parent's 4. Paire[0] stays the first operand's place only while it is below Paire[1].
    const int source = k < j ? k : k + 1;
    Valeurs[k] = parent.Valeurs[source];
    Origines[k] = parent.Origines[source];
  }
  Origines[Paire[0]] = OrigineDuResultat(Profondeur);
}

// The operation's result takes the slot of its first operand.
void TNoeudInfoParcours::Appliquer(const TNoeudInfoParcours& parent) {
  const int i = Paire[0];
  const int j = Paire[1];
  // Both operands are read from the parent, since after a step to a sibling Valeurs[i] here still
  // holds the previous operation's result.
  const TCombinaison resultat = Combinaison(parent.Valeurs[i], Operation, parent.Valeurs[j]);
  Valide = resultat.Acceptee;
  Inversee = resultat.Inversee;
  // Written even when the operation is refused, so Valide must be tested before the value is used.
  Valeurs[i] = resultat.Valeur;
  DejaCombine = true;
}

std::array<TOrigine, 2> TNoeudInfoParcours::Operandes(const TNoeudInfoParcours& parent) const {
  const TOrigine premier = parent.Origines[Paire[0]];
  const TOrigine second = parent.Origines[Paire[1]];
  return Inversee ? std::array{second, premier} : std::array{premier, second};
}

void TPile::Empiler(TNoeudInfoParcours* noeud) {
  assert(FTaille < static_cast<int>(FNoeuds.size()));
  FNoeuds[FTaille++] = noeud;
}

TNoeudInfoParcours* TPile::Depiler() {
  assert(!EstVide());
  return FNoeuds[--FTaille];
}

const TNoeudInfoParcours& TPile::Sommet() const {
  assert(!EstVide());
  return *FNoeuds[FTaille - 1];
}

const TNoeudInfoParcours& TPile::operator[](int profondeur) const {
  assert(profondeur >= 0 && profondeur < FTaille);
  return *FNoeuds[profondeur];
}

TSolutionDynamique::TSolutionDynamique(TPlaquettes plaquettes, std::int64_t valeurCible)
    : FPlaquettes(PlaquettesVerifiees(std::move(plaquettes))), FValeurCible(valeurCible) {}

TSolutionDynamique::~TSolutionDynamique() = default;
TSolutionDynamique::TSolutionDynamique(TSolutionDynamique&&) noexcept = default;
TSolutionDynamique& TSolutionDynamique::operator=(TSolutionDynamique&&) noexcept = default;

void TSolutionDynamique::Resoudre() {
  // The caches are indexed by ranks of the previous census, so they go before the new one is made.
  // Clearing the trees ends the life of those Solution handed out.
  FArbres.clear();
  FPositions.clear();
  FNbCalculsDistincts.reset();
  FCalculsDistincts.reset();
  FRecensement = std::make_unique<TRecensement>(FPlaquettes, FValeurCible);
}

int TSolutionDynamique::NbNoeuds() const {
  return FRecensement ? FRecensement->NbNoeuds() : 0;
}
int TSolutionDynamique::NbSolutions() const {
  return FRecensement ? FRecensement->NbGardes() : 0;
}
std::int64_t TSolutionDynamique::MeilleureValeur() const {
  return FRecensement ? FRecensement->MeilleureValeur() : 0;
}

bool TSolutionDynamique::LireLesGardees() const {
  // Without a census the answer is true, which keeps both callers off the routes that dereference
  // it.
  return !FRecensement ||
         LireLesGardeesPourDistinguer(NbSolutions(), FRecensement->NbGroupesDifferents(),
                                      FRecensement->NbGroupes());
}

// This and CalculsDistincts call each other, but on opposite answers of LireLesGardees, so neither
// comes back to itself.
int TSolutionDynamique::NbCalculsDistincts() const {
  if (!FNbCalculsDistincts) {
    FNbCalculsDistincts = LireLesGardees() ? static_cast<int>(CalculsDistincts().size())
                                           : FRecensement->NbCalculsDistincts();
  }
  return *FNbCalculsDistincts;
}

const std::vector<TCalculDistinct>& TSolutionDynamique::CalculsDistincts() const {
  if (FCalculsDistincts) {
    return *FCalculsDistincts;
  }
  if (!LireLesGardees()) {
    FCalculsDistincts =
        PremiersCalculs(FPlaquettes, FRecensement->ValeursGardees(), NbCalculsDistincts());
    return *FCalculsDistincts;
  }
  // Few kept: each one read, the first of each form taken.
  std::vector<TCalculDistinct> calculs;
  TFormesNormales formes;
  std::vector<bool> vues;
  Lire(TDemande::Toutes(), [&](const TSolutionLue& solution) {
    const TExpressionPrefixe expression = solution.ExpressionPrefixe();
    const TForme forme = formes.Forme(expression.Prefixe());
    // Forms serve as indices: the vector grows to the largest met, its new entries false.
    if (forme >= vues.size()) {
      vues.resize(forme + 1);
    }
    if (!vues[forme]) {
      vues[forme] = true;
      // Place is provisional until the loop below. The steps are one fewer than the leaves: three
      // tiles take two operations.
      calculs.push_back({solution.Rang(), 0, formes.NbFeuilles(forme) - 1});
    }
    return true;
  });
  // Must run before the list is stored in FCalculsDistincts: PositionSolution would otherwise find
  // these entries there and return their provisional 0.
  for (TCalculDistinct& calcul : calculs) {
    calcul.Place = PositionSolution(calcul.Rang);
  }
  FCalculsDistincts = std::move(calculs);
  return *FCalculsDistincts;
}

std::vector<std::int64_t> TSolutionDynamique::ValeursGardees() const {
  return FRecensement ? FRecensement->ValeursGardees() : std::vector<std::int64_t>{};
}

// Tries the cheapest source first: the census's first place, then the first of each calculation,
// then the list of every place.
TPosition TSolutionDynamique::PositionSolution(int i) const {
  assert(i >= 0 && i < NbSolutions());
  if (i == 0) {
    return FRecensement->Premiere();
  }
  if (FPositions.empty() && FCalculsDistincts) {
    const auto calcul =
        std::lower_bound(FCalculsDistincts->begin(), FCalculsDistincts->end(), i,
                         [](const TCalculDistinct& c, int rang) { return c.Rang < rang; });
    if (calcul != FCalculsDistincts->end() && calcul->Rang == i) {
      return calcul->Place;
    }
  }
  if (FPositions.empty()) {
    FPositions = FRecensement->Positions();
  }
  return FPositions[static_cast<std::size_t>(i)];
}

}  // namespace torvanel
