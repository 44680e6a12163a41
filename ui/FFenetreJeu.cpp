#include "ui/FFenetreJeu.h"

#include <cmath>
#include <utility>

#include "common/UNombres.h"
#include "common/UTextesDuJeu.h"

namespace torvanel {

namespace {

constexpr int GrandesParDefaut = 2;

std::string Nombre(std::int64_t n) {
  return std::to_string(n);
}

}  // namespace

TFormJeu::TFormJeu(const TControlesJeu& controles, TVoirSolutions voir, THorloge horloge,
                   std::function<std::uint64_t()> graines)
    : FControles(controles),
      FVoir(std::move(voir)),
      FHorloge(std::move(horloge)),
      FGraines(std::move(graines)) {
  AfficherRecord();
}

void TFormJeu::DefinirTraduction(TTraduction traduction) {
  FTraduction = std::move(traduction);
  AfficherRecord();
}

std::string TFormJeu::Texte(const char* modele,
                            std::initializer_list<std::string_view> valeurs) const {
  return Completer(FTraduction(modele), valeurs);
}

void TFormJeu::boutonTirerClick() {
  const std::optional<std::int64_t> lu = LireEntier(FControles.NbGrandes->Texte());
  const int nbGrandes =
      lu && *lu >= 0 && *lu <= MaxGrandesPlaquettes ? static_cast<int>(*lu) : GrandesParDefaut;
  Commencer(nbGrandes, FGraines());
}

void TFormJeu::Commencer(int nbGrandes, std::uint64_t graine) {
  FControles.NbGrandes->DefinirTexte(std::to_string(nbGrandes));
  FPartie.emplace(TirerPartie(nbGrandes, graine));
  FDebut = FHorloge();
  FRepondue = false;
  const TTirage& tirage = FPartie->Tirage();
  for (std::size_t i = 0; i < FControles.Plaquettes.size(); ++i) {
    FControles.Plaquettes[i]->DefinirTexte(Nombre(tirage.Plaquettes[i]));
  }
  FControles.Cible->DefinirTexte(Nombre(tirage.Cible));
  FControles.Graine->DefinirTexte(Texte(TexteGraine, {std::to_string(graine)}));
  FControles.Reponse->DefinirTexte("");
  FControles.Indices->Effacer();
  FControles.Verdict->Effacer();
  Tic();
}

void TFormJeu::Tic() {
  if (!EnCours() || !FPartie->Secondes()) {
    return;
  }
  const auto ecoulees =
      std::chrono::duration_cast<std::chrono::seconds>(FHorloge() - FDebut).count();
  const long long restantes = *FPartie->Secondes() - ecoulees;
  FControles.Horloge->DefinirTexte(restantes > 0
                                       ? Texte(TexteSecondesRestantes, {std::to_string(restantes)})
                                       : FTraduction(TexteTempsEcoule));
}

void TFormJeu::ReponseValidee() {
  if (!EnCours()) {
    return;
  }
  const std::chrono::duration<double> duree = FHorloge() - FDebut;
  const bool horsDelai = FPartie->Secondes() && duree > std::chrono::seconds(*FPartie->Secondes());
  const TVerdict verdict = FPartie->Juger(FControles.Reponse->Texte(), horsDelai);
  FRepondue = true;

  // Step 1. The verdict, the best possible and a simplest calculation.
  FControles.Verdict->Effacer();
  FControles.Verdict->AjouterLignes(LignesDuVerdict(verdict, FTraduction));

  // Step 2. The record.
  TRecord record = FControles.MemoireRecord->Lire();
  ++record.Parties;
  record.Points += verdict.Points;
  record.Exacts += verdict.Reponse.Valide() && verdict.Distance == 0 && !horsDelai ? 1 : 0;
  record.Secondes += duree.count();
  FControles.MemoireRecord->Ecrire(record);
  AfficherRecord();
}

void TFormJeu::boutonIndiceClick() {
  if (!EnCours()) {
    return;
  }
  if (const std::optional<TIndice> indice = FPartie->IndiceSuivant()) {
    FControles.Indices->Ajouter(TexteIndice(*indice, FTraduction));
  }
}

void TFormJeu::boutonVoirSolutionsClick() {
  if (FPartie) {
    FVoir(FPartie->Tirage());
  }
}

void TFormJeu::boutonEffacerRecordClick() {
  FControles.MemoireRecord->Ecrire(TRecord{});
  AfficherRecord();
}

void TFormJeu::AfficherRecord() {
  const TRecord record = FControles.MemoireRecord->Lire();
  const long long moyenne = record.Parties > 0 ? std::llround(record.Secondes / record.Parties) : 0;
  FControles.Record->DefinirTexte(
      Texte(TexteRecord, {std::to_string(record.Parties), std::to_string(record.Points),
                          std::to_string(record.Exacts), std::to_string(moyenne)}));
}

}  // namespace torvanel
