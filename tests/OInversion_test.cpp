#include "search/OInversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <tuple>
#include <vector>

#include "Tirages.h"
#include "ValeursExhaustives.h"
#include "search/UOperations.h"

namespace torvanel {
namespace {

using TUplet = std::tuple<int, int, std::int64_t, std::int64_t>;  // premier, operation, values

std::vector<TUplet> Triees(std::span<const TDecomposition> decompositions) {
  std::vector<TUplet> uplets;
  for (const TDecomposition& d : decompositions) {
    uplets.emplace_back(d.Premier, d.Operation, d.ValeurPremier, d.ValeurSecond);
  }
  std::sort(uplets.begin(), uplets.end());
  return uplets;
}

// Every last step that makes the group into the value, by brute force over its parts' values.
std::vector<TUplet> DernieresEtapes(const TValeursExhaustives& valeurs, TGroupe groupe,
                                    std::int64_t valeur) {
  std::vector<TUplet> uplets;
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    for (std::int64_t a : valeurs[premier]) {
      for (std::int64_t b : valeurs[second]) {
        for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
          const TCombinaison c = Combinaison(a, operation, b);
          if (c.Acceptee && c.Valeur == valeur) {
            uplets.emplace_back(premier, operation, a, b);
          }
        }
      }
    }
  });
  std::sort(uplets.begin(), uplets.end());
  return uplets;
}

// On draws of five and six tiles, for values each group makes (and their neighbours, which it
// may not), inversion finds exactly the last steps brute force finds.
TEST(InversionTest, FindsEveryLastStepThatMakesAValue) {
  std::mt19937_64 alea(5);
  for (int i = 0; i < 6; ++i) {
    TTirage tirage = i % 2 == 0 ? TirageStandard(alea) : TirageInsolite(alea);
    tirage.Plaquettes.resize(i < 3 ? 5 : 6, 3);
    const TValeursDesGroupes groupes(tirage.Plaquettes);
    TInversion inversion(groupes);
    const TValeursExhaustives exhaustives = ValeursExhaustives(tirage.Plaquettes);
    const TGroupe tous = Tous(static_cast<int>(tirage.Plaquettes.size()));
    for (TGroupe groupe : {tous, static_cast<TGroupe>(tous & ~1u), TGroupe{0b1011}}) {
      // A few of the group's values, spread over them.
      std::vector<std::int64_t> essais;
      int k = 0;
      for (std::int64_t v : exhaustives[groupe]) {
        if (k++ % 97 == 0) {
          essais.insert(essais.end(), {v, v + 1});
        }
      }
      for (std::int64_t v : essais) {
        SCOPED_TRACE(testing::Message() << "draw " << i << ", group " << int{groupe} << ", " << v);
        const std::vector<TUplet> attendues = DernieresEtapes(exhaustives, groupe, v);
        ASSERT_EQ(Triees(inversion.Decompositions(groupe, v)), attendues);
        ASSERT_EQ(inversion.Contient(groupe, v), !attendues.empty());
      }
    }
  }
}

}  // namespace
}  // namespace torvanel
