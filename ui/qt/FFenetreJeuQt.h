// The game window in Qt: the choice of large tiles and "Tirer", the six tiles and the target in
// large type, the clock, the answer box, "Indice", the verdict, "Voir toutes les solutions" and
// the player's record, kept in QSettings. Its controls are laid out by Qt's layouts, so that
// they fit whatever the scale and the translation; its behaviour is TFormJeu's.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <functional>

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

// The record in the desktop's usual place for settings, under "jeu/".
class TRecordQSettings : public TMemoireRecord {
 public:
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
  TFormJeu& Form() { return FForm; }

 private:
  QLabel* Grand(const char* nom, int hauteur);
  QPushButton* Bouton(const char* nom, const QString& texte, void (TFormJeu::*gestionnaire)());
  QPlainTextEdit* Texte(const char* nom, int lignes);
  void Executer(void (TFormJeu::*gestionnaire)());
  // The controls that only a game in progress uses are enabled while one is.
  void Actualiser();
  void Preparer();

  QSpinBox* NbGrandes;
  QPushButton* boutonTirer;
  std::array<QLabel*, MaxPlaquettes> Plaquettes;
  QLabel* Cible;
  QLabel* Graine;
  QLabel* Horloge;
  QLineEdit* Reponse;
  QPushButton* boutonIndice;
  QPlainTextEdit* Indices;
  QPlainTextEdit* Verdict;
  QPushButton* boutonVoirSolutions;
  QLabel* Record;
  QPushButton* boutonEffacerRecord;
  QTimer* Chrono;

  TChoixQt FNbGrandes;
  std::array<TLabelQt, MaxPlaquettes> FPlaquettes;
  TLabelQt FCible;
  TLabelQt FGraine;
  TLabelQt FHorloge;
  TEditQt FReponse;
  TMemoQt FIndices;
  TMemoQt FVerdict;
  TLabelQt FRecord;
  TRecordQSettings FMemoireRecord;
  TFormJeu FForm;
};

}  // namespace torvanel
