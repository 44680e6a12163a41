#include "cli/UTirerDesParties.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/UInterruption.h"
#include "cli/UMessages.h"
#include "cli/UProgression.h"
#include "cli/UReglesDuTerminal.h"
#include "cli/UStatutsSortie.h"
#include "common/UTextesDuJeu.h"
#include "common/UTraduction.h"
#include "jeu/UTirageAuSort.h"
#include "jeu/UTirageParDifficulte.h"
#include "jeu/UTiragesNommes.h"
#include "search/ODifficulte.h"

namespace torvanel {

namespace {

// "19 to 73, 75 or 79".
std::string TexteDesPlages(const std::vector<TPlageDeDifficultes>& plages) {
  std::string texte;
  for (std::size_t i = 0; i < plages.size(); ++i) {
    const TPlageDeDifficultes& plage = plages[i];
    const std::string mot =
        plage.Min == plage.Max
            ? std::to_string(plage.Min)
            : Completer(_("%1 to %2"), {std::to_string(plage.Min), std::to_string(plage.Max)});
    texte = i == 0 ? mot
                   : Completer(i + 1 == plages.size() ? _("%1 or %2") : _("%1, %2"), {texte, mot});
  }
  return texte;
}

// Why no game can meet the range: the difficulties the games with that many large tiles have.
std::string Impossible(const TFourchetteDifficulte& fourchette, int grandes) {
  const std::string nb = std::to_string(grandes);
  const std::string min = std::to_string(fourchette.Min);
  const std::string max = std::to_string(fourchette.Max);
  if (fourchette.Exacte) {
    return Completer(
        *fourchette.Exacte
            ? _("a game with %1 large tiles whose target is reached rates %2: none has a "
                "difficulty from %3 to %4")
            : _("a game with %1 large tiles whose target is not reached rates %2: none has a "
                "difficulty from %3 to %4"),
        {nb, TexteDesPlages(DifficultesPossibles(grandes, fourchette.Exacte)), min, max});
  }
  return Completer(_("a game with %1 large tiles rates %2 when its target is reached, %3 when it "
                     "is not: none has a difficulty from %4 to %5"),
                   {nb, TexteDesPlages(DifficultesPossibles(grandes, true)),
                    TexteDesPlages(DifficultesPossibles(grandes, false)), min, max});
}

class TSerieDeParties {
 public:
  TSerieDeParties(const TLigneDeCommande& ligne, const TEntreeLot& entree, std::ostream& sortie,
                  std::ostream& erreurs)
      : FSortie(sortie),
        FErreurs(erreurs),
        FGrandes(static_cast<int>(ligne.Entier("--large").value_or(2))),
        FNombre(static_cast<std::uint64_t>(ligne.Entier("--count").value_or(1))) {
    if (const auto difficulte = ligne.Intervalle("--difficulty")) {
      FFourchette.Min = static_cast<int>(difficulte->first);
      FFourchette.Max = static_cast<int>(difficulte->second);
      FReglee = true;
    }
    if (ligne.Donnee("--exact") || ligne.Donnee("--no-exact")) {
      FFourchette.Exacte = ligne.Donnee("--exact");
      FReglee = true;
    }
    FGraineDonnee = ligne.Naturel("--seed");
    if (entree.ErreursSurTerminal && FReglee) {
      FProgression.emplace(erreurs, std::nullopt);
    }
  }

  int Executer();

 private:
  bool Ecrire(const TTirage& tirage);
  int Interrompu(std::uint64_t graineSuivante);

  std::ostream& FSortie;
  std::ostream& FErreurs;
  const int FGrandes;
  const std::uint64_t FNombre;
  TFourchetteDifficulte FFourchette;
  bool FReglee = false;  // --difficulty, --exact or --no-exact
  std::optional<std::uint64_t> FGraineDonnee;
  std::optional<TProgression> FProgression;
  std::uint64_t FEcrites = 0;
};

// Writes one game; false once a signal came, and then nothing more is written.
bool TSerieDeParties::Ecrire(const TTirage& tirage) {
  if (TInterruptions::Signal() != 0) {
    return false;
  }
  if (FProgression) {
    FProgression->Effacer();
  }
  FSortie << LigneDuTirage(tirage) << '\n';
  ++FEcrites;
  if (FReglee) {
    FSortie.flush();  // a game found is worth seeing now
  }
  return true;
}

// The games written and how to draw the others: from the seed after the last one written, as
// many as are left.
int TSerieDeParties::Interrompu(std::uint64_t graineSuivante) {
  if (FProgression) {
    FProgression->Effacer();
  }
  FSortie.flush();
  const int signal = TInterruptions::Signal();
  FErreurs << "torvanel-cli: "
           << Completer(_n("interrupted by %1: %2 game written; the others: --seed %3 --count %4",
                           "interrupted by %1: %2 games written; the others: --seed %3 --count %4",
                           FEcrites),
                        {NomSignal(signal), std::to_string(FEcrites),
                         std::to_string(graineSuivante), std::to_string(FNombre - FEcrites)})
           << '\n';
  return SortieSignal + signal;
}

int TSerieDeParties::Executer() {
  // A range no game can meet is said before any seed is taken.
  if (FReglee && !FourchettePossible(FFourchette, FGrandes)) {
    FErreurs << "torvanel-cli: " << Impossible(FFourchette, FGrandes) << '\n';
    return SortieFourchetteImpossible;
  }
  const std::uint64_t graine = FGraineDonnee ? *FGraineDonnee : GraineDuSysteme();
  if (!FGraineDonnee) {
    FErreurs << "torvanel-cli: " << Completer(_("seed %1"), {std::to_string(graine)}) << '\n';
  }
  if (!FReglee) {
    for (std::uint64_t rang = 0; rang < FNombre; ++rang) {
      if (!Ecrire(TirerPartie(FGrandes, GraineDuRang(graine, rang)))) {
        return Interrompu(GraineDuRang(graine, rang));
      }
    }
    return 0;
  }

  // The games of seeds graine, graine + 1, ... that meet the range, until as many are written as
  // asked; the draws tried are shown as they go.
  std::uint64_t suivante = graine;  // the seed after the last game written
  std::uint64_t essais = 0;
  const TSuiteDuTirage continuer = [this, &essais](std::uint64_t) {
    if (FProgression) {
      FProgression->Montrer([this, &essais] {
        return Completer(
            _("%1 of %2 games found, %3 draws tried"),
            {std::to_string(FEcrites), std::to_string(FNombre), std::to_string(essais)});
      });
    }
    ++essais;
    return TInterruptions::Signal() == 0;
  };
  for (std::uint64_t graineCourante = graine; FEcrites < FNombre;) {
    const std::uint64_t depart = graineCourante;
    const std::optional<TPartieNotee> partie =
        TirerDansLaFourchette(FGrandes, FFourchette, graineCourante, continuer);
    if (TInterruptions::Signal() != 0 || (partie && !Ecrire(partie->Tirage))) {
      return Interrompu(suivante);
    }
    if (!partie) {
      if (FProgression) {
        FProgression->Effacer();
      }
      const int min = FFourchette.Exacte == false
                          ? std::max(FFourchette.Min, DifficulteApprocheeMin)
                          : FFourchette.Min;
      const int max = FFourchette.Exacte == true ? std::min(FFourchette.Max, DifficulteExacteMax)
                                                 : FFourchette.Max;
      FErreurs << "torvanel-cli: "
               << Completer(_("%1 of %2 games found: none of %3 draws in a row from seed %4 has a "
                              "difficulty from %5 to %6"),
                            {std::to_string(FEcrites), std::to_string(FNombre),
                             std::to_string(MaxTiragesParPartie), std::to_string(depart),
                             std::to_string(min), std::to_string(max)})
               << '\n';
      return SortieFourchetteImpossible;
    }
    suivante = graineCourante;
  }
  if (FProgression) {
    FProgression->Effacer();
  }
  return 0;
}

// --draw of a named game other than british: game i of seed S + i, each line whole.
int TirerDesJeux(const TDemandeDeTirage& demande, const TLigneDeCommande& ligne,
                 std::ostream& sortie, std::ostream& erreurs) {
  const std::optional<std::uint64_t> graineDonnee = ligne.Naturel("--seed");
  const std::uint64_t graine = graineDonnee ? *graineDonnee : GraineDuSysteme();
  if (!graineDonnee) {
    erreurs << "torvanel-cli: " << Completer(_("seed %1"), {std::to_string(graine)}) << '\n';
  }
  const auto nombre = static_cast<std::uint64_t>(ligne.Entier("--count").value_or(1));
  const TRegles regles =
      demande.Jeu == TJeu::Libre ? demande.Regles : DescriptionDuJeu(demande.Jeu).Regles;
  if (const std::string options = OptionsDuLot(regles); !options.empty()) {
    erreurs << "torvanel-cli: " << Completer(_("these games are read by --batch %1"), {options})
            << '\n';
  }
  for (std::uint64_t rang = 0; rang < nombre; ++rang) {
    if (TInterruptions::Signal() != 0) {
      sortie.flush();
      const int signal = TInterruptions::Signal();
      erreurs << "torvanel-cli: "
              << Completer(
                     _n("interrupted by %1: %2 game written; the others: --seed %3 --count %4",
                        "interrupted by %1: %2 games written; the others: --seed %3 --count %4",
                        rang),
                     {NomSignal(signal), std::to_string(rang),
                      std::to_string(GraineDuRang(graine, rang)), std::to_string(nombre - rang)})
              << '\n';
      return SortieSignal + signal;
    }
    const TTirageNomme tire = TirerDuJeu(demande, GraineDuRang(graine, rang));
    if (tire.Abandon) {
      sortie.flush();
      erreurs << "torvanel-cli: "
              << Completer(
                     _("%1 of %2 games written: none of %3 deals from seed %4 has a "
                       "target that can be made"),
                     {std::to_string(rang), std::to_string(nombre), std::to_string(tire.NbDonnes),
                      std::to_string(GraineDuRang(graine, rang))})
              << '\n';
      return SortieFourchetteImpossible;
    }
    sortie << LigneDuTirage(tire.Tirage) << '\n';
  }
  return 0;
}

}  // namespace

int TirerDesParties(const TLigneDeCommande& ligne, const TEntreeLot& entree, std::ostream& sortie,
                    std::ostream& erreurs) {
  std::vector<std::string> fautes;
  const std::optional<TDemandeDeTirage> demande = DemandeDeLaLigne(ligne, fautes);
  if (!fautes.empty()) {
    return SignalerFautes(fautes, ligne.Mode(), erreurs);
  }
  std::optional<TInterruptions> interruptions;
  if (entree.Interruptions) {
    interruptions.emplace();
  }
  if (demande) {
    return TirerDesJeux(*demande, ligne, sortie, erreurs);
  }
  TSerieDeParties serie(ligne, entree, sortie, erreurs);
  return serie.Executer();
}

}  // namespace torvanel
