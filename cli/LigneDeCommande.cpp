#include "cli/LigneDeCommande.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "cli/UListage.h"
#include "ui/FFenetreOTorvanel.h"
#include "ui/UControlesMemoire.h"
#include "ui/USelection.h"

namespace torvanel {

namespace {

constexpr const char* Usage =
    "usage: torvanel-cli [--max N] TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET";

constexpr const char* UsageLot =
    "       torvanel-cli --batch [--jobs N] [--distinct] [--simplest] < DRAWS";

constexpr const char* Aide =
    "Finds every expression of the six tiles that comes closest to the target,\n"
    "combining numbers two at a time with +, -, * and exact /, each tile at most once.\n"
    "Values are decimal or hexadecimal ($1F, 0x1F), with an optional sign.\n"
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
    "  --jobs N     with --batch: solve on N threads (default: one per core)\n"
    "  --help       show this help\n"
    "  --version    show the version\n"
    "  --           end of options: what follows are values\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  --batch: some lines could not be read\n"
    "  2  a bad option, a wrong count of values, or a value that is not a number\n"
    "  3  the output could not be written\n"
    "  4  out of memory\n";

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

// Reads the number that follows an option into `valeur`; false when there is none, or it is out
// of range.
bool LireArgument(const std::vector<std::string>& arguments, std::size_t& i, long long minimum,
                  long long maximum, std::optional<long long>& valeur) {
  if (i + 1 >= arguments.size()) {
    return false;
  }
  valeur = LireNombre(arguments[i + 1], minimum, maximum);
  i += valeur ? 1 : 0;
  return valeur.has_value();
}

// Reads the option at i, and the number that follows it if it takes one; false for an unknown
// option or a missing or bad number.
bool LireOption(const std::vector<std::string>& arguments, std::size_t& i, TRequete& requete) {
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
  } else {
    return false;
  }
  return true;
}

// The options that go together and the number of values they take; an error message if not.
std::optional<std::string> Incoherence(const TRequete& requete) {
  std::ostringstream message;
  if (requete.lot && requete.max) {
    message << "--max does not go with --batch";
  } else if (!requete.lot && requete.taches) {
    message << "--jobs goes with --batch";
  } else if (requete.lot && !requete.valeurs.empty()) {
    message << "--batch reads the draws from standard input, got " << requete.valeurs.size()
            << " values";
  } else if (!requete.lot && requete.valeurs.size() != MaxPlaquettes + 1) {
    message << "expected 7 values, got " << requete.valeurs.size();
  } else {
    return std::nullopt;
  }
  return message.str();
}

// Options come first, then the values; a value may start with "-", an option starts with "--".
std::optional<TRequete> LireRequete(const std::vector<std::string>& arguments,
                                    std::ostream& erreurs) {
  TRequete requete;
  std::size_t i = 0;
  for (; i < arguments.size() && arguments[i].starts_with("--"); ++i) {
    const std::string& option = arguments[i];
    if (option == "--") {
      ++i;
      break;
    }
    if (option == "--help") {
      requete.aide = true;
      return requete;
    }
    if (option == "--version") {
      requete.version = true;
      return requete;
    }
    if (!LireOption(arguments, i, requete)) {
      erreurs << "torvanel-cli: bad option '" << option << "'; " << Usage << '\n';
      return std::nullopt;
    }
  }
  requete.valeurs.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
  if (const std::optional<std::string> incoherence = Incoherence(requete)) {
    erreurs << "torvanel-cli: " << *incoherence << "; " << Usage << '\n';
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
  } else if (nbListees > 1) {
    solveur.PourChaqueSolution(listage);
  }
  listage.Vider();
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
    erreurs << avertissements.Messages().front() << '\n';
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
  const std::optional<TRequete> requete = LireRequete(arguments, erreurs);
  if (!requete) {
    return SortieErreurUsage;
  }
  if (requete->aide) {
    sortie << Usage << '\n' << UsageLot << "\n\n" << Aide;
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
