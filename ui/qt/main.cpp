// Torvanel: starts the application and its window.
#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QPushButton>

#include <iostream>

#include "jeu/UTirageAuSort.h"
#include "ui/qt/FFenetreJeuQt.h"
#include "ui/qt/FFenetreQt.h"
#include "ui/qt/UDemarrage.h"

int main(int argc, char* argv[]) {
  if (const auto statut = torvanel::RepondreSansAffichage(argc, argv, std::cout)) {
    return *statut;
  }
  const auto application = torvanel::OuvrirAffichage(argc, argv);
  std::optional<torvanel::TDemandeJeu> jeu;
  if (const auto statut = torvanel::LireArguments(argc, argv, jeu, std::cerr)) {
    return *statut;
  }
  torvanel::NommerApplication();
  QApplication::setWindowIcon(QIcon(":/torvanel.png"));  // the message boxes' too
  const auto traduction = torvanel::ChargerTraduction();
  if (traduction) {
    QApplication::installTranslator(traduction.get());
  }
  torvanel::TFenetreQt fenetre;
  fenetre.show();
  if (jeu) {
    // The game window is the main window's, opened as "Jouer" opens it; its clock is set before
    // its first game is drawn.
    fenetre.findChild<QPushButton*>("boutonJouer")->click();
    torvanel::TFenetreJeuQt* partie = nullptr;
    for (QWidget* ouverte : QApplication::topLevelWidgets()) {
      if (ouverte->objectName() == "FenetreJeu") {
        partie = dynamic_cast<torvanel::TFenetreJeuQt*>(ouverte);
      }
    }
    if (jeu->Secondes) {
      partie->DefinirHorloge(*jeu->Secondes);
    }
    if (jeu->DuJour) {
      partie->CommencerPartieDuJour(QDate::currentDate());
    } else {
      partie->Commencer(jeu->NbGrandes, jeu->Graine ? *jeu->Graine : torvanel::GraineDuSysteme());
    }
  }
  return QApplication::exec();
}
