// Torvanel: starts the application and its window.
#include <QApplication>
#include <QIcon>

#include <iostream>

#include "jeu/UTirageAuSort.h"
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
    fenetre.Jouer(jeu->NbGrandes, jeu->Graine ? *jeu->Graine : torvanel::GraineDuSysteme());
  }
  return QApplication::exec();
}
