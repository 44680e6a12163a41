#include "cli/UCommandesDeJeu.h"

#include <algorithm>
#include <cstdint>
#include <variant>

#include <unistd.h>

#include "cli/OPartieTerminal.h"
#include "cli/UMessages.h"
#include "cli/UOptions.h"
#include "cli/UStatutsSortie.h"
#include "common/ULectureTirage.h"
#include "common/UTextesDuJeu.h"
#include "common/UTraduction.h"
#include "jeu/OPartie.h"
#include "jeu/UTirageAuSort.h"

namespace torvanel {

namespace {

// The draw of the command line's seven values, each read as a box reads it.
std::optional<TTirage> LireValeurs(const TLigneDeCommande& ligne, std::string& erreur) {
  TTirageLu lu = LireTirageDesTextes(ligne.Valeurs());
  if (const TRefusTirage* refus = std::get_if<TRefusTirage>(&lu)) {
    erreur = TexteRefus(*refus, Traduire);
    return std::nullopt;
  }
  return std::move(std::get<TTirage>(lu));
}

}  // namespace

int ExecuterCommandeDeJeu(const TLigneDeCommande& ligne, const TEntreeLot& entree,
                          std::ostream& sortie, std::ostream& erreurs) {
  if (ligne.Mode() == TMode::Jouer) {
    const std::optional<std::uint64_t> graineDonnee = ligne.Naturel("--seed");
    const std::uint64_t graine = graineDonnee ? *graineDonnee : GraineDuSysteme();
    const std::uint64_t secondes = ligne.Naturel("--clock").value_or(SecondesParDefaut);
    TPartie partie(TirerPartie(static_cast<int>(ligne.Entier("--large").value_or(2)), graine),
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
  const std::optional<TTirage> tirage = LireValeurs(ligne, erreurValeurs);
  if (!tirage) {
    return SignalerFautes({erreurValeurs}, ligne.Mode(), erreurs);
  }
  TPartie partie(*tirage, std::nullopt);
  if (ligne.Mode() == TMode::Indices) {
    const int nb = std::min(static_cast<int>(*ligne.Entier("--hint")), partie.NbIndices());
    for (int rang = 1; rang <= nb; ++rang) {
      sortie << TexteIndice(partie.Indice(rang), Traduire) << '\n';
    }
    return 0;
  }
  const TVerdict verdict = partie.Juger(*ligne.Texte("--check"));
  for (const std::string& texte : LignesDuVerdict(verdict, Traduire)) {
    sortie << texte << '\n';
  }
  if (!verdict.Reponse.Valide()) {
    erreurs << "torvanel-cli: " << TexteFaute(verdict.Reponse.Faute, Traduire) << '\n';
    return SortieLignesEnErreur;
  }
  return 0;
}

}  // namespace torvanel
