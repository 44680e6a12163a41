#include "ui/qt/UDemarrage.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/UReglagesRegionaux.h"

namespace torvanel {

namespace {

constexpr const char* Usage = "usage: torvanel [--help | --version] [QT-OPTION...]";

constexpr const char* Aide =
    "Opens Torvanel's window, which solves the six-tile numbers puzzle: six tiles and a target,\n"
    "combined two at a time with +, -, * and exact /, each tile at most once.\n"
    "\n"
    "  --help      show this help\n"
    "  --version   show the version\n"
    "\n"
    "Qt's standard options are taken too (-platform, -display, -style, ...).\n"
    "Without a display, torvanel-cli solves the same puzzles from a terminal.\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed\n"
    "  1  no display could be opened\n"
    "  2  an argument that neither Torvanel nor Qt takes\n";

// What Qt says while the application connects to its display, held back: should the display fail,
// its first message is the reason, and the rest is noise; otherwise it is passed on as it came.
// The context's texts are Qt's own constants, which outlive the message.
struct TMessageRetenu {
  QtMsgType Type;
  const char* Fichier;
  int Ligne;
  const char* Fonction;
  const char* Categorie;
  QString Texte;
};
std::vector<TMessageRetenu> MessagesRetenus;
QtMessageHandler GestionnairePrecedent = nullptr;

void Retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
  if (type != QtFatalMsg) {
    MessagesRetenus.push_back(
        {type, contexte.file, contexte.line, contexte.function, contexte.category, texte});
    return;
  }
  // Qt is about to abort: the one line, then out, with no signal and no core.
  const QString raison =
      (MessagesRetenus.empty() ? texte.section('\n', 0, 0) : MessagesRetenus.front().Texte)
          .trimmed();
  const std::string ligne = "torvanel: no display could be opened (" + raison.toStdString() +
                            "); torvanel-cli solves the puzzle from a terminal\n";
  std::fputs(ligne.c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(StatutSansAffichage);
}

}  // namespace

std::optional<int> RepondreSansAffichage(int argc, const char* const argv[], std::ostream& sortie) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      sortie << Usage << "\n\n" << Aide;
      return 0;
    }
    if (argument == "--version") {
      sortie << "torvanel " TORVANEL_VERSION "\n";
      return 0;
    }
  }
  return std::nullopt;
}

std::unique_ptr<QApplication> OuvrirAffichage(int& argc, char* argv[]) {
  GestionnairePrecedent = qInstallMessageHandler(&Retenir);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(GestionnairePrecedent);
  for (const TMessageRetenu& message : std::exchange(MessagesRetenus, {})) {
    const QMessageLogContext contexte(message.Fichier, message.Ligne, message.Fonction,
                                      message.Categorie);
    GestionnairePrecedent(message.Type, contexte, message.Texte);
  }
  return application;
}

std::optional<int> RefuserArgumentsRestants(int argc, const char* const argv[],
                                            std::ostream& erreurs) {
  if (argc <= 1) {
    return std::nullopt;
  }
  erreurs << "torvanel: unknown argument '" << argv[1] << "'; " << Usage << '\n';
  return StatutMauvaisArgument;
}

void NommerApplication() {
  QApplication::setApplicationName(NomApplication);
  QApplication::setDesktopFileName(NomFichierBureau);
}

std::unique_ptr<QTranslator> ChargerTraduction() {
  const std::string langue = LangueDesMessages();
  if (langue == "fr") {
    return nullptr;  // the window's own language
  }
  auto traduction = std::make_unique<QTranslator>();
  if (!traduction->load(QString::fromStdString("torvanel_" + langue), ":/traductions")) {
    return nullptr;
  }
  return traduction;
}

}  // namespace torvanel
