#include "ui/OReponseTapee.h"

#include <utility>

#include "trees/OTorvanel.h"

namespace torvanel {

namespace {

// Whether the fault lies in the step just read, rather than in the answer as a whole.
bool FauteDeLEtape(const TFaute& faute) {
  switch (faute.Genre) {
    case TGenreFaute::Illisible:
    case TGenreFaute::PasUnePlaquette:
    case TGenreFaute::TropUtilisee:
    case TGenreFaute::ResultatDejaUtilise:
    case TGenreFaute::TropUtiliseeOuFaite:
    case TGenreFaute::EtapeRefusee:
    case TGenreFaute::ResultatFaux:
      return true;
    default:
      return false;
  }
}

// The value the checker gives the step it found written with a wrong result.
std::string ValeurDeLEtape(const TFaute& faute) {
  return faute.Etape.Resultat.Texte();
}

}  // namespace

void TReponseTapee::Commencer(const std::vector<std::string>& plaquettes, TJuge juge) {
  FJuge = std::move(juge);
  FNombres.clear();
  for (const std::string& plaquette : plaquettes) {
    FNombres.push_back({plaquette});
  }
  FLignes.clear();
  FOperandes.clear();
  Oublier();
}

std::optional<TFaute> TReponseTapee::TaperNombre(int rang) {
  if (rang < 0 || rang >= static_cast<int>(FNombres.size()) || FNombres[rang].Utilise) {
    return std::nullopt;
  }
  if (!FPremier || !FOperation) {
    FPremier = FPremier == rang ? std::nullopt : std::optional<int>(rang);
    FOperation.reset();
    return std::nullopt;
  }
  if (*FPremier == rang) {
    return std::nullopt;  // a number is not its own operand
  }

  // Step 1. The step written with a result that may be wrong: the checker says what it is worth,
  // or why it refuses it.
  const std::string operation =
      FNombres[*FPremier].Texte + Symbole(*FOperation) + FNombres[rang].Texte + " = ";
  const std::string avant = Texte() + (FLignes.empty() ? "" : "\n");
  std::string resultat = "0";
  TReponseLue lue = FJuge(avant + operation + resultat);
  if (lue.Faute.Genre == TGenreFaute::ResultatFaux) {
    resultat = ValeurDeLEtape(lue.Faute);
    // Step 2. Written with that value, the step must be one the checker accepts.
    lue = FJuge(avant + operation + resultat);
  }
  if (!lue.Valide() && FauteDeLEtape(lue.Faute)) {
    Oublier();
    return lue.Faute;
  }

  // Step 3. Made: its operands are spent and its result is a number to tap.
  FNombres[*FPremier].Utilise = true;
  FNombres[rang].Utilise = true;
  FNombres.push_back({resultat, NbEtapes()});
  FLignes.push_back(operation + resultat);
  FOperandes.emplace_back(*FPremier, rang);
  Oublier();
  return std::nullopt;
}

void TReponseTapee::TaperOperation(TOperation operation) {
  if (FPremier) {
    FOperation = operation;
  }
}

bool TReponseTapee::Annuler() {
  Oublier();
  if (FLignes.empty()) {
    return false;
  }
  const auto [gauche, droite] = FOperandes.back();
  FNombres[gauche].Utilise = false;
  FNombres[droite].Utilise = false;
  FNombres.pop_back();
  FLignes.pop_back();
  FOperandes.pop_back();
  return true;
}

void TReponseTapee::Recommencer() {
  while (Annuler()) {
  }
}

std::string TReponseTapee::Texte() const {
  std::string texte;
  for (const std::string& ligne : FLignes) {
    texte += (texte.empty() ? "" : "\n") + ligne;
  }
  return texte;
}

void TReponseTapee::Oublier() {
  FPremier.reset();
  FOperation.reset();
}

}  // namespace torvanel
