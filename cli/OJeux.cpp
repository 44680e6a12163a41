#include "cli/OJeux.h"

#include <limits>

namespace torvanel {

namespace {

// A walk costs about what 30 to 60 searches do.
constexpr std::size_t MinTiragesParMarche = 32;
// Values this far beyond the targets are walked too, so that a target whose nearest value lies
// that far off, on either side, is still answered from the walk.
constexpr std::int64_t Marge = 1024;

std::int64_t Elargie(std::int64_t cible, std::int64_t marge) {
  std::int64_t v = 0;
  return __builtin_add_overflow(cible, marge, &v)
             ? (marge < 0 ? std::numeric_limits<std::int64_t>::min()
                          : std::numeric_limits<std::int64_t>::max())
             : v;
}

}  // namespace

void TJeux::Preparer(const TPlaquettes& plaquettes, std::int64_t min, std::int64_t max,
                     std::size_t nbTirages) {
  if (FOptions.Distinctes || FOptions.PlusSimples) {
    return;
  }
  const std::int64_t bas = Elargie(min, -Marge);
  const std::int64_t haut = Elargie(max, Marge);
  if (FJeu && FJeu->Plaquettes == plaquettes && FJeu->Table.Min() <= bas &&
      haut <= FJeu->Table.Max()) {
    return;
  }
  FJeu.reset();
  if (nbTirages >= MinTiragesParMarche &&
      static_cast<std::uint64_t>(haut) - static_cast<std::uint64_t>(bas) <
          TTableDesValeurs::EtendueMax) {
    FJeu.emplace(plaquettes, TTableDesValeurs(plaquettes, bas, haut), TRelecture(plaquettes),
                 std::nullopt);
    if (FNoter) {
      FJeu->Difficultes.emplace(plaquettes, bas, haut);
    }
  }
}

std::string TJeux::Resultat(const TTirage& tirage) {
  if (FJeu && FJeu->Plaquettes == tirage.Plaquettes) {
    const std::optional<TReponse> reponse = FJeu->Table.Repondre(tirage.Cible);
    // Both tables hold the same window and the same values offered: they tell the same targets.
    const std::optional<int> difficulte =
        FJeu->Difficultes ? FJeu->Difficultes->Noter(tirage.Cible) : std::nullopt;
    if (reponse && FNoter == difficulte.has_value()) {
      const TResultat resultat{FJeu->Table.NbNoeuds(),
                               reponse->NbSolutions,
                               std::nullopt,
                               reponse->MeilleureValeur,
                               FJeu->Relecture.Lire(reponse->Premiere),
                               difficulte};
      return LigneResultat(tirage, resultat, FExpression);
    }
  }
  return ResultatTirage(tirage, FOptions, FExpression, FNoter);
}

}  // namespace torvanel
