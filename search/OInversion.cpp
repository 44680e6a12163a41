#include "search/OInversion.h"

#include <cassert>

#include "search/UOperations.h"

namespace torvanel {

// What a group can be made into, and in how many ways, is its semblable group's: found, and
// remembered, for that one.
bool TInversion::Contient(TGroupe groupe, std::int64_t valeur) {
  if (FGroupes.EstListe(groupe)) {
    return FGroupes.Valeurs(groupe).Contient(valeur);
  }
  groupe = FGroupes.Semblable(groupe);
  return FGroupes.Bornes(groupe).Contiennent(valeur) && !Decompositions(groupe, valeur).empty();
}

std::uint64_t TInversion::Facons(TGroupe groupe, std::int64_t valeur) {
  if (FGroupes.EstListe(groupe)) {
    return FGroupes.Valeurs(groupe).Facons(valeur);
  }
  groupe = FGroupes.Semblable(groupe);
  if (!FGroupes.Bornes(groupe).Contiennent(valeur)) {
    return 0;
  }
  // The two parts' steps interleave in any order before the last step.
  std::uint64_t facons = 0;
  for (const TDecomposition& d : Decompositions(groupe, valeur)) {
    facons += Facons(d.Premier, d.ValeurPremier) * Facons(d.Second, d.ValeurSecond) *
              Entrelacements(Taille(d.Premier) - 1, Taille(d.Second) - 1);
  }
  return facons;
}

std::span<const TDecomposition> TInversion::Decompositions(TGroupe groupe, std::int64_t valeur) {
  assert(Taille(groupe) >= 2);
  const TGroupeValeur cle{groupe, valeur};
  auto connue = FConnues.find(cle);
  if (connue == FConnues.end()) {
    connue = FConnues.emplace(cle, Chercher(groupe, valeur)).first;
  }
  return connue->second;
}

pmr::vector<TDecomposition> TInversion::Chercher(TGroupe groupe, std::int64_t valeur) {
  pmr::vector<TDecomposition> decompositions(FConnues.get_allocator());
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    // Not a structured binding: older compilers let no lambda capture one.
    const TCoupureOrientee coupure = FGroupes.Orienter(premier, second);
    const TGroupe cherche = coupure.Cherche;
    const TBornes bornes = FGroupes.Bornes(cherche);
    const TEnsembleValeurs* liste =
        FGroupes.EstListe(cherche) ? &FGroupes.Valeurs(cherche) : nullptr;
    for (std::int64_t a : FGroupes.Valeurs(coupure.Parcouru).Valeurs()) {
      PourChaqueAntecedent(a, valeur, [&](TOperation operation, std::int64_t b) {
        // Most values sought are not there: the bounds or, in a listed group, a look-up say so
        // for less than the rules cost; in a group of five the look-up is a search, so it comes
        // last.
        if (!bornes.Contiennent(b) || (liste != nullptr && !liste->Contient(b))) {
          return;
        }
        const std::int64_t x = coupure.ParLePremier ? a : b;
        const std::int64_t y = coupure.ParLePremier ? b : a;
        const TCombinaison c = Combinaison(x, operation, y);
        if (c.Acceptee && c.Valeur == valeur && Contient(cherche, b)) {
          decompositions.push_back({premier, second, operation, x, y});
        }
      });
    }
  });
  return decompositions;
}

}  // namespace torvanel
