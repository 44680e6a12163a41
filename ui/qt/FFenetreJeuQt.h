// The game window in Qt: the choice of large tiles, the clock's (kept in QSettings), "Tirer" and
// "Partie du jour", the six tiles and the target in
// large type, the clock, the answer box of several lines with "Répondre" and "Indice", the hints
// then, in their place once the game ends, the verdict, "Voir toutes les solutions" and the
// player's record, kept in QSettings. Its controls are laid out by Qt's layouts, so that they fit
// whatever the scale and the translation; its behaviour is TFormJeu's.
//
// The tiles are buttons to tap, as are the results of the steps built (a row below them, empty
// until a step makes one) and the four operations, with "Annuler" and "Recommencer"; the steps
// built show in the answer box.
//
// In the answer box, Enter after a step opens the next line and on any other line answers, as
// TFormJeu::EntreeDansLaReponse decides; Ctrl+Enter always answers.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "ui/FFenetreJeu.h"
#include "ui/qt/UControlesQt.h"

namespace torvanel {

// The number of large tiles, chosen in a spin box, as the handlers read a box's text.
class TChoixQt : public TEdit {
 public:
  explicit TChoixQt(QSpinBox* choix) : FChoix(choix) {}
  std::string Texte() const override;
  void DefinirTexte(const std::string& texte) override;

 private:
  QSpinBox* FChoix;
};

// The game chosen, in a list of the games offered, as the handlers read its name.
class TChoixJeuQt : public TEdit {
 public:
  explicit TChoixJeuQt(QComboBox* choix) : FChoix(choix) {}
  std::string Texte() const override;
  void DefinirTexte(const std::string& texte) override;

 private:
  QComboBox* FChoix;
};

// The record in the desktop's usual place for settings, under "jeu/". A record kept where the
// versions that named no organisation left it is taken over once, should there be none yet.
class TRecordQSettings : public TMemoireRecord {
 public:
  TRecordQSettings();
  TRecord Lire() const override;
  void Ecrire(const TRecord& record) override;
};

class TFenetreJeuQt : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TFenetreJeuQt)

 public:
  explicit TFenetreJeuQt(TFormJeu::TVoirSolutions voir, QWidget* parent = nullptr,
                         TFormJeu::THorloge horloge = &std::chrono::steady_clock::now);

  // A new game of that seed, the answer box ready for typing.
  void Commencer(int nbGrandes, std::uint64_t graine);
  // The daily game of that date: torvanel --play --daily, and "Partie du jour" with today's.
  void CommencerPartieDuJour(QDate date);
  // The clock of the games drawn from now on, for this session only: torvanel --play --clock S
  // (0: none). The choice kept in the settings stays as it was.
  void DefinirHorloge(int secondes);
  // Before it first shows: beside the main window if the screen has room there, else centred on
  // it, and in any case whole on the main window's screen, frame included.
  void Placer(const QWidget& principale);
  // The program ends: a game in progress is abandoned, and the window closes.
  void Fermer();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  // Once the window manager has framed the window, the frame may be larger than the one Placer
  // guessed from the main window's (whose size is fixed, so some managers leave out its resize
  // handle): the first time, the window moves to be whole on its screen.
  void moveEvent(QMoveEvent* evenement) override;
  // The window grown for a verdict runs past the bottom of the screen once the window manager has
  // resized it (it may do so later than the layout asks): up it goes.
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  QLabel* Grand(const char* nom, int hauteur);
  // A button to tap, its text in bold at that height: a push button for a tile, a tool button,
  // which asks no more room than its text, for a result or an operation.
  QAbstractButton* BoutonATaper(const QString& nom, int hauteur);
  // A result's text in bold at the results' height, smaller where it is longer than three digits,
  // which its button is as wide as.
  static void AjusterAuBouton(QAbstractButton* resultat);
  std::vector<TBoutonQt> AdaptateursDesNombres();
  std::vector<TBoutonQt> AdaptateursDesOperations();
  QPushButton* Bouton(const char* nom, const QString& texte, void (TFormJeu::*gestionnaire)());
  QPlainTextEdit* Texte(const char* nom, int lignes);
  void Executer(const std::function<void()>& action);
  // The controls that only a game in progress uses are enabled while one is; the hints show
  // during the game, the verdict after it.
  void Actualiser();
  // The verdict's box tall enough for every line of it, wrapped ones included, as far as the
  // screen allows with that frame around the window (the window's own once it has one).
  void MontrerToutLeVerdict(std::optional<QMargins> cadre = std::nullopt);
  void Preparer();

  QComboBox* Jeu;
  QSpinBox* NbGrandes;
  QSpinBox* Secondes;
  QPushButton* boutonTirer;
  QPushButton* boutonPartieDuJour;
  // The numbers to tap: the tiles, then the results.
  std::array<QAbstractButton*, MaxNombresTapes> Nombres;
  std::array<QAbstractButton*, std::size(OperationsTapees)> Operations;
  QPushButton* boutonAnnulerEtape;
  QPushButton* boutonRecommencer;
  QLabel* Cible;
  QLabel* Graine;
  QLabel* Horloge;
  QPlainTextEdit* Reponse;
  QPushButton* boutonRepondre;
  QPushButton* boutonIndice;
  QStackedWidget* IndicesOuVerdict;
  QPlainTextEdit* Indices;
  QPlainTextEdit* Verdict;
  QPushButton* boutonVoirSolutions;
  QPushButton* boutonPartager;
  QLabel* Record;
  QPushButton* boutonEffacerRecord;
  QTimer* Chrono;
  bool FCadreVu = false;

  TChoixJeuQt FJeu;
  TChoixQt FNbGrandes;
  TChoixQt FSecondes;
  // The tiles' buttons first, which show the draw's tiles as well.
  std::vector<TBoutonQt> FNombres;
  std::vector<TBoutonQt> FOperations;
  TLabelQt FCible;
  TLabelQt FGraine;
  TLabelQt FHorloge;
  TEditLignesQt FReponse;
  TMemoQt FIndices;
  TMemoQt FVerdict;
  TLabelQt FRecord;
  TRecordQSettings FMemoireRecord;
  TQuestionQt FQuestion;
  TFormJeu FForm;
};

}  // namespace torvanel
