#include "search/UDenombrement.h"

#include <array>
#include <cstdint>

namespace torvanel {

namespace {

constexpr std::array<std::uint64_t, MaxPlaquettes> Factorielles = {1, 1, 2, 6, 24, 120};

class TPartitions {
 public:
  explicit TPartitions(const TValeursDesGroupes& groupes) : FGroupes(groupes) {}

  // Adds to FEtats[k] the states of every partition of the tiles left, given the groups chosen
  // so far: nbPas steps, their ways, and the product of the factorials of each group's steps.
  void Parcourir(TGroupe restant, int nbPas, std::uint64_t facons, std::uint64_t diviseur) {
    if (restant == 0) {
      // The groups' steps interleave in nbPas! / (product of each group's steps!) orders.
      FEtats[nbPas] += facons * (Factorielles[nbPas] / diviseur);
      return;
    }
    // The group of the lowest tile left: that tile with any part of the others.
    const TGroupe bas = restant & static_cast<TGroupe>(-restant);
    const TGroupe autres = restant ^ bas;
    for (TGroupe partie = autres;; partie = (partie - 1) & autres) {
      const auto groupe = static_cast<TGroupe>(bas | partie);
      const int pas = Taille(groupe) - 1;
      // A single group is a state with one number left, which has no children.
      if (groupe != Tous(FGroupes.NbPlaquettes())) {
        Parcourir(restant ^ groupe, nbPas + pas, facons * FGroupes.Facons(groupe),
                  diviseur * Factorielles[pas]);
      }
      if (partie == 0) {
        return;
      }
    }
  }

  // FEtats[k]: the states at depth k that still have two numbers or more.
  std::array<std::uint64_t, MaxPlaquettes> FEtats{};

 private:
  const TValeursDesGroupes& FGroupes;
};

}  // namespace

int NbNoeudsDuParcours(const TValeursDesGroupes& groupes) {
  const int n = groupes.NbPlaquettes();
  TPartitions partitions(groupes);
  partitions.Parcourir(Tous(n), 0, 1, 1);
  std::uint64_t noeuds = 1;  // the root
  for (int k = 0; k + 2 <= n; ++k) {
    const std::uint64_t m = static_cast<std::uint64_t>(n - k);
    noeuds += partitions.FEtats[k] * 2 * m * (m - 1);
  }
  return static_cast<int>(noeuds);
}

}  // namespace torvanel
