#include "cli/UAnalyses.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

#include "cli/OResume.h"
#include "cli/UMessages.h"
#include "cli/UReserve.h"
#include "cli/UStatutsSortie.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"

namespace torvanel {

// The second line is aligned under the first after "usage: ": a translation aligns it under its
// own word for usage.
const char* const SyntaxesAnalyse = N_(
    "torvanel-cli --tile-sets POOL [--large VALUES] [--targets FROM-TO] [--sets N] [--every K] "
    "[--count]\n"
    "       torvanel-cli --summary [--rate] [--pool POOL] [--large VALUES] [--out DIR] < RESULTS");

const char* const AideAnalyse = N_(
    "\n"
    "Every game of a pool of tiles (scripts/every-game.sh runs these):\n"
    "  --tile-sets POOL  write the games of every distinct set of six tiles from POOL, one a\n"
    "               line (the six tiles and a target, as --batch reads them), tile set after\n"
    "               tile set, those with fewest large tiles first. POOL is standard (two of each\n"
    "               of 1 to 10 and one each of 25 50 75 100), double-large (two of each large\n"
    "               tile as well), or words VALUE or FROM-TO, each with an optional xCOUNT,\n"
    "               separated by spaces or commas: '1-10x2 25 50 75 100' is the standard pool.\n"
    "               Values are read as above, from 0: '0x10x2' is two 16s\n"
    "  --large VALUES  the values that are large tiles (default '25 50 75 100')\n"
    "  --targets FROM-TO  each tile set's targets (default 100-999), or one target\n"
    "  --sets N     keep the first N tile sets\n"
    "  --every K    keep one tile set in K, the first of each K\n"
    "  --count      say how many tile sets and games there are instead, at once however many\n"
    "  --summary    summarise --batch result lines read from standard input: how far the best\n"
    "               answers are from their targets, by number of large tiles, per tile set and\n"
    "               per target, counted exactly. A line that is not a result line is reported\n"
    "               with its number and not counted, and the exit status is 1\n"
    "               Beside each share of games reached exactly, counting each tile set once,\n"
    "               a share as drawn weighs each tile set by its chance of being drawn from\n"
    "               the pool: K large tiles from the large ones and the others from the small\n"
    "               ones, or in all, six tiles from the whole pool\n"
    "  --rate       with --summary: the lines end with their game's difficulty (--batch\n"
    "               --rate); count the games by difficulty and number of large tiles, and\n"
    "               give each target its mean difficulty\n"
    "  --pool POOL  with --summary: the pool the tile sets were drawn from (default standard)\n"
    "  --out DIR    with --summary: write the summary to DIR as well (made if need be), as\n"
    "               summary.txt, the tables distances.tsv, targets.tsv, tile-sets.tsv and,\n"
    "               rated, difficulty.tsv, and every table in summary.json\n");

namespace {

constexpr const char* Analyse[] = {"--tile-sets", "--summary"};

// The options of the analysis commands, and the faults found in them.
struct TRequeteAnalyse {
  std::optional<std::string> reserve;  // --tile-sets
  bool resume = false;
  bool noter = false;  // --rate: the results carry their difficulty
  std::string grandes = "25 50 75 100";
  std::string cibles = "100-999";
  std::optional<std::string> nbJeux;
  std::optional<std::string> unSur;
  bool compter = false;
  std::optional<std::string> dossier;
  std::optional<std::string> reserveDuResume;  // --pool
  std::vector<std::string> erreurs;
};

TRequeteAnalyse LireRequeteAnalyse(const std::vector<std::string>& arguments) {
  TRequeteAnalyse requete;
  std::vector<std::string> vues;  // the options given, to tell which go together
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    std::string* valeur = nullptr;
    std::optional<std::string>* valeurOptionnelle = nullptr;
    if (option == "--summary") {
      requete.resume = true;
    } else if (option == "--count") {
      requete.compter = true;
    } else if (option == "--rate") {
      requete.noter = true;
    } else if (option == "--tile-sets") {
      valeurOptionnelle = &requete.reserve;
    } else if (option == "--large") {
      valeur = &requete.grandes;
    } else if (option == "--targets") {
      valeur = &requete.cibles;
    } else if (option == "--sets") {
      valeurOptionnelle = &requete.nbJeux;
    } else if (option == "--every") {
      valeurOptionnelle = &requete.unSur;
    } else if (option == "--out") {
      valeurOptionnelle = &requete.dossier;
    } else if (option == "--pool") {
      valeurOptionnelle = &requete.reserveDuResume;
    } else if (option.starts_with("--")) {
      requete.erreurs.push_back(Completer(_("unknown option %1"), {Citer(option)}));
      continue;
    } else {
      requete.erreurs.push_back(
          Completer(_("unexpected value %1: the analysis commands take none"), {Citer(option)}));
      continue;
    }
    vues.push_back(option);
    if (valeur || valeurOptionnelle) {
      if (i + 1 >= arguments.size()) {
        requete.erreurs.push_back(Completer(_("%1 takes a value"), {option}));
        continue;
      }
      ++i;
      if (valeur) {
        *valeur = arguments[i];
      } else {
        *valeurOptionnelle = arguments[i];
      }
    }
  }
  const auto vue = [&vues](const char* option) {
    return std::find(vues.begin(), vues.end(), option) != vues.end();
  };
  if (requete.reserve && requete.resume) {
    requete.erreurs.push_back(_("--tile-sets and --summary are two commands: give one"));
  }
  for (const char* option : {"--targets", "--sets", "--every", "--count"}) {
    if (requete.resume && vue(option)) {
      requete.erreurs.push_back(Completer(_("%1 goes with --tile-sets, not --summary"), {option}));
    }
  }
  for (const char* option : {"--out", "--pool", "--rate"}) {
    if (requete.reserve && vue(option)) {
      requete.erreurs.push_back(Completer(_("%1 goes with --summary, not --tile-sets"), {option}));
    }
  }
  return requete;
}

// A whole number from `minimum` for the option; its fault is added to erreurs.
std::int64_t LireOptionNaturelle(const std::optional<std::string>& texte, const char* option,
                                 std::int64_t minimum, std::int64_t defaut,
                                 std::vector<std::string>& erreurs) {
  if (!texte) {
    return defaut;
  }
  std::int64_t valeur = 0;
  if (std::optional<std::string> erreur = LireNaturel(*texte, valeur)) {
    erreurs.push_back(Completer(_("%1: %2"), {option, *erreur}));
  } else if (valeur < minimum) {
    erreurs.push_back(Completer(
        _("%1: %2"),
        {option, Completer(_("%1 is below %2"), {Citer(*texte), std::to_string(minimum)})}));
  }
  return valeur;
}

int SignalerErreurs(const std::vector<std::string>& messages, const TRequeteAnalyse& requete,
                    std::ostream& erreurs) {
  for (const std::string& message : messages) {
    erreurs << "torvanel-cli: " << message << '\n';
  }
  const std::string syntaxes = _(SyntaxesAnalyse);
  const std::size_t coupure = syntaxes.find('\n');
  erreurs << Completer(
                 _("usage: %1"),
                 {requete.resume ? syntaxes.substr(syntaxes.find_first_not_of(' ', coupure + 1))
                                 : syntaxes.substr(0, coupure)})
          << '\n';
  return SortieErreurUsage;
}

// The games, tile set after tile set, written in blocks: the standard ones are 215 MB.
void EcrireParties(const TReserve& reserve, std::int64_t premiere, std::int64_t derniere,
                   std::int64_t nbJeux, std::int64_t unSur, std::ostream& sortie) {
  std::string tampon;
  constexpr std::size_t Bloc = 1 << 16;
  tampon.reserve(Bloc + 256);
  std::int64_t vus = 0;
  std::int64_t gardes = 0;
  PourChaqueJeu(reserve, [&](const TJeuDeSix& jeu) {
    if (gardes >= nbJeux) {
      return false;
    }
    if (vus++ % unSur != 0) {
      return true;
    }
    ++gardes;
    std::string debut;
    for (const std::int64_t valeur : jeu) {
      debut += std::to_string(valeur) + ' ';
    }
    for (std::int64_t cible = premiere;; ++cible) {
      tampon += debut;
      char chiffres[24];
      tampon.append(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, cible).ptr);
      tampon += '\n';
      if (tampon.size() >= Bloc) {
        sortie.write(tampon.data(), static_cast<std::streamsize>(tampon.size()));
        tampon.clear();
      }
      if (cible == derniere) {  // the last target may be the largest value
        break;
      }
    }
    return gardes < nbJeux;
  });
  sortie.write(tampon.data(), static_cast<std::streamsize>(tampon.size()));
}

int JeuxDeLaReserve(const TRequeteAnalyse& requete, std::ostream& sortie, std::ostream& erreurs) {
  std::vector<std::string> fautes = requete.erreurs;
  const std::vector<std::int64_t> grandes = LireValeurs(requete.grandes, "--large", fautes);
  const std::string definition = DefinitionReserve(*requete.reserve);
  const TReserve reserve = LireReserve(definition, grandes, fautes);
  std::int64_t premiere = 0;
  std::int64_t derniere = 0;
  if (std::optional<std::string> faute = LireIntervalle(requete.cibles, premiere, derniere)) {
    fautes.push_back(Completer(_("%1: %2"), {"--targets", *faute}));
  }
  const std::int64_t plusGrand = std::numeric_limits<std::int64_t>::max();
  const std::int64_t nbJeux = LireOptionNaturelle(requete.nbJeux, "--sets", 0, plusGrand, fautes);
  const std::int64_t unSur = LireOptionNaturelle(requete.unSur, "--every", 1, 1, fautes);
  if (!fautes.empty()) {
    return SignalerErreurs(fautes, requete, erreurs);
  }
  if (!requete.compter) {
    EcrireParties(reserve, premiere, derniere, nbJeux, unSur, sortie);
    return 0;
  }
  const std::optional<TEntier128> nbTotal = NbJeux(reserve);
  const auto nbCibles = static_cast<std::uint64_t>(derniere) - premiere + 1;
  TEntier128 nbGardes = 0;
  TEntier128 nbParties = 0;
  if (nbTotal) {
    nbGardes = *nbTotal / unSur + (*nbTotal % unSur != 0);
    if (requete.nbJeux) {
      nbGardes = std::min<TEntier128>(nbGardes, nbJeux);
    }
  }
  if (!nbTotal || __builtin_mul_overflow(nbGardes, nbCibles, &nbParties)) {
    fautes.push_back(
        Completer(nbTotal ? _("the pool %1 has more games than 2^128 - 1: too many to count")
                          : _("the pool %1 has more tile sets than 2^128 - 1: too many to count"),
                  {Citer(definition)}));
    return SignalerErreurs(fautes, requete, erreurs);
  }
  // The count picks the plural form; one past 2^64 - 1 takes that of the largest.
  const auto forme = [](TEntier128 n) {
    return static_cast<std::uint64_t>(
        std::min<TEntier128>(n, std::numeric_limits<std::uint64_t>::max()));
  };
  const std::string jeux =
      Completer(_n("%1 tile set of the pool %2", "%1 tile sets of the pool %2", forme(nbGardes)),
                {EnDecimal(nbGardes), definition});
  const std::string cibles = nbCibles == 1
                                 ? Completer(_("1 target, %1"), {std::to_string(premiere)})
                                 : Completer(_("%1 targets from %2 to %3"),
                                             {std::to_string(nbCibles), std::to_string(premiere),
                                              std::to_string(derniere)});
  const std::string parties =
      Completer(_n("%1 game", "%1 games", forme(nbParties)), {EnDecimal(nbParties)});
  sortie << Completer(_("%1 × %2: %3"), {jeux, cibles, parties}) << '\n';
  return 0;
}

// Writes one file of the summary; what went wrong otherwise.
std::optional<std::string> EcrireFichier(const std::filesystem::path& chemin,
                                         const std::string& contenu) {
  std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
  fichier << contenu;
  fichier.close();
  if (!fichier) {
    return Completer(_("cannot write %1: %2"), {Citer(chemin.string()), std::strerror(errno)});
  }
  return std::nullopt;
}

int Resumer(const TRequeteAnalyse& requete, std::istream& entree, std::ostream& sortie,
            std::ostream& erreurs) {
  std::vector<std::string> fautes = requete.erreurs;
  std::vector<std::int64_t> grandes = LireValeurs(requete.grandes, "--large", fautes);
  const std::string definition = DefinitionReserve(requete.reserveDuResume.value_or("standard"));
  TReserve reserve = LireReserve(definition, grandes, fautes);
  if (!fautes.empty()) {
    return SignalerErreurs(fautes, requete, erreurs);
  }
  TResume resume(std::move(grandes), std::move(reserve), definition, requete.noter);
  bool lignesEnErreur = false;
  std::string ligne;
  for (std::uint64_t numero = 1; std::getline(entree, ligne); ++numero) {
    // A last line without its end was cut short: its fields cannot be trusted.
    std::optional<std::string> faute =
        entree.eof()
            ? std::optional<std::string>(_("it has no line end: the input stops inside it"))
            : resume.Compter(ligne);
    if (faute) {
      erreurs << "torvanel-cli: "
              << Completer(_("line %1: not a result line of torvanel-cli --batch: %2"),
                           {std::to_string(numero), *faute})
              << '\n';
      lignesEnErreur = true;
    }
  }
  if (entree.bad()) {
    erreurs << "torvanel-cli: " << _("the input could not be read") << '\n';
    return SortieLignesEnErreur;
  }
  if (resume.NbParties() == 0) {
    erreurs << "torvanel-cli: " << _("no result line to summarise") << '\n';
    return SortieLignesEnErreur;
  }
  if (const std::optional<std::string> avertissement = resume.Avertissement()) {
    erreurs << "torvanel-cli: " << *avertissement << '\n';
    lignesEnErreur = true;
  }
  const TResume::TRedaction redaction = resume.Rediger();
  sortie << redaction.Texte;
  if (requete.dossier) {
    const std::filesystem::path dossier(*requete.dossier);
    std::error_code erreur;
    std::filesystem::create_directories(dossier, erreur);
    if (erreur) {
      erreurs << "torvanel-cli: "
              << Completer(_("cannot make the folder %1: %2"),
                           {Citer(dossier.string()), erreur.message()})
              << '\n';
      return SortieErreurEcriture;
    }
    for (const auto& [nom, contenu] :
         {std::pair{"summary.txt", &redaction.Texte},
          std::pair{"distances.tsv", &redaction.Distances},
          std::pair{"targets.tsv", &redaction.Cibles}, std::pair{"tile-sets.tsv", &redaction.Jeux},
          std::pair{"difficulty.tsv", &redaction.Difficultes},
          std::pair{"summary.json", &redaction.Json}}) {
      if (contenu->empty()) {
        continue;  // difficulty.tsv, for results without their difficulty
      }
      if (std::optional<std::string> faute = EcrireFichier(dossier / nom, *contenu)) {
        erreurs << "torvanel-cli: " << *faute << '\n';
        return SortieErreurEcriture;
      }
    }
  }
  return lignesEnErreur ? SortieLignesEnErreur : 0;
}

}  // namespace

bool EstAnalyse(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--" || argument == "--help" || argument == "--version") {
      return false;
    }
  }
  for (const std::string& argument : arguments) {
    if (std::find(std::begin(Analyse), std::end(Analyse), argument) != std::end(Analyse)) {
      return true;
    }
  }
  return false;
}

int ExecuterAnalyse(const std::vector<std::string>& arguments, std::istream& entree,
                    std::ostream& sortie, std::ostream& erreurs) {
  // Each command checks its values after the faults of the command line, so that every fault
  // is told at once.
  const TRequeteAnalyse requete = LireRequeteAnalyse(arguments);
  if (requete.resume) {
    return Resumer(requete, entree, sortie, erreurs);
  }
  if (!requete.reserve) {  // --tile-sets without its pool
    return SignalerErreurs(requete.erreurs, requete, erreurs);
  }
  return JeuxDeLaReserve(requete, sortie, erreurs);
}

}  // namespace torvanel
