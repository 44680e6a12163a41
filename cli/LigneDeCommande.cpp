#include "cli/LigneDeCommande.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "cli/UCommandesDeJeu.h"
#include "cli/UListage.h"
#include "cli/UValeurRefusee.h"
#include "ui/FFenetreOTorvanel.h"
#include "ui/UControlesMemoire.h"
#include "ui/USelection.h"

namespace torvanel {

namespace {

constexpr const char* SyntaxeTirage =
    "torvanel-cli [--max N] [--distinct] [--simplest] [--expression] "
    "TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET";
constexpr const char* SyntaxeLot =
    "torvanel-cli --batch [--jobs N] [--distinct] [--simplest] [--expression] < DRAWS";
constexpr const char* SyntaxeInformations = "torvanel-cli --help | --version";

constexpr const char* Aide =
    "Finds every expression of the six tiles that comes closest to the target,\n"
    "combining numbers two at a time with +, -, * and exact /, each tile at most once.\n"
    "Values are decimal or hexadecimal ($1F, 0x1F), with an optional sign.\n"
    "Options may come before, between or after the values; -- ends them.\n"
    "\n"
    "  --max N      show at most the first N solutions\n"
    "  --distinct   show one solution per different calculation: the same numbers added or\n"
    "               multiplied in another order or grouping are one calculation\n"
    "  --simplest   show the solutions with the fewest steps first\n"
    "  --expression after each solution's steps, write it out as one expression; with --batch,\n"
    "               add the first solution's expression as the last column\n"
    "  --batch      read draws from standard input, one a line: the six tiles and the target,\n"
    "               separated by spaces or tabs (blank lines and lines starting with # are\n"
    "               skipped); write one line per draw, in input order, tab-separated: the seven\n"
    "               values, the states visited, the number of solutions, with --distinct the\n"
    "               number of different ones, the best value, and the first solution's steps\n"
    "               joined by \"; \". A bad line is reported and skipped.\n"
    "  --jobs N     with --batch: solve on N threads, 1 to 1024 (default: one per core)\n"
    "  --help       show this help\n"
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
    "         answered; standard error says how many\n";

// More threads than this is a typing error, not a machine.
constexpr long long MaxTaches = 1024;

struct TRequete {
  std::vector<std::string> valeurs;
  std::optional<long long> max;  // no limit when absent
  TOptionsSelection selection;
  bool expression = false;
  bool lot = false;
  std::optional<long long> taches;  // one per core when absent
  bool aide = false;
  bool version = false;
};

std::optional<long long> LireNombre(const std::string& texte, long long minimum,
                                    long long maximum) {
  long long n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [suite, erreur] = std::from_chars(texte.data(), fin, n);
  if (erreur != std::errc() || suite != fin || n < minimum || n > maximum) {
    return std::nullopt;
  }
  return n;
}

// Reads the number that follows the option at i into `valeur`; what is wrong with it if it is
// missing or out of range.
std::optional<std::string> LireArgument(const std::vector<std::string>& arguments, std::size_t& i,
                                        long long minimum, long long maximum,
                                        std::optional<long long>& valeur) {
  std::ostringstream erreur;
  erreur << arguments[i] << " takes a whole number from " << minimum << " to " << maximum;
  if (i + 1 >= arguments.size()) {
    return erreur.str();
  }
  ++i;
  valeur = LireNombre(arguments[i], minimum, maximum);
  if (!valeur) {
    return erreur.str() + ", got " + Citer(arguments[i]);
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
  } else if (option == "--batch") {
    requete.lot = true;
  } else if (option == "--max") {
    return LireArgument(arguments, i, 0, std::numeric_limits<long long>::max(), requete.max);
  } else if (option == "--jobs") {
    return LireArgument(arguments, i, 1, MaxTaches, requete.taches);
  } else if (option == "--help") {
    requete.aide = true;
  } else if (option == "--version") {
    requete.version = true;
  } else {
    return "unknown option " + Citer(option);
  }
  return std::nullopt;
}

// The options that go together and the number of values they take; an error message if not.
std::optional<std::string> Incoherence(const TRequete& requete) {
  std::ostringstream message;
  if (requete.lot && requete.max) {
    message << "--max does not go with --batch";
  } else if (!requete.lot && requete.taches) {
    message << "--jobs goes with --batch";
  } else if (requete.lot && !requete.valeurs.empty()) {
    message << "--batch reads the draws from standard input, not from the command line (got "
            << requete.valeurs.size() << (requete.valeurs.size() == 1 ? " value)" : " values)");
  } else if (!requete.lot && requete.valeurs.size() != MaxPlaquettes + 1) {
    message << "expected 7 values, got " << requete.valeurs.size();
  } else {
    return std::nullopt;
  }
  return message.str();
}

// Options may come anywhere, as with GNU tools, until "--"; a value may start with "-", an
// option starts with "--". A bad option is reported once the others are known, beside the usage
// of the mode they ask for.
std::optional<TRequete> LireRequete(const std::vector<std::string>& arguments,
                                    std::ostream& erreurs) {
  TRequete requete;
  std::optional<std::string> erreur;
  bool finDesOptions = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (finDesOptions || !arguments[i].starts_with("--")) {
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
    erreurs << "torvanel-cli: " << *erreur
            << "; usage: " << (requete.lot || requete.taches ? SyntaxeLot : SyntaxeTirage) << '\n';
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

// The chosen solutions, each read from the solver as an expression of its own and let go at
// once: the solver may keep hundreds of thousands. Unless they are chosen or reordered, the solver
// hands them over in turn, and no more of them than are listed.
void Lister(const TSolutionDynamique& solveur, const TRequete& requete, std::ostream& sortie) {
  const bool choisies = requete.selection.Distinctes || requete.selection.PlusSimples;
  const TSelection montrees = Selectionner(solveur, requete.selection);
  const auto nbMontrees = static_cast<long long>(montrees.Taille());
  if (requete.selection.Distinctes) {
    sortie << nbMontrees << (nbMontrees == 1 ? " solution distincte" : " solutions distinctes")
           << '\n';
  }
  const long long nbListees = std::min(nbMontrees, requete.max.value_or(nbMontrees));
  TListage listage(sortie, nbMontrees, nbListees, requete.expression);
  if (choisies) {
    for (long long k = 0; k < nbListees; ++k) {
      listage.Recevoir(solveur.ExpressionSolution(montrees[static_cast<int>(k)]));
    }
  } else if (nbListees == 1) {
    listage.Recevoir(solveur.ExpressionSolution(0));  // the first is known without the others
  } else if (nbListees > 1 && requete.expression) {
    solveur.PourChaqueSolution(listage);
  } else if (nbListees > 1) {
    solveur.PourChaqueListeDEtapes(listage);  // the steps shared along the walk written once
  }
  listage.Vider();
}

// The window's warning, and on the same line what it does not say: the value it refused (the
// first, as the window reads them in order) and why.
void SignalerValeurRefusee(const std::string& avertissement,
                           const std::vector<std::string>& valeurs, std::ostream& erreurs) {
  erreurs << avertissement;
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    if (const std::optional<TRefusEntier> refus = RefusEntier(valeurs[i])) {
      erreurs << ": " << ValeurRefusee(i, valeurs[i], *refus);
      break;
    }
  }
  erreurs << '\n';
}

int Resoudre(const TRequete& requete, std::ostream& sortie, std::ostream& erreurs,
             std::string_view separateurDecimal) {
  // The window's own behaviour, behind controls that only hold their texts.
  std::array<TEditMemoire, MaxPlaquettes> plaquettes;
  TEditMemoire cible(requete.valeurs.back());
  TEditMemoire numSolution;
  TEditMemoire totalSolutions;
  TMemoMemoire memo;
  TAvertissementsMemoire avertissements;
  // The band below the pager: the listing below chooses and writes out the solutions itself.
  TLabelMemoire meilleurResultat;
  TCheckBoxMemoire calculsDistincts;
  TCheckBoxMemoire plusSimples;
  TEditMemoire expression;
  TControlesForm1 controles{.plaquette = {},
                            .Cible = &cible,
                            .NumSolution = &numSolution,
                            .TotalSolutions = &totalSolutions,
                            .Memo1 = &memo,
                            .Avertissement = &avertissements,
                            .MeilleurResultat = &meilleurResultat,
                            .caseCalculsDistincts = &calculsDistincts,
                            .casePlusSimples = &plusSimples,
                            .Expression = &expression};
  for (int i = 0; i < MaxPlaquettes; ++i) {
    plaquettes[i].DefinirTexte(requete.valeurs[i]);
    controles.plaquette[i] = &plaquettes[i];
  }
  TForm1 fenetre(controles);
  fenetre.DefinirSeparateurDecimal(std::string(separateurDecimal));

  fenetre.boutonResoudreClick();
  if (!avertissements.Messages().empty()) {
    SignalerValeurRefusee(avertissements.Messages().front(), requete.valeurs, erreurs);
    return SortieErreurUsage;
  }
  const int total = fenetre.Solveur()->NbSolutions();
  Ecrire(sortie, memo.Lignes());
  sortie << total << (total == 1 ? " solution" : " solutions") << '\n';
  Lister(*fenetre.Solveur(), requete, sortie);
  fenetre.FormClose();
  return 0;
}

}  // namespace

int ExecuterLigneDeCommande(const std::vector<std::string>& arguments, const TEntreeLot& entree,
                            std::ostream& sortie, std::ostream& erreurs,
                            std::string_view separateurDecimal) {
  if (const std::optional<int> statut = ExecuterCommandeDeJeu(arguments, entree, sortie, erreurs)) {
    return *statut;
  }
  const std::optional<TRequete> requete = LireRequete(arguments, erreurs);
  if (!requete) {
    return SortieErreurUsage;
  }
  if (requete->aide) {
    sortie << "usage: " << SyntaxeTirage << "\n       " << SyntaxeLot << "\n       "
           << SyntaxeInformations << "\n\n"
           << Aide << AideDuJeu;
    return 0;
  }
  if (requete->version) {
    sortie << "torvanel-cli " TORVANEL_VERSION "\n";
    return 0;
  }
  if (requete->lot) {
    const TOptionsLot options{requete->selection,
                              static_cast<int>(requete->taches.value_or(NbTachesParDefaut())),
                              requete->expression};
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
