// The window program's start-up, before and around its window: the options that need no display,
// a display that cannot be opened, the arguments Qt does not take, and what the application tells
// the desktop and the translation.
//
//   torvanel [--help | --version] [--play [--large K] [--seed S]] [QT-OPTION...]
//
// Exit statuses: 0 when the window was closed, or after --help or --version; 1 when no display
// could be opened; 2 for an argument that neither Torvanel nor Qt takes. Each error is one line
// on standard error.
#pragma once

#include <QApplication>
#include <QTranslator>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

namespace torvanel {

inline constexpr int StatutSansAffichage = 1;
inline constexpr int StatutMauvaisArgument = 2;

// The desktop entry's name without ".desktop"; the window's class, which docks match with the
// entry's StartupWMClass, is the application's name.
inline constexpr const char* NomFichierBureau = "io.github.torvanel.torvanel";
inline constexpr const char* NomApplication = "torvanel";

// --help or --version anywhere among the arguments: writes the usage or the version and returns
// the status to exit with. None otherwise: the window is wanted.
std::optional<int> RepondreSansAffichage(int argc, const char* const argv[], std::ostream& sortie);

// The application, connected to its display, with Qt's own options taken out of argc and argv.
// When no display can be opened, writes one line saying so and why, and ends the process with
// StatutSansAffichage instead of letting Qt abort it.
std::unique_ptr<QApplication> OuvrirAffichage(int& argc, char* argv[]);

// The arguments that Qt left: none is Torvanel's. Writes the usage error and returns its status
// if there are any.
std::optional<int> RefuserArgumentsRestants(int argc, const char* const argv[],
                                            std::ostream& erreurs);

// torvanel --play: the game window opens at once with a game of that seed.
struct TDemandeJeu {
  int NbGrandes = 2;
  std::optional<std::uint64_t> Graine;  // one of the system's when none is given
  bool DuJour = false;                  // --daily: today's daily game, instead of a seed's
  std::optional<int> Secondes;          // --clock S (0: none); else the choice kept
};

// The arguments that Qt left, read as Torvanel's: --play and its options fill `jeu`. Writes the
// usage error and returns its status for anything else, or a bad number.
std::optional<int> LireArguments(int argc, const char* const argv[],
                                 std::optional<TDemandeJeu>& jeu, std::ostream& erreurs);

// The names the desktop knows the application by; its settings are kept under the first
// (~/.config/torvanel/torvanel.conf).
void NommerApplication();

// The translation of the window's texts into the first language the environment asks for that
// has one; none for French, the window's own language, or when no language asked for has one.
std::unique_ptr<QTranslator> ChargerTraduction();

}  // namespace torvanel
