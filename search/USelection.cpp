#include "search/USelection.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <tuple>

namespace torvanel {

namespace {

struct TRetenue {
  int Index;
  int NbEtapes;
};

// One line per operation; a lone tile takes none.
int NbEtapes(std::size_t nbNoeuds) {
  return static_cast<int>((nbNoeuds - 1) / 2);
}

// The order of "the simplest first": by step count, then in the order found.
bool PlusSimple(const TRetenue& a, const TRetenue& b) {
  return std::tie(a.NbEtapes, a.Index) < std::tie(b.NbEtapes, b.Index);
}

// Step 2 of a selection: by step count, then in the order found. (Not std::stable_sort:
// libstdc++ 12's uses std::get_temporary_buffer, which newer clangs warn of.)
TSelection Ordonner(std::vector<TRetenue> retenues, TOptionsSelection options) {
  if (options.PlusSimples) {
    std::sort(retenues.begin(), retenues.end(), PlusSimple);
  }
  std::vector<int> indices(retenues.size());
  std::transform(retenues.begin(), retenues.end(), indices.begin(),
                 [](const TRetenue& r) { return r.Index; });
  return TSelection(std::move(indices));
}

}  // namespace

TSelection Selectionner(const TSolutionDynamique& solveur, TOptionsSelection options) {
  if (!options.Distinctes && !options.PlusSimples) {
    return TSelection(solveur.NbSolutions());
  }

  // Step 1. One record per solution, or per class in the order the classes were first found.
  // The members of a class have the same leaves, hence the same number of steps, so a class's
  // first member is also its first among the simplest.
  std::vector<TRetenue> retenues;
  if (options.Distinctes) {
    for (const TCalculDistinct& calcul : solveur.CalculsDistincts()) {
      retenues.push_back({calcul.Rang, calcul.NbEtapes});
    }
  } else {
    retenues.reserve(static_cast<std::size_t>(solveur.NbSolutions()));  // no doubling past the need
    solveur.Lire(TDemande::Toutes(), [&](const TSolutionLue& solution) {
      retenues.push_back({solution.Rang(), NbEtapes(solution.ExpressionPrefixe().NbTermes)});
      return true;
    });
  }

  return Ordonner(std::move(retenues), options);
}

int PremiereDesPlusSimples(const TSolutionDynamique& solveur) {
  std::optional<TRetenue> premiere;
  solveur.Lire(TDemande::Toutes(), [&](const TSolutionLue& solution) {
    const TRetenue retenue{solution.Rang(), NbEtapes(solution.ExpressionPrefixe().NbTermes)};
    if (!premiere || PlusSimple(retenue, *premiere)) {
      premiere = retenue;
    }
    return premiere->NbEtapes > 0;  // after a lone tile, none is simpler
  });
  assert(premiere);
  return premiere->Index;
}

TSelection Selectionner(const TSolveurSousRegles& solveur, TOptionsSelection options) {
  if (!options.Distinctes && !options.PlusSimples) {
    return TSelection(solveur.NbSolutions());
  }
  std::vector<TRetenue> retenues;
  if (options.Distinctes) {
    for (const int rang : solveur.CalculsDistincts()) {
      retenues.push_back({rang, solveur.NbEtapes(rang)});
    }
  } else {
    for (int i = 0; i < solveur.NbSolutions(); ++i) {
      retenues.push_back({i, solveur.NbEtapes(i)});
    }
  }
  return Ordonner(std::move(retenues), options);
}

int PremiereDesPlusSimples(const TSolveurSousRegles& solveur) {
  assert(solveur.NbSolutions() > 0);
  TRetenue premiere{0, solveur.NbEtapes(0)};
  for (int i = 1; i < solveur.NbSolutions(); ++i) {
    const TRetenue retenue{i, solveur.NbEtapes(i)};
    if (PlusSimple(retenue, premiere)) {
      premiere = retenue;
    }
  }
  return premiere.Index;
}

}  // namespace torvanel
