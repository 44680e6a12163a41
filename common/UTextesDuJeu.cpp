/*
 * Turns what the game hands over, a verdict, a hint or a fault, into translated sentences, without
 * keeping any state. LignesDuVerdict builds a list of lines and calls TexteFaute when the answer
 * is invalid. TexteFaute puts the character's position before the sentence chosen by
 * TexteFauteSansPosition, which can also be called alone. The templates for faults are private to
 * this code, while those for verdicts and hints come from the header.
 */
#include "common/UTextesDuJeu.h"

#include "jeu/ULectureReponse.h"

namespace torvanel {

namespace {

// %1 is the position and %2 a whole fault sentence, already translated by TexteFauteSansPosition.
constexpr const char* TexteCaractere = TORVANEL_TEXTE("TFormJeu", "caractère %1 : %2");
constexpr const char* TexteReponseVide = TORVANEL_TEXTE("TFormJeu", "la réponse est vide");
constexpr const char* TexteReponseTropLongue =
    TORVANEL_TEXTE("TFormJeu", "la réponse dépasse %1 caractères");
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
constexpr const char* TexteResultatDejaUtilise =
    TORVANEL_TEXTE("TFormJeu", "le résultat %1 a déjà servi");
// Unlike the text for tiles alone, this one also covers a number obtained as a step's result.
constexpr const char* TexteTropUtiliseeOuFaite =
    TORVANEL_TEXTE("TFormJeu", "%1 sert plus souvent qu'il n'a été tiré ou obtenu");
constexpr const char* TexteNombreDEtapeAttendu =
    TORVANEL_TEXTE("TFormJeu", "un nombre est attendu");
constexpr const char* TexteParentheseDansEtape =
    TORVANEL_TEXTE("TFormJeu", "une étape s'écrit sans parenthèses : 100 + 6 = 106");
constexpr const char* TexteUneOperationParEtape =
    TORVANEL_TEXTE("TFormJeu", "une étape ne fait qu'une opération : 100 + 6 = 106");
constexpr const char* TexteDivisionInexacte =
    TORVANEL_TEXTE("TFormJeu", "%1 n'est pas une division exacte");
// Here and in the refusals below, %1 is the whole operation, such as "3 - 5", and not a single
// number.
constexpr const char* TexteOrdreSoustraction =
    TORVANEL_TEXTE("TFormJeu", "%1 : les règles ôtent le plus petit nombre du plus grand");
constexpr const char* TexteOrdreDivision =
    TORVANEL_TEXTE("TFormJeu", "%1 : les règles divisent le plus grand nombre par le plus petit");
constexpr const char* TexteZero =
    TORVANEL_TEXTE("TFormJeu", "%1 : zéro ne prend part à aucune étape");
constexpr const char* TexteParZero =
    TORVANEL_TEXTE("TFormJeu", "%1 : les règles ne divisent jamais par zéro");
constexpr const char* TexteDepassement =
    TORVANEL_TEXTE("TFormJeu", "%1 : le résultat dépasse 64 bits");
constexpr const char* TexteEtapeRefusee =
    TORVANEL_TEXTE("TFormJeu", "%1 : les règles ne font jamais cette étape");
// %1 is the operation, %2 its true result and %3 the number given instead: "100 + 6 vaut 106, pas
// 107".
constexpr const char* TexteResultatFaux = TORVANEL_TEXTE("TFormJeu", "%1 vaut %2, pas %3");
constexpr const char* TextePlaquetteInutilisee =
    TORVANEL_TEXTE("TFormJeu", "la plaquette %1 n'est pas utilisée");
constexpr const char* TexteSigneSansEtape =
    TORVANEL_TEXTE("TFormJeu", "ce signe moins ne se ramène à aucune étape");

std::string Nombre(const TRationnel& n) {
  return n.Texte();
}

// The template is translated first and filled afterwards, because the translation is looked up by
// the French text with its "%1" still in place. The views may point at temporaries such as
// std::to_string(...): these live until the end of the calling statement, so the list must not be
// kept beyond the call.
std::string Texte(const TTraduction& traduction, const char* modele,
                  std::initializer_list<std::string_view> valeurs) {
  return Completer(traduction(modele), valeurs);
}

}  // namespace

// The space after each tile also separates the last one from the target, so no separator logic is
// needed; without tiles, the line is the target alone.
std::string LigneDuTirage(const TTirage& tirage) {
  std::string ligne;
  for (const std::int64_t plaquette : tirage.Plaquettes) {
    ligne += std::to_string(plaquette) + ' ';
  }
  return ligne + std::to_string(tirage.Cible);
}

// The first line depends on tests made in order: validity, then lateness, then the scoring, then
// the distance. Hints follow, then the best possible result. An earlier test hides the later ones,
// so moving one changes what the player is told.
std::vector<std::string> LignesDuVerdict(const TVerdict& verdict, const TTraduction& traduction) {
  std::vector<std::string> lignes;
  const std::string valeur = Nombre(verdict.Reponse.ValeurExacte);
  const std::string distanceReponse = verdict.DistanceExacte.Texte();
  const bool avecPoints = verdict.Bareme == TBareme::Points;
  if (!verdict.Reponse.Valide()) {
    lignes.push_back(Texte(traduction,
                           avecPoints ? TexteReponseInvalide : TexteReponseInvalideSansPoints,
                           {TexteFaute(verdict.Reponse.Faute, traduction)}));
  } else if (verdict.HorsDelai) {
    // Tested before the distance, so a late answer that hits the target is still announced as
    // late, with its value but not its distance.
    lignes.push_back(
        Texte(traduction, avecPoints ? TexteHorsDelai : TexteHorsDelaiSansPoints, {valeur}));
  } else if (!avecPoints) {
    // Among the scorings without points, Resolu alone speaks of solved or not solved; the others
    // share the wording of the count and the distance.
    const bool resolu = verdict.Bareme == TBareme::Resolu;
    if (verdict.DistanceExacte.EstNulle()) {
      lignes.push_back(traduction(resolu ? TexteResolu : TexteCompteEstBonSansPoints));
    } else {
      lignes.push_back(Texte(traduction, resolu ? TexteNonResolu : TexteReponseDistance,
                             {valeur, distanceReponse}));
    }
  } else if (verdict.Distance == 0) {
    lignes.push_back(Texte(traduction, TexteCompteEstBonPoints, {std::to_string(verdict.Points)}));
  } else if (verdict.Points == 0) {
    // Reached only when the distance is not zero. The template holds its own "0 point", so the
    // points are not passed: 500 for a target of 524 gives "Votre réponse : 500, à 24 près : 0
    // point".
    lignes.push_back(Texte(traduction, TexteReponseZeroPoint, {valeur, distanceReponse}));
  } else {
    lignes.push_back(Texte(traduction, TexteReponsePoints,
                           {valeur, distanceReponse, std::to_string(verdict.Points)}));
  }
  // Outside the branches above, so the hints are also listed after an invalid or a late answer;
  // with none taken there is no line.
  if (verdict.NbIndices > 0) {
    lignes.push_back(Texte(traduction, TexteIndicesPris, {std::to_string(verdict.NbIndices)}));
  }
  const TMeilleurPossible& meilleur = verdict.Meilleur;
  const std::vector<TRationnel>& valeurs = meilleur.ValeursExactes;
  const std::string distinctes = std::to_string(meilleur.NbDistinctes);
  const std::string distance = meilleur.DistanceExacte.Texte();
  // Must come before the calls to front() and back() below, which are undefined on an empty
  // vector. The simplest calculation is left out too, so this line ends the verdict.
  if (valeurs.empty()) {
    lignes.push_back(traduction(TexteMeilleurAucun));
    return lignes;
  }
  if (meilleur.CompteEstBon()) {
    lignes.push_back(Texte(traduction, TexteMeilleurExact, {distinctes}));
  } else if (valeurs.size() == 2) {
    // The distance is given once for both values, as they are equally close: 523 and 525 for a
    // target of 524 give "523 ou 525, à 1 près".
    lignes.push_back(
        Texte(traduction, TexteMeilleursApproches,
              {Nombre(valeurs.front()), Nombre(valeurs.back()), distance, distinctes}));
  } else {
    lignes.push_back(
        Texte(traduction, TexteMeilleurApproche, {Nombre(valeurs.front()), distance, distinctes}));
  }
  lignes.push_back(Texte(traduction, TextePlusSimple, {meilleur.Expression}));
  // The steps are added as they stand, one line each, without going through the translation; an
  // empty list adds nothing.
  lignes.insert(lignes.end(), meilleur.Etapes.begin(), meilleur.Etapes.end());
  return lignes;
}

// The kind of hint picks the branch, and the values and the exact distance then pick the sentence.
// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new kind.
std::string TexteIndice(const TIndice& indice, const TTraduction& traduction) {
  const std::vector<TRationnel>& valeurs = indice.ValeursExactes;
  const std::string distance = indice.DistanceExacte.Texte();
  switch (indice.Genre) {
    case TGenreIndice::Atteignable:
      // Tested first because the last return of this case calls front(), which needs at least one
      // value.
      if (valeurs.empty()) {
        return traduction(TexteIndiceAucun);
      }
      if (indice.DistanceExacte.EstNulle()) {
        return traduction(TexteIndiceExact);
      }
      if (valeurs.size() == 2) {
        return Texte(traduction, TexteIndicesApproches,
                     {Nombre(valeurs.front()), Nombre(valeurs.back()), distance});
      }
      return Texte(traduction, TexteIndiceApproche, {Nombre(valeurs.front()), distance});
    case TGenreIndice::NbEtapes:
      // No step means that a tile alone is a best answer. At distance zero that tile is the target
      // itself, as with a tile 25 for a target of 25; otherwise it is only the closest value.
      if (indice.NbEtapes == 0) {
        return traduction(indice.DistanceExacte.EstNulle() ? TexteIndiceCibleTiree
                                                           : TexteIndicePlaquetteSeule);
      }
      return Texte(traduction, TexteIndiceEtapes, {std::to_string(indice.NbEtapes)});
    case TGenreIndice::Etape:
      // The number comes from Rang, whereas the templates of the other two kinds have 1 or 2
      // written in them.
      return Texte(traduction, TexteIndiceEtape, {std::to_string(indice.Rang), indice.Etape});
  }
  // Reached only if Genre holds none of the enumerators above.
  return "";
}

// Chooses the sentence by kind of fault, then by the reading error or the reason for the refusal
// where the kind has one. The fields used depend on that kind: Nombre for a tile or a result,
// Etape for an operation. A valid answer gives an empty text.
std::string TexteFauteSansPosition(const TFaute& faute, const TTraduction& traduction) {
  const std::string operation = TexteOperation(faute.Etape);
  std::string texte;
  switch (faute.Genre) {
    case TGenreFaute::Aucune:
      return "";
    case TGenreFaute::Illisible:
      switch (faute.Lecture) {
        case TIllisible::ReponseVide:
          return traduction(TexteReponseVide);
        case TIllisible::ReponseTropLongue:
          // The limit shown is the constant itself, so the sentence follows if it changes.
          return Texte(traduction, TexteReponseTropLongue, {std::to_string(MaxCaracteresReponse)});
        case TIllisible::NombreDEtapeAttendu:
          texte = traduction(TexteNombreDEtapeAttendu);
          break;
        case TIllisible::ParentheseDansEtape:
          texte = traduction(TexteParentheseDansEtape);
          break;
        case TIllisible::UneOperationParEtape:
          texte = traduction(TexteUneOperationParEtape);
          break;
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
        case TIllisible::SigneSansEtape:
          texte = traduction(TexteSigneSansEtape);
          break;
        case TIllisible::CaractereInconnu:
        // An unreadable answer that carries no precise reason gets the same sentence as an unknown
        // character, rather than an empty text.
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
    case TGenreFaute::ResultatDejaUtilise:
      texte = Texte(traduction, TexteResultatDejaUtilise, {Nombre(faute.Nombre)});
      break;
    case TGenreFaute::TropUtiliseeOuFaite:
      texte = Texte(traduction, TexteTropUtiliseeOuFaite, {Nombre(faute.Nombre)});
      break;
    case TGenreFaute::EtapeRefusee:
      switch (faute.Refus) {
        case TRefus::Inexacte:
          texte = Texte(traduction, TexteDivisionInexacte, {operation});
          break;
        case TRefus::Ordre:
          texte = Texte(
              traduction,
              faute.Etape.Operation == opDivision ? TexteOrdreDivision : TexteOrdreSoustraction,
              {operation});
          break;
        case TRefus::Zero:
          texte = Texte(traduction, TexteZero, {operation});
          break;
        case TRefus::ParZero:
          texte = Texte(traduction, TexteParZero, {operation});
          break;
        case TRefus::Depassement:
          texte = Texte(traduction, TexteDepassement, {operation});
          break;
        case TRefus::Un:
        // These two have no sentence of their own and share the general one, which names the
        // operation without saying which rule refuses it.
        case TRefus::Aucun:
          texte = Texte(traduction, TexteEtapeRefusee, {operation});
          break;
      }
      break;
    case TGenreFaute::ResultatFaux:
      texte = Texte(traduction, TexteResultatFaux,
                    {operation, Nombre(faute.Etape.Resultat), Nombre(faute.Nombre)});
      break;
    case TGenreFaute::PlaquetteInutilisee:
      return Texte(traduction, TextePlaquetteInutilisee, {Nombre(faute.Nombre)});
  }
  return texte;
}

// Adds the position to the sentence, except for the faults listed in the condition. A new kind of
// fault that lies nowhere in the text has to join that list, or it will be shown with a character
// number.
std::string TexteFaute(const TFaute& faute, const TTraduction& traduction) {
  // An empty answer, one too long to read, or a tile left out lies nowhere in the text.
  if (faute.Genre == TGenreFaute::Aucune || faute.Genre == TGenreFaute::PlaquetteInutilisee ||
      (faute.Genre == TGenreFaute::Illisible && (faute.Lecture == TIllisible::ReponseVide ||
                                                 faute.Lecture == TIllisible::ReponseTropLongue))) {
    return TexteFauteSansPosition(faute, traduction);
  }
  return Texte(traduction, TexteCaractere,
               {std::to_string(faute.Position), TexteFauteSansPosition(faute, traduction)});
}

}  // namespace torvanel
