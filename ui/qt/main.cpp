// Torvanel: starts the application and its window.
#include <QApplication>
#include <QIcon>

#include "ui/qt/FFenetreQt.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setDesktopFileName("io.github.torvanel.torvanel");  // its menu entry
  QApplication::setWindowIcon(QIcon(":/torvanel.png"));             // the message boxes' too
  torvanel::TFenetreQt fenetre;
  fenetre.show();
  return QApplication::exec();
}
