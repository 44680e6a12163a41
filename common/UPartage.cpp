/*
 * Condenses a verdict into the day's result, then words it as three lines to share: title, score
 * with hints, and address. The score's wording depends first on whether the scale gives points,
 * then on validity, lateness and closeness, in that order.
 */
#include "common/UPartage.h"

namespace torvanel {

TResultatDuJour ResultatDuJour(std::int64_t numero, const TVerdict& verdict,
                               std::int64_t secondes) {
  TResultatDuJour resultat;
  resultat.Numero = numero;
  resultat.Points = verdict.Points;
  // Distance stays empty for an invalid answer, and LignesDuPartage relies on that to tell invalid
  // from valid.
  if (verdict.Reponse.Valide()) {
    resultat.Distance = verdict.Distance;
    resultat.DistanceExacte = verdict.DistanceExacte;
  }
  resultat.HorsDelai = verdict.HorsDelai;
  resultat.Secondes = secondes;
  resultat.NbIndices = verdict.NbIndices;
  resultat.Bareme = verdict.Bareme;
  return resultat;
}

std::string AdresseDuJour(std::string_view adressePage, std::int64_t numero) {
  return std::string(adressePage) + "#jour-" + std::to_string(numero);
}

std::vector<std::string> LignesDuPartage(const TResultatDuJour& resultat,
                                         std::string_view adressePage,
                                         const TTraduction& traduction) {
  const auto texte = [&traduction](const char* modele,
                                   std::initializer_list<std::string_view> valeurs) {
    return Completer(traduction(modele), valeurs);
  };
  const std::string secondes = std::to_string(resultat.Secondes);
  std::string score;
  // Scales without points show the exact distance, which may be a fraction such as 1/4; under
  // Resolu, any distance but zero counts as not solved.
  if (resultat.Bareme != TBareme::Points) {
    const bool resolu = resultat.Bareme == TBareme::Resolu;
    const std::string distance = resultat.DistanceExacte.Texte();
    if (!resultat.Distance) {
      score = texte(TextePartageInvalideSansPoints, {});
    } else if (resultat.HorsDelai) {
      // Tested before the distance, so a late answer reads as late even when it hits the target.
      score = texte(TextePartageHorsDelaiSansPoints, {});
    } else if (resultat.DistanceExacte.EstNulle()) {
      score = texte(resolu ? TextePartageResolu : TextePartageExactSansPoints, {secondes});
    } else {
      score = texte(resolu ? TextePartageNonResolu : TextePartageApprocheSansPoints,
                    {distance, secondes});
    }
  } else if (!resultat.Distance) {
    score = texte(TextePartageInvalide, {});
  } else if (resultat.HorsDelai) {
    score = texte(TextePartageHorsDelai, {});
  } else if (*resultat.Distance == 0) {
    // From here the answer is valid and in time; the whole-number distance is enough for the
    // wording with points.
    score = texte(TextePartageExact, {std::to_string(resultat.Points), secondes});
  } else if (resultat.Points == 0) {
    // A valid answer can still earn nothing; it gets its own text, which gives the distance
    // without the points.
    score = texte(TextePartageApprocheZeroPoint, {std::to_string(*resultat.Distance), secondes});
  } else {
    score = texte(TextePartageApproche,
                  {std::to_string(resultat.Points), std::to_string(*resultat.Distance), secondes});
  }
  // None, one and several hints each have their own text, so a translation can word the singular
  // and plural separately.
  const std::string indices =
      resultat.NbIndices == 0   ? texte(TextePartageSansIndice, {})
      : resultat.NbIndices == 1 ? texte(TextePartageUnIndice, {})
                                : texte(TextePartageIndices, {std::to_string(resultat.NbIndices)});
  return {texte(TextePartageTitre, {std::to_string(resultat.Numero)}),
          texte(TextePartageResultatIndices, {score, indices}),
          AdresseDuJour(adressePage, resultat.Numero)};
}

}  // namespace torvanel
