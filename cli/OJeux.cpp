#include "cli/OJeux.h"

#include <limits>

#include "search/ODifficulte.h"
#include "search/URoutesDeLecture.h"

namespace torvanel {

namespace {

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
  // The table walks six tiles by the default search.
  if (FOptions.Distinctes || FOptions.PlusSimples || !FRegles.RechercheParDefaut() ||
      plaquettes.size() != MaxPlaquettes) {
    return;
  }
  const std::int64_t bas = Elargie(min, -MargeDeLaTable);
  const std::int64_t haut = Elargie(max, MargeDeLaTable);
  if (FJeu && FJeu->Plaquettes == plaquettes && FJeu->Table.Min() <= bas &&
      haut <= FJeu->Table.Max()) {
    return;
  }
  FJeu.reset();
  if (TabulerLeLot(nbTirages, bas, haut, FNoter)) {
    FJeu.emplace(plaquettes, bas, haut, FNoter, FMemoire);
  }
}

std::string TJeux::Resultat(const TTirage& tirage) {
  if (FJeu && FJeu->Plaquettes == tirage.Plaquettes) {
    if (const std::optional<TReponse> reponse = FJeu->Table.Repondre(tirage.Cible)) {
      const TResultat resultat{
          .NbNoeuds = FJeu->Table.NbNoeuds(),
          .NbSolutions = reponse->NbSolutions,
          .MeilleureValeur = reponse->MeilleureValeur,
          .Montree = FJeu->Relecture.Lire(reponse->Premiere),
          .Difficulte = FNoter ? NoterDansLaTable(FJeu->Table, tirage.Cible) : std::nullopt};
      ++FNbRepondusParLaTable;
      return LigneResultat(tirage, resultat, {.Expression = FExpression, .Difficulte = FNoter});
    }
  }
  if (!FRegles.RechercheParDefaut()) {
    return ResultatSousRegles(tirage, FRegles, FOptions, FExpression, FNoter);
  }
  return ResultatTirage(tirage, FOptions, FExpression, FNoter);
}

}  // namespace torvanel
