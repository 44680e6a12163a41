#include "jeu/UPartieDuJour.h"

#include <gtest/gtest.h>

#include "jeu/UTirageAuSort.h"
#include "search/ODifficulte.h"

namespace torvanel {
namespace {

TEST(PartieDuJourTest, NumbersTheDaysFromTheFirst) {
  const struct {
    TDate date;
    std::int64_t numero;
  } cas[] = {
      {{2026, 12, 14}, 1}, {{2026, 12, 19}, 6},   {{2027, 1, 1}, 19},        {{2028, 2, 29}, 443},
      {{2028, 3, 1}, 444}, {{2100, 3, 1}, 26741}, {{9999, 12, 31}, 2912096},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(NumeroDuJour(c.date), c.numero);
    EXPECT_EQ(DateDuJour(c.numero), c.date);
  }
  EXPECT_EQ(JourDeLaSemaine(1), 0);  // a Monday
  EXPECT_EQ(JourDeLaSemaine(6), 5);
  EXPECT_EQ(JourDeLaSemaine(19), 4);  // 1 January 2027 is a Friday
}

TEST(PartieDuJourTest, RefusesDaysThatDoNotExistOrHaveNoGame) {
  const TDate refusees[] = {{2026, 12, 13}, {2026, 2, 29}, {2100, 2, 29}, {2027, 4, 31},
                            {2027, 13, 1},  {2027, 0, 10}, {2027, 1, 0},  {10000, 1, 1}};
  for (const TDate& date : refusees) {
    SCOPED_TRACE(date.Annee * 10000 + date.Mois * 100 + date.Jour);
    EXPECT_FALSE(NumeroDuJour(date));
  }
  EXPECT_TRUE(NumeroDuJour({2028, 2, 29}));
}

// A day's game is the first of its tries in its weekday's band: exact, of its large tiles, and the
// draw of its seed, so `--draw --seed` plays it again.
TEST(PartieDuJourTest, TakesTheFirstTryInTheWeekdaysBand) {
  for (std::int64_t numero = 1; numero <= 21; ++numero) {
    SCOPED_TRACE(numero);
    const TPartieDuJour partie = PartieDuJour(numero);
    EXPECT_EQ(partie.Numero, numero);
    const TTirage tirage = TirerPartie(partie.NbGrandes, partie.Graine);
    EXPECT_EQ(tirage.Plaquettes, partie.Tirage.Plaquettes);
    EXPECT_EQ(tirage.Cible, partie.Tirage.Cible);
    TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    EXPECT_EQ(solveur.MeilleureValeur(), tirage.Cible);
    EXPECT_EQ(NoterTirage(tirage.Plaquettes, tirage.Cible, solveur.MeilleureValeur()),
              partie.Difficulte);
    EXPECT_TRUE(DansLaFourchette(FourchetteDuJour(numero), partie.Difficulte, true));
    const std::uint64_t premiere = static_cast<std::uint64_t>(numero) * EssaisParJour;
    ASSERT_GE(partie.Graine, premiere);
    for (std::uint64_t graine = premiere; graine < partie.Graine; ++graine) {
      const TTirage essai = TirerPartie(partie.NbGrandes, graine);
      TSolutionDynamique autre(essai.Plaquettes, essai.Cible);
      autre.Resoudre();
      EXPECT_FALSE(
          DansLaFourchette(FourchetteDuJour(numero),
                           NoterTirage(essai.Plaquettes, essai.Cible, autre.MeilleureValeur()),
                           autre.MeilleureValeur() == essai.Cible));
    }
  }
}

// The week grows harder: each weekday's band starts no lower than the day before's.
TEST(PartieDuJourTest, GrowsHarderThroughTheWeek) {
  for (std::int64_t numero = 2; numero <= 7; ++numero) {
    EXPECT_LE(FourchetteDuJour(numero - 1).Min, FourchetteDuJour(numero).Min);
    EXPECT_LE(FourchetteDuJour(numero - 1).Max, FourchetteDuJour(numero).Max);
  }
  EXPECT_EQ(GrandesDuJour(6), 0);
  EXPECT_EQ(GrandesDuJour(7), 4);
}

// The header's worked example, and one game a week later: the same on every machine and build.
TEST(PartieDuJourTest, GivesKnownGames) {
  const TPartieDuJour samedi = PartieDuJour(6);
  EXPECT_EQ(samedi.Graine, 600001u);
  EXPECT_EQ(samedi.Tirage.Plaquettes, (TPlaquettes{4, 6, 5, 8, 3, 9}));
  EXPECT_EQ(samedi.Tirage.Cible, 754);
  EXPECT_EQ(samedi.Difficulte, 62);
  const TPartieDuJour lundi = PartieDuJour(8);
  EXPECT_EQ(lundi.Graine, 800003u);
  EXPECT_EQ(lundi.Tirage.Plaquettes, (TPlaquettes{50, 25, 5, 6, 2, 9}));
  EXPECT_EQ(lundi.Tirage.Cible, 434);
}

}  // namespace
}  // namespace torvanel
