#include "ui/FFenetreJeu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "common/UTextesDuJeu.h"
#include "jeu/ULectureReponse.h"
#include "ui/UControlesMemoire.h"

namespace torvanel {
namespace {

using namespace std::chrono_literals;

class TRecordMemoire : public TMemoireRecord {
 public:
  TRecord Lire() const override { return FRecord; }
  void Ecrire(const TRecord& record) override { FRecord = record; }

 private:
  TRecord FRecord;
};

// The game window's controls in memory, a clock the test moves, and seed 1 from the system.
class FenetreJeuTest : public testing::Test {
 protected:
  FenetreJeuTest()
      : fenetre(
            Controles(),
            [this](const TTirage& tirage, const TRegles& regles) {
              vus.push_back(tirage);
              reglesVues.push_back(regles);
            },
            [this] { return maintenant; }, [] { return std::uint64_t{1}; }) {}

  TControlesJeu Controles() {
    TControlesJeu controles{.Jeu = &jeu,
                            .NbGrandes = &nbGrandes,
                            .Secondes = &secondes,
                            .Plaquettes = {},
                            .Cible = &cible,
                            .Graine = &graine,
                            .Horloge = &horloge,
                            .Reponse = &reponse,
                            .Indices = &indices,
                            .Verdict = &verdict,
                            .Record = &record,
                            .Nombres = {},
                            .Operations = {},
                            .MemoireRecord = &memoire,
                            .Question = &question};
    for (std::size_t i = 0; i < plaquettes.size(); ++i) {
      controles.Plaquettes[i] = &plaquettes[i];
    }
    for (std::size_t i = 0; i < nombres.size(); ++i) {
      controles.Nombres[i] = &nombres[i];
    }
    for (std::size_t i = 0; i < operations.size(); ++i) {
      controles.Operations[i] = &operations[i];
    }
    return controles;
  }

  std::string Tuiles() const {
    std::string texte;
    for (const TLabelMemoire& plaquette : plaquettes) {
      texte += plaquette.Texte() + ' ';
    }
    return texte + cible.Texte();
  }

  void Repondre(const std::string& texte) {
    reponse.DefinirTexte(texte);
    fenetre.ReponseValidee();
  }

  TEditMemoire jeu{"british"};
  TEditMemoire nbGrandes{"2"};
  TEditMemoire secondes{"30"};
  std::array<TLabelMemoire, MaxPlaquettes> plaquettes;
  TLabelMemoire cible;
  TLabelMemoire graine;
  TLabelMemoire horloge;
  TEditMemoire reponse;
  TMemoMemoire indices;
  TMemoMemoire verdict;
  TLabelMemoire record;
  TRecordMemoire memoire;
  TQuestionsMemoire question;
  std::array<TBoutonMemoire, MaxNombresTapes> nombres;
  std::array<TBoutonMemoire, std::size(OperationsTapees)> operations;
  std::vector<TTirage> vus;
  std::vector<TRegles> reglesVues;
  std::chrono::steady_clock::time_point maintenant;
  TFormJeu fenetre;
};

// The draw of the seed with the large tiles chosen, the same as torvanel-cli --draw gives.
TEST_F(FenetreJeuTest, DrawsTheGameOfTheSeedWithTheLargeTilesChosen) {
  EXPECT_EQ(record.Texte(), "Parties : 0 · points : 0 · comptes bons : 0 · temps moyen : 0 s");
  fenetre.boutonTirerClick();
  EXPECT_EQ(Tuiles(), "25 50 5 1 5 10 524");
  EXPECT_EQ(graine.Texte(), "Partie n° 1");
  EXPECT_EQ(horloge.Texte(), "30 s");
  EXPECT_TRUE(fenetre.EnCours());
  nbGrandes.DefinirTexte("0");
  fenetre.boutonTirerClick();
  EXPECT_EQ(Tuiles(), "2 2 6 1 5 10 524");
  nbGrandes.DefinirTexte("9");  // not a choice: the default
  fenetre.boutonTirerClick();
  EXPECT_EQ(Tuiles(), "25 50 5 1 5 10 524");
  fenetre.Commencer(4, 42);
  EXPECT_EQ(Tuiles(), "100 75 25 50 10 2 617");
  EXPECT_EQ(nbGrandes.Texte(), "4");
  EXPECT_EQ(graine.Texte(), "Partie n° 42");
}

// The game chosen: its draw, its rules, its clock, and its title; the large tiles only where the
// game has them.
TEST_F(FenetreJeuTest, DrawsTheGameChosenWithItsRulesAndClock) {
  EXPECT_TRUE(fenetre.GrandesAuChoix());
  jeu.DefinirTexte("24");
  fenetre.JeuChoisi();
  EXPECT_EQ(secondes.Texte(), "0");
  EXPECT_FALSE(fenetre.GrandesAuChoix());
  fenetre.boutonTirerClick();
  EXPECT_EQ(Tuiles(), "2 2 7 2   24");  // four cards: the last two tiles' places left empty
  EXPECT_EQ(graine.Texte(), "Jeu de 24 · n° 1");
  EXPECT_EQ(horloge.Texte(), "sans limite");
  fenetre.boutonVoirSolutionsClick();
  ASSERT_EQ(reglesVues.size(), 1u);
  EXPECT_EQ(reglesVues[0], DescriptionDuJeu(TJeu::VingtQuatre).Regles);

  jeu.DefinirTexte("french");
  fenetre.JeuChoisi();
  EXPECT_EQ(secondes.Texte(), "45");
  fenetre.boutonTirerClick();
  EXPECT_EQ(graine.Texte(), "Française · n° 1");
  EXPECT_EQ(horloge.Texte(), "45 s");
  EXPECT_EQ(Tuiles(), "2 3 6 1 2 75 524");
  // The French show's scoring: the distance, no points.
  Repondre("75 * 6");
  EXPECT_EQ(verdict.Lignes().front(), "Votre réponse : 450, à 74 près");

  jeu.DefinirTexte("large-set");
  fenetre.JeuChoisi();
  EXPECT_TRUE(fenetre.GrandesAuChoix());
  fenetre.boutonTirerClick();
  EXPECT_EQ(Tuiles(), "12 37 5 1 5 10 524");

  // A draw that gives up draws nothing, and says so; the game in progress goes on.
  TDemandeDeTirage impossible;
  impossible.Jeu = TJeu::Libre;
  impossible.Regles = {2, TUsagePlaquettes::Toutes, TArithmetique::Entiers, false};
  impossible.Reserve = {1, 1};
  impossible.CibleMin = impossible.CibleMax = 100;
  impossible.Exacte = true;
  try {
    fenetre.Commencer(impossible, 1);
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& echec) {
    EXPECT_STREQ(echec.what(),
                 "Aucune des 100 donnes essayées ne peut être résolue : tirez de nouveau.");
  }
  EXPECT_TRUE(fenetre.EnCours());
  EXPECT_EQ(Tuiles(), "12 37 5 1 5 10 524");

  // A game the window does not offer, or none: the British show's.
  for (const char* nom : {"custom", "bridge"}) {
    jeu.DefinirTexte(nom);
    EXPECT_EQ(fenetre.JeuDuChoix(), TJeu::Britannique) << nom;
  }
  fenetre.boutonTirerClick();
  EXPECT_EQ(jeu.Texte(), "british");
  EXPECT_EQ(graine.Texte(), "Partie n° 1");
  EXPECT_EQ(Tuiles(), "25 50 5 1 5 10 524");
}

// The daily game of the date handed in, whatever the large tiles chosen; it counts in the record
// as any game, abandoned or answered.
TEST_F(FenetreJeuTest, PlaysTheDailyGameOfTheDateHandedIn) {
  fenetre.boutonPartieDuJourClick({2026, 12, 19});
  EXPECT_EQ(Tuiles(), "4 6 5 8 3 9 754");
  EXPECT_EQ(graine.Texte(), "Partie du jour n° 6 · 2026-12-19");
  EXPECT_EQ(horloge.Texte(), "30 s");
  EXPECT_EQ(nbGrandes.Texte(), "2");
  for (const std::int64_t numero : {1, 7, 400, 6}) {
    const TPartieDuJour attendue = PartieDuJour(numero);
    fenetre.boutonPartieDuJourClick(DateDuJour(numero));
    ASSERT_NE(fenetre.Partie(), nullptr);
    EXPECT_EQ(fenetre.Partie()->Tirage().Plaquettes, attendue.Tirage.Plaquettes) << numero;
    EXPECT_EQ(fenetre.Partie()->Tirage().Cible, attendue.Tirage.Cible) << numero;
  }
  EXPECT_EQ(memoire.Lire().Parties, 4);  // the first four abandoned
  EXPECT_EQ(fenetre.TexteDuPartage(), "");
  maintenant += 8s;
  fenetre.boutonIndiceClick();
  Repondre("9");
  EXPECT_EQ(memoire.Lire().Parties, 5);
  EXPECT_EQ(memoire.Lire().Secondes, 4 * 30 + 8);
  // Its result to share: no tile, target or step.
  EXPECT_EQ(fenetre.TexteDuPartage(),
            "Torvanel, partie du jour n° 6\n0 point, à 745 près en 8 s, 1 indice\n#jour-6");
  fenetre.Commencer(2, 1);
  EXPECT_EQ(fenetre.TexteDuPartage(), "");  // a new game: nothing yet
  Repondre("25");
  EXPECT_EQ(fenetre.TexteDuPartage(), "");  // a seed's game: nothing to share

  // A date with no daily game: a message, and the game shown stays as it was.
  fenetre.Commencer(2, 1);
  try {
    fenetre.boutonPartieDuJourClick({2026, 12, 13});
    ADD_FAILURE() << "no message";
  } catch (const std::runtime_error& message) {
    EXPECT_STREQ(message.what(),
                 "Pas de partie du jour le 2026-12-13 : la première est celle du 2026-12-14.");
  }
  EXPECT_TRUE(fenetre.EnCours());
  EXPECT_EQ(Tuiles(), "25 50 5 1 5 10 524");
  EXPECT_EQ(memoire.Lire().Parties, 6);
}

// The clock chosen is read when a game is drawn: a running game keeps its own.
TEST_F(FenetreJeuTest, TheClockIsTheOneChosenOrNone) {
  struct Cas {
    const char* Choix;
    const char* Affiche;
    double Compte;  // the time an abandoned game counts after 100 s
  };
  for (const Cas& cas :
       {Cas{"45", "45 s", 45}, Cas{"3600", "3600 s", 3600}, Cas{"0", "sans limite", 100},
        Cas{"x", "30 s", 30}, Cas{"3601", "30 s", 30}, Cas{"-5", "30 s", 30}}) {
    memoire.Ecrire({});
    secondes.DefinirTexte(cas.Choix);
    fenetre.Commencer(2, 1);
    EXPECT_EQ(horloge.Texte(), cas.Affiche) << cas.Choix;
    secondes.DefinirTexte("10");
    maintenant += 100s;
    fenetre.Tic();
    fenetre.FormClose();
    EXPECT_EQ(memoire.Lire().Secondes, cas.Compte) << cas.Choix;
  }
  // No clock: an answer after an hour still scores.
  secondes.DefinirTexte("0");
  fenetre.Commencer(2, 1);
  maintenant += 3601s;
  fenetre.Tic();
  EXPECT_EQ(horloge.Texte(), "sans limite");
  Repondre("(5 + 5) * 50 + 25 - 1");
  EXPECT_EQ(verdict.Lignes().front(), "Le compte est bon ! 10 points");
}

TEST_F(FenetreJeuTest, TheClockCountsDownThenALateAnswerScoresNothing) {
  fenetre.boutonTirerClick();
  maintenant += 12500ms;
  fenetre.Tic();
  EXPECT_EQ(horloge.Texte(), "18 s");
  maintenant += 18s;
  fenetre.Tic();
  EXPECT_EQ(horloge.Texte(), "Temps écoulé");
  Repondre("(5 + 5) * 50 + 25 - 1");
  EXPECT_EQ(verdict.Lignes().front(), "Votre réponse : 524, hors délai : 0 point");
  EXPECT_FALSE(fenetre.EnCours());
  EXPECT_EQ(record.Texte(), "Parties : 1 · points : 0 · comptes bons : 0 · temps moyen : 31 s");
}

TEST_F(FenetreJeuTest, JudgesTheAnswerGivesHintsAndKeepsTheRecord) {
  fenetre.boutonTirerClick();
  fenetre.boutonIndiceClick();
  fenetre.boutonIndiceClick();
  fenetre.boutonIndiceClick();
  EXPECT_EQ(indices.Lignes(),
            (std::vector<std::string>{"Indice 1 : le compte est bon est possible",
                                      "Indice 2 : étapes d'une meilleure réponse : 3",
                                      "Indice 3 : 25 - 1 = 24"}));
  maintenant += 10s;
  Repondre("(5 + 5) * 50 + 25 - 1");
  ASSERT_GE(verdict.Lignes().size(), 4u);
  EXPECT_EQ(verdict.Lignes()[0], "Le compte est bon ! 10 points");
  EXPECT_EQ(verdict.Lignes()[1], "Indices pris : 3");
  EXPECT_TRUE(
      verdict.Lignes()[2].starts_with("Meilleur possible : le compte est bon, calculs "
                                      "distincts : "))
      << verdict.Lignes()[2];
  EXPECT_TRUE(verdict.Lignes()[3].starts_with("Le plus simple : ")) << verdict.Lignes()[3];

  // Once answered, the game takes no other answer nor hint.
  Repondre("25");
  fenetre.boutonIndiceClick();
  EXPECT_EQ(indices.Lignes().size(), 3u);
  EXPECT_EQ(record.Texte(), "Parties : 1 · points : 10 · comptes bons : 1 · temps moyen : 10 s");

  fenetre.Commencer(2, 2);  // 100 25 8 10 4 3 -> 302
  EXPECT_TRUE(indices.Lignes().empty());
  maintenant += 20s;
  Repondre("100 * 3 + 4");
  EXPECT_EQ(verdict.Lignes()[0], "Votre réponse : 304, à 2 près : 7 points");
  Repondre("100 * 3");
  fenetre.Commencer(2, 2);
  Repondre("100 * 3 * 3");
  EXPECT_EQ(verdict.Lignes()[0],
            "Réponse invalide, 0 point : caractère 11 : 3 sert plus souvent qu'il n'a été tiré");
  EXPECT_EQ(record.Texte(), "Parties : 3 · points : 17 · comptes bons : 1 · temps moyen : 10 s");
}

// The buttons to tap: the numbers that can be tapped, each step written into the answer box as
// it is built, and the answer judged as the same text typed would be.
TEST_F(FenetreJeuTest, AnAnswerBuiltByTappingIsJudgedAsTypedText) {
  const auto nombresActifs = [this] {
    std::string texte;
    for (const TBoutonMemoire& nombre : nombres) {
      texte += (nombre.Actif() ? nombre.Texte() : "_") + (nombre.Choisi() ? "!" : "") + ' ';
    }
    return texte;
  };
  // Before any game, nothing to tap.
  EXPECT_EQ(nombresActifs(), "_ _ _ _ _ _ _ _ _ _ _ ");
  EXPECT_FALSE(operations[0].Actif());

  fenetre.Commencer(2, 1);  // 25 50 5 1 5 10 -> 524
  EXPECT_EQ(nombresActifs(), "25 50 5 1 5 10 _ _ _ _ _ ");
  fenetre.NombreTape(0);
  fenetre.OperationTapee(opSoustraction);
  EXPECT_EQ(nombresActifs(), "25! 50 5 1 5 10 _ _ _ _ _ ");
  EXPECT_TRUE(operations[1].Choisi());
  fenetre.NombreTape(3);
  EXPECT_EQ(reponse.Texte(), "25 - 1 = 24");
  EXPECT_EQ(nombresActifs(), "_ 50 5 _ 5 10 24 _ _ _ _ ");
  EXPECT_FALSE(operations[1].Choisi());

  // A step the rules refuse is not made, and the hints' box says why, in the game's words.
  fenetre.NombreTape(2);
  fenetre.OperationTapee(opSoustraction);
  fenetre.NombreTape(5);
  EXPECT_EQ(indices.Lignes(), (std::vector<std::string>{
                                  "Étape refusée : 5 - 10 : les règles ôtent le plus petit nombre "
                                  "du plus grand"}));
  EXPECT_EQ(reponse.Texte(), "25 - 1 = 24");

  fenetre.NombreTape(1);
  fenetre.OperationTapee(opMultiplication);
  fenetre.NombreTape(5);
  fenetre.NombreTape(2);
  fenetre.OperationTapee(opAddition);
  fenetre.NombreTape(4);
  EXPECT_EQ(reponse.Texte(), "25 - 1 = 24\n50 * 10 = 500\n5 + 5 = 10");
  fenetre.boutonAnnulerEtapeClick();
  EXPECT_EQ(reponse.Texte(), "25 - 1 = 24\n50 * 10 = 500");
  fenetre.NombreTape(6);
  fenetre.OperationTapee(opAddition);
  fenetre.NombreTape(7);
  fenetre.ReponseValidee();
  EXPECT_EQ(verdict.Lignes().front(), "Le compte est bon ! 10 points");
  // Once answered, nothing to tap.
  EXPECT_EQ(nombresActifs(), "_ _ _ _ _ _ _ _ _ _ _ ");
  fenetre.NombreTape(2);
  EXPECT_EQ(reponse.Texte(), "25 - 1 = 24\n50 * 10 = 500\n24 + 500 = 524");

  // "Recommencer" empties the box; a typed answer is left as it is until a step is built.
  fenetre.Commencer(2, 2);  // 100 25 8 10 4 3 -> 302
  reponse.DefinirTexte("100 * 3 + 4");
  fenetre.NombreTape(0);
  fenetre.OperationTapee(opMultiplication);
  EXPECT_EQ(reponse.Texte(), "100 * 3 + 4");
  fenetre.NombreTape(5);
  EXPECT_EQ(reponse.Texte(), "100 * 3 = 300");
  fenetre.boutonRecommencerClick();
  EXPECT_EQ(reponse.Texte(), "");
  EXPECT_EQ(nombresActifs(), "100 25 8 10 4 3 _ _ _ _ _ ");
}

// A refused tapped step says the checker's own words for the fault, as the page says them and
// as the terminal says them after the character where a typed answer has it; in a language that
// words the place otherwise too.
TEST_F(FenetreJeuTest, ARefusedTappedStepSaysTheFaultAsEveryFaceDoes) {
  const TTraduction francais = [](const char* texte) { return std::string(texte); };
  const TTraduction ailleurs = [](const char* texte) {
    return std::string(texte) == "caractère %1 : %2" ? std::string("%2 (caractère %1)")
                                                     : std::string(texte);
  };
  for (const bool placeApres : {false, true}) {
    const TTraduction& traduction = placeApres ? ailleurs : francais;
    fenetre.DefinirTraduction(traduction);
    fenetre.Commencer(2, 1);  // 25 50 5 1 5 10 -> 524
    fenetre.NombreTape(2);
    fenetre.OperationTapee(opDivision);
    fenetre.NombreTape(5);
    const TReponseLue lue = LireReponse("5 / 10", fenetre.Partie()->Tirage());
    const std::string faute = TexteFauteSansPosition(lue.Faute, traduction);
    EXPECT_EQ(faute, "5 / 10 n'est pas une division exacte");
    EXPECT_EQ(indices.Lignes(), std::vector<std::string>{"Étape refusée : " + faute});
    Repondre("5 / 10");
    EXPECT_EQ(verdict.Lignes().front(),
              "Réponse invalide, 0 point : " +
                  (placeApres ? faute + " (caractère 3)" : "caractère 3 : " + faute));
  }
}

// Under the 24 game's rules: the results' row begins after the tiles' six places, a step may
// make a fraction, and a tile not used yet does not stop a step.
TEST_F(FenetreJeuTest, TappingUnderTheRulesOfTheGame) {
  jeu.DefinirTexte("24");
  fenetre.boutonTirerClick();  // 2 2 7 2 -> 24
  EXPECT_FALSE(nombres[4].Actif());
  EXPECT_EQ(nombres[4].Texte(), "");
  fenetre.NombreTape(4);
  EXPECT_FALSE(nombres[4].Choisi());
  fenetre.NombreTape(2);
  fenetre.OperationTapee(opDivision);
  fenetre.NombreTape(0);
  EXPECT_EQ(reponse.Texte(), "7 / 2 = 7/2");
  EXPECT_EQ(nombres[6].Texte(), "7/2");
  EXPECT_TRUE(nombres[6].Actif());
  EXPECT_TRUE(indices.Lignes().empty());
  fenetre.boutonAnnulerEtapeClick();
  for (const auto& [a, operation, b] :
       {std::tuple{0, opMultiplication, 2}, std::tuple{6, opSoustraction, 1},
        std::tuple{7, opMultiplication, 3}}) {
    fenetre.NombreTape(a);
    fenetre.OperationTapee(operation);
    fenetre.NombreTape(b);
  }
  EXPECT_EQ(reponse.Texte(), "2 * 7 = 14\n14 - 2 = 12\n12 * 2 = 24");
  EXPECT_EQ(nombres[8].Texte(), "24");
  // Judged under the game's rules and scoring.
  fenetre.ReponseValidee();
  EXPECT_EQ(verdict.Lignes().front(), "Résolu !");
}

// Steps one a line: Enter after a step goes on to the next line; Enter on a line that is not a
// step (an expression, or an empty line after the steps) answers, as the button does.
TEST_F(FenetreJeuTest, EnterAfterAStepGoesOnElsewhereItAnswers) {
  fenetre.Commencer(2, 1);  // 25 50 5 1 5 10 -> 524
  reponse.DefinirTexte("25 - 1 = 24");
  EXPECT_FALSE(fenetre.EntreeDansLaReponse("25 - 1 = 24"));
  EXPECT_TRUE(fenetre.EnCours());
  EXPECT_TRUE(verdict.Lignes().empty());
  reponse.DefinirTexte("25 - 1 = 24\n50 * 10 = 500\n24 + 500 = 524\n");
  EXPECT_FALSE(fenetre.EntreeDansLaReponse("24 + 500 = 524"));
  EXPECT_TRUE(fenetre.EntreeDansLaReponse(""));
  EXPECT_FALSE(fenetre.EnCours());
  EXPECT_EQ(verdict.Lignes().front(), "Le compte est bon ! 10 points");
  // Once answered, Enter changes nothing, whatever the line.
  EXPECT_TRUE(fenetre.EntreeDansLaReponse("25 - 1 = 24"));
  EXPECT_EQ(verdict.Lignes().front(), "Le compte est bon ! 10 points");
  EXPECT_EQ(memoire.Lire().Parties, 1);

  fenetre.Commencer(2, 2);  // 100 25 8 10 4 3 -> 302
  reponse.DefinirTexte("100 * 3 + 4");
  EXPECT_TRUE(fenetre.EntreeDansLaReponse("100 * 3 + 4"));
  EXPECT_EQ(verdict.Lignes().front(), "Votre réponse : 304, à 2 près : 7 points");
  // Steps without a closing empty line, answered with the button or Ctrl+Enter.
  fenetre.Commencer(2, 2);
  Repondre("100 * 3 = 300\n300 + 4 = 304");
  EXPECT_EQ(verdict.Lignes().front(), "Votre réponse : 304, à 2 près : 7 points");
}

// A new draw before answering, the clock run out or not, and closing the window each end the game
// with 0 points and its whole clock's time; an answered game is counted once.
TEST_F(FenetreJeuTest, AnAbandonedGameCountsAsPlayedWithNoPoints) {
  fenetre.boutonTirerClick();
  maintenant += 5s;
  fenetre.boutonTirerClick();
  EXPECT_EQ(record.Texte(), "Parties : 1 · points : 0 · comptes bons : 0 · temps moyen : 30 s");
  maintenant += 45s;
  fenetre.Tic();
  EXPECT_EQ(horloge.Texte(), "Temps écoulé");
  fenetre.Commencer(2, 2);  // 100 25 8 10 4 3 -> 302
  EXPECT_EQ(record.Texte(), "Parties : 2 · points : 0 · comptes bons : 0 · temps moyen : 30 s");
  maintenant += 12s;
  Repondre("100 * 3 + 4");
  EXPECT_EQ(record.Texte(), "Parties : 3 · points : 7 · comptes bons : 0 · temps moyen : 24 s");
  fenetre.boutonTirerClick();
  EXPECT_EQ(memoire.Lire().Parties, 3);
  fenetre.FormClose();
  EXPECT_EQ(memoire.Lire().Parties, 4);
  EXPECT_FALSE(fenetre.EnCours());
  fenetre.FormClose();
  EXPECT_EQ(record.Texte(), "Parties : 4 · points : 7 · comptes bons : 0 · temps moyen : 26 s");
}

TEST_F(FenetreJeuTest, ErasingTheRecordAsksFirst) {
  fenetre.boutonEffacerRecordClick();  // nothing to erase: nothing asked
  EXPECT_TRUE(question.Questions().empty());
  fenetre.Commencer(2, 1);
  Repondre("(5 + 5) * 50 + 25 - 1");
  const std::string joue = record.Texte();

  fenetre.boutonEffacerRecordClick();
  EXPECT_EQ(question.Questions(),
            std::vector<std::string>{"Effacer le record ? Les parties, les points et les temps "
                                     "comptés jusqu'ici seront perdus. [Effacer] [Annuler]"});
  EXPECT_EQ(record.Texte(), joue);
  EXPECT_EQ(memoire.Lire().Parties, 1);

  question.Repondre(true);
  fenetre.boutonEffacerRecordClick();
  EXPECT_EQ(record.Texte(), "Parties : 0 · points : 0 · comptes bons : 0 · temps moyen : 0 s");
  EXPECT_EQ(memoire.Lire().Parties, 0);

  // A tie: both best values named.
  fenetre.Commencer(2, 4);  // 100 75 6 2 1 2 -> 857
  Repondre("100 + 75");
  ASSERT_GE(verdict.Lignes().size(), 2u);
  EXPECT_EQ(verdict.Lignes()[1], "Meilleur possible : 856 ou 858, à 1 près, calculs distincts : 4");
}

TEST_F(FenetreJeuTest, ShowsEveryFaultInTheWindowsLanguage) {
  fenetre.Commencer(2, 2);  // 100 25 8 10 4 3 -> 302
  const std::pair<const char*, const char*> cas[] = {
      {"", "la réponse est vide"},
      {"100 +", "caractère 6 : un nombre ou « ( » est attendu"},
      {"(100", "caractère 5 : « ) » est attendue"},
      {"100 100", "caractère 5 : un opérateur est attendu"},
      {"100 + 8 = 108 3", "caractère 15 : l'étape devrait finir après son résultat"},
      {"100 + 8 ; 108 * 3 = 324", "caractère 9 : « = » est attendu"},
      {"100 ? 3", "caractère 5 : ce caractère ne peut pas être lu"},
      {"99999999999999999999", "caractère 1 : le nombre est trop grand"},
      {"7 + 3", "caractère 1 : 7 n'est pas parmi les plaquettes"},
      {"25 / 3", "caractère 4 : 25 / 3 n'est pas une division exacte"},
      {"3 - 8", "caractère 3 : 3 - 8 : les règles ôtent le plus petit nombre du plus grand"},
      {"100 + 8 = 109", "caractère 11 : 100 + 8 vaut 108, pas 109"},
  };
  for (const auto& [texte, faute] : cas) {
    SCOPED_TRACE(texte);
    fenetre.Commencer(2, 2);
    Repondre(texte);
    EXPECT_EQ(verdict.Lignes()[0], std::string("Réponse invalide, 0 point : ") + faute);
  }
}

TEST_F(FenetreJeuTest, ShowsEveryCalculationOfTheDrawInTheMainWindow) {
  fenetre.boutonVoirSolutionsClick();
  EXPECT_TRUE(vus.empty());
  fenetre.Commencer(2, 2);
  fenetre.boutonVoirSolutionsClick();
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].Plaquettes, (TPlaquettes{100, 25, 8, 10, 4, 3}));
  EXPECT_EQ(vus[0].Cible, 302);
}

}  // namespace
}  // namespace torvanel
