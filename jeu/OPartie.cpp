/*
 * Runs one game over a solver that is started lazily and kept in TRecherche. Hints and verdicts
 * both read the same TMeilleurPossible, filled in two stages: PlusSimple takes the values, the
 * distance and a simplest calculation, then Meilleur adds the count of distinct ones. Hints stop
 * at the first stage, while judging an answer needs both. The rules given at construction choose
 * the solver, and the results of either are brought to the same form.
 */
#include "jeu/OPartie.h"

#include <cassert>
#include <cstddef>
#include <utility>

#include "search/UOperations.h"
#include "search/USelection.h"
#include "trees/UExpression.h"

namespace torvanel {

namespace {

// The whole values among them, all or none.
std::vector<std::int64_t> Entieres(const std::vector<TRationnel>& valeurs) {
  std::vector<std::int64_t> entieres;
  for (const TRationnel& valeur : valeurs) {
    if (!valeur.EstEntier()) {
      return {};
    }
    entieres.push_back(valeur.Numerateur());
  }
  return entieres;
}

}  // namespace

// One of the two solvers, by the rules' search.
struct TPartie::TRecherche {
  TRecherche(const TTirage& tirage, const TRegles& regles) {
    // Exactly one of the two pointers is set, and the other methods test SousRegles to know which
    // search was made.
    if (regles.RechercheParDefaut()) {
      Dynamique = std::make_unique<TSolutionDynamique>(tirage.Plaquettes, tirage.Cible);
      Dynamique->Resoudre();
    } else {
      SousRegles = std::make_unique<TSolveurSousRegles>(tirage.Plaquettes, tirage.Cible, regles);
      SousRegles->Resoudre();
    }
  }
  std::unique_ptr<TSolutionDynamique> Dynamique;
  std::unique_ptr<TSolveurSousRegles> SousRegles;
  // These two flags mark the stages already filled in Meilleur, so that each is worked out once.
  bool PlusSimpleConnue = false;
  bool Comptee = false;
  TMeilleurPossible Meilleur;
};

TPartie::TPartie(TTirage tirage, std::optional<int> secondes)
    : FTirage(std::move(tirage)), FSecondes(secondes) {}

TPartie::TPartie(TTirage tirage, const TRegles& regles, std::optional<int> secondes, TBareme bareme)
    : FTirage(std::move(tirage)), FRegles(regles), FSecondes(secondes), FBareme(bareme) {}

TPartie::TPartie(const TTirageNomme& tirage)
    : TPartie(tirage.Tirage, tirage.Regles, tirage.Secondes, tirage.Bareme) {
  assert(tirage.Donne());
}

// Defined here, where TRecherche is complete: the header only declares it, and unique_ptr needs
// the whole type to destroy it.
TPartie::~TPartie() = default;
TPartie::TPartie(TPartie&&) noexcept = default;
TPartie& TPartie::operator=(TPartie&&) noexcept = default;

TPartie::TRecherche& TPartie::Recherche() {
  if (!FRecherche) {
    FRecherche = std::make_unique<TRecherche>(FTirage, FRegles);
  }
  return *FRecherche;
}

const TMeilleurPossible& TPartie::PlusSimple() {
  TRecherche& recherche = Recherche();
  TMeilleurPossible& meilleur = recherche.Meilleur;
  if (recherche.PlusSimpleConnue) {
    return meilleur;
  }
  // Set before the work, so that a draw without solutions, which returns early, is not examined
  // again.
  recherche.PlusSimpleConnue = true;
  if (recherche.SousRegles) {
    const TSolveurSousRegles& solveur = *recherche.SousRegles;
    meilleur.NbSolutions = solveur.NbSolutions();
    // Nothing below can run without a solution: there would be no first value and no calculation
    // to show. The other fields keep their defaults.
    if (meilleur.NbSolutions == 0) {
      return meilleur;
    }
    meilleur.ValeursExactes = solveur.ValeursGardees();
    meilleur.Valeurs = Entieres(meilleur.ValeursExactes);
    meilleur.DistanceExacte = solveur.MeilleureDistance();
    meilleur.Distance = DistanceEntiere(meilleur.DistanceExacte);
    const TSolutionSousRegles& solution = *solveur.Solution(PremiereDesPlusSimples(solveur));
    meilleur.Expression = solution.Expression();
    // A prefix of one element is a lone tile, which has no step to list.
    if (solution.Prefixe().size() > 1) {
      meilleur.Etapes = solution.Etapes();
    }
    return meilleur;
  }
  const TSolutionDynamique& solveur = *recherche.Dynamique;
  meilleur.NbSolutions = solveur.NbSolutions();
  if (meilleur.NbSolutions == 0) {
    return meilleur;
  }
  meilleur.Valeurs = solveur.ValeursGardees();
  meilleur.ValeursExactes.assign(meilleur.Valeurs.begin(), meilleur.Valeurs.end());
  // The first value is enough, since the kept values are all equally close: 99 and 101 are both 1
  // away from 100.
  meilleur.Distance = Distance(meilleur.Valeurs.front(), FTirage.Cible);
  meilleur.DistanceExacte = TDistanceExacte(meilleur.Valeurs.front(), FTirage.Cible);
  const TArbreSolution& arbre = *solveur.Solution(PremiereDesPlusSimples(solveur));
  meilleur.Expression = Expression(arbre);
  if (!arbre.Racine().EstFeuille()) {
    meilleur.Etapes = Etapes(arbre);
  }
  return meilleur;
}

const TSolutionDynamique& TPartie::Solveur() {
  assert(FRegles.RechercheParDefaut());
  return *Recherche().Dynamique;
}

const TSolveurSousRegles* TPartie::SolveurSousRegles() {
  // Under the default search this returns null without starting a search.
  return FRegles.RechercheParDefaut() ? nullptr : Recherche().SousRegles.get();
}

const TMeilleurPossible& TPartie::Meilleur() {
  // Called first because it makes the search and fills everything but the count.
  PlusSimple();
  TRecherche& recherche = Recherche();
  if (!recherche.Comptee) {
    recherche.Comptee = true;
    recherche.Meilleur.NbDistinctes = recherche.SousRegles
                                          ? recherche.SousRegles->NbCalculsDistincts()
                                          : recherche.Dynamique->NbCalculsDistincts();
  }
  return recherche.Meilleur;
}

int TPartie::NbIndices() {
  // A best calculation of three steps gives five hints; a lone tile gives two.
  return 2 + static_cast<int>(PlusSimple().Etapes.size());
}

TIndice TPartie::Indice(int rang) {
  assert(1 <= rang && rang <= NbIndices());
  const TMeilleurPossible& meilleur = PlusSimple();
  TIndice indice;
  indice.Rang = rang;
  if (rang == 1) {
    indice.Genre = TGenreIndice::Atteignable;
    indice.Valeurs = meilleur.Valeurs;
    indice.ValeursExactes = meilleur.ValeursExactes;
    indice.Distance = meilleur.Distance;
    indice.DistanceExacte = meilleur.DistanceExacte;
  } else if (rang == 2) {
    indice.Genre = TGenreIndice::NbEtapes;
    indice.Distance = meilleur.Distance;
    indice.DistanceExacte = meilleur.DistanceExacte;
    indice.NbEtapes = static_cast<int>(meilleur.Etapes.size());
  } else {
    indice.Genre = TGenreIndice::Etape;
    // Rank 3 is the first step, at index 0; the assertion on the rank keeps the index within the
    // steps.
    indice.Etape = meilleur.Etapes[static_cast<std::size_t>(rang - 3)];
  }
  return indice;
}

std::optional<TIndice> TPartie::IndiceSuivant() {
  if (FNbIndicesPris >= NbIndices()) {
    return std::nullopt;
  }
  // Incremented before use, so the first call gives rank 1 and the count equals the last rank
  // given.
  return Indice(++FNbIndicesPris);
}

TVerdict TPartie::Juger(std::string_view reponse, bool horsDelai) {
  TVerdict verdict;
  verdict.Reponse = LireReponse(reponse, FTirage, FRegles);
  verdict.HorsDelai = horsDelai;
  verdict.Bareme = FBareme;
  verdict.NbIndices = FNbIndicesPris;
  // An invalid answer skips the scoring and keeps the defaults of 0 for distance and points.
  if (verdict.Reponse.Valide()) {
    verdict.DistanceExacte = TDistanceExacte(verdict.Reponse.ValeurExacte, FTirage.Cible);
    // Reponse.Valeur is 0 when the answer is a fraction, so the distance must then come from the
    // exact one.
    verdict.Distance = verdict.Reponse.ValeurExacte.EstEntier()
                           ? Distance(verdict.Reponse.Valeur, FTirage.Cible)
                           : DistanceEntiere(verdict.DistanceExacte);
    verdict.Points = horsDelai ? 0 : PointsDuBareme(FBareme, verdict.DistanceExacte);
  }
  // Filled for invalid and late answers too, so judging can start the search if no hint has done
  // so.
  verdict.Meilleur = Meilleur();
  return verdict;
}

}  // namespace torvanel
