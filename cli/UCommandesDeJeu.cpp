#include "cli/UCommandesDeJeu.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <thread>
#include <variant>

#include <unistd.h>

#include "cli/OPartieTerminal.h"
#include "cli/UMessages.h"
#include "cli/UStatutsSortie.h"
#include "common/ULectureTirage.h"
#include "common/UTextesDuJeu.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"
#include "jeu/OPartie.h"
#include "jeu/UTirageAuSort.h"
#include "jeu/UTirageParDifficulte.h"
#include "search/ODifficulte.h"

namespace torvanel {

const char* const AideDuJeu = N_(
    "\n"
    "The practice game:\n"
    "       torvanel-cli --draw [--large K] [--seed S] [--count N]\n"
    "       torvanel-cli --draw [--difficulty LO-HI] [--exact | --no-exact] [--large K] [--seed "
    "S]\n"
    "                    [--count N]\n"
    "       torvanel-cli --check ANSWER TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET\n"
    "       torvanel-cli --batch [--jobs N] --check < ANSWERS\n"
    "       torvanel-cli --hint N TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET\n"
    "       torvanel-cli --play [--large K] [--seed S] [--clock S]\n"
    "\n"
    "  --draw       draw games by the show's rules, one a line, as --batch reads them: K large\n"
    "               tiles from 25 50 75 100, the others from two each of 1 to 10, a target\n"
    "               from 101 to 999\n"
    "  --large K    with --draw or --play: 0 to 4 large tiles (default 2)\n"
    "  --seed S     with --draw or --play: the game of seed S, 0 to 18446744073709551615, the\n"
    "               same on every machine; game i of a --count run is that of seed S + i.\n"
    "               Without it a seed is taken from the system and shown\n"
    "  --count N    with --draw: N games (default 1)\n"
    "  --difficulty LO-HI  with --draw: keep only the games whose difficulty (as --rate gives\n"
    "               it, 0 to 100) lies from LO to HI; the games are those of seeds S, S + 1, ...\n"
    "               that meet it. If none can, or none of 100000 draws in a row does, say\n"
    "               so and exit with status 1\n"
    "  --exact, --no-exact  with --draw: keep only the games whose target can (or cannot) be\n"
    "               reached, whose difficulty is 0 to 79 (or 80 to 100)\n"
    "  --check ANSWER  judge a player's answer to the draw: one expression (+ - * / x, or\n"
    "               the signs × ÷ −, parentheses) or its steps, one \"a + b = c\" a line or\n"
    "               joined by \"; \"; write its value, distance and points (10 exact, 7 within\n"
    "               5, 5 within 10), the best possible, the number of different calculations\n"
    "               and a simplest one. An invalid answer's first fault goes to standard error\n"
    "               and the exit status is 1\n"
    "  --batch --check  judge the answers of standard input: on each line the seven values, a\n"
    "               tab, the answer; write one line per line, tab-separated: the seven values,\n"
    "               the answer, valide or invalide, its value, its distance, its points, the\n"
    "               best distance possible, and the fault\n"
    "  --hint N     hints 1 to N: whether the target can be reached (or how close), the fewest\n"
    "               steps of a best answer, then the steps of a simplest one, one a hint\n"
    "  --play       play a game: type an expression then Enter, or its steps, one a line,\n"
    "               then an empty line; ? for a hint\n"
    "  --clock S    with --play: S seconds to answer, 0 for no clock (default 30); a late\n"
    "               answer scores 0\n"
    "With --check and --play, exit status 0 is a valid answer whatever its points, 1 an invalid\n"
    "one (or, with --play, none); with --batch --check, 1 says that some lines could not be\n"
    "read, as with --batch.\n");

namespace {

enum class TMode { Tirer, Verifier, Indices, Jouer };

struct TRequeteJeu {
  std::optional<TMode> mode;
  bool lot = false;
  std::string reponse;
  std::optional<std::uint64_t> grandes;
  std::optional<std::uint64_t> graine;
  std::optional<std::uint64_t> nombre;
  std::optional<std::uint64_t> horloge;
  std::optional<std::uint64_t> indices;
  std::optional<std::uint64_t> taches;
  std::optional<TFourchetteDifficulte> difficulte;
  std::optional<bool> exacte;
  bool reglage = false;  // --difficulty, --exact or --no-exact given, even wrongly
  std::vector<std::string> valeurs;
};

constexpr std::uint64_t MaxParties = 1000000000;
constexpr std::uint64_t MaxSecondes = 86400;
constexpr std::uint64_t MaxIndices = 100;
constexpr std::uint64_t MaxTaches = 1024;

// The usage line of the mode asked for, as written (marked N_).
const char* Syntaxe(const TRequeteJeu& requete) {
  if (requete.lot && requete.mode == TMode::Verifier) {
    return N_("torvanel-cli --batch [--jobs N] --check < ANSWERS");
  }
  switch (requete.mode.value_or(TMode::Tirer)) {
    case TMode::Tirer:
      if (requete.reglage) {
        return N_(
            "torvanel-cli --draw [--difficulty LO-HI] [--exact | --no-exact] [--large K] [--seed "
            "S] [--count N]");
      }
      return N_("torvanel-cli --draw [--large K] [--seed S] [--count N]");
    case TMode::Verifier:
      return N_("torvanel-cli --check ANSWER TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET");
    case TMode::Indices:
      return N_("torvanel-cli --hint N TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET");
    case TMode::Jouer:
      return N_("torvanel-cli --play [--large K] [--seed S] [--clock S]");
  }
  return "";
}

bool EstOptionDeJeu(const std::string& argument) {
  return argument == "--draw" || argument == "--check" || argument == "--hint" ||
         argument == "--play";
}

// Reads the number after the option at i; what is wrong if it is missing or out of range.
std::optional<std::string> LireArgument(const std::vector<std::string>& arguments, std::size_t& i,
                                        std::uint64_t minimum, std::uint64_t maximum,
                                        std::optional<std::uint64_t>& valeur) {
  const std::string option = arguments[i];
  const std::string min = std::to_string(minimum);
  const std::string max = std::to_string(maximum);
  if (i + 1 >= arguments.size()) {
    return Completer(_("%1 takes a whole number from %2 to %3"), {option, min, max});
  }
  const std::string& texte = arguments[++i];
  std::uint64_t n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [suite, code] = std::from_chars(texte.data(), fin, n);
  if (code != std::errc() || suite != fin || n < minimum || n > maximum) {
    return Completer(_("%1 takes a whole number from %2 to %3, got %4"),
                     {option, min, max, Citer(texte)});
  }
  valeur = n;
  return std::nullopt;
}

// Reads the range LO-HI after --difficulty at i.
std::optional<std::string> LireFourchette(const std::vector<std::string>& arguments, std::size_t& i,
                                          TRequeteJeu& requete) {
  const std::string max = std::to_string(DifficulteMax);
  if (i + 1 >= arguments.size()) {
    return Completer(_("--difficulty takes a range LO-HI of whole numbers from 0 to %1"), {max});
  }
  const std::string& texte = arguments[++i];
  const char* fin = texte.data() + texte.size();
  int min = 0;
  int haut = 0;
  const auto [tiret, codeMin] = std::from_chars(texte.data(), fin, min);
  bool valide = codeMin == std::errc() && tiret != fin && *tiret == '-';
  if (valide) {
    const auto [suite, codeMax] = std::from_chars(tiret + 1, fin, haut);
    valide =
        codeMax == std::errc() && suite == fin && 0 <= min && min <= haut && haut <= DifficulteMax;
  }
  if (!valide) {
    return Completer(_("--difficulty takes a range LO-HI of whole numbers from 0 to %1, LO at "
                       "most HI, got %2"),
                     {max, Citer(texte)});
  }
  TFourchetteDifficulte fourchette;
  fourchette.Min = min;
  fourchette.Max = haut;
  requete.difficulte = fourchette;
  return std::nullopt;
}

std::optional<std::string> ChoisirMode(TRequeteJeu& requete, TMode mode, const std::string& nom) {
  if (requete.mode && *requete.mode != mode) {
    return Completer(_("%1 does not go with the other game option"), {nom});
  }
  requete.mode = mode;
  return std::nullopt;
}

std::optional<std::string> LireOption(const std::vector<std::string>& arguments, std::size_t& i,
                                      bool lot, TRequeteJeu& requete) {
  const std::string& option = arguments[i];
  if (option == "--draw") {
    return ChoisirMode(requete, TMode::Tirer, option);
  } else if (option == "--play") {
    return ChoisirMode(requete, TMode::Jouer, option);
  } else if (option == "--check") {
    if (auto erreur = ChoisirMode(requete, TMode::Verifier, option)) {
      return erreur;
    }
    if (!lot) {
      if (i + 1 >= arguments.size()) {
        return std::string(_("--check takes the answer to judge"));
      }
      requete.reponse = arguments[++i];
    }
  } else if (option == "--hint") {
    if (auto erreur = ChoisirMode(requete, TMode::Indices, option)) {
      return erreur;
    }
    return LireArgument(arguments, i, 1, MaxIndices, requete.indices);
  } else if (option == "--batch") {
    requete.lot = true;
  } else if (option == "--large") {
    return LireArgument(arguments, i, 0, MaxGrandesPlaquettes, requete.grandes);
  } else if (option == "--seed") {
    return LireArgument(arguments, i, 0, UINT64_MAX, requete.graine);
  } else if (option == "--count") {
    return LireArgument(arguments, i, 1, MaxParties, requete.nombre);
  } else if (option == "--clock") {
    return LireArgument(arguments, i, 0, MaxSecondes, requete.horloge);
  } else if (option == "--difficulty") {
    requete.reglage = true;
    return LireFourchette(arguments, i, requete);
  } else if (option == "--exact" || option == "--no-exact") {
    requete.reglage = true;
    const bool exacte = option == "--exact";
    if (requete.exacte && *requete.exacte != exacte) {
      return std::string(_("--exact does not go with --no-exact"));
    }
    requete.exacte = exacte;
  } else if (option == "--jobs") {
    return LireArgument(arguments, i, 1, MaxTaches, requete.taches);
  } else if (option == "--max" || option == "--distinct" || option == "--simplest" ||
             option == "--expression") {
    return Completer(_("%1 does not go with the game's options"), {option});
  } else {
    return Completer(_("unknown option %1"), {Citer(option)});
  }
  return std::nullopt;
}

// The options that go together and the values they take; an error message if not.
std::optional<std::string> Incoherence(const TRequeteJeu& requete) {
  const TMode mode = *requete.mode;
  const bool tirage = mode == TMode::Tirer || mode == TMode::Jouer;
  const bool valeurs = (mode == TMode::Verifier && !requete.lot) || mode == TMode::Indices;
  if (requete.lot && mode != TMode::Verifier) {
    return std::string(_("--batch goes with --check only among the game's options"));
  }
  if (requete.taches && !requete.lot) {
    return std::string(_("--jobs goes with --batch"));
  }
  if ((requete.grandes || requete.graine) && !tirage) {
    return Completer(_("%1 goes with --draw or --play"), {requete.grandes ? "--large" : "--seed"});
  }
  if (requete.nombre && mode != TMode::Tirer) {
    return std::string(_("--count goes with --draw"));
  }
  if (requete.reglage && mode != TMode::Tirer) {
    return Completer(
        _("%1 goes with --draw"),
        {requete.difficulte ? "--difficulty" : (*requete.exacte ? "--exact" : "--no-exact")});
  }
  if (requete.horloge && mode != TMode::Jouer) {
    return std::string(_("--clock goes with --play"));
  }
  const std::size_t attendues = valeurs ? MaxPlaquettes + 1 : 0;
  if (requete.valeurs.size() != attendues) {
    // Never one value expected: none or seven.
    return Completer(_("expected %1 values, got %2"),
                     {std::to_string(attendues), std::to_string(requete.valeurs.size())});
  }
  return std::nullopt;
}

int ErreurUsage(const std::string& erreur, const TRequeteJeu& requete, std::ostream& erreurs) {
  erreurs << "torvanel-cli: " << Completer(_("%1; usage: %2"), {erreur, _(Syntaxe(requete))})
          << '\n';
  return SortieErreurUsage;
}

// The draw of the command line's seven values, each read as a box reads it.
std::optional<TTirage> LireValeurs(const TRequeteJeu& requete, std::string& erreur) {
  TTirageLu lu = LireTirageDesTextes(requete.valeurs);
  if (const TRefusTirage* refus = std::get_if<TRefusTirage>(&lu)) {
    erreur = TexteRefus(*refus, Traduire);
    return std::nullopt;
  }
  return std::move(std::get<TTirage>(lu));
}

std::uint64_t Graine(const TRequeteJeu& requete) {
  return requete.graine ? *requete.graine : GraineDuSysteme();
}

// The range asked for with --difficulty, --exact or --no-exact.
TFourchetteDifficulte Fourchette(const TRequeteJeu& requete) {
  TFourchetteDifficulte fourchette = requete.difficulte.value_or(TFourchetteDifficulte{});
  fourchette.Exacte = requete.exacte;
  return fourchette;
}

// The games of seeds graine, graine + 1, ... whose difficulty lies in the range asked for, until
// as many are written as asked; status 1 and why on standard error if the range cannot be met.
int TirerDansLaFourchette(const TRequeteJeu& requete, int grandes, std::uint64_t graine,
                          std::ostream& sortie, std::ostream& erreurs) {
  const TFourchetteDifficulte fourchette = Fourchette(requete);
  const std::string min = std::to_string(fourchette.Min);
  const std::string max = std::to_string(fourchette.Max);
  for (std::uint64_t rang = 0; rang < requete.nombre.value_or(1); ++rang) {
    const std::uint64_t depart = graine;
    const std::optional<TPartieNotee> partie =
        torvanel::TirerDansLaFourchette(grandes, fourchette, graine);
    if (!partie) {
      erreurs << "torvanel-cli: "
              << Completer(_("none of %1 draws from seed %2 has a difficulty from %3 to %4"),
                           {std::to_string(MaxTiragesParPartie), std::to_string(depart), min, max})
              << '\n';
      return SortieFourchetteImpossible;
    }
    sortie << LigneDuTirage(partie->Tirage) << '\n';
  }
  return 0;
}

int Tirer(const TRequeteJeu& requete, std::ostream& sortie, std::ostream& erreurs) {
  // A range no game can meet is said before any seed is taken.
  if (requete.reglage && !FourchettePossible(Fourchette(requete))) {
    const TFourchetteDifficulte fourchette = Fourchette(requete);
    const std::string min = std::to_string(fourchette.Min);
    const std::string max = std::to_string(fourchette.Max);
    erreurs << "torvanel-cli: "
            << Completer(*fourchette.Exacte
                             ? _("a game whose target is reached rates 0 to 79: none has a "
                                 "difficulty from %1 to %2")
                             : _("a game whose target is not reached rates 80 to 100: none has "
                                 "a difficulty from %1 to %2"),
                         {min, max})
            << '\n';
    return SortieFourchetteImpossible;
  }
  const std::uint64_t graine = Graine(requete);
  if (!requete.graine) {
    erreurs << "torvanel-cli: " << Completer(_("seed %1"), {std::to_string(graine)}) << '\n';
  }
  const auto grandes = static_cast<int>(requete.grandes.value_or(2));
  if (!requete.difficulte && !requete.exacte) {
    for (std::uint64_t rang = 0; rang < requete.nombre.value_or(1); ++rang) {
      sortie << LigneDuTirage(TirerPartie(grandes, GraineDuRang(graine, rang))) << '\n';
    }
    return 0;
  }
  return TirerDansLaFourchette(requete, grandes, graine, sortie, erreurs);
}

}  // namespace

std::optional<int> ExecuterCommandeDeJeu(const std::vector<std::string>& arguments,
                                         const TEntreeLot& entree, std::ostream& sortie,
                                         std::ostream& erreurs) {
  // Step 1. Only a command line that asks for the game, before any "--".
  bool jeu = false;
  bool lot = false;
  for (const std::string& argument : arguments) {
    if (argument == "--") {
      break;
    }
    if (argument == "--help" || argument == "--version") {
      return std::nullopt;
    }
    jeu = jeu || EstOptionDeJeu(argument);
    lot = lot || argument == "--batch";
  }
  if (!jeu) {
    return std::nullopt;
  }

  // Step 2. The options anywhere, as the other modes read them; the first fault reported.
  TRequeteJeu requete;
  std::optional<std::string> erreur;
  bool finDesOptions = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (finDesOptions || !arguments[i].starts_with("--")) {
      requete.valeurs.push_back(arguments[i]);
    } else if (arguments[i] == "--") {
      finDesOptions = true;
    } else if (auto erreurOption = LireOption(arguments, i, lot, requete);
               erreurOption && !erreur) {
      erreur = std::move(erreurOption);
    }
  }
  if (!erreur) {
    erreur = Incoherence(requete);
  }
  if (erreur) {
    return ErreurUsage(*erreur, requete, erreurs);
  }

  // Step 3. The mode.
  if (requete.lot) {
    // Named fields: a field added to the options cannot shift these.
    TOptionsLot options;
    options.NbTaches = static_cast<int>(
        requete.taches.value_or(std::max(1u, std::thread::hardware_concurrency())));
    options.Verification = true;
    return ExecuterLot(options, entree, sortie, erreurs);
  }
  if (*requete.mode == TMode::Tirer) {
    return Tirer(requete, sortie, erreurs);
  }
  if (*requete.mode == TMode::Jouer) {
    const std::uint64_t graine = Graine(requete);
    const std::uint64_t secondes = requete.horloge.value_or(SecondesParDefaut);
    TPartie partie(TirerPartie(static_cast<int>(requete.grandes.value_or(2)), graine),
                   secondes == 0 ? std::nullopt : std::optional<int>(static_cast<int>(secondes)));
    TOptionsPartieTerminal options;
    options.Graine = graine;
    options.Terminal = entree.ErreursSurTerminal;
    std::optional<TLigneEditee> editeur;
    if (options.Terminal && entree.EntreeSurTerminal) {
      editeur.emplace(STDIN_FILENO, STDERR_FILENO);
      options.Editeur = &*editeur;
    }
    return JouerAuTerminal(partie, options, entree.Flux, sortie, erreurs);
  }
  std::string erreurValeurs;
  const std::optional<TTirage> tirage = LireValeurs(requete, erreurValeurs);
  if (!tirage) {
    return ErreurUsage(erreurValeurs, requete, erreurs);
  }
  TPartie partie(*tirage, std::nullopt);
  if (*requete.mode == TMode::Indices) {
    const int nb = std::min(static_cast<int>(*requete.indices), partie.NbIndices());
    for (int rang = 1; rang <= nb; ++rang) {
      sortie << TexteIndice(partie.Indice(rang), Traduire) << '\n';
    }
    return 0;
  }
  const TVerdict verdict = partie.Juger(requete.reponse);
  for (const std::string& ligne : LignesDuVerdict(verdict, Traduire)) {
    sortie << ligne << '\n';
  }
  if (!verdict.Reponse.Valide()) {
    erreurs << "torvanel-cli: " << TexteFaute(verdict.Reponse.Faute, Traduire) << '\n';
    return SortieLignesEnErreur;
  }
  return 0;
}

}  // namespace torvanel
