/*
 * Holds labelled games to results worked out another way: labels against the solvers run directly,
 * draws against std::mt19937_64 and the other draw functions, runs against single seeds. A request
 * gives sizes, tile values, targets, rules and filters; PartieEtiquetee draws from a seed until a
 * draw passes them, and records the seed and the number of tries. PartiesEtiquetees does this for
 * consecutive seeds, and TGenerateurDeParties answers one request for many seeds while sharing its
 * memory between threads. Because games are pinned by seed, changing the order in which random
 * numbers are consumed breaks these tests.
 */
#include "jeu/UPartiesEtiquetees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "jeu/UTirageAuSort.h"
#include "search/ODifficulte.h"
#include "search/ODynaSol2.h"
#include "search/OSolveurSousRegles.h"
#include "search/USelection.h"
#include "trees/UExpression.h"

namespace torvanel {
namespace {

// Rules that leave the default search, so the label test compares against TSolveurSousRegles and
// the memory test covers that path too.
TRegles ToutesEtFractions() {
  TRegles regles;
  regles.Usage = TUsagePlaquettes::Toutes;
  regles.Arithmetique = TArithmetique::Fractions;
  return regles;
}

// Keeps the order of the values, so a comparison also fixes the order of the best ones: "894"
// comes before "896".
std::vector<std::string> Textes(const std::vector<TRationnel>& valeurs) {
  std::vector<std::string> textes;
  for (const TRationnel& valeur : valeurs) {
    textes.push_back(valeur.Texte());
  }
  return textes;
}

// Known games, and every label against the solver the faces ask for the rules.
TEST(PartiesEtiqueteesTest, LabelsAreTheSolversOwn) {
  struct TCas {
    const char* Nom;
    TTirage Tirage;
    TRegles Regles;
    bool Exacte;
    // Every value at the shortest distance: for 895, both 894 and 896 lie 1 away.
    std::vector<std::string> Meilleures;
    std::string Distance;
    // Empty means that no number is written in the table, not that the label must be empty: the
    // difficulty is still compared with the solver's.
    std::optional<int> Difficulte;
  };
  const std::vector<TCas> cas = {
      {"show", {{25, 50, 75, 100, 3, 6}, 952}, {}, true, {"952"}, "0", 66},
      {"two best", {{8, 4, 3, 7, 10, 4}, 895}, {}, false, {"894", "896"}, "1", std::nullopt},
      {"four tiles", {{1, 3, 4, 6}, 24}, {}, true, {"24"}, "0", std::nullopt},
      {"target a tile", {{5, 7, 9}, 7}, {}, true, {"7"}, "0", 0},
      {"every tile, fractions",
       {{1, 3, 4, 6}, 24},
       ToutesEtFractions(),
       true,
       {"24"},
       "0",
       std::nullopt},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TEtiquettes etiquettes = Etiqueter(c.Tirage, c.Regles);
    EXPECT_EQ(etiquettes.Exacte, c.Exacte);
    EXPECT_EQ(Textes(etiquettes.Meilleures), c.Meilleures);
    EXPECT_EQ(etiquettes.Distance.Texte(), c.Distance);
    // Etiqueter was given the table's rules as they stand, without a count set from the draw. The
    // reference sets it, 4 for the tiles 1, 3, 4, 6, before the rules choose which solver to
    // compare with.
    TRegles regles = c.Regles;
    regles.NbPlaquettes = static_cast<int>(c.Tirage.Plaquettes.size());
    if (regles.RechercheParDefaut()) {
      TSolutionDynamique solveur(c.Tirage.Plaquettes, c.Tirage.Cible);
      solveur.Resoudre();
      EXPECT_EQ(etiquettes.NbSolutions, solveur.NbSolutions());
      EXPECT_EQ(etiquettes.NbCalculsDistincts, solveur.NbCalculsDistincts());
      // The label must describe the same solution as this rank does, not just one with as few
      // steps, so ties have to be broken the same way.
      const TArbreSolution& plusSimple = *solveur.Solution(PremiereDesPlusSimples(solveur));
      EXPECT_EQ(etiquettes.Expression, Expression(plusSimple));
      EXPECT_EQ(etiquettes.Valeur, TRationnel(plusSimple.Racine().Valeur));
      // When the target is a tile, as 7 is among 5, 7 and 9, the simplest solution is a single
      // leaf with no calculation, and the expected list is empty.
      EXPECT_EQ(etiquettes.Etapes,
                plusSimple.Racine().EstFeuille() ? std::vector<std::string>{} : Etapes(plusSimple));
      const int difficulte =
          NoterTirage(c.Tirage.Plaquettes, c.Tirage.Cible, solveur.MeilleureValeur());
      EXPECT_EQ(etiquettes.Difficulte, difficulte);
      // The comparison above would still pass if the label and NoterTirage moved together; the
      // written numbers, 66 and 0, hold the scale itself in place.
      if (c.Difficulte) {
        EXPECT_EQ(difficulte, *c.Difficulte);
      }
    } else {
      TSolveurSousRegles solveur(c.Tirage.Plaquettes, c.Tirage.Cible, regles);
      solveur.Resoudre();
      EXPECT_EQ(etiquettes.NbSolutions, solveur.NbSolutions());
      EXPECT_EQ(etiquettes.NbCalculsDistincts, solveur.NbCalculsDistincts());
      // This solver gives its expression, value and steps from the solution itself, so they are
      // read there and not from a TArbreSolution.
      const int rang = PremiereDesPlusSimples(solveur);
      EXPECT_EQ(etiquettes.Expression, solveur.Solution(rang)->Expression());
      EXPECT_EQ(etiquettes.Valeur, solveur.Solution(rang)->Valeur());
      EXPECT_EQ(etiquettes.NbEtapesMin, solveur.NbEtapes(rang));
      EXPECT_EQ(etiquettes.Etapes, solveur.Solution(rang)->Etapes());
      EXPECT_EQ(etiquettes.Difficulte, solveur.Difficulte());
    }
    // Holds for both solvers: the minimum number of steps is the length of the listed steps, down
    // to 0 for a lone tile.
    EXPECT_EQ(etiquettes.NbEtapesMin, static_cast<int>(etiquettes.Etapes.size()));
  }
}

TEST(PartiesEtiqueteesTest, AGameIsItsSeedsAloneOnEveryMachine) {
  TDemandeDeParties demande;  // four tiles from 1 to 13, the target 24
  const std::optional<TPartieEtiquetee> premiere = PartieEtiquetee(demande, 1);
  // Stops the test here if no game came back, since the lines below dereference it.
  ASSERT_TRUE(premiere);
  EXPECT_EQ(premiere->Tirage.Plaquettes, (TPlaquettes{2, 2, 6, 1}));
  EXPECT_EQ(premiere->Tirage.Cible, 24);
  EXPECT_EQ(premiere->Graine, 1u);
  // With no filter set, the first draw is kept, so a single try is counted.
  EXPECT_EQ(premiere->Essais, 1u);

  // Game r of a run is the game of seed S + r, whatever the filters.
  demande.NbPlaquettesMin = 3;
  demande.NbPlaquettesMax = 6;
  demande.ValeurMin = 1;
  demande.ValeurMax = 100;
  demande.CibleMin = 100;
  demande.CibleMax = 999;
  demande.ExactesSeulement = true;
  demande.EtapesMin = 2;
  // Twelve games from seed 40, hence seeds 40 to 51; each is drawn again alone below and must not
  // depend on its neighbours.
  const std::vector<TPartieEtiquetee> parties = PartiesEtiquetees(demande, 40, 12);
  ASSERT_EQ(parties.size(), 12u);
  std::set<std::size_t> tailles;
  for (std::size_t r = 0; r < parties.size(); ++r) {
    SCOPED_TRACE(r);
    const std::optional<TPartieEtiquetee> seule = PartieEtiquetee(demande, 40 + r);
    ASSERT_TRUE(seule);
    EXPECT_EQ(parties[r].Tirage.Plaquettes, seule->Tirage.Plaquettes);
    EXPECT_EQ(parties[r].Tirage.Cible, seule->Tirage.Cible);
    EXPECT_EQ(parties[r].Graine, 40 + r);
    const TTirage& tirage = parties[r].Tirage;
    tailles.insert(tirage.Plaquettes.size());
    EXPECT_GE(tirage.Plaquettes.size(), 3u);
    EXPECT_LE(tirage.Plaquettes.size(), 6u);
    // A game carries its own tile count in its rules, whatever range of sizes the request allowed.
    EXPECT_EQ(parties[r].Regles.NbPlaquettes, static_cast<int>(tirage.Plaquettes.size()));
    for (const std::int64_t plaquette : tirage.Plaquettes) {
      EXPECT_GE(plaquette, 1);
      EXPECT_LE(plaquette, 100);
    }
    EXPECT_GE(tirage.Cible, 100);
    EXPECT_LE(tirage.Cible, 999);
    // The filters hold, and the labels are those of the game alone.
    EXPECT_TRUE(parties[r].Etiquettes.Exacte);
    EXPECT_GE(parties[r].Etiquettes.NbEtapesMin, 2);
    // The request kept the default rules, so labelling the bare draw with default rules must give
    // the same expression.
    EXPECT_EQ(parties[r].Etiquettes.Expression, Etiqueter(tirage, {}).Expression);
  }
  // The bounds above would also hold if one size were drawn every time; two different sizes among
  // the twelve games rule that out.
  EXPECT_GT(tailles.size(), 1u);
}

// The draws are those of std::mt19937_64 seeded with the game's seed, each tile then the target
// reduced by TirerSous, however many draws the filters refuse (past the generator's first block).
TEST(PartiesEtiqueteesTest, TheDrawsAreTheStandardGeneratorsOnes) {
  TDemandeDeParties demande;  // four tiles of 1 or 2 reach few targets of 1 to 1000
  // Four tiles of at most 2 make at most 16, as 2 * 2 * 2 * 2, so at most 16 of the 1000 targets
  // can be exact and a seed usually needs many tries.
  demande.ValeurMax = 2;
  demande.CibleMin = 1;
  demande.CibleMax = 1000;
  demande.ExactesSeulement = true;
  // The longest series of tries over the eight seeds, used at the end to show that the replay went
  // far enough.
  std::uint64_t essais = 0;
  for (std::uint64_t graine = 0; graine < 8; ++graine) {
    SCOPED_TRACE(graine);
    const std::optional<TPartieEtiquetee> partie = PartieEtiquetee(demande, graine);
    ASSERT_TRUE(partie);
    std::mt19937_64 alea(graine);
    TTirage tirage;
    // Refused tries are replayed as well, because they consume numbers from the same generator;
    // only the last try is left in tirage. The size has a single possible value and takes no
    // number, or the replay would fall out of step.
    for (std::uint64_t essai = 0; essai < partie->Essais; ++essai) {
      tirage.Plaquettes.clear();
      for (int i = 0; i < 4; ++i) {
        tirage.Plaquettes.push_back(1 + static_cast<std::int64_t>(TirerSous(alea, 2)));
      }
      // The target comes after the tiles. TirerSous gives 0 to 999 here, so adding 1 covers 1 to
      // 1000.
      tirage.Cible = 1 + static_cast<std::int64_t>(TirerSous(alea, 1000));
    }
    EXPECT_EQ(partie->Tirage.Plaquettes, tirage.Plaquettes);
    EXPECT_EQ(partie->Tirage.Cible, tirage.Cible);
    essais = std::max(essais, partie->Essais);
  }
  // Counts five numbers a try, four tiles and a target. shift_size is 156 for this generator, so
  // the product must pass 206: at least 42 tries, or 210 numbers.
  EXPECT_GT(essais * 5, std::mt19937_64::shift_size + 50);
}

// Drawn by the show's rules, an unfiltered game is --draw's game of the same seed.
TEST(PartiesEtiqueteesTest, TheShowsDrawStartsFromTheSeedsGame) {
  TDemandeDeParties demande;
  // Switches from the ranges of sizes and values to the show's tiles, two of them large.
  demande.GrandesPlaquettes = 2;
  const std::optional<TPartieEtiquetee> partie = PartieEtiquetee(demande, 1);
  ASSERT_TRUE(partie);
  EXPECT_EQ(partie->Tirage.Plaquettes, TirerPartie(2, 1).Plaquettes);
  EXPECT_EQ(partie->Tirage.Cible, 524);

  demande.DifficulteMin = 50;
  demande.DifficulteMax = 60;
  demande.ExactesSeulement = true;
  for (std::uint64_t graine = 0; graine < 5; ++graine) {
    const std::optional<TPartieEtiquetee> notee = PartieEtiquetee(demande, graine);
    ASSERT_TRUE(notee);
    // A difficulty filter can only keep a game that has a difficulty, so its absence fails here,
    // before the value is read.
    ASSERT_TRUE(notee->Etiquettes.Difficulte);
    EXPECT_GE(*notee->Etiquettes.Difficulte, 50);
    EXPECT_LE(*notee->Etiquettes.Difficulte, 60);
    EXPECT_TRUE(notee->Etiquettes.Exacte);
  }
}

// A named draw is drawn as its game is, under its rules, and a deal that gives up is one more try.
TEST(PartiesEtiqueteesTest, NamedDrawsAreTheirGamesUnderTheirRules) {
  for (const TJeu jeu : {TJeu::Francais, TJeu::VingtQuatre, TJeu::Krypto}) {
    SCOPED_TRACE(DescriptionDuJeu(jeu).Nom);
    TDemandeDeParties demande;
    // The named draw has to exist before its game can be chosen through it.
    demande.Jeu = TDemandeDeTirage{};
    demande.Jeu->Jeu = jeu;
    const std::optional<TPartieEtiquetee> partie = PartieEtiquetee(demande, 12);
    ASSERT_TRUE(partie);
    const TTirageNomme attendu = TirerDuJeu(*demande.Jeu, 12);
    EXPECT_EQ(partie->Tirage.Plaquettes, attendu.Tirage.Plaquettes);
    EXPECT_EQ(partie->Tirage.Cible, attendu.Tirage.Cible);
    // The rules come from the named game, although the request's own rules were left at their
    // defaults.
    EXPECT_EQ(partie->Regles, attendu.Regles);
    EXPECT_EQ(partie->Etiquettes.Expression, Etiqueter(attendu.Tirage, attendu.Regles).Expression);
    EXPECT_EQ(partie->Etiquettes.Difficulte, Etiqueter(attendu.Tirage, attendu.Regles).Difficulte);
  }
}

// Each end of a range is drawn, and nothing past it.
TEST(PartiesEtiqueteesTest, RangesAreDrawnEndToEnd) {
  TDemandeDeParties demande;
  demande.NbPlaquettesMin = 1;
  demande.NbPlaquettesMax = 2;
  demande.ValeurMin = -1;
  demande.ValeurMax = 1;
  demande.CibleMin = 7;
  demande.CibleMax = 8;
  std::set<std::size_t> tailles;
  std::set<std::int64_t> valeurs;
  std::set<std::int64_t> cibles;
  // Two tiles from -1 to 1 never reach 7 or 8, but without the exact filter these games are kept
  // all the same. The seeds are fixed, so the sets collected are the same on each run.
  for (const TPartieEtiquetee& partie : PartiesEtiquetees(demande, 0, 200)) {
    tailles.insert(partie.Tirage.Plaquettes.size());
    valeurs.insert(partie.Tirage.Plaquettes.begin(), partie.Tirage.Plaquettes.end());
    cibles.insert(partie.Tirage.Cible);
  }
  // Equality checks both sides at once: a missing end and a value past the range each change the
  // set.
  EXPECT_EQ(tailles, (std::set<std::size_t>{1, 2}));
  EXPECT_EQ(valeurs, (std::set<std::int64_t>{-1, 0, 1}));
  EXPECT_EQ(cibles, (std::set<std::int64_t>{7, 8}));
}

// A filter that no draw meets gives up at its bound, and a run stops before that game.
TEST(PartiesEtiqueteesTest, AFilterNoDrawMeetsGivesUpAtItsBound) {
  TDemandeDeParties demande;
  demande.ValeurMin = 1;
  demande.ValeurMax = 2;
  demande.CibleMin = 1000;
  demande.CibleMax = 1000;
  demande.ExactesSeulement = true;
  // The third argument bounds the tries. Tiles of 1 or 2 make at most 16, so 1000 is out of reach
  // and all 20 tries are refused.
  EXPECT_FALSE(PartieEtiquetee(demande, 3, 20));
  // Uses the run's own bound; the first seed already gives up, so no game is returned.
  EXPECT_TRUE(PartiesEtiquetees(demande, 3, 2).empty());
  demande.ExactesSeulement = false;
  EXPECT_EQ(PartieEtiquetee(demande, 3, 20)->Essais, 1u);
  demande.EtapesMin = 4;  // four tiles make three steps at most
  EXPECT_FALSE(PartieEtiquetee(demande, 3, 20));
}

// A generator remembers the draws it labelled: each game is still the seed's own, whether its
// draws are met for the first time or again, refused by the filters or kept, from any thread.
TEST(PartiesEtiqueteesTest, AGeneratorsMemoryGivesEachSeedsOwnGame) {
  for (const TRegles& regles : {TRegles{}, ToutesEtFractions()}) {
    SCOPED_TRACE(regles.RechercheParDefaut() ? "default rules" : "every tile, fractions");
    // 1 to 4 tiles of 1 to 3 and targets 1 to 12: 1,440 draws, each met again and again, some
    // refused for their target out of reach.
    TDemandeDeParties demande;
    // The default maximum of four tiles stays, giving 3 + 9 + 27 + 81 = 120 tile lists, times 12
    // targets.
    demande.NbPlaquettesMin = 1;
    demande.ValeurMax = 3;
    demande.CibleMin = 1;
    demande.CibleMax = 12;
    demande.Regles = regles;
    demande.ExactesSeulement = true;
    const TGenerateurDeParties generateur(demande);
    constexpr std::uint64_t nombre = 500;
    constexpr int nbFils = 4;
    // Sized before the threads start and never resized while they run: each thread writes its own
    // elements, so the results need no lock.
    std::vector<std::optional<TPartieEtiquetee>> parties(2 * nombre);  // each seed twice
    std::vector<std::thread> fils;
    for (int f = 0; f < nbFils; ++f) {
      // The index is copied because the loop goes on changing it; the other captures outlive the
      // threads, which are joined below.
      fils.emplace_back([&, f] {
        // Thread 1 takes 1, 5, 9 and so on. As 500 is a multiple of 4, the two requests for a seed
        // fall to the same thread, the second after the first, while equal draws of different
        // seeds meet across threads.
        for (std::size_t i = static_cast<std::size_t>(f); i < parties.size(); i += nbFils) {
          parties[i] = generateur.Partie(i % nombre);
        }
      });
    }
    for (std::thread& f : fils) {
      // Results are read only once every thread has ended.
      f.join();
    }
    std::uint64_t refusees = 0;
    for (std::size_t i = 0; i < parties.size(); ++i) {
      SCOPED_TRACE(i);
      // The reference comes from the free function, not from the shared generator under test.
      const std::optional<TPartieEtiquetee> seule = PartieEtiquetee(demande, i % nombre);
      ASSERT_TRUE(seule);
      ASSERT_TRUE(parties[i]);
      const TPartieEtiquetee& partie = *parties[i];
      // The try that was kept is counted too, so a game found on its third try adds 2.
      refusees += partie.Essais - 1;
      EXPECT_EQ(partie.Tirage.Plaquettes, seule->Tirage.Plaquettes);
      EXPECT_EQ(partie.Tirage.Cible, seule->Tirage.Cible);
      EXPECT_EQ(partie.Regles, seule->Regles);
      EXPECT_EQ(partie.Graine, seule->Graine);
      EXPECT_EQ(partie.Essais, seule->Essais);
      const TEtiquettes& a = partie.Etiquettes;
      const TEtiquettes& b = seule->Etiquettes;
      EXPECT_TRUE(a.Exacte);
      EXPECT_EQ(Textes(a.Meilleures), Textes(b.Meilleures));
      EXPECT_EQ(a.Distance, b.Distance);
      EXPECT_EQ(a.NbSolutions, b.NbSolutions);
      EXPECT_EQ(a.NbCalculsDistincts, b.NbCalculsDistincts);
      EXPECT_EQ(a.NbEtapesMin, b.NbEtapesMin);
      EXPECT_EQ(a.Difficulte, b.Difficulte);
      EXPECT_EQ(a.Etapes, b.Etapes);
      EXPECT_EQ(a.Expression, b.Expression);
      EXPECT_EQ(a.Valeur, b.Valeur);
    }
    // Makes sure that refused draws did occur, or the comparison would not have covered them.
    EXPECT_GT(refusees, 0u);
  }
}

TEST(PartiesEtiqueteesTest, ImpossibleRequestsAreTold) {
  struct TCas {
    const char* Nom;
    // Each change starts from a default request: four tiles, values 1 to 13, target 24. A minimum
    // of 5 tiles, a smallest value of 14 or a largest target of 23 is therefore enough to turn a
    // range backwards.
    void (*Changer)(TDemandeDeParties&);
    std::optional<TDemandeImpossible> Attendue;
  };
  const TCas cas[] = {
      {"default", [](TDemandeDeParties&) {}, std::nullopt},
      {"no tile", [](TDemandeDeParties& d) { d.NbPlaquettesMin = 0; },
       TDemandeImpossible::NbPlaquettes},
      {"seven tiles", [](TDemandeDeParties& d) { d.NbPlaquettesMax = 7; },
       TDemandeImpossible::NbPlaquettes},
      {"tiles backwards", [](TDemandeDeParties& d) { d.NbPlaquettesMin = 5; },
       TDemandeImpossible::NbPlaquettes},
      {"five large", [](TDemandeDeParties& d) { d.GrandesPlaquettes = 5; },
       TDemandeImpossible::NbPlaquettes},
      {"values backwards", [](TDemandeDeParties& d) { d.ValeurMin = 14; },
       TDemandeImpossible::Valeurs},
      {"targets backwards", [](TDemandeDeParties& d) { d.CibleMax = 23; },
       TDemandeImpossible::Cibles},
      {"difficulty past 100", [](TDemandeDeParties& d) { d.DifficulteMax = 101; },
       TDemandeImpossible::Difficulte},
      {"difficulty backwards",
       [](TDemandeDeParties& d) {
         // Both ends lie within 0 to 100; only their order makes the request impossible.
         d.DifficulteMin = 60;
         d.DifficulteMax = 50;
       },
       TDemandeImpossible::Difficulte},
      {"difficulty under rules",
       [](TDemandeDeParties& d) {
         // A difficulty filter together with fractions is a possible request, so no error is
         // expected.
         d.DifficulteMin = 10;
         d.Regles.Arithmetique = TArithmetique::Fractions;
       },
       std::nullopt},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDemandeDeParties demande;
    c.Changer(demande);
    // An empty result means that the request is possible.
    EXPECT_EQ(DemandePossible(demande), c.Attendue);
  }
}

}  // namespace
}  // namespace torvanel
