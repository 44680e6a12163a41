/*
 * Lists or counts the games of a tile pool, or summarises the result lines of a batch, depending
 * on the command line's mode. Both commands first gather the faults of their options in one list
 * and report them together, before anything goes to the output. The listing walks the pool with a
 * callback that writes each kept tile set with its targets, while the count works out the same
 * selection by arithmetic. The summary feeds its input line by line to a TResume, then takes its
 * remarks, and asks for the text and tables only once a game was counted.
 */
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
#include "common/UTexteDesRegles.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"

namespace torvanel {

namespace {

constexpr const char* GrandesParDefaut = "25 50 75 100";

// The games, tile set after tile set, written in blocks: the standard ones are 215 MB.
void EcrireParties(const TReserve& reserve, std::int64_t premiere, std::int64_t derniere,
                   std::int64_t nbJeux, std::int64_t unSur, std::ostream& sortie) {
  std::string tampon;
  // The 256 bytes reserved past the block hold the line that crosses its end: six values of at
  // most 20 characters, each with a space, a target and a line end make 147.
  constexpr std::size_t Bloc = 1 << 16;
  tampon.reserve(Bloc + 256);
  std::int64_t vus = 0;
  std::int64_t gardes = 0;
  PourChaqueJeu(reserve, [&](const TJeuDeSix& jeu) {
    // Tested before anything is written, so that a limit of 0 gives no game.
    if (gardes >= nbJeux) {
      return false;
    }
    // Skipped sets advance vus but not gardes, so the limit applies to kept sets: with unSur at 3,
    // the sets numbered 0, 3 and 6 from zero are kept. unSur must not be 0, as it divides.
    if (vus++ % unSur != 0) {
      return true;
    }
    ++gardes;
    std::string debut;
    for (const std::int64_t valeur : jeu) {
      debut += std::to_string(valeur) + ' ';
    }
    // The first target is written before the end is tested, so premiere must not be above
    // derniere.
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
  // What is left is shorter than a block, and would be lost without this last write.
  sortie.write(tampon.data(), static_cast<std::streamsize>(tampon.size()));
}

int JeuxDeLaReserve(const TLigneDeCommande& ligne, std::ostream& sortie, std::ostream& erreurs) {
  std::vector<std::string> fautes = ligne.Fautes();
  const std::vector<std::int64_t> grandes =
      LireValeurs(ligne.Texte("--large").value_or(GrandesParDefaut), "--large", fautes);
  const std::optional<std::string> nom = ligne.Texte("--tile-sets");
  const std::string definition = DefinitionReserve(nom.value_or(""));
  TReserve reserve;
  if (nom) {  // else its fault is told already
    reserve = LireReserve(definition, grandes, fautes);
  }
  // Without --targets, each tile set gets the 900 targets from 100 to 999.
  const auto [premiere, derniere] =
      ligne.Intervalle("--targets").value_or(std::pair<std::int64_t, std::int64_t>{100, 999});
  const std::int64_t nbJeux =
      ligne.Entier("--sets").value_or(std::numeric_limits<std::int64_t>::max());
  const std::int64_t unSur = ligne.Entier("--every").value_or(1);
  if (!fautes.empty()) {
    return SignalerFautes(fautes, ligne.Mode(), erreurs);
  }
  if (!ligne.Donnee("--count")) {
    EcrireParties(reserve, premiere, derniere, nbJeux, unSur, sortie);
    return 0;
  }
  const std::optional<TNaturel128> nbTotal = NbJeux(reserve);
  const auto nbCibles = static_cast<std::uint64_t>(derniere) - premiere + 1;
  TNaturel128 nbGardes = 0;
  TNaturel128 nbParties = 0;
  if (nbTotal) {
    // Rounds up, as the listing keeps the first set of each group: 10 sets with one in 4 give 2 +
    // 1 = 3, those numbered 0, 4 and 8. Adding the remainder's test after the division avoids a
    // sum that could pass 2^128 - 1.
    nbGardes = *nbTotal / unSur + (*nbTotal % unSur != 0);
    // The limit comes after the thinning, in the order EcrireParties applies them.
    if (ligne.Donnee("--sets")) {
      nbGardes = std::min<TNaturel128>(nbGardes, nbJeux);
    }
  }
  // With no total the product is not attempted; otherwise the builtin stores it and returns true
  // if it does not fit. 3 sets of 900 targets give 2700 games.
  if (!nbTotal || __builtin_mul_overflow(nbGardes, nbCibles, &nbParties)) {
    fautes.push_back(
        Completer(nbTotal ? _("the pool %1 has more games than 2^128 - 1: too many to count")
                          : _("the pool %1 has more tile sets than 2^128 - 1: too many to count"),
                  {Citer(definition)}));
    return SignalerFautes(fautes, ligne.Mode(), erreurs);
  }
  // The count picks the plural form; one past 2^64 - 1 takes that of the largest.
  const auto forme = [](TNaturel128 n) {
    return static_cast<std::uint64_t>(
        std::min<TNaturel128>(n, std::numeric_limits<std::uint64_t>::max()));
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
  // Binary mode keeps the line ends as they are in the content, whatever the platform.
  std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
  fichier << contenu;
  // Closing flushes what is still buffered, so the single test below catches a failed opening,
  // write or flush.
  fichier.close();
  if (!fichier) {
    return Completer(_("cannot write %1: %2"), {Citer(chemin.string()), std::strerror(errno)});
  }
  return std::nullopt;
}

int Resumer(const TLigneDeCommande& ligne, std::istream& entree, std::ostream& sortie,
            std::ostream& erreurs) {
  std::vector<std::string> fautes = ligne.Fautes();
  std::vector<std::int64_t> grandes =
      LireValeurs(ligne.Texte("--large").value_or(GrandesParDefaut), "--large", fautes);
  const std::string definition = DefinitionReserve(ligne.Texte("--pool").value_or("standard"));
  TReserve reserve = LireReserve(definition, grandes, fautes);
  if (!fautes.empty()) {
    return SignalerFautes(fautes, ligne.Mode(), erreurs);
  }
  // The columns of the batch's lines, from the options it had.
  TColonnesResultat colonnes;
  // These must repeat the options the batch ran with, since the lines are read by the columns they
  // imply.
  colonnes.Distinctes = ligne.Donnee("--distinct");
  colonnes.Expression = ligne.Donnee("--expression");
  colonnes.Difficulte = ligne.Donnee("--rate");
  colonnes.Regles = TexteDesRegles(ligne.Regles());
  // grandes and reserve are moved from here and must not be used below; definition is copied.
  TResume resume(std::move(grandes), std::move(reserve), definition, colonnes);
  std::string texte;
  for (std::uint64_t numero = 1; std::getline(entree, texte); ++numero) {
    // A line read with the end of input reached had no line end, and may have been cut short.
    resume.Lire(texte, numero, !entree.eof());
  }
  // A read error also ends the loop above. Stopping here keeps a partial count from passing for a
  // whole summary.
  if (entree.bad()) {
    erreurs << "torvanel-cli: " << _("the input could not be read") << '\n';
    return SortieLignesEnErreur;
  }
  const std::vector<std::string> remarques = resume.Remarques();
  for (const std::string& remarque : remarques) {
    erreurs << "torvanel-cli: " << remarque << '\n';
  }
  // Rediger needs at least one counted line.
  if (resume.NbParties() == 0) {
    erreurs << "torvanel-cli: " << _("no result line to summarise") << '\n';
    return SortieLignesEnErreur;
  }
  const TResume::TRedaction redaction = resume.Rediger();
  // Written before the folder is touched, so a failure there still leaves the user the text.
  sortie << redaction.Texte;
  if (const std::optional<std::string> nomDossier = ligne.Texte("--out")) {
    const std::filesystem::path dossier(*nomDossier);
    std::error_code erreur;
    // With an error code this reports failure without throwing, and a folder that exists already
    // is no error.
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
      // The first failure ends the command; files written before it stay in the folder.
      if (std::optional<std::string> faute = EcrireFichier(dossier / nom, *contenu)) {
        erreurs << "torvanel-cli: " << *faute << '\n';
        return SortieErreurEcriture;
      }
    }
  }
  // Remarks do not hold back the summary, but they still show in the exit status.
  return remarques.empty() ? 0 : SortieLignesEnErreur;
}

}  // namespace

// Any mode but Resume goes to the pool command, which does not read entree.
int ExecuterAnalyse(const TLigneDeCommande& ligne, std::istream& entree, std::ostream& sortie,
                    std::ostream& erreurs) {
  if (ligne.Mode() == TMode::Resume) {
    return Resumer(ligne, entree, sortie, erreurs);
  }
  return JeuxDeLaReserve(ligne, sortie, erreurs);
}

}  // namespace torvanel
