#include "cli/UCommandesDeJeu.h"

#include <algorithm>
#include <cstdint>
#include <variant>

#include <unistd.h>

#include "cli/OPartieTerminal.h"
#include "cli/UMessages.h"
#include "cli/UOptions.h"
#include "cli/UReglesDuTerminal.h"
#include "cli/UStatutsSortie.h"
#include "common/UDates.h"
#include "common/ULectureTirage.h"
#include "common/UTextesDuJeu.h"
#include "common/UTraduction.h"
#include "jeu/OPartie.h"
#include "jeu/UPartieDuJour.h"
#include "jeu/UTirageAuSort.h"

namespace torvanel {

namespace {

// The draw of the command line's values, its tiles then its target, each read as a box reads it.
std::optional<TTirage> LireValeurs(const TLigneDeCommande& ligne, std::string& erreur) {
  TTirageLu lu = LireTirageDesTextes(ligne.Valeurs(), ligne.Regles().NbPlaquettes);
  if (const TRefusTirage* refus = std::get_if<TRefusTirage>(&lu)) {
    erreur = TexteRefus(*refus, Traduire);
    return std::nullopt;
  }
  return std::move(std::get<TTirage>(lu));
}

// The page has no public address yet: the link shared leads to the page as scripts/web.sh serves it
// (doc/page.md), which a player's own copy answers the same.
constexpr const char* AdresseDeLaPage = "http://127.0.0.1:8000/";

// The number of the day --daily names, or of today; none, the fault told, for today before the
// first day.
std::optional<std::int64_t> NumeroDemande(const TLigneDeCommande& ligne, std::ostream& erreurs) {
  if (const std::int64_t numero = *ligne.Entier("--daily"); numero > 0) {
    return numero;
  }
  const TDate aujourdhui = Aujourdhui();
  if (const std::optional<std::int64_t> numero = NumeroDuJour(aujourdhui)) {
    return numero;
  }
  SignalerFautes({Completer(_("today, %1, has no daily game: the first is %2"),
                            {EcrireDate(aujourdhui), EcrireDate(PremierJour)})},
                 ligne.Mode(), erreurs);
  return std::nullopt;
}

}  // namespace

int ExecuterCommandeDeJeu(const TLigneDeCommande& ligne, const TEntreeLot& entree,
                          std::ostream& sortie, std::ostream& erreurs) {
  std::optional<TPartieDuJour> jour;
  if (ligne.Mode() == TMode::Jour || ligne.Mode() == TMode::JouerDuJour) {
    const std::optional<std::int64_t> numero = NumeroDemande(ligne, erreurs);
    if (!numero) {
      return SortieErreurUsage;
    }
    jour = PartieDuJour(*numero);
  }
  if (ligne.Mode() == TMode::Jour) {
    erreurs << "torvanel-cli: "
            << Completer(_("daily game no. %1, %2"),
                         {std::to_string(jour->Numero), EcrireDate(DateDuJour(jour->Numero))})
            << '\n';
    sortie << LigneDuTirage(jour->Tirage) << std::endl;
    return 0;
  }
  if (ligne.Mode() == TMode::Jouer || ligne.Mode() == TMode::JouerDuJour) {
    const std::optional<std::uint64_t> graineDonnee = jour ? jour->Graine : ligne.Naturel("--seed");
    const std::uint64_t graine = graineDonnee ? *graineDonnee : GraineDuSysteme();
    const std::uint64_t secondes = ligne.Naturel("--clock").value_or(SecondesParDefaut);
    TPartie partie(jour
                       ? jour->Tirage
                       : TirerPartie(static_cast<int>(ligne.Entier("--large").value_or(2)), graine),
                   secondes == 0 ? std::nullopt : std::optional<int>(static_cast<int>(secondes)));
    TOptionsPartieTerminal options;
    options.Graine = graine;
    if (jour) {
      options.Jour = jour->Numero;
      options.AdressePage = AdresseDeLaPage;
    }
    options.Terminal = entree.ErreursSurTerminal;
    std::optional<TLigneEditee> editeur;
    if (options.Terminal && entree.EntreeSurTerminal) {
      editeur.emplace(STDIN_FILENO, STDERR_FILENO);
      options.Editeur = &*editeur;
    }
    return JouerAuTerminal(partie, options, entree.Flux, sortie, erreurs);
  }
  if (const std::optional<std::string> faute = FauteDesRegles(ligne, ligne.Regles())) {
    return SignalerFautes({*faute}, ligne.Mode(), erreurs);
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
