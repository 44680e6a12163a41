// How a caller reads a solver's kept solutions: it says which ones it wants (TDemande) and takes
// each one in whatever form it needs (TSolutionLue), through one sink. Which route the reading
// takes, the walk or the replay of places, is the solver's choice (search/URoutesDeLecture.h).
#pragma once

#include <cassert>
#include <climits>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "search/UExpressionPrefixe.h"
#include "trees/OTorvanel.h"

namespace torvanel {

class TEtapesDuChemin;
class TOffre;

// Which kept solutions a reader wants, each by its rank in the order the walk keeps them.
class TDemande {
 public:
  // The first nb in order; every one when nb is their number or more. Precondition: nb >= 0.
  static TDemande LesPremieres(int nb) {
    assert(nb >= 0);
    return TDemande(false, nb, {});
  }
  static TDemande Toutes() { return LesPremieres(INT_MAX); }
  // Those, in the order given; the ranks are read during the reading only. A rank that names no
  // kept solution throws std::out_of_range when its turn comes.
  static TDemande Celles(std::span<const int> rangs) {
    return TDemande(true, static_cast<int>(rangs.size()), rangs);
  }

  bool EstUneListe() const { return FListe; }
  int Nombre() const { return FNombre; }
  std::span<const int> Rangs() const { return FRangs; }

 private:
  TDemande(bool liste, int nombre, std::span<const int> rangs)
      : FListe(liste), FNombre(nombre), FRangs(rangs) {}

  bool FListe;
  int FNombre;
  std::span<const int> FRangs;
};

// One kept solution as the reading holds it: each form is made only when asked for, and only
// while the sink has it. Its readers are the solver's (OLectureDesGardees.cpp), where the walk's
// offers are known.
class TSolutionLue {
 public:
  TSolutionLue(const TOffre& offre, TEtapesDuChemin& etapes, int rang)
      : FOffre(offre), FEtapes(etapes), FRang(rang) {}

  // Its rank among the kept solutions, in the walk's order.
  int Rang() const { return FRang; }
  // Its steps, one a line ("2 + 3 = 5\n5 * 4 = 20"; a tile alone is its value). The steps that
  // the solutions read one after the other share are written once, not once each.
  std::string_view Etapes() const;
  TExpressionPrefixe ExpressionPrefixe() const;
  TArbreSolution Arbre() const;

 private:
  const TOffre& FOffre;
  TEtapesDuChemin& FEtapes;
  int FRang;
};

// Takes each solution asked for in turn; returns false to have no more.
using TPuitsDeSolutions = std::function<bool(const TSolutionLue&)>;

}  // namespace torvanel
