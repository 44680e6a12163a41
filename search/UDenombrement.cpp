#include "search/UDenombrement.h"

#include <array>
#include <cassert>
#include <limits>

#include "search/UOrdreDesEnfants.h"

namespace torvanel {

namespace {

constexpr std::array<std::uint64_t, MaxPlaquettes> Factorielles = {1, 1, 2, 6, 24, 120};

// Calls f(nbPas, facons, diviseur) for every partition of the tiles left into groups, but the
// partition into the whole of the tiles: nbPas counts the steps of the groups chosen so far,
// facons their ways, and diviseur the product of the factorials of each group's steps.
template <typename F>
void PourChaquePartition(const TValeursDesGroupes& groupes, TGroupe restant, int nbPas,
                         std::uint64_t facons, std::uint64_t diviseur, F&& f) {
  if (restant == 0) {
    f(nbPas, facons, diviseur);
    return;
  }
  // The group of the lowest tile left: that tile with any part of the others.
  const TGroupe bas = restant & static_cast<TGroupe>(-restant);
  const TGroupe autres = restant ^ bas;
  for (TGroupe partie = autres;; partie = (partie - 1) & autres) {
    const auto groupe = static_cast<TGroupe>(bas | partie);
    const int pas = Taille(groupe) - 1;
    // A single group is a state with one number left, which has no children.
    if (groupe != Tous(groupes.NbPlaquettes())) {
      PourChaquePartition(groupes, restant ^ groupe, nbPas + pas, facons * groupes.Facons(groupe),
                          diviseur * Factorielles[pas], f);
    }
    if (partie == 0) {
      return;
    }
  }
}

int EnEntier(std::uint64_t n) {
  // Six tiles make at most 3,516,181 states.
  assert(n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
  return static_cast<int>(n);
}

}  // namespace

int NbNoeudsDuParcours(const TValeursDesGroupes& groupes) {
  const int n = groupes.NbPlaquettes();
  // etats[k]: the states at depth k that still have two numbers or more.
  std::array<std::uint64_t, MaxPlaquettes> etats{};
  PourChaquePartition(groupes, Tous(n), 0, 1, 1,
                      [&](int nbPas, std::uint64_t facons, std::uint64_t diviseur) {
                        // The groups' steps interleave in nbPas! / diviseur orders.
                        etats[nbPas] += facons * (Factorielles[nbPas] / diviseur);
                      });
  std::uint64_t noeuds = 1;  // the root
  for (int k = 0; k + 2 <= n; ++k) {
    noeuds += etats[k] * static_cast<std::uint64_t>(NbEnfants(n - k));
  }
  return EnEntier(noeuds);
}

int NbEtatsQuiOffrent(const TValeursDesGroupes& groupes, TInversion& inversion,
                      std::int64_t valeur) {
  const int n = groupes.NbPlaquettes();
  std::uint64_t etats = 0;
  for (int i = 0; i < n; ++i) {
    etats += groupes.Plaquette(i) == valeur ? 1 : 0;
  }
  for (unsigned g = 1; g <= Tous(n); ++g) {
    const auto groupe = static_cast<TGroupe>(g);
    if (Taille(groupe) < 2) {
      continue;
    }
    const std::uint64_t facons = inversion.Facons(groupe, valeur);
    if (facons == 0) {
      continue;
    }
    // The group's steps but its last interleave with the other groups' steps.
    const int pas = Taille(groupe) - 1;
    PourChaquePartition(groupes, Tous(n) ^ groupe, pas, facons, Factorielles[pas - 1],
                        [&](int nbPas, std::uint64_t f, std::uint64_t diviseur) {
                          etats += f * (Factorielles[nbPas - 1] / diviseur);
                        });
  }
  return EnEntier(etats);
}

}  // namespace torvanel
