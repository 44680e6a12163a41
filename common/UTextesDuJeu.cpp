#include "common/UTextesDuJeu.h"

#include "jeu/ULectureReponse.h"

namespace torvanel {

namespace {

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

std::string Nombre(std::int64_t n) {
  return std::to_string(n);
}

std::string Texte(const TTraduction& traduction, const char* modele,
                  std::initializer_list<std::string_view> valeurs) {
  return Completer(traduction(modele), valeurs);
}

}  // namespace

std::string LigneDuTirage(const TTirage& tirage) {
  std::string ligne;
  for (const std::int64_t plaquette : tirage.Plaquettes) {
    ligne += std::to_string(plaquette) + ' ';
  }
  return ligne + std::to_string(tirage.Cible);
}

std::vector<std::string> LignesDuVerdict(const TVerdict& verdict, const TTraduction& traduction) {
  std::vector<std::string> lignes;
  const std::string valeur = Nombre(verdict.Reponse.Valeur);
  if (!verdict.Reponse.Valide()) {
    lignes.push_back(
        Texte(traduction, TexteReponseInvalide, {TexteFaute(verdict.Reponse.Faute, traduction)}));
  } else if (verdict.HorsDelai) {
    lignes.push_back(Texte(traduction, TexteHorsDelai, {valeur}));
  } else if (verdict.Distance == 0) {
    lignes.push_back(Texte(traduction, TexteCompteEstBonPoints, {std::to_string(verdict.Points)}));
  } else if (verdict.Points == 0) {
    lignes.push_back(
        Texte(traduction, TexteReponseZeroPoint, {valeur, std::to_string(verdict.Distance)}));
  } else {
    lignes.push_back(
        Texte(traduction, TexteReponsePoints,
              {valeur, std::to_string(verdict.Distance), std::to_string(verdict.Points)}));
  }
  if (verdict.NbIndices > 0) {
    lignes.push_back(Texte(traduction, TexteIndicesPris, {std::to_string(verdict.NbIndices)}));
  }
  const TMeilleurPossible& meilleur = verdict.Meilleur;
  const std::string distinctes = std::to_string(meilleur.NbDistinctes);
  lignes.push_back(
      meilleur.CompteEstBon()
          ? Texte(traduction, TexteMeilleurExact, {distinctes})
          : Texte(traduction, TexteMeilleurApproche,
                  {Nombre(meilleur.Valeur), std::to_string(meilleur.Distance), distinctes}));
  lignes.push_back(Texte(traduction, TextePlusSimple, {meilleur.Expression}));
  lignes.insert(lignes.end(), meilleur.Etapes.begin(), meilleur.Etapes.end());
  return lignes;
}

std::string TexteIndice(const TIndice& indice, const TTraduction& traduction) {
  switch (indice.Genre) {
    case TGenreIndice::Atteignable:
      return indice.Distance == 0 ? traduction(TexteIndiceExact)
                                  : Texte(traduction, TexteIndiceApproche,
                                          {Nombre(indice.Valeur), std::to_string(indice.Distance)});
    case TGenreIndice::NbEtapes:
      return Texte(traduction, TexteIndiceEtapes, {std::to_string(indice.NbEtapes)});
    case TGenreIndice::Etape:
      return Texte(traduction, TexteIndiceEtape, {std::to_string(indice.Rang), indice.Etape});
  }
  return "";
}

std::string TexteFaute(const TFaute& faute, const TTraduction& traduction) {
  const std::string operation = TexteOperation(faute.Etape);
  std::string texte;
  switch (faute.Genre) {
    case TGenreFaute::Aucune:
      return "";
    case TGenreFaute::Illisible:
      switch (faute.Lecture) {
        case TIllisible::ReponseVide:
          return traduction(TexteReponseVide);
        case TIllisible::NombreAttendu:
          texte = traduction(TexteNombreAttendu);
          break;
        case TIllisible::OperateurAttendu:
          texte = traduction(TexteOperateurAttendu);
          break;
        case TIllisible::ParentheseAttendue:
          texte = traduction(TexteParentheseAttendue);
          break;
        case TIllisible::EgalAttendu:
          texte = traduction(TexteEgalAttendu);
          break;
        case TIllisible::FinDeLigneAttendue:
          texte = traduction(TexteFinDEtapeAttendue);
          break;
        case TIllisible::NombreTropGrand:
          texte = traduction(TexteNombreTropGrand);
          break;
        case TIllisible::CaractereInconnu:
        case TIllisible::Aucune:
          texte = traduction(TexteCaractereInconnu);
          break;
      }
      break;
    case TGenreFaute::PasUnePlaquette:
      texte = Texte(traduction, TextePasUnePlaquette, {Nombre(faute.Nombre)});
      break;
    case TGenreFaute::TropUtilisee:
      texte = Texte(traduction, TexteTropUtilisee, {Nombre(faute.Nombre)});
      break;
    case TGenreFaute::DivisionInexacte:
      texte = Texte(traduction, TexteDivisionInexacte, {operation});
      break;
    case TGenreFaute::EtapeRefusee:
      switch (faute.Refus) {
        case TRefus::OrdreInverse:
          texte = Texte(
              traduction,
              faute.Etape.Operation == opDivision ? TexteOrdreDivision : TexteOrdreSoustraction,
              {operation});
          break;
        case TRefus::Zero:
          texte = Texte(traduction, TexteZero, {operation});
          break;
        case TRefus::Depassement:
          texte = Texte(traduction, TexteDepassement, {operation});
          break;
        case TRefus::Autre:
        case TRefus::Aucun:
          texte = Texte(traduction, TexteEtapeRefusee, {operation});
          break;
      }
      break;
    case TGenreFaute::ResultatFaux:
      texte = Texte(traduction, TexteResultatFaux,
                    {operation, Nombre(faute.Etape.Resultat), Nombre(faute.Nombre)});
      break;
  }
  return Texte(traduction, TexteCaractere, {std::to_string(faute.Position), texte});
}

}  // namespace torvanel
