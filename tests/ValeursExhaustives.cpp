/*
 * Finds by brute force the values each group of tiles can make using all of its tiles, building
 * larger groups from the finished sets of their parts.
 */
#include "ValeursExhaustives.h"

#include "search/UOperations.h"

namespace torvanel {

TValeursExhaustives ValeursExhaustives(std::span<const std::int64_t> plaquettes) {
  TValeursExhaustives valeurs;
  const TGroupe tous = Tous(static_cast<int>(plaquettes.size()));
  // In increasing order of groups, every part of a group comes before the group.
  for (unsigned g = 1; g <= tous; ++g) {
    const auto groupe = static_cast<TGroupe>(g);
    // A lone tile has no cut: its own value starts the sets above it.
    if (Taille(groupe) == 1) {
      valeurs[groupe].insert(plaquettes[PlusBas(groupe)]);
      continue;
    }
    PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
      // Both sets read belong to smaller groups, already complete, so inserting into this group's
      // set never changes one being iterated.
      for (std::int64_t a : valeurs[premier]) {
        for (std::int64_t b : valeurs[second]) {
          for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
            const TCombinaison c = Combinaison(a, operation, b);
            if (c.Acceptee) {
              valeurs[groupe].insert(c.Valeur);
            }
          }
        }
      }
    });
  }
  return valeurs;
}

}  // namespace torvanel
