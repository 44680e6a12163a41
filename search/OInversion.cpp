#include "search/OInversion.h"

#include "search/UOperations.h"

namespace torvanel {

bool TInversion::Contient(TGroupe groupe, std::int64_t valeur) {
  if (FGroupes.EstListe(groupe)) {
    return FGroupes.Valeurs(groupe).Contient(valeur);
  }
  return FGroupes.Bornes(groupe).Contiennent(valeur) && !Decompositions(groupe, valeur).empty();
}

const std::vector<TDecomposition>& TInversion::Decompositions(TGroupe groupe, std::int64_t valeur) {
  const TCle cle{groupe, valeur};
  auto connue = FConnues.find(cle);
  if (connue == FConnues.end()) {
    connue = FConnues.emplace(cle, Chercher(groupe, valeur)).first;
  }
  return connue->second;
}

std::vector<TDecomposition> TInversion::Chercher(TGroupe groupe, std::int64_t valeur) {
  std::vector<TDecomposition> decompositions;
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    // The part whose values are run through: a listed one, the one with fewer values.
    const bool parPremier = !FGroupes.EstListe(second) ||
                            (FGroupes.EstListe(premier) && FGroupes.Valeurs(premier).Taille() <=
                                                               FGroupes.Valeurs(second).Taille());
    const TGroupe parcouru = parPremier ? premier : second;
    const TGroupe cherche = parPremier ? second : premier;
    for (std::int64_t a : FGroupes.Valeurs(parcouru).Valeurs()) {
      for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
        const TAntecedents antecedents = Antecedents(a, operation, valeur);
        for (int k = 0; k < antecedents.Nombre; ++k) {
          const std::int64_t b = antecedents.Valeurs[k];
          const std::int64_t x = parPremier ? a : b;
          const std::int64_t y = parPremier ? b : a;
          const TCombinaison c = Combinaison(x, operation, y);
          if (c.Acceptee && c.Valeur == valeur && Contient(cherche, b)) {
            decompositions.push_back({premier, second, operation, x, y});
          }
        }
      }
    }
  });
  return decompositions;
}

}  // namespace torvanel
