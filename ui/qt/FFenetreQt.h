// Torvanel's window in Qt: the controls, their places, fonts and start-up texts, and the events
// wired to the toolkit-free handlers of TForm1. Its texts are French and go through Qt's
// translation: the window speaks the language whose translation the application has installed.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

#include "ui/FFenetreOTorvanel.h"
#include "ui/qt/UControlesQt.h"

namespace torvanel {

class TFenetreJeuQt;

class TFenetreQt : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TFenetreQt)

 public:
  explicit TFenetreQt(TForm1::THorloge horloge = &std::chrono::steady_clock::now);
  ~TFenetreQt() override;

  // Opens the game window with a new game of that seed, as "Jouer" then "Tirer" would.
  void Jouer(int nbGrandes, std::uint64_t graine);

 protected:
  void closeEvent(QCloseEvent* evenement) override;
  void changeEvent(QEvent* evenement) override;

 private:
  struct TPolice {
    int hauteur;  // in pixels
    bool gras;
  };

  QLineEdit* Boite(const char* nom, QRect place, const QString& texte, TPolice police);
  QPushButton* Bouton(const char* nom, QRect place, const QString& texte, TPolice police,
                      void (TForm1::*gestionnaire)());
  QCheckBox* CaseACocher(const char* nom, QPoint place, const QString& texte,
                         void (TForm1::*gestionnaire)());
  QLabel* Etiquette(const char* nom, QRect place, const QString& texte, TPolice police,
                    int boiteSuivante);
  QPlainTextEdit* Memo(const char* nom, QRect place, TPolice police);
  QLineEdit* LigneExpression();
  QLabel* LigneMeilleurResultat();
  std::array<QLineEdit*, MaxPlaquettes> Plaquettes();
  std::array<TEditQt, MaxPlaquettes> Adaptateurs();
  static QStringList Accueil();
  static QFont Police(TPolice police);
  void NommerPourLesLecteursDEcran();
  void OrdonnerLaTabulation();
  void LireSeparateurDecimal();
  void OuvrirJeu();
  // Puts the game's draw into the boxes and searches it under its rules, which the window keeps
  // for its searches until another draw is put in, or until the default ones are asked back.
  void VoirSolutions(const TTirage& tirage, const TRegles& regles);
  // The default rules for the searches from now on: every box read again, the first empty one
  // given the keyboard for the tiles the other rules left out. The search shown stays as it is.
  void RevenirAuxReglesParDefaut();
  // Runs a handler; a failure that leaves it is reported and the window carries on.
  void Executer(void (TForm1::*gestionnaire)());

  // The controls, children of the window, in the order of the layout.
  std::array<QLineEdit*, MaxPlaquettes> plaquette;
  QLabel* Label1;
  QLineEdit* Cible;
  QPushButton* boutonResoudre;
  QPlainTextEdit* Memo1;
  QPushButton* boutonPrecedent;
  QPushButton* boutonSuivant;
  QLabel* Label3;
  QLineEdit* NumSolution;
  QLabel* Label2;
  QLineEdit* TotalSolutions;
  // Below the pager row, where the original layout left the window empty.
  QLineEdit* Expression;
  QCheckBox* caseCalculsDistincts;
  QCheckBox* casePlusSimples;
  QLabel* MeilleurResultat;
  // Beside the best result: opens the game window, made on first use.
  QPushButton* boutonJouer;
  std::unique_ptr<TFenetreJeuQt> FenetreJeu;
  // In the window's context menu and on Ctrl+R, where no control stands: offered while the rules
  // are not the default ones.
  QAction* actionReglesParDefaut;

  // What the handlers see of them.
  std::array<TEditQt, MaxPlaquettes> FPlaquettes;
  TEditQt FCible;
  TEditQt FNumSolution;
  TEditQt FTotalSolutions;
  TMemoQt FMemo;
  TAvertissementQt FAvertissement;
  TLabelQt FMeilleurResultat;
  TCheckBoxQt FCalculsDistincts;
  TCheckBoxQt FPlusSimples;
  TEditQt FExpression;
  TForm1 FForm1;
};

}  // namespace torvanel
