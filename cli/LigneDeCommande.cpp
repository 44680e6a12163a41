#include "cli/LigneDeCommande.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "cli/UAnalyses.h"
#include "cli/UCommandesDeJeu.h"
#include "cli/UFeuilleDeJeux.h"
#include "cli/UGenerationDeParties.h"
#include "cli/UListage.h"
#include "cli/UMessages.h"
#include "cli/UOptions.h"
#include "cli/UTirerDesParties.h"
#include "common/OSeanceDeRecherche.h"
#include "common/ULectureTirage.h"
#include "common/UNombres.h"
#include "common/UTraduction.h"
#include "search/ODifficulte.h"
#include "search/USelection.h"

namespace torvanel {

namespace {

void Ecrire(std::ostream& sortie, const std::vector<std::string>& lignes) {
  for (const std::string& ligne : lignes) {
    sortie << ligne << '\n';
  }
}

// The batch's threads, --batch and --batch --check alike: one per core by default.
TOptionsLot OptionsDuLot(const TLigneDeCommande& ligne) {
  TOptionsLot options;
  options.NbTaches = static_cast<int>(ligne.Entier("--jobs").value_or(
      static_cast<std::int64_t>(std::max(1u, std::thread::hardware_concurrency()))));
  options.Regles = ligne.Regles();
  if (ligne.Mode() == TMode::VerifierLot) {
    options.Verification = true;
    return options;
  }
  options.Selection.Distinctes = ligne.Donnee("--distinct");
  options.Selection.PlusSimples = ligne.Donnee("--simplest");
  options.Expression = ligne.Donnee("--expression");
  options.Noter = ligne.Donnee("--rate");
  return options;
}

TOptionsSelection OptionsDeSelection(const TLigneDeCommande& ligne) {
  TOptionsSelection selection;
  selection.Distinctes = ligne.Donnee("--distinct");
  selection.PlusSimples = ligne.Donnee("--simplest");
  return selection;
}

// The counts' last lines, before the solutions: how many different ones, the best result, and the
// difficulty, rated only when asked for.
template <typename Noter>
void EcrireEntete(const TLigneDeCommande& ligne, long long nbMontrees,
                  const std::string& meilleurResultat, std::ostream& sortie, Noter noter) {
  if (ligne.Donnee("--distinct")) {
    sortie << Completer(_n("%1 solution distincte", "%1 solutions distinctes",
                           static_cast<std::uint64_t>(nbMontrees)),
                        {std::to_string(nbMontrees)})
           << '\n';
  }
  if (!meilleurResultat.empty()) {
    sortie << meilleurResultat << '\n';
  }
  if (ligne.Donnee("--rate")) {
    sortie << Completer(_("Difficulté : %1 sur 100"), {std::to_string(noter())}) << '\n';
  }
}

// The solutions shown, handed over by the solver in turn and let go at once: it may keep hundreds
// of thousands. The counts end with the best result, as the band below the window's pager states
// it.
void Lister(const TSolutionDynamique& solveur, const TLigneDeCommande& ligne,
            const std::string& meilleurResultat, std::ostream& sortie) {
  const TSelection montrees = Selectionner(solveur, OptionsDeSelection(ligne));
  const auto nbMontrees = static_cast<long long>(montrees.Taille());
  EcrireEntete(ligne, nbMontrees, meilleurResultat, sortie, [&] {
    return NoterTirage(solveur.Plaquettes(), solveur.ValeurCible(), solveur.MeilleureValeur());
  });
  const long long nbListees =
      std::min<long long>(nbMontrees, ligne.Entier("--max").value_or(nbMontrees));
  TListage listage(sortie, nbMontrees, nbListees, ligne.Donnee("--expression"));
  const std::span<const int> choisies = montrees.Choisies();
  solveur.Lire(choisies.empty()
                   ? TDemande::LesPremieres(static_cast<int>(nbListees))
                   : TDemande::Celles(choisies.first(static_cast<std::size_t>(nbListees))),
               [&](const TSolutionLue& solution) { return listage.Recevoir(solution); });
  listage.Vider();
}

// The same under rules whose search is not the default: each solution's steps with exact
// values ("3 / 4 = 3/4"), and its expression.
void Lister(const TSolveurSousRegles& solveur, const TLigneDeCommande& ligne,
            const std::string& meilleurResultat, std::ostream& sortie) {
  const TSelection montrees = Selectionner(solveur, OptionsDeSelection(ligne));
  const auto nbMontrees = static_cast<long long>(montrees.Taille());
  EcrireEntete(ligne, nbMontrees, meilleurResultat, sortie, [&] { return solveur.Difficulte(); });
  const long long nbListees =
      std::min<long long>(nbMontrees, ligne.Entier("--max").value_or(nbMontrees));
  const std::string surTotal = Completer(_(" sur %1"), {std::to_string(nbMontrees)});
  const bool expression = ligne.Donnee("--expression");
  std::string texte;
  for (long long rang = 0; rang < nbListees; ++rang) {
    const TSolutionSousRegles& solution = *solveur.Solution(montrees[static_cast<int>(rang)]);
    texte +=
        '\n' + std::string(_("solution n°")) + ' ' + std::to_string(rang + 1) + surTotal + '\n';
    for (const std::string& etape : solution.Etapes()) {
      texte += etape + '\n';
    }
    if (expression) {
      texte += solution.Expression() + '\n';
    }
    if (texte.size() >= 1 << 16) {
      sortie << texte;
      texte.clear();
    }
  }
  sortie << texte;
}

int Resoudre(const TLigneDeCommande& ligne, std::ostream& sortie, std::ostream& erreurs,
             std::string_view separateurDecimal) {
  const TRegles regles = ligne.Regles();
  // The window's search, report and best result; the listing below chooses and writes out the
  // solutions itself.
  TSeanceDeRecherche seance;
  seance.DefinirSeparateurDecimal(std::string(separateurDecimal));
  seance.DefinirTraduction([](const char* texte) { return std::string(_(texte)); });
  if (const std::optional<TSaisieRefusee> refus = seance.Resoudre(ligne.Valeurs(), {}, regles)) {
    // The value refused (the first, as the window reads them in order) and why.
    return SignalerFautes({TexteRefus(refus->Refus, Traduire)}, ligne.Mode(), erreurs);
  }
  const int total =
      seance.Solveur() ? seance.Solveur()->NbSolutions() : seance.SousRegles()->NbSolutions();
  Ecrire(sortie, seance.Rapport());
  sortie << Completer(_n("%1 solution", "%1 solutions", static_cast<std::uint64_t>(total)),
                      {std::to_string(total)})
         << '\n';
  if (seance.Solveur()) {
    Lister(*seance.Solveur(), ligne, seance.MeilleurResultat(), sortie);
  } else {
    Lister(*seance.SousRegles(), ligne, seance.MeilleurResultat(), sortie);
  }
  return 0;
}

}  // namespace

int ExecuterLigneDeCommande(const std::vector<std::string>& arguments, const TEntreeLot& entree,
                            std::ostream& sortie, std::ostream& erreurs,
                            std::string_view separateurDecimal) {
  const TLigneDeCommande ligne = LireLigneDeCommande(arguments);
  if (ligne.Aide()) {
    sortie << Aide();
    return 0;
  }
  if (ligne.Version()) {
    sortie << "torvanel-cli " TORVANEL_VERSION "\n";
    return 0;
  }
  // A mode that tells every fault at once adds those of its own values.
  if (!ligne.Fautes().empty() && !FautesEnsemble(ligne.Mode())) {
    return SignalerFautes(ligne.Fautes(), ligne.Mode(), erreurs);
  }
  switch (ligne.Mode()) {
    case TMode::Resoudre:
      return Resoudre(ligne, sortie, erreurs, separateurDecimal);
    case TMode::Lot:
    case TMode::VerifierLot:
      return ExecuterLot(OptionsDuLot(ligne), entree, sortie, erreurs);
    case TMode::Tirer:
      return TirerDesParties(ligne, entree, sortie, erreurs);
    case TMode::Jour:
    case TMode::Verifier:
    case TMode::Indices:
    case TMode::Jouer:
    case TMode::JouerDuJour:
      return ExecuterCommandeDeJeu(ligne, entree, sortie, erreurs);
    case TMode::Jeux:
    case TMode::Resume:
      return ExecuterAnalyse(ligne, entree.Flux, sortie, erreurs);
    case TMode::Generer:
      return GenererDesParties(ligne, entree, sortie, erreurs);
    case TMode::Feuille:
      return EcrireFeuille(ligne, sortie, erreurs);
  }
  return SortieErreurUsage;
}

int ExecuterLigneDeCommande(const std::vector<std::string>& arguments, std::ostream& sortie,
                            std::ostream& erreurs, std::string_view separateurDecimal) {
  std::istringstream rien;
  return ExecuterLigneDeCommande(arguments, TEntreeLot{rien, std::nullopt, false}, sortie, erreurs,
                                 separateurDecimal);
}

}  // namespace torvanel
