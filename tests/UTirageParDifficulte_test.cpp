#include "jeu/UTirageParDifficulte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "jeu/UTirageAuSort.h"
#include "search/ODifficulte.h"

namespace torvanel {
namespace {

int Noter(const TTirage& tirage) {
  TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
  solveur.Resoudre();
  return NoterTirage(tirage.Plaquettes, tirage.Cible, solveur.MeilleureValeur());
}

TFourchetteDifficulte Fourchette(int min, int max) {
  TFourchetteDifficulte fourchette;
  fourchette.Min = min;
  fourchette.Max = max;
  return fourchette;
}

// The seeds are tried in turn, each once, and the search gives up after the draws allowed.
TEST(TirageParDifficulteTest, TriesTheSeedsInTurnWithinTheDrawsAllowed) {
  std::vector<int> difficultes;
  for (std::uint64_t graine = 5; graine < 8; ++graine) {
    difficultes.push_back(Noter(TirerPartie(2, graine)));
  }
  const int derniere = difficultes[2];
  const auto premier = std::find(difficultes.begin(), difficultes.end(), derniere);
  std::uint64_t graine = 5;
  const std::optional<TPartieNotee> trouvee =
      TirerDansLaFourchette(2, Fourchette(derniere, derniere), graine, {}, 3);
  ASSERT_TRUE(trouvee);
  EXPECT_EQ(trouvee->Difficulte, derniere);
  const auto rang = static_cast<std::uint64_t>(premier - difficultes.begin());
  EXPECT_EQ(graine, 6 + rang);
  EXPECT_EQ(trouvee->Tirage.Cible, TirerPartie(2, 5 + rang).Cible);

  // A difficulty that games have, but not these three.
  int absente = 0;
  while (!FourchettePossible(Fourchette(absente, absente), 2) ||
         std::find(difficultes.begin(), difficultes.end(), absente) != difficultes.end()) {
    ++absente;
  }
  graine = 5;
  EXPECT_FALSE(TirerDansLaFourchette(2, Fourchette(absente, absente), graine, {}, 3));
  EXPECT_EQ(graine, 8u);

  // Told to stop before its third draw, the search stops there.
  graine = 5;
  std::vector<std::uint64_t> essais;
  const TSuiteDuTirage continuer = [&essais](std::uint64_t essai) {
    essais.push_back(essai);
    return essai < 2;
  };
  EXPECT_FALSE(TirerDansLaFourchette(2, Fourchette(absente, absente), graine, continuer));
  EXPECT_EQ(essais, (std::vector<std::uint64_t>{0, 1, 2}));
  EXPECT_EQ(graine, 7u);
}

// The games of --draw never rate 0 (a target is never a tile), and reached targets never rate 74
// or 76 to 78: a range of those alone, or one outside the band asked for, is refused before any
// draw.
TEST(TirageParDifficulteTest, KnowsTheRangesNoGameMeets) {
  struct Cas {
    int min;
    int max;
    std::optional<bool> exacte;
    int grandes;
    bool possible;
  };
  const Cas cas[] = {
      {0, 100, std::nullopt, 2, true},  {100, 100, std::nullopt, 2, true},
      {0, 0, std::nullopt, 2, false},   {1, 5, std::nullopt, 2, false},
      {80, 85, std::nullopt, 2, false}, {80, 86, std::nullopt, 2, true},
      {80, 86, std::nullopt, 4, false}, {74, 74, std::nullopt, 0, false},
      {76, 78, std::nullopt, 3, false}, {75, 75, std::nullopt, 3, true},
      {14, 18, std::nullopt, 2, true},  {14, 18, std::nullopt, 0, false},
      {79, 80, true, 2, true},          {80, 100, true, 2, false},
      {79, 86, false, 2, true},         {0, 79, false, 2, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message()
                 << c.min << '-' << c.max << ' ' << c.exacte.has_value() << ' ' << c.grandes);
    TFourchetteDifficulte fourchette = Fourchette(c.min, c.max);
    fourchette.Exacte = c.exacte;
    EXPECT_EQ(FourchettePossible(fourchette, c.grandes), c.possible);
    std::uint64_t graine = 1;
    if (!c.possible) {
      EXPECT_FALSE(TirerDansLaFourchette(c.grandes, fourchette, graine));
      EXPECT_EQ(graine, 1u);
    }
  }
}

// The games drawn rate as the table of their difficulties says they can, in their band: were
// the rating to change, the table would have to be made again (scripts/difficultes-possibles.sh).
TEST(TirageParDifficulteTest, TheGamesDrawnHaveTheDifficultiesTheTableGives) {
  for (int grandes = 0; grandes <= MaxGrandesPlaquettes; ++grandes) {
    for (std::uint64_t graine = 0; graine < 40; ++graine) {
      const TTirage tirage = TirerPartie(grandes, graine);
      TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
      solveur.Resoudre();
      const bool exacte = solveur.MeilleureValeur() == tirage.Cible;
      const int difficulte =
          NoterTirage(tirage.Plaquettes, tirage.Cible, solveur.MeilleureValeur());
      const std::vector<TPlageDeDifficultes> plages = DifficultesPossibles(grandes, exacte);
      EXPECT_TRUE(std::any_of(plages.begin(), plages.end(),
                              [difficulte](const TPlageDeDifficultes& p) {
                                return p.Min <= difficulte && difficulte <= p.Max;
                              }))
          << grandes << " large tiles, seed " << graine << ": " << difficulte;
    }
  }
}

}  // namespace
}  // namespace torvanel
