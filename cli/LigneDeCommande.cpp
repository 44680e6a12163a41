#include "cli/LigneDeCommande.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "cli/UAnalyses.h"
#include "cli/UCommandesDeJeu.h"
#include "cli/UListage.h"
#include "cli/UMessages.h"
#include "common/OSeanceDeRecherche.h"
#include "common/UNombres.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"
#include "search/ODifficulte.h"
#include "search/USelection.h"

namespace torvanel {

namespace {

constexpr const char* SyntaxeTirage =
    N_("torvanel-cli [--max N] [--distinct] [--simplest] [--expression] [--rate] "
       "TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET");
constexpr const char* SyntaxeLot =
    N_("torvanel-cli --batch [--jobs N] [--distinct] [--simplest] [--expression] [--rate] < DRAWS");
constexpr const char* SyntaxeInformations = "torvanel-cli --help | --version";

constexpr const char* Aide = N_(
    "Finds every expression of the six tiles that comes closest to the target,\n"
    "combining numbers two at a time with +, -, * and exact /, each tile at most once.\n"
    "Values, and the numbers of --max and --jobs, are decimal or hexadecimal ($1F, 0x1F),\n"
    "with an optional sign.\n"
    "Options may come before, between or after the values; -- ends them.\n"
    "\n"
    "  --max N      show at most the first N solutions\n"
    "  --distinct   show one solution per different calculation: the same numbers added or\n"
    "               multiplied in another order or grouping are one calculation\n"
    "  --simplest   show the solutions with the fewest steps first\n"
    "  --expression after each solution's steps, write it out as one expression; with --batch,\n"
    "               add the first solution's expression as a column after its steps\n"
    "  --rate       after the counts, rate the game's difficulty from 0 (the target is a tile)\n"
    "               to 100: 1 to 79 when the target is reached, 80 to 100 when it is not, by\n"
    "               how rare the closest calculations are; with --batch, as the last column\n"
    "  --batch      read draws from standard input, one a line: the six tiles and the target,\n"
    "               separated by spaces or tabs (blank lines and lines starting with # are\n"
    "               skipped); write one line per draw, in input order, tab-separated: the seven\n"
    "               values, the states visited, the number of solutions, with --distinct the\n"
    "               number of different ones, the best value, and the first solution's steps\n"
    "               joined by \"; \". A bad line is reported and skipped.\n"
    "  --jobs N     with --batch: solve on N threads, 1 to 1024 (default: one per core)\n"
    "  -h, --help   show this help\n"
    "  --version    show the version\n"
    "  --           end of options: what follows are values\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  --batch: some lines could not be read\n"
    "  2  a bad option, a wrong count of values, or a value that is not a number\n"
    "  3  the output could not be written\n"
    "  4  out of memory, or no thread could start\n"
    "  128+N  --batch: stopped by signal N (SIGINT, SIGTERM, SIGHUP) once the lines read are\n"
    "         answered; standard error says how many\n");

// More threads than this is a typing error, not a machine.
constexpr long long MaxTaches = 1024;

struct TRequete {
  std::vector<std::string> valeurs;
  std::optional<long long> max;  // no limit when absent
  TOptionsSelection selection;
  bool expression = false;
  bool noter = false;
  bool lot = false;
  std::optional<long long> taches;  // one per core when absent
  bool aide = false;
  bool version = false;
};

// An option's number is read as the values are: decimal or hexadecimal, with an optional sign.
std::optional<long long> LireNombre(const std::string& texte, long long minimum,
                                    long long maximum) {
  const std::optional<std::int64_t> n = LireEntier(texte);
  if (!n || *n < minimum || *n > maximum) {
    return std::nullopt;
  }
  return *n;
}

bool EstOption(const std::string& argument) {
  return argument.starts_with("--") || argument == "-h";
}

// Reads the number that follows the option at i into `valeur`; what is wrong with it if it is
// missing or out of range.
std::optional<std::string> LireArgument(const std::vector<std::string>& arguments, std::size_t& i,
                                        long long minimum, long long maximum,
                                        std::optional<long long>& valeur) {
  const std::string option = arguments[i];
  const std::string min = std::to_string(minimum);
  const std::string max = std::to_string(maximum);
  if (i + 1 >= arguments.size()) {
    return Completer(_("%1 takes a whole number from %2 to %3"), {option, min, max});
  }
  ++i;
  valeur = LireNombre(arguments[i], minimum, maximum);
  if (!valeur) {
    return Completer(_("%1 takes a whole number from %2 to %3, got %4"),
                     {option, min, max, Citer(arguments[i])});
  }
  return std::nullopt;
}

// Reads the option at i, and the number that follows it if it takes one; what is wrong with it
// if anything is.
std::optional<std::string> LireOption(const std::vector<std::string>& arguments, std::size_t& i,
                                      TRequete& requete) {
  const std::string& option = arguments[i];
  if (option == "--distinct") {
    requete.selection.Distinctes = true;
  } else if (option == "--simplest") {
    requete.selection.PlusSimples = true;
  } else if (option == "--expression") {
    requete.expression = true;
  } else if (option == "--rate") {
    requete.noter = true;
  } else if (option == "--batch") {
    requete.lot = true;
  } else if (option == "--max") {
    return LireArgument(arguments, i, 0, std::numeric_limits<long long>::max(), requete.max);
  } else if (option == "--jobs") {
    return LireArgument(arguments, i, 1, MaxTaches, requete.taches);
  } else if (option == "--help" || option == "-h") {
    requete.aide = true;
  } else if (option == "--version") {
    requete.version = true;
  } else {
    return Completer(_("unknown option %1"), {Citer(option)});
  }
  return std::nullopt;
}

// The options that go together and the number of values they take; an error message if not.
std::optional<std::string> Incoherence(const TRequete& requete) {
  const std::size_t nbValeurs = requete.valeurs.size();
  if (requete.lot && requete.max) {
    return _("--max does not go with --batch");
  }
  if (!requete.lot && requete.taches) {
    return _("--jobs goes with --batch");
  }
  if (requete.lot && nbValeurs != 0) {
    return Completer(_n("--batch reads the draws from standard input, not from the command line "
                        "(got %1 value)",
                        "--batch reads the draws from standard input, not from the command line "
                        "(got %1 values)",
                        nbValeurs),
                     {std::to_string(nbValeurs)});
  }
  if (!requete.lot && nbValeurs != MaxPlaquettes + 1) {
    return NombreDeValeursAttendu(nbValeurs, Traduire);
  }
  return std::nullopt;
}

// A fault of the command line: the program's name, what is wrong, the usage line of the mode.
void SignalerErreurUsage(const std::string& erreur, const char* syntaxe, std::ostream& erreurs) {
  erreurs << "torvanel-cli: " << Completer(_("%1; usage: %2"), {erreur, _(syntaxe)}) << '\n';
}

// Options may come anywhere, as with GNU tools, until "--"; a value may start with "-", an
// option starts with "--", and -h is the one short option. A bad option is reported once the others
// are known, beside the usage of the mode they ask for.
std::optional<TRequete> LireRequete(const std::vector<std::string>& arguments,
                                    std::ostream& erreurs) {
  TRequete requete;
  std::optional<std::string> erreur;
  bool finDesOptions = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (finDesOptions || !EstOption(arguments[i])) {
      requete.valeurs.push_back(arguments[i]);
    } else if (arguments[i] == "--") {
      finDesOptions = true;
    } else if (auto erreurOption = LireOption(arguments, i, requete); erreurOption && !erreur) {
      erreur = std::move(erreurOption);
    }
  }
  if (requete.aide || requete.version) {
    return requete;
  }
  if (!erreur) {
    erreur = Incoherence(requete);
  }
  if (erreur) {
    SignalerErreurUsage(*erreur, requete.lot || requete.taches ? SyntaxeLot : SyntaxeTirage,
                        erreurs);
    return std::nullopt;
  }
  return requete;
}

void Ecrire(std::ostream& sortie, const std::vector<std::string>& lignes) {
  for (const std::string& ligne : lignes) {
    sortie << ligne << '\n';
  }
}

int NbTachesParDefaut() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The solutions shown, handed over by the solver in turn and let go at once: it may keep hundreds
// of thousands. The counts end with the best result, as the band below the window's pager states
// it.
void Lister(const TSolutionDynamique& solveur, const TRequete& requete,
            const std::string& meilleurResultat, std::ostream& sortie) {
  const TSelection montrees = Selectionner(solveur, requete.selection);
  const auto nbMontrees = static_cast<long long>(montrees.Taille());
  if (requete.selection.Distinctes) {
    sortie << Completer(_n("%1 solution distincte", "%1 solutions distinctes",
                           static_cast<std::uint64_t>(nbMontrees)),
                        {std::to_string(nbMontrees)})
           << '\n';
  }
  if (!meilleurResultat.empty()) {
    sortie << meilleurResultat << '\n';
  }
  if (requete.noter) {
    sortie << Completer(_("Difficulté : %1 sur 100"),
                        {std::to_string(NoterTirage(solveur.Plaquettes(), solveur.ValeurCible(),
                                                    solveur.MeilleureValeur()))})
           << '\n';
  }
  const long long nbListees = std::min(nbMontrees, requete.max.value_or(nbMontrees));
  TListage listage(sortie, nbMontrees, nbListees, requete.expression);
  const std::span<const int> choisies = montrees.Choisies();
  solveur.Lire(choisies.empty()
                   ? TDemande::LesPremieres(static_cast<int>(nbListees))
                   : TDemande::Celles(choisies.first(static_cast<std::size_t>(nbListees))),
               [&](const TSolutionLue& solution) { return listage.Recevoir(solution); });
  listage.Vider();
}

int Resoudre(const TRequete& requete, std::ostream& sortie, std::ostream& erreurs,
             std::string_view separateurDecimal) {
  // The window's search, report and best result; the listing below chooses and writes out the
  // solutions itself.
  TSeanceDeRecherche seance;
  seance.DefinirSeparateurDecimal(std::string(separateurDecimal));
  seance.DefinirTraduction([](const char* texte) { return std::string(_(texte)); });
  if (const std::optional<TSaisieRefusee> refus = seance.Resoudre(requete.valeurs)) {
    // The value refused (the first, as the window reads them in order) and why.
    SignalerErreurUsage(TexteRefus(refus->Refus, Traduire), SyntaxeTirage, erreurs);
    return SortieErreurUsage;
  }
  const TSolutionDynamique& solveur = *seance.Solveur();
  const int total = solveur.NbSolutions();
  Ecrire(sortie, seance.Rapport());
  sortie << Completer(_n("%1 solution", "%1 solutions", static_cast<std::uint64_t>(total)),
                      {std::to_string(total)})
         << '\n';
  Lister(solveur, requete, seance.MeilleurResultat(), sortie);
  return 0;
}

}  // namespace

int ExecuterLigneDeCommande(const std::vector<std::string>& arguments, const TEntreeLot& entree,
                            std::ostream& sortie, std::ostream& erreurs,
                            std::string_view separateurDecimal) {
  if (EstAnalyse(arguments)) {
    return ExecuterAnalyse(arguments, entree.Flux, sortie, erreurs);
  }
  if (const std::optional<int> statut = ExecuterCommandeDeJeu(arguments, entree, sortie, erreurs)) {
    return *statut;
  }
  const std::optional<TRequete> requete = LireRequete(arguments, erreurs);
  if (!requete) {
    return SortieErreurUsage;
  }
  if (requete->aide) {
    sortie << Completer(_("usage: %1\n       %2\n       %3\n       %4\n"),
                        {_(SyntaxeTirage), _(SyntaxeLot), _(SyntaxesAnalyse), SyntaxeInformations})
           << '\n'
           << _(Aide) << _(AideDuJeu) << _(AideAnalyse);
    return 0;
  }
  if (requete->version) {
    sortie << "torvanel-cli " TORVANEL_VERSION "\n";
    return 0;
  }
  if (requete->lot) {
    const TOptionsLot options{requete->selection,
                              static_cast<int>(requete->taches.value_or(NbTachesParDefaut())),
                              requete->expression, requete->noter};
    return ExecuterLot(options, entree, sortie, erreurs);
  }
  return Resoudre(*requete, sortie, erreurs, separateurDecimal);
}

int ExecuterLigneDeCommande(const std::vector<std::string>& arguments, std::ostream& sortie,
                            std::ostream& erreurs, std::string_view separateurDecimal) {
  std::istringstream rien;
  return ExecuterLigneDeCommande(arguments, TEntreeLot{rien, std::nullopt, false}, sortie, erreurs,
                                 separateurDecimal);
}

}  // namespace torvanel
