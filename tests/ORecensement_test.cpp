// The solver against the walk it stands for: same number of states, same best value, same kept
// expressions in the same order, on standard draws and on odd ones.
#include "search/ORecensement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Tirages.h"
#include "search/ODynaSol2.h"
#include "search/OParcours.h"

namespace torvanel {
namespace {

// The solutions the solver hands over for a request, as trees and as steps, checking that each
// comes with its rank.
struct TLues {
  TLues(const TSolutionDynamique& solveur, const TDemande& demande) {
    solveur.Lire(demande, [&](const TSolutionLue& solution) {
      const std::size_t k = Arbres.size();
      EXPECT_EQ(solution.Rang(), demande.EstUneListe() ? demande.Rangs()[k] : static_cast<int>(k));
      Arbres.push_back(solution.Arbre());
      Etapes.emplace_back(solution.Etapes());
      return true;
    });
  }
  std::vector<TArbreSolution> Arbres;
  std::vector<std::string> Etapes;
};

// The tree's steps as one text, a line each.
std::string EtapesJointes(const TArbreSolution& arbre) {
  std::string texte;
  for (const std::string& etape : Etapes(arbre)) {
    texte += (texte.empty() ? "" : "\n") + etape;
  }
  return texte;
}

// Every kept expression, handed over in turn (from their places, or off a walk when they are
// many), and chosen one by one from the last to the first, so that a path is rarely shared with
// the one read before; as a tree and as steps. And the first alone, read without the others.
void ComparerAuParcours(const TTirage& tirage) {
  TParcours parcours(tirage.Plaquettes, tirage.Cible);
  parcours.Resoudre();
  TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
  solveur.Resoudre();
  ASSERT_EQ(solveur.NbNoeuds(), parcours.NbNoeuds());
  ASSERT_EQ(solveur.NbSolutions(), parcours.NbSolutions());
  ASSERT_EQ(solveur.MeilleureValeur(), parcours.MeilleureValeur());
  const auto n = static_cast<std::size_t>(parcours.NbSolutions());
  const TLues enOrdre(solveur, TDemande::Toutes());
  ASSERT_EQ(enOrdre.Arbres.size(), n);
  std::vector<int> rangs(n);
  for (std::size_t k = 0; k < n; ++k) {
    rangs[k] = static_cast<int>(n - 1 - k);
  }
  const TLues choisies(solveur, TDemande::Celles(rangs));
  ASSERT_EQ(choisies.Arbres.size(), n);
  for (std::size_t i = 0; i < n; ++i) {
    const TArbreSolution& attendu = *parcours.Solution(static_cast<int>(i));
    ASSERT_EQ(enOrdre.Arbres[i], attendu) << "kept expression " << i;
    ASSERT_EQ(enOrdre.Etapes[i], EtapesJointes(attendu)) << "kept expression " << i << " as steps";
    ASSERT_EQ(choisies.Arbres[n - 1 - i], attendu) << "kept expression " << i << " chosen";
    ASSERT_EQ(choisies.Etapes[n - 1 - i], EtapesJointes(attendu))
        << "kept expression " << i << " chosen, as steps";
  }
  if (n > 0) {
    const TLues premiere(solveur, TDemande::LesPremieres(1));
    ASSERT_EQ(premiere.Arbres, std::vector<TArbreSolution>{*parcours.Solution(0)});
  }
}

std::string Decrire(const TTirage& tirage) {
  std::string texte;
  for (std::int64_t p : tirage.Plaquettes) {
    texte += std::to_string(p) + " ";
  }
  return texte + "-> " + std::to_string(tirage.Cible);
}

TEST(RecensementTest, AgreesWithTheWalkOnStandardDraws) {
  std::mt19937_64 alea(7);
  for (int i = 0; i < 40; ++i) {
    const TTirage tirage = TirageStandard(alea);
    SCOPED_TRACE(Decrire(tirage));
    ComparerAuParcours(tirage);
  }
}

TEST(RecensementTest, AgreesWithTheWalkOnOddDraws) {
  std::mt19937_64 alea(11);
  for (int i = 0; i < 300; ++i) {
    const TTirage tirage = TirageInsolite(alea);
    SCOPED_TRACE(Decrire(tirage));
    ComparerAuParcours(tirage);
  }
}

// Draws whose best distance is settled only once the groups of five tiles are listed, or just
// before; ties on both sides of the target; repeated tiles; no tile at all.
TEST(RecensementTest, AgreesWithTheWalkOnDrawsThatProbeEachWayOfFindingTheBest) {
  const TTirage tirages[] = {
      {{86, 72, 84, 28, 60, 34}, 674499061},
      {{97, 89, 83, 79, 73, 71}, -999999},
      {{1, 2, 3, 4, 5, 6}, 999},
      {{1, 2, 3, 4, 5}, 999},
      {{7, 7, 7, 7, 7, 7}, 100},
      {{2, 2, 2, 2, 2, 2}, 4},
      {{3, 3, 3, 3, 3, 3}, 0},
      {{100, 75, 50, 25, 10, 9}, 101},
      {{25, 50, 75, 100, 3, 6}, 1000000},
      {{10, 10, 1, 1, 2, 2}, 990},
      {{}, 5},
  };
  for (const TTirage& tirage : tirages) {
    SCOPED_TRACE(Decrire(tirage));
    ComparerAuParcours(tirage);
  }
}

}  // namespace
}  // namespace torvanel
