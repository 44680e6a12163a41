#include "cli/LigneDeCommande.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "ui/FFenetreOTorvanel.h"
#include "ui/UControlesMemoire.h"

namespace torvanel {

namespace {

constexpr const char* Usage =
    "usage: torvanel-cli [--max N] TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET";

constexpr const char* Aide =
    "Finds every expression of the six tiles that comes closest to the target,\n"
    "combining numbers two at a time with +, -, * and exact /, each tile at most once.\n"
    "Values are decimal or hexadecimal ($1F, 0x1F), with an optional sign.\n"
    "\n"
    "  --max N   show at most the first N solutions\n"
    "  --help    show this help\n"
    "  --version show the version\n"
    "  --        end of options: what follows are values\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  --batch: some lines could not be read\n"
    "  2  a bad option, a wrong count of values, or a value that is not a number\n"
    "  3  the output could not be written\n"
    "  4  out of memory\n";

struct TRequete {
  std::vector<std::string> valeurs;
  std::optional<long long> max;  // no limit when absent
  bool aide = false;
  bool version = false;
};

std::optional<long long> LireMax(const std::string& texte) {
  long long n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [suite, erreur] = std::from_chars(texte.data(), fin, n);
  if (erreur != std::errc() || suite != fin || n < 0) {
    return std::nullopt;
  }
  return n;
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
    if (option == "--max" && i + 1 < arguments.size() && LireMax(arguments[i + 1])) {
      requete.max = LireMax(arguments[++i]);
      continue;
    }
    erreurs << "torvanel-cli: bad option '" << option << "'; " << Usage << '\n';
    return std::nullopt;
  }
  requete.valeurs.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
  if (requete.valeurs.size() != MaxPlaquettes + 1) {
    erreurs << "torvanel-cli: expected 7 values, got " << requete.valeurs.size() << "; " << Usage
            << '\n';
    return std::nullopt;
  }
  return requete;
}

void Ecrire(std::ostream& sortie, const std::vector<std::string>& lignes) {
  for (const std::string& ligne : lignes) {
    sortie << ligne << '\n';
  }
}

}  // namespace

int ExecuterLigneDeCommande(const std::vector<std::string>& arguments, std::ostream& sortie,
                            std::ostream& erreurs, std::string_view separateurDecimal) {
  const std::optional<TRequete> requete = LireRequete(arguments, erreurs);
  if (!requete) {
    return SortieErreurUsage;
  }
  if (requete->aide) {
    sortie << Usage << "\n\n" << Aide;
    return 0;
  }
  if (requete->version) {
    sortie << "torvanel-cli " TORVANEL_VERSION "\n";
    return 0;
  }

  // The window's own behaviour, behind controls that only hold their texts.
  std::array<TEditMemoire, MaxPlaquettes> plaquettes;
  TEditMemoire cible(requete->valeurs.back());
  TEditMemoire numSolution;
  TEditMemoire totalSolutions;
  TMemoMemoire memo;
  TAvertissementsMemoire avertissements;
  TControlesForm1 controles{{}, &cible, &numSolution, &totalSolutions, &memo, &avertissements};
  for (int i = 0; i < MaxPlaquettes; ++i) {
    plaquettes[i].DefinirTexte(requete->valeurs[i]);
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

  const long long montrees = std::min<long long>(total, requete->max.value_or(total));
  for (long long k = 1; k <= montrees; ++k) {
    fenetre.boutonSuivantClick();
    sortie << "\nsolution n° " << k << " sur " << total << '\n';
    Ecrire(sortie, memo.Lignes());
  }
  fenetre.FormClose();
  return 0;
}

}  // namespace torvanel
