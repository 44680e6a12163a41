// Torvanel: starts the application and its window.
#include <QApplication>

#include "ui/FFenetreQt.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setDesktopFileName("torvanel");
  torvanel::TFenetreQt fenetre;
  fenetre.show();
  return QApplication::exec();
}
