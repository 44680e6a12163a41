// The handlers' controls backed by Qt widgets, and the modal message and question boxes.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "ui/UControles.h"

namespace torvanel {

class TEditQt : public TEdit {
 public:
  explicit TEditQt(QLineEdit* boite) : FBoite(boite) {}
  std::string Texte() const override;
  void DefinirTexte(const std::string& texte) override;

 private:
  QLineEdit* FBoite;
};

// A box of several lines, one block a line.
class TEditLignesQt : public TEdit {
 public:
  explicit TEditLignesQt(QPlainTextEdit* boite) : FBoite(boite) {}
  std::string Texte() const override;
  void DefinirTexte(const std::string& texte) override;

 private:
  QPlainTextEdit* FBoite;
};

class TLabelQt : public TLabel {
 public:
  explicit TLabelQt(QLabel* etiquette) : FEtiquette(etiquette) {}
  std::string Texte() const override;
  void DefinirTexte(const std::string& texte) override;

 private:
  QLabel* FEtiquette;
};

// A button to tap, whose text the handlers write and read: a screen reader names it by its place
// and its number ("Plaquette 1 : 25"), or by its place alone while it holds none.
class TBoutonQt : public TBouton, public TLabel {
 public:
  // `nom` holds "%1" where the number goes, or none; `vide` names the button without one.
  TBoutonQt(QAbstractButton* bouton, QString nom, QString vide);
  std::string Texte() const override;
  void DefinirTexte(const std::string& texte) override;
  void Activer(bool actif) override { FBouton->setEnabled(actif); }
  void Choisir(bool choisi) override { FBouton->setChecked(choisi); }

 private:
  QAbstractButton* FBouton;
  QString FNom;
  QString FVide;
};

class TCheckBoxQt : public TCheckBox {
 public:
  explicit TCheckBoxQt(const QCheckBox* caseACocher) : FCase(caseACocher) {}
  bool Cochee() const override { return FCase->isChecked(); }

 private:
  const QCheckBox* FCase;
};

class TMemoQt : public TMemo {
 public:
  explicit TMemoQt(QPlainTextEdit* memo) : FMemo(memo) {}
  void Effacer() override;
  void Ajouter(const std::string& ligne) override;
  void AjouterLignes(const std::vector<std::string>& lignes) override;

 private:
  QPlainTextEdit* FMemo;
};

// A modal box with the icon, caption and text, one "OK" button that Enter and Escape both
// press, in the given font, centred on the screen. Returns once it is closed.
void MontrerMessage(QMessageBox::Icon icone, const QString& titre, const QString& texte,
                    const QFont& police);

// The warning box, in the window's font.
class TAvertissementQt : public TBoiteAvertissement {
 public:
  explicit TAvertissementQt(const QWidget* fenetre) : FFenetre(fenetre) {}
  void Avertir(const std::string& message) override;

 private:
  const QWidget* FFenetre;
};

// The question box, with the icon of a question and the window's title and font, centred on the
// screen: the two choices are buttons of their own texts, the second the default and the one
// that Escape presses.
class TQuestionQt : public TBoiteQuestion {
 public:
  explicit TQuestionQt(const QWidget* fenetre) : FFenetre(fenetre) {}
  bool Demander(const std::string& question, const std::string& oui,
                const std::string& non) override;

 private:
  const QWidget* FFenetre;
};

}  // namespace torvanel
