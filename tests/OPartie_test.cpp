#include "jeu/OPartie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Tirages.h"
#include "common/UTextesDuJeu.h"
#include "jeu/UTirageAuSort.h"
#include "jeu/UTiragesNommes.h"
#include "search/USelection.h"
#include "trees/UExpression.h"

#include <cstdint>
#include <string>
#include <vector>

namespace torvanel {
namespace {

const TTraduction Francais = [](const char* texte) { return std::string(texte); };

TEST(PartieTest, ScoresAsTheShowDoes) {
  const std::pair<std::uint64_t, int> cas[] = {{0, 10}, {1, 7},  {5, 7},  {6, 5},
                                               {10, 5}, {11, 0}, {900, 0}};
  for (const auto& [distance, points] : cas) {
    EXPECT_EQ(Points(distance), points) << distance;
  }
}

// 25 50 75 100 3 6 -> 952 keeps 11 expressions in 2 calculations, the simplest in five steps.
TEST(PartieTest, JudgesAnAnswerAgainstTheBestPossible) {
  TPartie partie({{25, 50, 75, 100, 3, 6}, 952});
  struct Cas {
    const char* reponse;
    bool horsDelai;
    bool valide;
    std::int64_t valeur;
    std::uint64_t distance;
    int points;
  };
  const Cas cas[] = {
      {"(100 + 6) * 3 * 75 / 50 + 25", false, true, 502, 450, 0},
      {"(100 + 3) * 6 + 75 * 50 / 25 + 200 - 200", false, false, 0, 0, 0},
      {"100 * 6 + 75 * 50 / 25 + 3 * 50", false, false, 0, 0, 0},
      {"(100 + 6) * 3 * 75 / 50 + 25 * 1", false, false, 0, 0, 0},
      {"(75 + 25) * 6 + 3 * 50 + 100", false, true, 850, 102, 0},
      {"100 * 6 + 75 * 50 / 25 + 50 * 3", false, false, 0, 0, 0},
      {"(100 + 50) * 6 + 25 + 3 + 75", false, true, 1003, 51, 0},
      {"(100 + 50) * 6 + 75 + 3", false, true, 978, 26, 0},
      {"(100 + 50) * 6 + 75 - 25 + 3", false, true, 953, 1, 7},
      {"(100 + 50) * 6 + 75 - 25 + 3", true, true, 953, 1, 0},
      {"(100 + 50) * 6 + 75 - 25 - 3", false, true, 947, 5, 7},
      {"(100 + 50) * 6 + 50", false, false, 0, 0, 0},
      {"100 * 6 + 75 * 3 + 50 + 25", false, true, 900, 52, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    const TVerdict verdict = partie.Juger(c.reponse, c.horsDelai);
    EXPECT_EQ(verdict.Reponse.Valide(), c.valide)
        << TexteFaute(verdict.Reponse.Faute, [](const char* t) { return std::string(t); });
    if (c.valide) {
      EXPECT_EQ(verdict.Reponse.Valeur, c.valeur);
      EXPECT_EQ(verdict.Distance, c.distance);
    }
    EXPECT_EQ(verdict.Points, c.points);
    EXPECT_EQ(verdict.HorsDelai, c.horsDelai);
  }
  const TMeilleurPossible& meilleur = partie.Meilleur();
  EXPECT_TRUE(meilleur.CompteEstBon());
  EXPECT_EQ(meilleur.Valeurs, std::vector<std::int64_t>{952});
  EXPECT_EQ(meilleur.NbSolutions, 11);
  EXPECT_EQ(meilleur.NbDistinctes, 2);
  EXPECT_EQ(meilleur.Expression, "(75 * 3 * (100 + 6) - 50) / 25");
  EXPECT_EQ(meilleur.Etapes.size(), 5u);
  EXPECT_TRUE(LireReponse(meilleur.Expression, partie.Tirage()).Valide());
}

TEST(PartieTest, GivesHintsInTurnAndCountsThem) {
  TPartie partie({{25, 50, 75, 100, 3, 6}, 952});
  const std::vector<std::string> etapes = partie.Meilleur().Etapes;
  ASSERT_EQ(partie.NbIndices(), 2 + static_cast<int>(etapes.size()));
  EXPECT_EQ(partie.Juger("25").NbIndices, 0);

  const std::optional<TIndice> premier = partie.IndiceSuivant();
  ASSERT_TRUE(premier);
  EXPECT_EQ(premier->Rang, 1);
  EXPECT_EQ(premier->Genre, TGenreIndice::Atteignable);
  EXPECT_EQ(premier->Distance, 0u);
  EXPECT_EQ(premier->Valeurs, std::vector<std::int64_t>{952});
  const std::optional<TIndice> deuxieme = partie.IndiceSuivant();
  ASSERT_TRUE(deuxieme);
  EXPECT_EQ(deuxieme->Genre, TGenreIndice::NbEtapes);
  EXPECT_EQ(deuxieme->NbEtapes, 5);
  for (std::size_t k = 0; k < etapes.size(); ++k) {
    const std::optional<TIndice> indice = partie.IndiceSuivant();
    ASSERT_TRUE(indice);
    EXPECT_EQ(indice->Rang, static_cast<int>(k) + 3);
    EXPECT_EQ(indice->Genre, TGenreIndice::Etape);
    EXPECT_EQ(indice->Etape, etapes[k]);
  }
  EXPECT_FALSE(partie.IndiceSuivant());
  EXPECT_EQ(partie.NbIndicesPris(), partie.NbIndices());
  EXPECT_EQ(partie.Juger("25").NbIndices, partie.NbIndices());
}

// A draw that cannot be solved exactly: the first hint gives how close one can come; a lone tile
// as the best takes no step and has no step hints.
TEST(PartieTest, HintsAtTheBestDistanceWhenTheTargetIsOutOfReach) {
  TPartie loin({{1, 1, 2, 2, 3, 3}, 999});
  const TIndice indice = loin.Indice(1);
  EXPECT_EQ(indice.Valeurs, std::vector<std::int64_t>{81});  // (1 + 2) * (1 + 2) * 3 * 3
  EXPECT_EQ(indice.Distance, 918u);

  TPartie tuile({{500, 1, 1, 1, 1, 1}, 500}, std::nullopt);
  EXPECT_FALSE(tuile.Secondes());
  EXPECT_EQ(tuile.NbIndices(), 2);
  EXPECT_EQ(tuile.Indice(2).NbEtapes, 0);
  EXPECT_EQ(TexteIndice(tuile.Indice(2), Francais), "Indice 2 : la cible est parmi les plaquettes");
  TPartie seule({{900, 2}, 100}, std::nullopt);  // 2 is closest: 900 / 2, 900 - 2 are farther
  EXPECT_EQ(TexteIndice(seule.Indice(2), Francais),
            "Indice 2 : une plaquette seule est une meilleure réponse");
  EXPECT_EQ(tuile.Meilleur().Expression, "500");
  EXPECT_TRUE(tuile.Meilleur().Etapes.empty());
}

// Two best values, one on either side of the target: the hint and the verdict name both, as the
// search's best result does, beside a count of calculations that counts both.
TEST(PartieTest, NamesBothBestValuesOfATie) {
  TPartie partie({{75, 50, 100, 25, 6, 4}, 763});
  const TMeilleurPossible& meilleur = partie.Meilleur();
  EXPECT_EQ(meilleur.Valeurs, (std::vector<std::int64_t>{762, 764}));
  EXPECT_EQ(TexteIndice(partie.Indice(1), Francais), "Indice 1 : au mieux 762 ou 764, à 1 près");
  const std::vector<std::string> lignes = LignesDuVerdict(partie.Juger("100 + 75"), Francais);
  ASSERT_GE(lignes.size(), 2u);
  EXPECT_EQ(lignes[1], "Meilleur possible : 762 ou 764, à 1 près, calculs distincts : " +
                           std::to_string(meilleur.NbDistinctes));
  // One value alone keeps its line.
  TPartie loin({{1, 1, 2, 2, 3, 3}, 999});
  EXPECT_EQ(TexteIndice(loin.Indice(1), Francais), "Indice 1 : au mieux 81, à 918 près");
}

// The game picks its simplest calculation and counts the distinct ones as the window's selection
// does, on standard and odd draws.
TEST(PartieTest, AgreesWithTheSelectionOfTheWindow) {
  std::mt19937_64 alea(2026);
  for (int i = 0; i < 200; ++i) {
    const TTirage tirage = i % 4 == 3 ? TirageInsolite(alea) : TirageStandard(alea);
    TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    TPartie partie(tirage);
    const TMeilleurPossible& meilleur = partie.Meilleur();
    const TSelection simples = Selectionner(solveur, {.PlusSimples = true});
    EXPECT_EQ(meilleur.Expression, Expression(*solveur.Solution(simples[0])));
    EXPECT_EQ(meilleur.NbDistinctes, Selectionner(solveur, {.Distinctes = true}).Taille());
    EXPECT_EQ(meilleur.NbSolutions, solveur.NbSolutions());
    EXPECT_EQ(meilleur.Valeurs, solveur.ValeursGardees());
  }
}

TTirageNomme Nomme(TJeu jeu, std::uint64_t graine) {
  TDemandeDeTirage demande;
  demande.Jeu = jeu;
  return TirerDuJeu(demande, graine);
}

// A named draw's game plays under its rules, clock and scoring: the 24 game with fractions and
// every tile, solved or not, no clock.
TEST(PartieTest, PlaysThe24GameUnderItsRules) {
  TTirageNomme donne = Nomme(TJeu::VingtQuatre, 1);
  donne.Tirage = {{3, 3, 8, 8}, 24};
  TPartie partie(donne);
  EXPECT_EQ(partie.Regles(), DescriptionDuJeu(TJeu::VingtQuatre).Regles);
  EXPECT_EQ(partie.Bareme(), TBareme::Resolu);
  EXPECT_FALSE(partie.Secondes());
  ASSERT_NE(partie.SolveurSousRegles(), nullptr);
  const TMeilleurPossible& meilleur = partie.Meilleur();
  EXPECT_TRUE(meilleur.CompteEstBon());
  EXPECT_EQ(meilleur.Expression, "8 / (3 - 8 / 3)");
  EXPECT_EQ(meilleur.Etapes,
            (std::vector<std::string>{"8 / 3 = 8/3", "3 - 8/3 = 1/3", "8 / 1/3 = 24"}));
  EXPECT_EQ(TexteIndice(partie.Indice(1), Francais), "Indice 1 : le compte est bon est possible");
  EXPECT_EQ(TexteIndice(partie.Indice(2), Francais),
            "Indice 2 : étapes d'une meilleure réponse : 3");
  EXPECT_EQ(TexteIndice(partie.Indice(3), Francais), "Indice 3 : 8 / 3 = 8/3");

  const TVerdict juste = partie.Juger("8 / (3 - 8 / 3)");
  EXPECT_EQ(juste.Points, 1);
  EXPECT_EQ(
      LignesDuVerdict(juste, Francais),
      (std::vector<std::string>{"Résolu !",
                                "Meilleur possible : le compte est bon, calculs distincts : " +
                                    std::to_string(meilleur.NbDistinctes),
                                "Le plus simple : 8 / (3 - 8 / 3)", "8 / 3 = 8/3", "3 - 8/3 = 1/3",
                                "8 / 1/3 = 24"}));
  // Every tile, and the steps of the hints as the player may type them.
  EXPECT_EQ(LignesDuVerdict(partie.Juger("8 * 3"), Francais)[0],
            "Réponse invalide : la plaquette 3 n'est pas utilisée");
  EXPECT_EQ(LignesDuVerdict(partie.Juger("8 / 3 = 8/3; 3 - 8/3 = 1/3; 8 / 1/3 = 24"), Francais)[0],
            "Résolu !");
  const TVerdict loin = partie.Juger("8 * 3 + 8 - 3");
  EXPECT_EQ(loin.Points, 0);
  EXPECT_EQ(LignesDuVerdict(loin, Francais)[0], "Non résolu : votre réponse vaut 29, à 5 près");
  EXPECT_EQ(LignesDuVerdict(partie.Juger("8 / (3 - 8 / 3)", true), Francais)[0],
            "Votre réponse : 24, hors délai");
}

// Under fractions the best value and its distance are exact, in the hints and the verdict alike.
TEST(PartieTest, StatesAFractionalBestExactly) {
  TPartie partie({{2, 7}, 4}, TRegles{2, TUsagePlaquettes::Toutes, TArithmetique::Fractions},
                 std::nullopt, TBareme::Distance);
  const TMeilleurPossible& meilleur = partie.Meilleur();
  ASSERT_EQ(meilleur.ValeursExactes.size(), 1u);
  EXPECT_EQ(meilleur.ValeursExactes[0], *TRationnel::Fraction(7, 2));
  EXPECT_TRUE(meilleur.Valeurs.empty());
  EXPECT_EQ(meilleur.DistanceExacte.Texte(), "1/2");
  EXPECT_EQ(meilleur.Distance, 1u);
  EXPECT_FALSE(meilleur.CompteEstBon());
  EXPECT_EQ(TexteIndice(partie.Indice(1), Francais), "Indice 1 : au mieux 7/2, à 1/2 près");
  const TVerdict verdict = partie.Juger("7 / 2");
  EXPECT_EQ(verdict.DistanceExacte.Texte(), "1/2");
  EXPECT_EQ(verdict.Points, 0);
  EXPECT_EQ(LignesDuVerdict(verdict, Francais),
            (std::vector<std::string>{"Votre réponse : 7/2, à 1/2 près",
                                      "Meilleur possible : 7/2, à 1/2 près, calculs distincts : 1",
                                      "Le plus simple : 7 / 2", "7 / 2 = 7/2"}));
  EXPECT_EQ(LignesDuVerdict(partie.Juger("7 - 2"), Francais)[0], "Votre réponse : 5, à 1 près");
  EXPECT_EQ(LignesDuVerdict(partie.Juger("7"), Francais)[0],
            "Réponse invalide : la plaquette 2 n'est pas utilisée");
}

// The British named draw's game says byte for byte what today's does; the French one, under the
// default rules too, has the same best possible, 45 seconds and its own scoring.
TEST(PartieTest, TheShowsNamedDrawsPlayAsTodaysGame) {
  for (std::uint64_t graine = 0; graine < 20; ++graine) {
    TPartie nommee(Nomme(TJeu::Britannique, graine));
    TPartie aujourdhui(TirerPartie(2, graine));
    EXPECT_EQ(nommee.Secondes(), 30);
    EXPECT_EQ(nommee.SolveurSousRegles(), nullptr);
    for (const char* reponse : {"25 + 50", "25 * 50 * 75", "1000"}) {
      EXPECT_EQ(LignesDuVerdict(nommee.Juger(reponse), Francais),
                LignesDuVerdict(aujourdhui.Juger(reponse), Francais));
    }
    const TTirageNomme francais = Nomme(TJeu::Francais, graine);
    TPartie partie(francais);
    EXPECT_EQ(partie.Secondes(), 45);
    EXPECT_EQ(partie.Bareme(), TBareme::CompteEstBon);
    TPartie temoin(francais.Tirage);
    EXPECT_EQ(partie.Meilleur().Expression, temoin.Meilleur().Expression);
    EXPECT_EQ(partie.Meilleur().NbDistinctes, temoin.Meilleur().NbDistinctes);
    if (partie.Meilleur().CompteEstBon()) {
      const TVerdict verdict = partie.Juger(partie.Meilleur().Expression);
      EXPECT_EQ(verdict.Points, 1);
      EXPECT_EQ(LignesDuVerdict(verdict, Francais)[0], "Le compte est bon !");
    }
  }
}

// Under each rules but the default search, the game's simplest calculation, its count of
// different calculations and its best values are the selection's under rules, and its simplest
// calculation reads back under them.
TEST(PartieTest, AgreesWithTheSelectionUnderEachRules) {
  std::mt19937_64 alea(2027);
  for (int i = 0; i < 120; ++i) {
    TTirage tirage = i % 4 == 3 ? TirageInsolite(alea) : TirageStandard(alea);
    tirage.Plaquettes.resize(std::min<std::size_t>(tirage.Plaquettes.size(), 3 + i % 3));
    const int combinaison = 1 + i % 7;
    const TRegles regles{
        static_cast<int>(tirage.Plaquettes.size()),
        (combinaison & 1) ? TUsagePlaquettes::Toutes : TUsagePlaquettes::AuPlusUneFois,
        (combinaison & 2) ? TArithmetique::Fractions : TArithmetique::Entiers,
        (combinaison & 4) != 0};
    TSolveurSousRegles solveur(tirage.Plaquettes, tirage.Cible, regles);
    solveur.Resoudre();
    TPartie partie(tirage, regles, std::nullopt, TBareme::Distance);
    const TMeilleurPossible& meilleur = partie.Meilleur();
    EXPECT_EQ(meilleur.NbSolutions, solveur.NbSolutions());
    if (solveur.NbSolutions() == 0) {
      EXPECT_EQ(LignesDuVerdict(partie.Juger("1"), Francais).back(),
                "Meilleur possible : aucune réponse ne respecte les règles");
      continue;
    }
    const TSelection simples = Selectionner(solveur, {.PlusSimples = true});
    EXPECT_EQ(meilleur.Expression, solveur.Solution(simples[0])->Expression());
    EXPECT_EQ(meilleur.NbDistinctes, solveur.NbCalculsDistincts());
    EXPECT_EQ(meilleur.ValeursExactes, solveur.ValeursGardees());
    EXPECT_EQ(meilleur.DistanceExacte, solveur.MeilleureDistance());
    const TVerdict verdict = partie.Juger(meilleur.Expression);
    ASSERT_TRUE(verdict.Reponse.Valide()) << meilleur.Expression;
    EXPECT_EQ(verdict.DistanceExacte, meilleur.DistanceExacte);
  }
}

}  // namespace
}  // namespace torvanel
