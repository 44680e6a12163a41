#include "cli/UVerificationLot.h"

#include <algorithm>

#include "cli/UMessages.h"
#include "common/UTextesDuJeu.h"
#include "search/UOperations.h"

namespace torvanel {

TLigneVerification LireVerification(std::string_view ligne, int nbPlaquettes) {
  if (ligne.ends_with('\r')) {
    ligne.remove_suffix(1);
  }
  // The answer follows the line's last tab: the values may be separated by tabs too.
  const std::size_t tabulation = ligne.rfind('\t');
  TLigneTirage lue = LireTirage(ligne.substr(0, tabulation), nbPlaquettes);
  const bool six = nbPlaquettes == MaxPlaquettes;
  const std::string nbValeurs = std::to_string(nbPlaquettes + 1);
  if (!lue.Tirage) {
    if (lue.Erreur.empty() && tabulation != std::string_view::npos) {
      lue.Erreur =
          six ? _("expected 7 values before the answer, got none")
              : Completer(_("expected %1 values before the answer, got none"), {nbValeurs});
    }
    return {std::nullopt, "", std::move(lue.Erreur)};
  }
  if (tabulation == std::string_view::npos) {
    return {std::nullopt, "",
            six ? _("expected a tab and an answer after the 7 values")
                : Completer(_("expected a tab and an answer after the %1 values"), {nbValeurs})};
  }
  return {std::move(lue.Tirage), std::string(ligne.substr(tabulation + 1)), ""};
}

std::string TVerificateur::Resultat(const TTirage& tirage, std::string_view reponse) {
  if (!FPartie || FPartie->Tirage().Plaquettes != tirage.Plaquettes ||
      FPartie->Tirage().Cible != tirage.Cible) {
    FPartie.emplace(tirage, std::nullopt);
  }
  const TVerdict verdict = FPartie->Juger(reponse);
  std::string ligne;
  const auto champ = [&ligne](const std::string& texte) {
    ligne += texte;
    ligne += '\t';
  };
  for (const std::int64_t plaquette : tirage.Plaquettes) {
    champ(std::to_string(plaquette));
  }
  champ(std::to_string(tirage.Cible));
  std::string donnee(reponse);
  std::replace(donnee.begin(), donnee.end(), '\t', ' ');
  champ(donnee);
  const bool valide = verdict.Reponse.Valide();
  // Data, the same in every language.
  champ(valide ? "valide" : "invalide");
  champ(valide ? std::to_string(verdict.Reponse.Valeur) : "");
  champ(valide ? std::to_string(verdict.Distance) : "");
  champ(std::to_string(verdict.Points));
  champ(std::to_string(verdict.Meilleur.Distance));
  ligne += TexteFaute(verdict.Reponse.Faute, Traduire);
  return ligne;
}

}  // namespace torvanel
