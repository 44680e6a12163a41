#include "cli/UReglesDuTerminal.h"

#include "cli/UMessages.h"
#include "common/UTraduction.h"

namespace torvanel {

namespace {

// The flags the line gave, as it gave them: "--every-tile --fractions".
std::string Drapeaux(const TRegles& regles) {
  std::string texte;
  const auto ajouter = [&texte](const char* nom) {
    texte += (texte.empty() ? "" : " ") + std::string(nom);
  };
  if (regles.Usage == TUsagePlaquettes::Toutes) {
    ajouter("--every-tile");
  }
  if (regles.Arithmetique == TArithmetique::Fractions) {
    ajouter("--fractions");
  }
  if (regles.EtapesNegatives) {
    ajouter("--negative-steps");
  }
  return texte;
}

}  // namespace

std::optional<std::string> FauteDesRegles(const TLigneDeCommande& ligne, const TRegles& regles) {
  if (regles.RechercheParDefaut()) {
    return std::nullopt;
  }
  const TMode mode = ligne.Mode();
  // The difficulty is measured against the default search's walk (search/ODifficulte.h).
  if ((mode == TMode::Resoudre || mode == TMode::Lot) && ligne.Donnee("--rate")) {
    return Completer(_("--rate rates games under the default rules only, not with %1"),
                     {Drapeaux(regles)});
  }
  // The game judges and hints by the default rules (jeu/OPartie.h).
  if (mode == TMode::Verifier || mode == TMode::VerifierLot || mode == TMode::Indices) {
    return Completer(_("%1 judges and hints by the default rules only, not with %2"),
                     {mode == TMode::Indices ? "--hint" : "--check", Drapeaux(regles)});
  }
  return std::nullopt;
}

}  // namespace torvanel
