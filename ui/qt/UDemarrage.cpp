/*
 * Takes the program from its raw arguments to an application connected to a display, and decides
 * whether it should stop before a window exists. The options that need no display are looked for
 * first, in the untouched arguments. Building the application then lets Qt remove its own options
 * from argc and argv, so that what is left can be read strictly as Torvanel's. Meanwhile Qt's
 * messages go into a list shared by the message handler and the function that installs it, which
 * replays them on success. Functions that may end the program return an exit status, and an empty
 * optional means carry on.
 */
#include "ui/qt/UDemarrage.h"

#include <QString>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/UReglagesRegionaux.h"

namespace torvanel {

namespace {

// As the game window's choice allows: an hour.
constexpr std::uint64_t SecondesAuPlusDemandees = 3600;

// Holds no line break, because the usage errors append it to their own single line.
constexpr const char* Usage =
    "usage: torvanel [--help | --version] [--play [--large K] [--seed S | --daily] [--clock S]] "
    "[QT-OPTION...]";

constexpr const char* Aide =
    "Opens Torvanel's window, which solves the six-tile numbers puzzle: six tiles and a target,\n"
    "combined two at a time with +, -, * and exact /, each tile at most once.\n"
    "\n"
    "  --play      open the game window at once with a new game\n"
    "  --large K   with --play: 0 to 4 large tiles (default 2)\n"
    "  --seed S    with --play: the game of seed S, as torvanel-cli --draw --seed S draws it\n"
    "  --daily     with --play: today's daily game, the same for every player\n"
    "  --clock S   with --play: a clock of S seconds (0: none, at most 3600) for this session\n"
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
// At namespace scope because Qt takes a plain function as message handler, with no room for an
// object of ours.
std::vector<TMessageRetenu> MessagesRetenus;
QtMessageHandler GestionnairePrecedent = nullptr;

// Qt calls this for each message while it is installed. Anything not fatal is only stored, and a
// fatal message never returns to Qt.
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
  // The reason is the first message held or, when none came before, the first line of the fatal
  // text itself.
  const std::string ligne = "torvanel: no display could be opened (" + raison.toStdString() +
                            "); torvanel-cli solves the puzzle from a terminal\n";
  std::fputs(ligne.c_str(), stderr);
  std::fflush(stderr);
  // _Exit runs no destructors or exit handlers and need not flush streams, hence the explicit
  // flush just before it.
  std::_Exit(StatutSansAffichage);
}

}  // namespace

// Starts at 1 to pass over the program's name. The first of the two options found decides, so
// "--version --help" prints the version.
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
  // Installed before the constructor runs, since it is the constructor that connects to the
  // display.
  GestionnairePrecedent = qInstallMessageHandler(&Retenir);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(GestionnairePrecedent);
  // The earlier handler is back in place by now, so a replayed message cannot land in the list
  // again. The exchange leaves the shared list empty and gives the loop its own copy to walk.
  for (const TMessageRetenu& message : std::exchange(MessagesRetenus, {})) {
    const QMessageLogContext contexte(message.Fichier, message.Ligne, message.Fonction,
                                      message.Categorie);
    GestionnairePrecedent(message.Type, contexte, message.Texte);
  }
  return application;
}

// Names only argv[1], the first argument left. LireArguments relies on this and passes a shifted
// array.
std::optional<int> RefuserArgumentsRestants(int argc, const char* const argv[],
                                            std::ostream& erreurs) {
  if (argc <= 1) {
    return std::nullopt;
  }
  erreurs << "torvanel: unknown argument '" << argv[1] << "'; " << Usage << '\n';
  return StatutMauvaisArgument;
}

// Fills `jeu` only at the very end, so a refusal leaves it as it was. An option given twice keeps
// its last value.
std::optional<int> LireArguments(int argc, const char* const argv[],
                                 std::optional<TDemandeJeu>& jeu, std::ostream& erreurs) {
  TDemandeJeu demande;
  bool jouer = false;
  bool option = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--play") {
      jouer = true;
      continue;
    }
    option = true;
    if (argument == "--daily") {
      demande.DuJour = true;
      continue;
    }
    const bool grandes = argument == "--large";
    const bool horloge = argument == "--clock";
    if (!grandes && !horloge && argument != "--seed") {
      // Shifts the array so that the unknown argument sits at index 1: with argc 5 and i 3, the
      // callee gets a count of 3 and argv + 2.
      return RefuserArgumentsRestants(argc - i + 1, argv + i - 1, erreurs);
    }
    const std::uint64_t plafond = grandes   ? 4
                                  : horloge ? SecondesAuPlusDemandees
                                            : std::numeric_limits<std::uint64_t>::max();
    std::uint64_t n = 0;
    const std::string_view texte = i + 1 < argc ? argv[i + 1] : "";
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    // The whole text must be digits: "12x" stops early, "-1" and a missing value read nothing, and
    // too large a number gives a range error. All are refused alike.
    if (erreur != std::errc() || fin != texte.data() + texte.size() || n > plafond) {
      erreurs << "torvanel: " << argument << " takes a whole number from 0 to " << plafond << "; "
              << Usage << '\n';
      return StatutMauvaisArgument;
    }
    if (grandes) {
      demande.NbGrandes = static_cast<int>(n);
    } else if (horloge) {
      demande.Secondes = static_cast<int>(n);
    } else {
      demande.Graine = n;
    }
    // Steps over the value just read, which would otherwise be taken for an argument.
    ++i;
  }
  if (option && !jouer) {
    erreurs << "torvanel: --large, --seed, --daily and --clock go with --play; " << Usage << '\n';
    return StatutMauvaisArgument;
  }
  // Tested after the loop, so the order on the command line does not matter. Seed 0 counts as
  // given, since the optional is then set.
  if (demande.DuJour && demande.Graine) {
    erreurs << "torvanel: --daily and --seed cannot go together; " << Usage << '\n';
    return StatutMauvaisArgument;
  }
  if (jouer) {
    jeu = demande;
  }
  return std::nullopt;
}

void NommerApplication() {
  QApplication::setApplicationName(NomApplication);
  // The settings are filed under the organisation's name, which is the program's own.
  QApplication::setOrganizationName(NomApplication);
  QApplication::setDesktopFileName(NomFichierBureau);
}

std::unique_ptr<QTranslator> ChargerTraduction() {
  const std::string langue = LangueDesMessages();
  if (langue == "fr") {
    return nullptr;  // the window's own language
  }
  auto traduction = std::make_unique<QTranslator>();
  // A failed load gives no translator, and the window then keeps its French texts.
  if (!traduction->load(QString::fromStdString("torvanel_" + langue), ":/traductions")) {
    return nullptr;
  }
  return traduction;
}

}  // namespace torvanel
