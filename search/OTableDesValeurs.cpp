#include "search/OTableDesValeurs.h"

#include <cassert>

namespace torvanel {

TTableDesValeurs::TTableDesValeurs(const TPlaquettes& plaquettes, std::int64_t min,
                                   std::int64_t max)
    : FMin(min), FMax(max) {
  assert(plaquettes.size() <= MaxPlaquettes && min <= max);
  const std::uint64_t etendue = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  FValeurs.resize(etendue + 1);
  // The states taken come in the walk's order: their count so far ranks the next.
  struct TTabulation {
    TTableDesValeurs& Table;
    const TPlaquettes& Plaquettes;
    std::uint64_t Etendue;
    int NbPris = 0;

    bool Veut(std::int64_t valeur) const {
      return static_cast<std::uint64_t>(valeur) - static_cast<std::uint64_t>(Table.FMin) <= Etendue;
    }
    bool Recevoir(const TPile& ancetres, const TNoeudInfoParcours& etat, int index) {
      TValeur& valeur = Table.FValeurs[static_cast<std::uint64_t>(etat.Valeurs[index]) -
                                       static_cast<std::uint64_t>(Table.FMin)];
      if (valeur.NbEtats++ == 0) {
        valeur.Premier = NbPris;
        valeur.Expression = EcrireExpression(Plaquettes, ancetres, etat, index);
      }
      ++NbPris;
      return true;
    }
  } tabulation{*this, plaquettes, etendue};
  FNbNoeuds = Parcourir(plaquettes, tabulation);
}

const TTableDesValeurs::TValeur* TTableDesValeurs::Valeur(std::int64_t v) const {
  const TValeur& valeur =
      FValeurs[static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(FMin)];
  return valeur.NbEtats > 0 ? &valeur : nullptr;
}

std::optional<TReponse> TTableDesValeurs::Repondre(std::int64_t cible) const {
  if (cible < FMin || cible > FMax) {
    return std::nullopt;
  }
  // Outward from the target, as long as both sides stay within the window: a value found on one
  // side only once the other has left it might have a nearer one beyond the window.
  for (std::uint64_t distance = 0;; ++distance) {
    if (distance > static_cast<std::uint64_t>(cible) - static_cast<std::uint64_t>(FMin) ||
        distance > static_cast<std::uint64_t>(FMax) - static_cast<std::uint64_t>(cible)) {
      return std::nullopt;
    }
    const auto dessous = static_cast<std::int64_t>(static_cast<std::uint64_t>(cible) - distance);
    const auto dessus = static_cast<std::int64_t>(static_cast<std::uint64_t>(cible) + distance);
    const TValeur* bas = Valeur(dessous);
    const TValeur* haut = distance == 0 ? nullptr : Valeur(dessus);
    if (bas == nullptr && haut == nullptr) {
      continue;
    }
    // Both sides at the same distance are kept; the best value is the one kept first.
    const bool parLeBas = haut == nullptr || (bas != nullptr && bas->Premier < haut->Premier);
    const TValeur& premiere = parLeBas ? *bas : *haut;
    return TReponse{(bas != nullptr ? bas->NbEtats : 0) + (haut != nullptr ? haut->NbEtats : 0),
                    parLeBas ? dessous : dessus, premiere.Expression};
  }
}

}  // namespace torvanel
