#include "search/OPlusProche.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"

namespace torvanel {

namespace {

constexpr TEntierLarge Min64 = std::numeric_limits<std::int64_t>::min();
constexpr TEntierLarge Max64 = std::numeric_limits<std::int64_t>::max();

TEntierLarge Abs(TEntierLarge v) {
  return v < 0 ? -v : v;
}

bool Tient(TEntierLarge v) {
  return v >= Min64 && v <= Max64;
}

// Floor and ceiling of n / d for d > 0. A 128-bit division is a library call, so the 64-bit
// one serves whenever both fit.
TEntierLarge Plancher(TEntierLarge n, TEntierLarge d) {
  if (Tient(n) && Tient(d)) {
    const auto n64 = static_cast<std::int64_t>(n);
    const auto d64 = static_cast<std::int64_t>(d);
    return n64 / d64 - (n64 % d64 < 0 ? 1 : 0);
  }
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}
TEntierLarge Plafond(TEntierLarge n, TEntierLarge d) {
  return -Plancher(-n, d);
}

}  // namespace

std::uint64_t TPlusProche::DistanceAuPlusProche(std::span<const TGroupe> groupes,
                                                std::uint64_t borne) {
  FMeilleure = borne;
  for (bool large : {false, true}) {
    FLarge = large;
    for (TGroupe groupe : groupes) {
      assert(!FGroupes.EstListe(groupe));
      // The target itself is not there: a best distance of 1 is the best there is.
      assert(FMeilleure != 0);
      if (FMeilleure <= 1) {
        return FMeilleure;
      }
      ParcourirValeurs(groupe, Fenetre(), [&](std::int64_t v) { Voir(v); });
    }
  }
  return FMeilleure;
}

std::vector<std::int64_t> TPlusProche::ValeursEntre(TGroupe groupe, std::int64_t bas,
                                                    std::int64_t haut) {
  std::vector<std::int64_t> valeurs;
  FLarge = true;
  ParcourirValeurs(groupe, {bas, haut}, [&](std::int64_t v) { valeurs.push_back(v); });
  return valeurs;
}

// Only the target itself in the first pass; every value nearer than the best so far after.
TPlusProche::TIntervalle TPlusProche::Fenetre() const {
  if (!FLarge) {
    return {FCible, FCible};
  }
  const TEntierLarge rayon = FMeilleure - 1;
  return {std::max<TEntierLarge>(FCible - rayon, Min64),
          std::min<TEntierLarge>(FCible + rayon, Max64)};
}

void TPlusProche::Voir(std::int64_t valeur) {
  FMeilleure = std::min(FMeilleure, Distance(valeur, FCible));
}

template <typename F>
void TPlusProche::ParcourirValeurs(TGroupe groupe, TIntervalle fenetre, F&& voir) {
  PourChaqueIntervalle(groupe, fenetre, voir, [&](TGroupe autre, TIntervalle i, auto& combiner) {
    if (FGroupes.EstListe(autre)) {
      ParcourirListe(autre, i, combiner);
      return;
    }
    // A group of five inside a group of six: only in the second pass, where the window is
    // narrow; the first pass is cheaper without it and is only there to narrow the window.
    const TBornes& bornes = FGroupes.Bornes(autre);
    const TIntervalle utile = {std::max<TEntierLarge>(i.Bas, bornes.Min),
                               std::min<TEntierLarge>(i.Haut, bornes.Max)};
    if (FLarge && utile.Bas <= utile.Haut) {
      ParcourirCinq(autre, utile, combiner);
    }
  });
}

template <typename F>
void TPlusProche::ParcourirCinq(TGroupe groupe, TIntervalle fenetre, F&& voir) {
  PourChaqueIntervalle(groupe, fenetre, voir, [&](TGroupe autre, TIntervalle i, auto& combiner) {
    ParcourirListe(autre, i, combiner);
  });
}

template <typename F, typename S>
void TPlusProche::PourChaqueIntervalle(TGroupe groupe, TIntervalle fenetre, F&& voir, S&& suite) {
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    // The operands' order does not matter to a value.
    const auto [parcouru, autre, _] = FGroupes.Orienter(premier, second);
    for (std::int64_t a : FGroupes.Valeurs(parcouru).Valeurs()) {
      for (const TOperation operation : OrdreDesOperations) {
        auto combiner = [&](std::int64_t b) {
          const TCombinaison c = Combinaison(a, operation, b);
          if (c.Acceptee) {
            voir(c.Valeur);
          }
        };
        const TIntervalles intervalles = Antecedents(a, operation, fenetre);
        for (int k = 0; k < intervalles.Nombre; ++k) {
          suite(autre, intervalles.Liste[k], combiner);
        }
      }
    }
  });
}

template <typename F>
void TPlusProche::ParcourirListe(TGroupe groupe, TIntervalle intervalle, F&& voir) {
  const std::vector<std::int64_t>& valeurs = Triees(groupe);
  if (FLarge &&
      (valeurs.empty() || intervalle.Haut < valeurs.front() || intervalle.Bas > valeurs.back())) {
    return;
  }
  const auto bas =
      static_cast<std::int64_t>(std::clamp<TEntierLarge>(intervalle.Bas, Min64, Max64));
  auto i = std::lower_bound(valeurs.begin(), valeurs.end(), bas);
  // In the first pass, the value on either side of the interval too: the nearest ones.
  if (!FLarge && i != valeurs.begin()) {
    --i;
  }
  for (; i != valeurs.end() && *i <= intervalle.Haut; ++i) {
    voir(*i);
  }
  if (!FLarge && i != valeurs.end()) {
    voir(*i);
  }
}

const std::vector<std::int64_t>& TPlusProche::Triees(TGroupe groupe) {
  std::vector<std::int64_t>& triees = FTriees[FGroupes.Semblable(groupe)];
  if (triees.empty()) {
    const auto valeurs = FGroupes.Valeurs(groupe).Valeurs();
    triees.assign(valeurs.begin(), valeurs.end());
    std::sort(triees.begin(), triees.end());
  }
  return triees;
}

// Each interval is a little wider than the exact one where rounding could cut it short: the
// values in it are combined and checked one by one, so too wide only costs a look.
TPlusProche::TIntervalles TPlusProche::Antecedents(std::int64_t a, TOperation operation,
                                                   TIntervalle fenetre) {
  const TEntierLarge bas = fenetre.Bas;
  const TEntierLarge haut = fenetre.Haut;
  TIntervalles intervalles;
  const auto ajouter = [&](TEntierLarge b1, TEntierLarge b2) {
    intervalles.Liste[intervalles.Nombre++] = {std::min(b1, b2), std::max(b1, b2)};
  };
  switch (operation) {
    case opAddition:
      ajouter(bas - a, haut - a);
      break;
    case opSoustraction: {  // |a - b| in the window
      if (haut < 0) {
        break;
      }
      const TEntierLarge basPositif = std::max<TEntierLarge>(bas, 0);
      ajouter(a - haut, a - basPositif);
      ajouter(a + basPositif, a + haut);
      break;
    }
    case opMultiplication:
      if (a != 0) {
        const TEntierLarge d = Abs(a);
        const TEntierLarge b1 = a > 0 ? Plafond(bas, d) : Plafond(-haut, d);
        const TEntierLarge b2 = a > 0 ? Plancher(haut, d) : Plancher(-bas, d);
        if (b1 <= b2) {
          ajouter(b1, b2);
        }
      }
      break;
    case opDivision: {
      // b a multiple of a: b = a * q with q in the window; or b a divisor of a: |b| is at most
      // |a| divided by the smallest |q| the window allows.
      ajouter(a * bas, a * haut);
      const TEntierLarge plusPetitQuotient =
          bas <= 0 && haut >= 0 ? 1 : std::min(Abs(bas), Abs(haut));
      const TEntierLarge borne = Plancher(Abs(a), plusPetitQuotient);
      if (borne > 0) {  // a divisor is never 0
        ajouter(-borne, borne);
      }
      break;
    }
    default:
      break;
  }
  return intervalles;
}

}  // namespace torvanel
