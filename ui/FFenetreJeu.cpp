/*
 * Runs one number game at a time against the clock, from the draw to the verdict, and adds each
 * finished game to the stored record. The starting methods obtain a draw, close a running game
 * with Abandonner, then let Demarrer replace FPartie and reset the controls. An answer is typed or
 * built from taps in FTapee, whose text is copied into the same answer box, so ReponseValidee
 * judges both alike. FTerminee is set before a game is counted, which keeps it from being counted
 * twice.
 */
#include "ui/FFenetreJeu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "common/UNombres.h"
#include "common/UTextesDuJeu.h"
#include "jeu/ULectureReponse.h"

namespace torvanel {

namespace {

// Used when the box for large tiles holds no readable number or one out of range.
constexpr int GrandesParDefaut = 2;

std::string Nombre(std::int64_t n) {
  return std::to_string(n);
}

// The longest clock that can be chosen: an hour.
constexpr std::int64_t SecondesAuPlus = 3600;

// A named draw with its own defaults but the game and the number of large tiles.
TDemandeDeTirage Demande(TJeu jeu, int nbGrandes) {
  TDemandeDeTirage demande;
  demande.Jeu = jeu;
  demande.NbGrandes = nbGrandes;
  return demande;
}

// Ten characters and the terminator for a four-digit year; snprintf cuts anything longer at the
// buffer's size.
std::string DateIso(TDate date) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", date.Annee, date.Mois, date.Jour);
  return texte;
}

}  // namespace

TFormJeu::TFormJeu(const TControlesJeu& controles, TVoirSolutions voir, THorloge horloge,
                   std::function<std::uint64_t()> graines)
    : FControles(controles),
      FVoir(std::move(voir)),
      FHorloge(std::move(horloge)),
      FGraines(std::move(graines)) {
  AfficherRecord();
  AfficherTapee();
}

// Rewrites the record line alone at once. Titles, hints and a verdict already displayed keep their
// wording until they are next written.
void TFormJeu::DefinirTraduction(TTraduction traduction) {
  FTraduction = std::move(traduction);
  AfficherRecord();
}

// The template is translated before its values go in, so the lookup sees the fixed sentence and
// never one with numbers already filled in.
std::string TFormJeu::Texte(const char* modele,
                            std::initializer_list<std::string_view> valeurs) const {
  return Completer(FTraduction(modele), valeurs);
}

void TFormJeu::boutonTirerClick() {
  const std::optional<std::int64_t> lu = LireEntier(FControles.NbGrandes->Texte());
  const int nbGrandes =
      lu && *lu >= 0 && *lu <= MaxGrandesPlaquettes ? static_cast<int>(*lu) : GrandesParDefaut;
  Commencer(Demande(JeuDuChoix(), nbGrandes), FGraines());
}

void TFormJeu::Commencer(int nbGrandes, std::uint64_t graine) {
  Commencer(Demande(TJeu::Britannique, nbGrandes), graine);
}

// The draw is made and checked before Abandonner, so a request that yields no draw throws with the
// current game still running and the record unchanged.
void TFormJeu::Commencer(const TDemandeDeTirage& demande, std::uint64_t graine) {
  const TTirageNomme tirage = TirerDuJeu(demande, graine);
  if (!tirage.Donne()) {
    throw std::runtime_error(Texte(TexteSansDonne, {std::to_string(tirage.NbDonnes)}));
  }
  Abandonner();
  // The choice boxes are set from the request, so they match the game even when it did not come
  // from them. The seconds box is left alone, and Demarrer reads the limit from it.
  FControles.Jeu->DefinirTexte(DescriptionDuJeu(demande.Jeu).Nom);
  FControles.NbGrandes->DefinirTexte(std::to_string(demande.NbGrandes));
  const std::string numero = std::to_string(graine);
  Demarrer(tirage.Tirage, tirage.Regles, tirage.Bareme,
           demande.Jeu == TJeu::Britannique
               ? Texte(TexteGraine, {numero})
               : Texte(TexteGraineDuJeu,
                       {FTraduction(NomsDesJeux[static_cast<int>(demande.Jeu)]), numero}));
  FNumeroDuJour.reset();
}

// A name that is recognised but not among JeuxOfferts falls back to the British game, just like an
// unknown one.
TJeu TFormJeu::JeuDuChoix() const {
  const std::optional<TJeu> jeu = JeuNomme(FControles.Jeu->Texte());
  return jeu && std::find(std::begin(JeuxOfferts), std::end(JeuxOfferts), *jeu) !=
                     std::end(JeuxOfferts)
             ? *jeu
             : TJeu::Britannique;
}

bool TFormJeu::GrandesAuChoix() const {
  const TJeu jeu = JeuDuChoix();
  return jeu == TJeu::Britannique || jeu == TJeu::AutresGrandes;
}

// A game without a time limit puts 0 in the box, which SecondesChoisies reads back as no limit.
void TFormJeu::JeuChoisi() {
  const std::optional<int> secondes = DescriptionDuJeu(JeuDuChoix()).Secondes;
  FControles.Secondes->DefinirTexte(std::to_string(secondes.value_or(0)));
}

// As in Commencer, the date is checked first: one without a daily game throws before the running
// game is given up.
void TFormJeu::boutonPartieDuJourClick(TDate aujourdhui) {
  const std::optional<std::int64_t> numero = NumeroDuJour(aujourdhui);
  if (!numero) {
    throw std::runtime_error(
        Texte(TexteSansPartieDuJour, {DateIso(aujourdhui), DateIso(PremierJour)}));
  }
  Abandonner();
  const TPartieDuJour partie = PartieDuJour(*numero);
  Demarrer(partie.Tirage, TRegles{}, TBareme::Points,
           Texte(TextePartieDuJour, {std::to_string(*numero), DateIso(aujourdhui)}));
  // Kept for ReponseValidee, which makes a shareable result only when this number is set;
  // Commencer clears it.
  FNumeroDuJour = numero;
}

// An empty result means no limit, which only a 0 gives. "90" gives 90 seconds, while "4000", "-5"
// or unreadable text gives SecondesParDefaut.
std::optional<int> TFormJeu::SecondesChoisies() const {
  const std::optional<std::int64_t> lu = LireEntier(FControles.Secondes->Texte());
  if (!lu || *lu < 0 || *lu > SecondesAuPlus) {
    return SecondesParDefaut;
  }
  return *lu == 0 ? std::nullopt : std::optional<int>(static_cast<int>(*lu));
}

// Replaces FPartie without counting the game it held, so callers must call Abandonner first. The
// new game has to be in place before the rest, because the clock, the tapped answer and the
// buttons all read it.
void TFormJeu::Demarrer(const TTirage& tirage, const TRegles& regles, TBareme bareme,
                        const std::string& titre) {
  FPartie.emplace(tirage, regles, SecondesChoisies(), bareme);
  FDebut = FHorloge();
  FTerminee = false;
  FResultatDuJour.reset();
  for (std::size_t i = 0; i < FControles.Plaquettes.size(); ++i) {
    // A draw of fewer tiles leaves the others empty.
    FControles.Plaquettes[i]->DefinirTexte(
        i < tirage.Plaquettes.size() ? Nombre(tirage.Plaquettes[i]) : "");
  }
  FControles.Cible->DefinirTexte(Nombre(tirage.Cible));
  FControles.Graine->DefinirTexte(titre);
  FControles.Horloge->DefinirTexte(FPartie->Secondes() ? "" : FTraduction(TexteSansLimite));
  FControles.Reponse->DefinirTexte("");
  FControles.Indices->Effacer();
  FControles.Verdict->Effacer();
  std::vector<std::string> nombres;
  for (const std::int64_t plaquette : tirage.Plaquettes) {
    nombres.push_back(Nombre(plaquette));
  }
  // The callback reads FPartie when it is called, so tapped steps are checked against the tiles
  // and rules of the game in progress.
  FTapee.Commencer(nombres, [this](std::string_view reponse) {
    return LireReponse(reponse, FPartie->Tirage(), FPartie->Regles());
  });
  AfficherTapee();
  // Shows the full time at once instead of waiting for the next tick; without a limit it returns
  // early and the text set above stays.
  Tic();
}

// Only updates the display: running out of time does not end the game, and a late answer is still
// judged. Elapsed time is cut to whole seconds, so with a limit of 30 the clock still shows 30
// after 0.9 seconds.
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

// Lateness is measured on the fractional duration: with a limit of 30, an answer at 30.0 seconds
// is in time and one at 30.2 is late. The verdict's points are recorded as given, but an exact
// result counts only if the answer is valid, at distance 0 and in time.
void TFormJeu::ReponseValidee() {
  if (!EnCours()) {
    return;
  }
  const std::chrono::duration<double> duree = FHorloge() - FDebut;
  const bool horsDelai = FPartie->Secondes() && duree > std::chrono::seconds(*FPartie->Secondes());
  const TVerdict verdict = FPartie->Juger(FControles.Reponse->Texte(), horsDelai);
  // Set before AfficherTapee so that the buttons are drawn for a finished game.
  FTerminee = true;
  AfficherTapee();

  // Step 1. The verdict, the best possible and a simplest calculation.
  FControles.Verdict->Effacer();
  FControles.Verdict->AjouterLignes(LignesDuVerdict(verdict, FTraduction));

  // Step 2. What a daily game's player may share.
  if (FNumeroDuJour) {
    FResultatDuJour = ResultatDuJour(*FNumeroDuJour, verdict, std::llround(duree.count()));
  }

  // Step 3. The record.
  Compter(verdict.Points, verdict.Reponse.Valide() && verdict.Distance == 0 && !horsDelai,
          duree.count());
}

// While a game runs, a line containing "=" is taken as a calculation step, so "2 + 3 = 5" returns
// false and submits nothing. A line such as "(2 + 3) * 4" submits the whole answer box, not just
// that line.
bool TFormJeu::EntreeDansLaReponse(std::string_view ligne) {
  if (EnCours() && ligne.find('=') != std::string_view::npos) {
    return false;
  }
  ReponseValidee();
  return true;
}

// Empty until a daily game has been answered; giving one up leaves nothing to share.
std::string TFormJeu::TexteDuPartage() const {
  if (!FResultatDuJour) {
    return {};
  }
  std::string texte;
  for (const std::string& ligne : LignesDuPartage(*FResultatDuJour, "", FTraduction)) {
    texte += (texte.empty() ? "" : "\n") + ligne;
  }
  return texte;
}

// A game given up scores nothing and is charged its whole limit: leaving a 60-second game after 5
// seconds adds 60 to the recorded time. Without a limit, the time really spent is added.
void TFormJeu::Abandonner() {
  if (!EnCours()) {
    return;
  }
  FTerminee = true;
  AfficherTapee();
  const std::chrono::duration<double> duree = FHorloge() - FDebut;
  Compter(0, false, FPartie->Secondes() ? *FPartie->Secondes() : duree.count());
}

void TFormJeu::FormClose() {
  Abandonner();
}

// Starts from the stored record rather than a copy held here, so a record erased in between is not
// brought back.
void TFormJeu::Compter(int points, bool exact, double secondes) {
  TRecord record = FControles.MemoireRecord->Lire();
  ++record.Parties;
  record.Points += points;
  record.Exacts += exact ? 1 : 0;
  record.Secondes += secondes;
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

// Buttons below MaxPlaquettes stand for tiles and the later ones for step results, whose ranks
// follow the tiles actually drawn. With six tile buttons and four tiles, button 4 has no number
// and button 6 has rank 4, the first result.
std::optional<int> TFormJeu::NombreDuBouton(int bouton) const {
  const int nbPlaquettes = FPartie ? static_cast<int>(FPartie->Tirage().Plaquettes.size()) : 0;
  if (bouton < MaxPlaquettes) {
    return bouton < nbPlaquettes ? std::optional<int>(bouton) : std::nullopt;
  }
  return nbPlaquettes + bouton - MaxPlaquettes;
}

void TFormJeu::NombreTape(int bouton) {
  const std::optional<int> rang = NombreDuBouton(bouton);
  if (!EnCours() || !rang) {
    return;
  }
  // Compared after the tap to tell whether it completed a step. A tap that merely picks a number
  // leaves the answer box, and anything typed there, untouched.
  const int etapes = FTapee.NbEtapes();
  if (const std::optional<TFaute> faute = FTapee.TaperNombre(*rang)) {
    // A tapped step lies in no text: its fault in the words the page says it in, without a place.
    FControles.Indices->Ajouter(
        Texte(TexteEtapeTapeeRefusee, {TexteFauteSansPosition(*faute, FTraduction)}));
  } else if (FTapee.NbEtapes() != etapes) {
    FControles.Reponse->DefinirTexte(FTapee.Texte());
  }
  AfficherTapee();
}

void TFormJeu::OperationTapee(TOperation operation) {
  if (EnCours()) {
    FTapee.TaperOperation(operation);
    AfficherTapee();
  }
}

void TFormJeu::boutonAnnulerEtapeClick() {
  if (EnCours()) {
    if (FTapee.Annuler()) {
      FControles.Reponse->DefinirTexte(FTapee.Texte());
    }
    AfficherTapee();
  }
}

void TFormJeu::boutonRecommencerClick() {
  if (EnCours()) {
    // With no tapped step to discard, the box may hold typed text, so it is not cleared.
    if (FTapee.NbEtapes() > 0) {
      FTapee.Recommencer();
      FControles.Reponse->DefinirTexte("");
    }
    AfficherTapee();
  }
}

void TFormJeu::AfficherTapee() {
  const std::vector<TNombreTape>& nombres = FTapee.Nombres();
  for (std::size_t i = 0; i < FControles.Nombres.size(); ++i) {
    TBouton& bouton = *FControles.Nombres[i];
    const std::optional<int> rang = NombreDuBouton(static_cast<int>(i));
    // A result button has a rank before its step exists, so the rank is checked against the list;
    // the lines below index it only when this holds.
    const bool present = rang && *rang < static_cast<int>(nombres.size());
    bouton.DefinirTexte(present ? nombres[*rang].Texte : "");
    bouton.Activer(present && EnCours() && !nombres[*rang].Utilise);
    bouton.Choisir(present && FTapee.Premier() == rang);
  }
  for (std::size_t i = 0; i < FControles.Operations.size(); ++i) {
    FControles.Operations[i]->Activer(EnCours());
    // Buttons and OperationsTapees are matched by index, so both must keep the same order.
    FControles.Operations[i]->Choisir(FTapee.Operation() == OperationsTapees[i]);
  }
}

// Needs only a draw, so it also works once the game is over, and it does not end a running one.
void TFormJeu::boutonVoirSolutionsClick() {
  if (FPartie) {
    FVoir(FPartie->Tirage(), FPartie->Regles());
  }
}

void TFormJeu::boutonEffacerRecordClick() {
  // An empty record returns before the question is asked, and a refusal leaves the record as it
  // is.
  if (FControles.MemoireRecord->Lire().Parties == 0 ||
      !FControles.Question->Demander(FTraduction(TexteEffacerLeRecord), FTraduction(TexteEffacer),
                                     FTraduction(TexteAnnuler))) {
    return;
  }
  FControles.MemoireRecord->Ecrire(TRecord{});
  AfficherRecord();
}

void TFormJeu::AfficherRecord() {
  const TRecord record = FControles.MemoireRecord->Lire();
  // Avoids dividing by zero before the first game. The mean is rounded to the nearest second: 130
  // seconds over 4 games is 32.5, shown as 33.
  const long long moyenne = record.Parties > 0 ? std::llround(record.Secondes / record.Parties) : 0;
  FControles.Record->DefinirTexte(
      Texte(TexteRecord, {std::to_string(record.Parties), std::to_string(record.Points),
                          std::to_string(record.Exacts), std::to_string(moyenne)}));
}

}  // namespace torvanel
