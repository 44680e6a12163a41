// Going down the walk finds the same first state as ordering every state under a bound, for
// each group that makes the value, whatever the number of states.
#include "search/OPremiereGardee.h"

#include <gtest/gtest.h>

#include <random>

#include "Tirages.h"
#include "search/OPositionsGardees.h"
#include "search/ORecensement.h"

namespace torvanel {
namespace {

class TPremiere : public TPuitsDePositions {
 public:
  void Recevoir(TPosition position) override { Borne = position; }
};

TEST(PremiereGardeeTest, FindsTheFirstStateOfEachGroupAsTheBoundedListingDoes) {
  std::mt19937_64 alea(23);
  for (int k = 0; k < 24; ++k) {
    const TTirage tirage = k < 20 ? TirageStandard(alea) : TirageInsolite(alea);
    SCOPED_TRACE(k);
    const TRecensement recensement(tirage.Plaquettes, tirage.Cible);
    const TValeursDesGroupes groupes(tirage.Plaquettes);
    TInversion inversion(groupes);
    TPremiereGardee descente(groupes, inversion);
    TPositionsGardees gardees(groupes, inversion);
    const std::int64_t valeur = recensement.MeilleureValeur();
    for (unsigned g = 1; g <= Tous(groupes.NbPlaquettes()); ++g) {
      const auto groupe = static_cast<TGroupe>(g);
      if (Taille(groupe) >= 2 && inversion.Contient(groupe, valeur)) {
        TPremiere premiere;
        gardees.Lister(groupe, valeur, premiere);
        EXPECT_EQ(descente.Chercher(groupe, valeur), premiere.Borne) << "group " << g;
      }
    }
  }
}

}  // namespace
}  // namespace torvanel
