// The solver's readers of its kept solutions, which go through the walk or the replay: apart
// from its search, so that the solver's unit includes neither, both being made of its states.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "search/ODynaSol2.h"
#include "search/OEtapesDuChemin.h"
#include "search/OOffre.h"
#include "search/OParcours.h"
#include "search/ORecensement.h"
#include "search/ORelecture.h"
#include "search/ULecture.h"
#include "search/UOperations.h"
#include "search/URoutesDeLecture.h"

namespace torvanel {

namespace {

// The message for a rank that names no kept solution. Built in place: GCC 12 sees an overflow
// that is not there in the sum of a literal and a number, once inlined across units.
std::string SolutionInconnue(int rang) {
  std::string message = "no kept solution ";
  message += std::to_string(rang);
  return message;
}

}  // namespace

std::string_view TSolutionLue::Etapes() const {
  return FEtapes.Etapes(FOffre);
}

TExpressionPrefixe TSolutionLue::ExpressionPrefixe() const {
  return FOffre.ExpressionPrefixe();
}

TArbreSolution TSolutionLue::Arbre() const {
  return TArbreSolution(ExpressionPrefixe().Prefixe());
}

const TArbreSolution* TSolutionDynamique::Solution(int i) const {
  if (i < 0 || i >= NbSolutions()) {
    return nullptr;
  }
  auto trouve = FArbres.find(i);
  if (trouve == FArbres.end()) {
    const int rangs[] = {i};
    Lire(TDemande::Celles(rangs), [&](const TSolutionLue& solution) {
      trouve = FArbres.emplace(i, solution.Arbre()).first;
      return false;
    });
  }
  return &trouve->second;
}

TRelecture& TSolutionDynamique::Relecture() const {
  if (!FRelecture) {
    FRelecture.reset(new TRelecture(FPlaquettes));
  }
  return *FRelecture;
}

void TSolutionDynamique::Lire(const TDemande& demande, const TPuitsDeSolutions& puits) const {
  TEtapesDuChemin etapes;
  const auto recevoir = [&](const TOffre& offre, int rang) {
    return puits(TSolutionLue(offre, etapes, rang));
  };
  if (demande.EstUneListe()) {
    for (const int rang : demande.Rangs()) {
      if (rang < 0 || rang >= NbSolutions()) {
        throw std::out_of_range(SolutionInconnue(rang));
      }
      if (!recevoir(Relecture().Offre(PositionSolution(rang)), rang)) {
        return;
      }
    }
    return;
  }
  const int nb = std::min(demande.Nombre(), NbSolutions());
  if (nb == 0) {
    return;
  }
  if (RouteDeLecture(demande, NbSolutions(), NbNoeuds()) == TRouteDeLecture::Relecture) {
    for (int rang = 0; rang < nb; ++rang) {
      if (!recevoir(Relecture().Offre(PositionSolution(rang)), rang)) {
        return;
      }
    }
    return;
  }
  // Asked of every state: the kept values at hand, the one below the target and the one above
  // (the same twice when there is one).
  const std::vector<std::int64_t>& gardees = FRecensement->ValeursGardees();
  struct TGardes {
    const std::int64_t Dessous;
    const std::int64_t Dessus;
    const int Nb;
    const decltype(recevoir)& Transmettre;
    int Rang = 0;
    bool Veut(std::int64_t valeur) const { return valeur == Dessous || valeur == Dessus; }
    // Most states of a walk are the last children, and most of those cannot be kept: this
    // spares making them, divisions included.
    bool PeutVouloir(std::int64_t a, std::int64_t b) const {
      return PeutDonner(a, b, Dessous) || PeutDonner(a, b, Dessus);
    }
    bool Recevoir(const TOffre& offre) { return Transmettre(offre, Rang++) && Rang < Nb; }
  } gardes{gardees.front(), gardees.back(), nb, recevoir};
  Parcourir(FPlaquettes, gardes);
}

}  // namespace torvanel
