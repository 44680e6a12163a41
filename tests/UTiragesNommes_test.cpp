#include "jeu/UTiragesNommes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "jeu/UTirageAuSort.h"
#include "search/ODynaSol2.h"

namespace torvanel {
namespace {

TTirageNomme Tirer(TJeu jeu, std::uint64_t graine) {
  TDemandeDeTirage demande;
  demande.Jeu = jeu;
  return TirerDuJeu(demande, graine);
}

// Whether each value is used no more often than the list holds it.
bool DansLaListe(const TPlaquettes& tirees, const std::map<std::int64_t, int>& liste) {
  std::map<std::int64_t, int> vues;
  for (const std::int64_t v : tirees) {
    const auto trouvee = liste.find(v);
    if (trouvee == liste.end() || ++vues[v] > trouvee->second) {
      return false;
    }
  }
  return true;
}

std::map<std::int64_t, int> Copies(int n, std::int64_t premier, std::int64_t dernier,
                                   std::map<std::int64_t, int> liste = {}) {
  for (std::int64_t v = premier; v <= dernier; ++v) {
    liste[v] += n;
  }
  return liste;
}

// An exhaustive search of the tests' own, every tile used: any two numbers combined by +, the
// larger minus the smaller, * and /, in either order, over exact fractions (or whole numbers
// only), until one is left. Small numbers only: nothing here comes near 64 bits.
struct TFraction {
  std::int64_t n;
  std::int64_t d;
};

TFraction Reduire(std::int64_t n, std::int64_t d) {
  const std::int64_t g = std::gcd(n, d);
  return d < 0 ? TFraction{-n / g, -d / g} : TFraction{n / g, d / g};
}

bool Atteint(std::vector<TFraction> nombres, std::int64_t cible, bool fractions) {
  if (nombres.size() == 1) {
    return nombres[0].d == 1 && nombres[0].n == cible;
  }
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    for (std::size_t j = 0; j < nombres.size(); ++j) {
      if (i == j) {
        continue;
      }
      const TFraction a = nombres[i];
      const TFraction b = nombres[j];
      std::vector<TFraction> resultats = {Reduire(a.n * b.d + b.n * a.d, a.d * b.d),
                                          Reduire(a.n * b.n, a.d * b.d)};
      if (a.n * b.d >= b.n * a.d) {
        resultats.push_back(Reduire(a.n * b.d - b.n * a.d, a.d * b.d));
      }
      if (b.n != 0) {
        const TFraction q = Reduire(a.n * b.d, a.d * b.n);
        if (fractions || q.d == 1) {
          resultats.push_back(q);
        }
      }
      std::vector<TFraction> reste;
      for (std::size_t k = 0; k < nombres.size(); ++k) {
        if (k != i && k != j) {
          reste.push_back(nombres[k]);
        }
      }
      for (const TFraction r : resultats) {
        reste.push_back(r);
        if (Atteint(reste, cible, fractions)) {
          return true;
        }
        reste.pop_back();
      }
    }
  }
  return false;
}

bool AtteintAvecToutes(const TTirage& tirage, bool fractions) {
  std::vector<TFraction> nombres;
  for (const std::int64_t v : tirage.Plaquettes) {
    nombres.push_back({v, 1});
  }
  return Atteint(nombres, tirage.Cible, fractions);
}

// Each game's rules, clock and scoring, found by its name.
TEST(TiragesNommesTest, EachGameHasItsNameRulesClockAndScoring) {
  for (const TDescriptionJeu& description : DescriptionsDesJeux) {
    EXPECT_EQ(JeuNomme(description.Nom), description.Jeu) << description.Nom;
    EXPECT_EQ(&DescriptionDuJeu(description.Jeu), &description);
  }
  EXPECT_EQ(JeuNomme("British"), std::nullopt);
  EXPECT_EQ(JeuNomme(""), std::nullopt);
  const TDescriptionJeu& francais = DescriptionDuJeu(TJeu::Francais);
  EXPECT_TRUE(francais.Regles.ParDefaut());
  EXPECT_EQ(francais.Secondes, 45);
  EXPECT_EQ(francais.Bareme, TBareme::CompteEstBon);
  const TDescriptionJeu& vingtQuatre = DescriptionDuJeu(TJeu::VingtQuatre);
  EXPECT_EQ(vingtQuatre.Regles, (TRegles{4, TUsagePlaquettes::Toutes, TArithmetique::Fractions}));
  EXPECT_EQ(vingtQuatre.Secondes, std::nullopt);
  EXPECT_EQ(DescriptionDuJeu(TJeu::Krypto).Regles,
            (TRegles{5, TUsagePlaquettes::Toutes, TArithmetique::Entiers}));
  EXPECT_EQ(DescriptionDuJeu(TJeu::Britannique).Secondes, 30);
}

TEST(TiragesNommesTest, ScoresAsEachGameDoes) {
  const std::pair<TRationnel, int> britannique[] = {{952, 10}, {947, 7}, {957, 7},
                                                    {946, 5},  {962, 5}, {941, 0}};
  for (const auto& [valeur, points] : britannique) {
    EXPECT_EQ(PointsDuBareme(TBareme::Points, TDistanceExacte(valeur, 952)), points)
        << valeur.Texte();
  }
  const TRationnel presque = *TRationnel::Fraction(47, 2);  // 23.5, half a unit from 24
  EXPECT_EQ(PointsDuBareme(TBareme::Points, TDistanceExacte(presque, 24)), 7);
  EXPECT_EQ(PointsDuBareme(TBareme::Points, TDistanceExacte(*TRationnel::Fraction(21, 2), 0)), 0);
  for (const TBareme bareme : {TBareme::CompteEstBon, TBareme::Resolu, TBareme::Distance}) {
    EXPECT_EQ(PointsDuBareme(bareme, TDistanceExacte(24, 24)), 1);
    EXPECT_EQ(PointsDuBareme(bareme, TDistanceExacte(presque, 24)), 0);
  }
}

// The British draw is today's, number for number, whatever K; large-set only swaps the values.
TEST(TiragesNommesTest, TheBritishDrawIsTodaysDraw) {
  for (std::uint64_t graine : {0ull, 1ull, 42ull, 18446744073709551615ull}) {
    for (int k = 0; k <= MaxGrandesPlaquettes; ++k) {
      TDemandeDeTirage demande;
      demande.NbGrandes = k;
      const TTirageNomme tire = TirerDuJeu(demande, graine);
      const TTirage aujourdhui = TirerPartie(k, graine);
      EXPECT_EQ(tire.Tirage.Plaquettes, aujourdhui.Plaquettes);
      EXPECT_EQ(tire.Tirage.Cible, aujourdhui.Cible);
      EXPECT_TRUE(tire.Regles.ParDefaut());
      EXPECT_EQ(tire.Secondes, 30);
      EXPECT_EQ(tire.NbDonnes, 1);
      demande.Jeu = TJeu::AutresGrandes;
      const TTirageNomme speciale = TirerDuJeu(demande, graine);
      EXPECT_EQ(speciale.Tirage.Cible, aujourdhui.Cible);
      for (std::size_t i = 0; i < aujourdhui.Plaquettes.size(); ++i) {
        const std::int64_t v = aujourdhui.Plaquettes[i];
        EXPECT_EQ(speciale.Tirage.Plaquettes[i], v <= 10 ? v : (v / 25 - 1) * 25 + 12);
      }
    }
  }
}

// Known draws per seed, each game: a change to any draw, however small, changes some of them.
TEST(TiragesNommesTest, DrawsTheSameGameForTheSameSeed) {
  struct Cas {
    TJeu jeu;
    std::uint64_t graine;
    TPlaquettes plaquettes;
    std::int64_t cible;
    int nbDonnes;
  };
  const Cas cas[] = {
      {TJeu::Francais, 1, {2, 3, 6, 1, 2, 75}, 524, 1},
      {TJeu::Francais, 20261219, {5, 50, 8, 9, 1, 100}, 674, 1},
      {TJeu::VingtQuatre, 1, {2, 2, 7, 2}, 24, 1},
      {TJeu::VingtQuatre, 7, {10, 13, 2, 12}, 24, 1},
      {TJeu::VingtQuatre, 29, {2, 1, 7, 12}, 24, 3},
      {TJeu::Krypto, 1, {3, 3, 9, 2, 8}, 21, 1},
      {TJeu::Krypto, 7, {15, 23, 3, 20, 4}, 3, 1},
      {TJeu::Krypto, 377, {9, 1, 10, 2, 3}, 5, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(DescriptionDuJeu(c.jeu).Nom) + " seed " + std::to_string(c.graine));
    const TTirageNomme tire = Tirer(c.jeu, c.graine);
    EXPECT_EQ(tire.Tirage.Plaquettes, c.plaquettes);
    EXPECT_EQ(tire.Tirage.Cible, c.cible);
    EXPECT_EQ(tire.NbDonnes, c.nbDonnes);
    EXPECT_EQ(Tirer(c.jeu, c.graine).Tirage.Plaquettes, tire.Tirage.Plaquettes);
  }
}

// Over many seeds, every game's tiles come from its list, its target from its range, and the
// games that must be solvable are, by the tests' own search.
TEST(TiragesNommesTest, DrawsWithinThePoolAndRangeAndSolvableWhenTheyMustBe) {
  const std::map<std::int64_t, int> francaises = Copies(
      1, 25, 25, Copies(1, 50, 50, Copies(1, 75, 75, Copies(1, 100, 100, Copies(2, 1, 10)))));
  const std::map<std::int64_t, int> cartes = Copies(4, 1, 13);
  const std::map<std::int64_t, int> krypto =
      Copies(1, 18, 25, Copies(2, 11, 17, Copies(4, 7, 10, Copies(3, 1, 6))));
  long donnes24 = 0;
  long donnesKrypto = 0;
  constexpr int N = 300;
  for (std::uint64_t graine = 0; graine < N; ++graine) {
    SCOPED_TRACE(graine);
    const TTirageNomme francais = Tirer(TJeu::Francais, graine);
    ASSERT_EQ(francais.Tirage.Plaquettes.size(), 6u);
    ASSERT_TRUE(DansLaListe(francais.Tirage.Plaquettes, francaises));
    ASSERT_TRUE(101 <= francais.Tirage.Cible && francais.Tirage.Cible <= 999);

    const TTirageNomme vingtQuatre = Tirer(TJeu::VingtQuatre, graine);
    ASSERT_TRUE(vingtQuatre.Donne());
    ASSERT_EQ(vingtQuatre.Tirage.Plaquettes.size(), 4u);
    ASSERT_TRUE(DansLaListe(vingtQuatre.Tirage.Plaquettes, cartes));
    ASSERT_EQ(vingtQuatre.Tirage.Cible, 24);
    ASSERT_TRUE(AtteintAvecToutes(vingtQuatre.Tirage, true));
    donnes24 += vingtQuatre.NbDonnes;

    const TTirageNomme kr = Tirer(TJeu::Krypto, graine);
    ASSERT_TRUE(kr.Donne());
    ASSERT_EQ(kr.Tirage.Plaquettes.size(), 5u);
    TPlaquettes six = kr.Tirage.Plaquettes;
    six.push_back(kr.Tirage.Cible);
    ASSERT_TRUE(DansLaListe(six, krypto));
    ASSERT_TRUE(AtteintAvecToutes(kr.Tirage, false));
    donnesKrypto += kr.NbDonnes;
  }
  // Some 24 deals were refused, so the redraw was taken: most hands make 24, not all; nearly
  // every Krypto deal can be made.
  EXPECT_GT(donnes24, N);
  EXPECT_GE(donnesKrypto, N);
  std::printf("deals per game over %d seeds: 24 %ld, krypto %ld\n", N, donnes24, donnesKrypto);
}

// A refused deal is followed by another from the same generator; the deal kept is the first
// solvable one, so a deal refused is one the tests' search cannot solve either.
TEST(TiragesNommesTest, AGameThatMustBeSolvableRedealsUntilItIs) {
  for (std::uint64_t graine = 0; graine < 200; ++graine) {
    const TTirageNomme tire = Tirer(TJeu::VingtQuatre, graine);
    if (tire.NbDonnes > 1) {
      TDemandeDeTirage libre;
      libre.Jeu = TJeu::Libre;
      libre.Regles = DescriptionDuJeu(TJeu::VingtQuatre).Regles;
      for (std::int64_t v = 1; v <= 13; ++v) {
        libre.Reserve.insert(libre.Reserve.end(), 4, v);
      }
      libre.CibleMin = libre.CibleMax = 24;
      const TTirageNomme premiere = TirerDuJeu(libre, graine);
      EXPECT_FALSE(AtteintAvecToutes(premiere.Tirage, true));
      libre.Exacte = true;
      const TTirageNomme soluble = TirerDuJeu(libre, graine);
      EXPECT_EQ(soluble.Tirage.Plaquettes, tire.Tirage.Plaquettes);
      EXPECT_EQ(soluble.NbDonnes, tire.NbDonnes);
      return;
    }
  }
  FAIL() << "no 24 game redealt in 200 seeds";
}

// A custom game that cannot be solved gives up after MaxDonnes deals and says so.
TEST(TiragesNommesTest, GivesUpAtTheBoundAndSaysSo) {
  TDemandeDeTirage demande;
  demande.Jeu = TJeu::Libre;
  demande.Regles = {3, TUsagePlaquettes::Toutes, TArithmetique::Entiers};
  demande.Reserve = {2, 4, 6, 8};
  demande.CibleMin = 1000;  // 8 * 6 * 4 = 192 at most
  demande.CibleMax = 2000;
  demande.Secondes = 60;
  const TTirageNomme sansExacte = TirerDuJeu(demande, 5);
  EXPECT_TRUE(sansExacte.Donne());
  EXPECT_EQ(sansExacte.Tirage.Plaquettes.size(), 3u);
  EXPECT_TRUE(1000 <= sansExacte.Tirage.Cible && sansExacte.Tirage.Cible <= 2000);
  EXPECT_EQ(sansExacte.Regles, demande.Regles);
  EXPECT_EQ(sansExacte.Secondes, 60);
  EXPECT_EQ(sansExacte.Bareme, TBareme::Distance);
  demande.Exacte = true;
  const TTirageNomme abandon = TirerDuJeu(demande, 5);
  EXPECT_TRUE(abandon.Abandon);
  EXPECT_FALSE(abandon.Donne());
  EXPECT_EQ(abandon.NbDonnes, MaxDonnes);
  EXPECT_TRUE(abandon.Tirage.Plaquettes.empty());
  // The default search's solver answers a custom game under the default rules.
  demande.Regles = {3};
  demande.CibleMin = 48;
  demande.CibleMax = 48;
  const TTirageNomme exacte = TirerDuJeu(demande, 5);
  ASSERT_TRUE(exacte.Donne());
  EXPECT_EQ(exacte.Tirage.Cible, 48);
}

TEST(TiragesNommesTest, RefusesADrawThatCannotBeMade) {
  TDemandeDeTirage demande;
  demande.NbGrandes = 5;
  EXPECT_FALSE(DemandeValide(demande));
  EXPECT_THROW(TirerDuJeu(demande, 1), std::invalid_argument);
  demande = {};
  demande.Jeu = TJeu::Libre;
  demande.Regles = {4};
  demande.Reserve = {1, 2, 3};
  EXPECT_FALSE(DemandeValide(demande));
  demande.Reserve.push_back(4);
  EXPECT_TRUE(DemandeValide(demande));
  demande.CibleMin = 10;
  demande.CibleMax = 9;
  EXPECT_FALSE(DemandeValide(demande));
  demande.CibleMax = 10;
  demande.Regles.NbPlaquettes = 0;
  EXPECT_FALSE(DemandeValide(demande));
  // The whole 64-bit range of targets is a range like any other.
  demande.Regles.NbPlaquettes = 4;
  demande.CibleMin = INT64_MIN;
  demande.CibleMax = INT64_MAX;
  EXPECT_EQ(TirerDuJeu(demande, 3).Tirage.Plaquettes.size(), 4u);
}

// Whether the count of an event of probability p over n trials is within 4.5 standard deviations:
// with a fixed seed the outcome never changes, and a biased draw misses by far more.
void AttendreFrequence(const char* quoi, long compte, long n, double p) {
  const double attendu = static_cast<double>(n) * p;
  EXPECT_NEAR(static_cast<double>(compte), attendu, 4.5 * std::sqrt(attendu * (1 - p)))
      << quoi << " with probability " << p;
}

bool CompteEstBon(const TTirage& tirage) {
  TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
  solveur.Resoudre();
  return solveur.ValeursGardees().front() == tirage.Cible;
}

// Over many seeded French draws, each plate comes as often as six of twenty-four make it, the
// target is uniform, and the share of games whose target can be reached stands beside the British
// show's with two large tiles: the French draw holds a large plate less often, and reaches fewer.
TEST(TiragesNommesTest, TheFrenchDrawsShareOfExactGamesBesideTheBritish) {
  constexpr long N = 5000;
  std::map<std::int64_t, long> vues;  // draws holding the value at least once
  std::array<long, 9> centaines{};
  long exactesFrancaises = 0;
  long exactesBritanniques = 0;
  for (long i = 0; i < N; ++i) {
    const std::uint64_t graine = GraineDuRang(20261219, static_cast<std::uint64_t>(i));
    const TTirageNomme francais = Tirer(TJeu::Francais, graine);
    for (const std::int64_t v : std::set<std::int64_t>(francais.Tirage.Plaquettes.begin(),
                                                       francais.Tirage.Plaquettes.end())) {
      ++vues[v];
    }
    ++centaines[static_cast<std::size_t>(francais.Tirage.Cible / 100 - 1)];
    exactesFrancaises += CompteEstBon(francais.Tirage) ? 1 : 0;
    exactesBritanniques += CompteEstBon(TirerPartie(2, graine)) ? 1 : 0;
  }
  const double grande = 6.0 / 24;
  const double petite = 1 - (18.0 * 17) / (24.0 * 23);  // one of its two plates at least
  for (const auto& [valeur, compte] : vues) {
    AttendreFrequence(("plate " + std::to_string(valeur)).c_str(), compte, N,
                      valeur > 10 ? grande : petite);
  }
  for (std::size_t c = 0; c < centaines.size(); ++c) {
    AttendreFrequence(("target " + std::to_string(c + 1) + "xx").c_str(), centaines[c], N,
                      (c == 0 ? 99 : 100) / 899.0);
  }
  std::printf("exact games over %ld seeded draws: french %ld, british with two large %ld\n", N,
              exactesFrancaises, exactesBritanniques);
  // 93.2% and 97.9%: a French draw holds one large plate on average, the British two.
  EXPECT_EQ(exactesFrancaises, 4659);
  EXPECT_EQ(exactesBritanniques, 4895);
  EXPECT_LT(exactesFrancaises, exactesBritanniques);
}

}  // namespace
}  // namespace torvanel
