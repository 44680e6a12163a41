#include "ui/qt/UControlesQt.h"

#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <utility>

namespace torvanel {

std::string TEditQt::Texte() const {
  return FBoite->text().toStdString();
}

// A text longer than the box opens at its start, where setText would leave its end.
void TEditQt::DefinirTexte(const std::string& texte) {
  FBoite->setText(QString::fromStdString(texte));
  FBoite->setCursorPosition(0);
}

std::string TEditLignesQt::Texte() const {
  return FBoite->toPlainText().toStdString();
}

void TEditLignesQt::DefinirTexte(const std::string& texte) {
  FBoite->setPlainText(QString::fromStdString(texte));
}

TBoutonQt::TBoutonQt(QAbstractButton* bouton, QString nom, QString vide)
    : FBouton(bouton), FNom(std::move(nom)), FVide(std::move(vide)) {
  FBouton->setCheckable(true);
  FBouton->setAccessibleName(FVide);
}

std::string TBoutonQt::Texte() const {
  return FBouton->text().toStdString();
}

void TBoutonQt::DefinirTexte(const std::string& texte) {
  const QString nombre = QString::fromStdString(texte);
  FBouton->setText(nombre);
  FBouton->setAccessibleName(nombre.isEmpty() || !FNom.contains("%1") ? FVide : FNom.arg(nombre));
}

std::string TLabelQt::Texte() const {
  return FEtiquette->text().toStdString();
}

void TLabelQt::DefinirTexte(const std::string& texte) {
  FEtiquette->setText(QString::fromStdString(texte));
}

void TMemoQt::Effacer() {
  FMemo->clear();
}

// Appending scrolls to the last line; the memo is read from its first, the report's or the
// first step's.
void TMemoQt::Ajouter(const std::string& ligne) {
  FMemo->appendPlainText(QString::fromStdString(ligne));
  FMemo->moveCursor(QTextCursor::Start);
}

void TMemoQt::AjouterLignes(const std::vector<std::string>& lignes) {
  for (const std::string& ligne : lignes) {
    Ajouter(ligne);
  }
}

namespace {

// A message box centred on the screen. It takes its final size only as it shows, so it is
// placed then, just before it appears.
class TBoiteCentree : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* evenement) override {
    QMessageBox::showEvent(evenement);
    const QRect ecran = screen()->availableGeometry();
    const QSize taille = frameGeometry().size();
    move(ecran.center() - QPoint(taille.width() / 2, taille.height() / 2));
  }
};

}  // namespace

void MontrerMessage(QMessageBox::Icon icone, const QString& titre, const QString& texte,
                    const QFont& police) {
  TBoiteCentree boite(icone, titre, texte, QMessageBox::NoButton);
  boite.setFont(police);
  // Built by hand: the static helpers give no escape button to a lone OK.
  QPushButton* ok = boite.addButton(QMessageBox::Ok);
  ok->setIcon(QIcon());  // a plain classic button
  boite.setDefaultButton(ok);
  boite.setEscapeButton(ok);
  boite.exec();
}

void TAvertissementQt::Avertir(const std::string& message) {
  MontrerMessage(QMessageBox::Warning, "Warning", QString::fromStdString(message),
                 FFenetre->font());
}

bool TQuestionQt::Demander(const std::string& question, const std::string& oui,
                           const std::string& non) {
  TBoiteCentree boite(QMessageBox::Question, FFenetre->windowTitle(),
                      QString::fromStdString(question), QMessageBox::NoButton);
  boite.setFont(FFenetre->font());
  QPushButton* boutonOui = boite.addButton(QString::fromStdString(oui), QMessageBox::AcceptRole);
  QPushButton* boutonNon = boite.addButton(QString::fromStdString(non), QMessageBox::RejectRole);
  boite.setDefaultButton(boutonNon);
  boite.setEscapeButton(boutonNon);
  boite.exec();
  return boite.clickedButton() == boutonOui;
}

}  // namespace torvanel
