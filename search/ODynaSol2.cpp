#include "search/ODynaSol2.h"

#include <cassert>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace torvanel {

namespace {

// The outcome of applying an operation to two numbers of a state under the game's rules.
struct TCombinaison {
  bool Acceptee;
  bool Inversee;  // the expression writes the second operand first
  std::int64_t Valeur;
};

constexpr TCombinaison Refusee = {false, false, ValeurSentinelle};

// n / d when d divides n exactly (d neither 0 nor -1 with n the smallest value). Most operands
// are small and non-negative, and a 32-bit division costs a fraction of a 64-bit one.
std::optional<std::int64_t> QuotientExact(std::int64_t n, std::int64_t d) {
  constexpr std::uint64_t Max32 = std::numeric_limits<std::uint32_t>::max();
  if (static_cast<std::uint64_t>(n) <= Max32 && static_cast<std::uint64_t>(d) <= Max32) {
    const auto n32 = static_cast<std::uint32_t>(n);
    const auto d32 = static_cast<std::uint32_t>(d);
    return n32 % d32 == 0 ? std::optional<std::int64_t>(n32 / d32) : std::nullopt;
  }
  return n % d == 0 ? std::optional(n / d) : std::nullopt;
}

// An exact result that does not fit in 64 bits would make a false equation, so it is refused
// like an inexact division. The builtins report overflow without invoking it.
template <TOperation operation>
TCombinaison Combinaison(std::int64_t a, std::int64_t b) {
  std::int64_t v = 0;
  if constexpr (operation == opAddition) {
    if (a == 0 || b == 0 || __builtin_add_overflow(a, b, &v)) {
      return Refusee;
    }
    return {true, false, v};
  } else if constexpr (operation == opSoustraction) {
    if (a == 0 || b == 0) {
      return Refusee;
    }
    if (a > b) {
      return __builtin_sub_overflow(a, b, &v) ? Refusee : TCombinaison{true, false, v};
    }
    return __builtin_sub_overflow(b, a, &v) ? Refusee : TCombinaison{true, true, v};
  } else if constexpr (operation == opMultiplication) {
    if (a == 0 || a == 1 || b == 0 || b == 1 || __builtin_mul_overflow(a, b, &v)) {
      return Refusee;
    }
    return {true, false, v};
  } else {
    static_assert(operation == opDivision);
    // The larger operand is divided by the smaller, so never INT64_MIN by -1, which traps.
    if (a == 0 || a == 1 || b == 0 || b == 1) {
      return Refusee;
    }
    const bool inversee = b > a;
    const std::optional<std::int64_t> quotient =
        inversee ? QuotientExact(b, a) : QuotientExact(a, b);
    return quotient ? TCombinaison{true, inversee, *quotient} : Refusee;
  }
}

TCombinaison Combinaison(std::int64_t a, TOperation operation, std::int64_t b) {
  switch (operation) {
    case opAddition:
      return Combinaison<opAddition>(a, b);
    case opSoustraction:
      return Combinaison<opSoustraction>(a, b);
    case opMultiplication:
      return Combinaison<opMultiplication>(a, b);
    case opDivision:
      return Combinaison<opDivision>(a, b);
    default:
      return Refusee;
  }
}

// Writes the expression of one number out in prefix order, following origins along the path
// from the current state back to the tiles.
class TEcriture {
 public:
  TEcriture(const TPlaquettes& plaquettes, const TPile& ancetres, const TNoeudInfoParcours& courant)
      : FPlaquettes(plaquettes), FAncetres(ancetres), FCourant(courant) {
    assert(ancetres.Taille() == courant.Profondeur);
  }

  void Ecrire(TOrigine origine) {
    if (origine < MaxPlaquettes) {
      Ajouter(opAucune, FPlaquettes[origine]);
      return;
    }
    const int profondeur = origine - MaxPlaquettes + 1;
    const TNoeudInfoParcours& auteur = Auteur(profondeur);
    Ajouter(auteur.Operation, auteur.Valeurs[auteur.IndexResultat()]);
    const auto [gauche, droite] = auteur.Operandes(Auteur(profondeur - 1));
    Ecrire(gauche);
    Ecrire(droite);
  }

  std::span<const TTermePrefixe> Termes() const { return {FTermes.data(), FNbTermes}; }

 private:
  const TNoeudInfoParcours& Auteur(int profondeur) const {
    return profondeur == FCourant.Profondeur ? FCourant : FAncetres[profondeur];
  }

  void Ajouter(TOperation operation, std::int64_t valeur) {
    assert(FNbTermes < FTermes.size());
    FTermes[FNbTermes++] = {operation, valeur};
  }

  const TPlaquettes& FPlaquettes;
  const TPile& FAncetres;
  const TNoeudInfoParcours& FCourant;
  // Six tiles make at most five operations: eleven nodes.
  std::array<TTermePrefixe, 2 * MaxPlaquettes - 1> FTermes;
  std::size_t FNbTermes = 0;
};

}  // namespace

TNoeudInfoParcours::TNoeudInfoParcours(const TPlaquettes& plaquettes)
    : NbArbres(static_cast<int>(plaquettes.size())), DejaCombine(true) {
  assert(plaquettes.size() <= MaxPlaquettes);
  for (int i = 0; i < NbArbres; ++i) {
    Valeurs[i] = plaquettes[i];
    Origines[i] = static_cast<TOrigine>(i);
  }
}

TNoeudInfoParcours::TNoeudInfoParcours(const TNoeudInfoParcours& parent, TPaire paire,
                                       TOperation operation)
    : Paire(paire),
      Operation(operation),
      NbArbres(parent.NbArbres - 1),
      Profondeur(parent.Profondeur + 1) {
  Combiner(parent);
}

TNoeudInfoParcours TNoeudInfoParcours::PremierEnfant(const TNoeudInfoParcours& parent) {
  return TNoeudInfoParcours(parent, {0, 1}, opAddition);
}

TNoeudInfoParcours TNoeudInfoParcours::Suivant(const TNoeudInfoParcours& parent) const {
  TNoeudInfoParcours suivant = *this;
  suivant.PasserAuSuivant(parent);
  return suivant;
}

void TNoeudInfoParcours::PasserAuSuivant(const TNoeudInfoParcours& parent) {
  assert(ASuivant());
  // On the same pair only the result slot changes, so the list is copied once per pair.
  if (Operation < opDivision) {
    ++Operation;
  } else {
    Paire = PaireSuivante(Paire, NbArbres);
    Operation = opAddition;
    RecopierParent(parent);
  }
  Appliquer(parent);
}

bool TNoeudInfoParcours::ASuivant() const {
  switch (Operation) {
    case opAddition:
    case opSoustraction:
    case opMultiplication:
      return true;
    case opDivision:
      // The pair that PaireSuivante follows with the end marker (NbArbres, NbArbres).
      return Paire != TPaire{{NbArbres - 1, NbArbres}};
    default:
      return false;
  }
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
  const TCombinaison resultat = Combinaison(parent.Valeurs[i], Operation, parent.Valeurs[j]);
  Valide = resultat.Acceptee;
  Valeurs[i] = resultat.Valeur;
  DejaCombine = true;
}

// Recomputed rather than stored: only a kept expression needs it, and the walk stays lean.
std::array<TOrigine, 2> TNoeudInfoParcours::Operandes(const TNoeudInfoParcours& parent) const {
  const int i = Paire[0];
  const int j = Paire[1];
  const TCombinaison resultat = Combinaison(parent.Valeurs[i], Operation, parent.Valeurs[j]);
  return resultat.Inversee ? std::array{parent.Origines[j], parent.Origines[i]}
                           : std::array{parent.Origines[i], parent.Origines[j]};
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
    : FPlaquettes(std::move(plaquettes)), FValeurCible(valeurCible) {
  if (FPlaquettes.size() > MaxPlaquettes) {
    throw std::length_error("at most 6 tiles");
  }
}

void TSolutionDynamique::Resoudre() {
  // Step 1. Start afresh, with room for one kept tree.
  FNbNoeuds = 0;
  FSolutions.clear();
  FSolutions.reserve(1);
  FMeilleureValeur = 0;
  FMeilleureDistance = std::numeric_limits<std::uint64_t>::max();

  // Step 2. The root, and its tiles as the first candidates. The state at depth d of the
  // current path lives in chemin[d], so the walk copies no state onto a stack.
  std::array<TNoeudInfoParcours, MaxPlaquettes> chemin;
  TPile ancetres;
  TNoeudInfoParcours* courant = &chemin[0];
  *courant = TNoeudInfoParcours(FPlaquettes);
  FNbNoeuds = 1;
  for (int i = 0; i < courant->NbArbres; ++i) {
    if (EstCandidat(courant->Valeurs[i])) {
      Enregistrer(ancetres, *courant, i);
    }
  }

  // Step 3. Depth first: into the first child while the state can grow, otherwise on to the
  // next sibling of the nearest state that has one; done when that would be the root's.
  for (;;) {
    if (courant->Developpable() && courant->NbArbres > 2) {
      ancetres.Empiler(courant);
      courant = &chemin[courant->Profondeur + 1];
      *courant = TNoeudInfoParcours::PremierEnfant(ancetres.Sommet());
    } else {
      if (courant->Developpable()) {
        ParcourirDerniersEnfants(ancetres, *courant);
      }
      while (!ancetres.EstVide() && !courant->ASuivant()) {
        courant = ancetres.Depiler();
      }
      if (!courant->ASuivant()) {
        break;
      }
      courant->PasserAuSuivant(ancetres.Sommet());
    }
    ++FNbNoeuds;
    // A refused operation is counted but has no value to offer.
    const std::int64_t resultat = courant->Valeurs[courant->IndexResultat()];
    if (courant->Valide && EstCandidat(resultat)) {
      Enregistrer(ancetres, *courant, courant->IndexResultat());
    }
  }
}

// The four children of a state with two numbers have one number each and no children: most
// of the states of a search. They are counted and their values offered straight from the
// operands; a child is only made when its value is kept and must be written out.
void TSolutionDynamique::ParcourirDerniersEnfants(TPile& ancetres, TNoeudInfoParcours& parent) {
  assert(parent.NbArbres == 2 && parent.Valide);
  const std::int64_t a = parent.Valeurs[0];
  const std::int64_t b = parent.Valeurs[1];
  const auto offrir = [&](auto operation) {
    ++FNbNoeuds;
    const TCombinaison resultat = Combinaison<operation()>(a, b);
    if (resultat.Acceptee && EstCandidat(resultat.Valeur)) {
      EnregistrerDernierEnfant(ancetres, parent, operation());
    }
  };
  // One call per operation, so that each one's rules compile to straight-line code.
  offrir(std::integral_constant<TOperation, opAddition>());
  offrir(std::integral_constant<TOperation, opSoustraction>());
  offrir(std::integral_constant<TOperation, opMultiplication>());
  offrir(std::integral_constant<TOperation, opDivision>());
}

void TSolutionDynamique::EnregistrerDernierEnfant(TPile& ancetres, TNoeudInfoParcours& parent,
                                                  TOperation operation) {
  TNoeudInfoParcours enfant = TNoeudInfoParcours::PremierEnfant(parent);
  while (enfant.Operation != operation) {
    enfant.PasserAuSuivant(parent);
  }
  ancetres.Empiler(&parent);
  Enregistrer(ancetres, enfant, enfant.IndexResultat());
  ancetres.Depiler();
}

const TArbreSolution* TSolutionDynamique::Solution(int i) const {
  if (i < 0 || i >= NbSolutions()) {
    return nullptr;
  }
  return &FSolutions[i];
}

TArbreSolution TSolutionDynamique::ArbreSolution(int i) const {
  const TArbreSolution* solution = Solution(i);
  if (solution == nullptr) {
    throw std::out_of_range("no kept solution " + std::to_string(i));
  }
  return *solution;
}

std::uint64_t TSolutionDynamique::Distance(std::int64_t valeur) const {
  // An exact magnitude: a value far from the target never wraps around to look near.
  const auto v = static_cast<std::uint64_t>(valeur);
  const auto c = static_cast<std::uint64_t>(FValeurCible);
  return valeur >= FValeurCible ? v - c : c - v;
}

// Precondition: EstCandidat(the value).
void TSolutionDynamique::Enregistrer(const TPile& ancetres, const TNoeudInfoParcours& noeud,
                                     int index) {
  const std::int64_t valeur = noeud.Valeurs[index];
  // The first candidate sets the best distance; a strictly closer one starts the list again.
  if (FSolutions.empty() || Distance(valeur) < FMeilleureDistance) {
    FSolutions.clear();
    FMeilleureValeur = valeur;
    FMeilleureDistance = Distance(valeur);
  } else if (FSolutions.size() == FSolutions.capacity()) {
    FSolutions.reserve(2 * FSolutions.capacity());
  }
  TEcriture ecriture(FPlaquettes, ancetres, noeud);
  ecriture.Ecrire(noeud.Origines[index]);
  FSolutions.emplace_back(ecriture.Termes());
}

}  // namespace torvanel
