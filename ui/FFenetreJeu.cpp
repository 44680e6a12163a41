#include "ui/FFenetreJeu.h"

#include <cmath>
#include <utility>

#include "ui/UNombres.h"

namespace torvanel {

namespace {

// The faults of an answer, as the game window says them.
constexpr const char* TexteCaractere = TORVANEL_TEXTE("TFormJeu", "caractère %1 : %2");
constexpr const char* TexteReponseVide = TORVANEL_TEXTE("TFormJeu", "la réponse est vide");
constexpr const char* TexteNombreAttendu =
    TORVANEL_TEXTE("TFormJeu", "un nombre ou « ( » est attendu");
constexpr const char* TexteOperateurAttendu =
    TORVANEL_TEXTE("TFormJeu", "un opérateur est attendu");
constexpr const char* TexteParentheseAttendue = TORVANEL_TEXTE("TFormJeu", "« ) » est attendue");
constexpr const char* TexteEgalAttendu = TORVANEL_TEXTE("TFormJeu", "« = » est attendu");
constexpr const char* TexteFinDEtapeAttendue =
    TORVANEL_TEXTE("TFormJeu", "l'étape devrait finir après son résultat");
constexpr const char* TexteNombreTropGrand = TORVANEL_TEXTE("TFormJeu", "le nombre est trop grand");
constexpr const char* TexteCaractereInconnu =
    TORVANEL_TEXTE("TFormJeu", "ce caractère ne peut pas être lu");
constexpr const char* TextePasUnePlaquette =
    TORVANEL_TEXTE("TFormJeu", "%1 n'est pas parmi les plaquettes");
constexpr const char* TexteTropUtilisee =
    TORVANEL_TEXTE("TFormJeu", "%1 sert plus souvent qu'il n'a été tiré");
constexpr const char* TexteDivisionInexacte =
    TORVANEL_TEXTE("TFormJeu", "%1 n'est pas une division exacte");
constexpr const char* TexteOrdreSoustraction =
    TORVANEL_TEXTE("TFormJeu", "%1 : les règles ôtent le plus petit nombre du plus grand");
constexpr const char* TexteOrdreDivision =
    TORVANEL_TEXTE("TFormJeu", "%1 : les règles divisent le plus grand nombre par le plus petit");
constexpr const char* TexteZero =
    TORVANEL_TEXTE("TFormJeu", "%1 : zéro ne prend part à aucune étape");
constexpr const char* TexteDepassement =
    TORVANEL_TEXTE("TFormJeu", "%1 : le résultat dépasse 64 bits");
constexpr const char* TexteEtapeRefusee =
    TORVANEL_TEXTE("TFormJeu", "%1 : les règles ne font jamais cette étape");
constexpr const char* TexteResultatFaux = TORVANEL_TEXTE("TFormJeu", "%1 vaut %2, pas %3");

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

  // Step 1. The verdict.
  TMemo& memo = *FControles.Verdict;
  memo.Effacer();
  const std::string valeur = Nombre(verdict.Reponse.Valeur);
  if (!verdict.Reponse.Valide()) {
    memo.Ajouter(Texte(TexteReponseInvalide, {TexteFaute(verdict.Reponse.Faute)}));
  } else if (verdict.HorsDelai) {
    memo.Ajouter(Texte(TexteHorsDelai, {valeur}));
  } else if (verdict.Distance == 0) {
    memo.Ajouter(Texte(TexteCompteEstBonPoints, {std::to_string(verdict.Points)}));
  } else {
    memo.Ajouter(Texte(TexteReponsePoints,
                       {valeur, std::to_string(verdict.Distance), std::to_string(verdict.Points)}));
  }
  if (verdict.NbIndices > 0) {
    memo.Ajouter(Texte(TexteIndicesPris, {std::to_string(verdict.NbIndices)}));
  }
  // Step 2. The best possible and a simplest calculation.
  const TMeilleurPossible& meilleur = verdict.Meilleur;
  const std::string distinctes = std::to_string(meilleur.NbDistinctes);
  memo.Ajouter(meilleur.CompteEstBon()
                   ? Texte(TexteMeilleurExact, {distinctes})
                   : Texte(TexteMeilleurApproche, {Nombre(meilleur.Valeur),
                                                   std::to_string(meilleur.Distance), distinctes}));
  memo.Ajouter(Texte(TextePlusSimple, {meilleur.Expression}));
  memo.AjouterLignes(meilleur.Etapes);

  // Step 3. The record.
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
    FControles.Indices->Ajouter(TexteIndice(*indice));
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

std::string TFormJeu::TexteIndice(const TIndice& indice) const {
  switch (indice.Genre) {
    case TGenreIndice::Atteignable:
      return indice.Distance == 0 ? FTraduction(TexteIndiceExact)
                                  : Texte(TexteIndiceApproche,
                                          {Nombre(indice.Valeur), std::to_string(indice.Distance)});
    case TGenreIndice::NbEtapes:
      return Texte(TexteIndiceEtapes, {std::to_string(indice.NbEtapes)});
    case TGenreIndice::Etape:
      return Texte(TexteIndiceEtape, {std::to_string(indice.Rang), indice.Etape});
  }
  return "";
}

std::string TFormJeu::TexteFaute(const TFaute& faute) const {
  const std::string operation = TexteOperation(faute.Etape);
  std::string texte;
  switch (faute.Genre) {
    case TGenreFaute::Aucune:
      return "";
    case TGenreFaute::Illisible:
      switch (faute.Lecture) {
        case TIllisible::ReponseVide:
          return FTraduction(TexteReponseVide);
        case TIllisible::NombreAttendu:
          texte = FTraduction(TexteNombreAttendu);
          break;
        case TIllisible::OperateurAttendu:
          texte = FTraduction(TexteOperateurAttendu);
          break;
        case TIllisible::ParentheseAttendue:
          texte = FTraduction(TexteParentheseAttendue);
          break;
        case TIllisible::EgalAttendu:
          texte = FTraduction(TexteEgalAttendu);
          break;
        case TIllisible::FinDeLigneAttendue:
          texte = FTraduction(TexteFinDEtapeAttendue);
          break;
        case TIllisible::NombreTropGrand:
          texte = FTraduction(TexteNombreTropGrand);
          break;
        case TIllisible::CaractereInconnu:
        case TIllisible::Aucune:
          texte = FTraduction(TexteCaractereInconnu);
          break;
      }
      break;
    case TGenreFaute::PasUnePlaquette:
      texte = Texte(TextePasUnePlaquette, {Nombre(faute.Nombre)});
      break;
    case TGenreFaute::TropUtilisee:
      texte = Texte(TexteTropUtilisee, {Nombre(faute.Nombre)});
      break;
    case TGenreFaute::DivisionInexacte:
      texte = Texte(TexteDivisionInexacte, {operation});
      break;
    case TGenreFaute::EtapeRefusee:
      switch (faute.Refus) {
        case TRefus::OrdreInverse:
          texte = Texte(
              faute.Etape.Operation == opDivision ? TexteOrdreDivision : TexteOrdreSoustraction,
              {operation});
          break;
        case TRefus::Zero:
          texte = Texte(TexteZero, {operation});
          break;
        case TRefus::Depassement:
          texte = Texte(TexteDepassement, {operation});
          break;
        case TRefus::Autre:
        case TRefus::Aucun:
          texte = Texte(TexteEtapeRefusee, {operation});
          break;
      }
      break;
    case TGenreFaute::ResultatFaux:
      texte =
          Texte(TexteResultatFaux, {operation, Nombre(faute.Etape.Resultat), Nombre(faute.Nombre)});
      break;
  }
  return Texte(TexteCaractere, {std::to_string(faute.Position), texte});
}

}  // namespace torvanel
