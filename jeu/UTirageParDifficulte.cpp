/*
 * Searches consecutive seeds for a game of a wanted difficulty, solving and rating each draw until
 * one fits. A table of known ranges first rules out requests that no game can meet, which spares a
 * full run of costly searches.
 */
#include "jeu/UTirageParDifficulte.h"

#include <algorithm>

#include "jeu/UTirageAuSort.h"
#include "search/ODifficulte.h"

namespace torvanel {

std::vector<TPlageDeDifficultes> DifficultesPossibles(int nbGrandes, std::optional<bool> exacte) {
  std::vector<TPlageDeDifficultes> plages;
  for (const TPlageDeDifficultes& plage :
       DifficultesDesParties[static_cast<std::size_t>(nbGrandes)]) {
    // A range counts as reached or missed by its upper end alone, so no range in the table may
    // straddle DifficulteExacteMax.
    if (!exacte || *exacte == (plage.Max <= DifficulteExacteMax)) {
      plages.push_back(plage);
    }
  }
  return plages;
}

bool FourchettePossible(const TFourchetteDifficulte& fourchette, int nbGrandes) {
  const std::vector<TPlageDeDifficultes> plages =
      DifficultesPossibles(nbGrandes, fourchette.Exacte);
  return std::any_of(plages.begin(), plages.end(), [&fourchette](const TPlageDeDifficultes& p) {
    // Two ranges overlap when the larger Min does not exceed the smaller Max. Asking for 74 to 74
    // fails: against 14 to 73, 74 > 73; against 75 to 75, 75 > 74. A request with Min above Max
    // overlaps nothing.
    return std::max(p.Min, fourchette.Min) <= std::min(p.Max, fourchette.Max);
  });
}

bool DansLaFourchette(const TFourchetteDifficulte& fourchette, int difficulte, bool exacte) {
  if (fourchette.Exacte && *fourchette.Exacte != exacte) {
    return false;
  }
  return fourchette.Min <= difficulte && difficulte <= fourchette.Max;
}

std::optional<TPartieNotee> TirerDansLaFourchette(int nbGrandes,
                                                  const TFourchetteDifficulte& fourchette,
                                                  std::uint64_t& graine,
                                                  const TSuiteDuTirage& continuer,
                                                  std::uint64_t maxTirages) {
  if (!FourchettePossible(fourchette, nbGrandes)) {
    return std::nullopt;
  }
  for (std::uint64_t essai = 0; essai < maxTirages; ++essai) {
    // Asked before the seed advances, so after a stop graine is still the next seed to try.
    if (continuer && !continuer(essai)) {
      return std::nullopt;
    }
    // The seed moves on even when the game is kept: that game's own seed is then graine - 1.
    const TTirage tirage = TirerPartie(nbGrandes, graine++);
    TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    const int difficulte = NoterTirage(tirage.Plaquettes, tirage.Cible, solveur.MeilleureValeur());
    if (DansLaFourchette(fourchette, difficulte, solveur.MeilleureValeur() == tirage.Cible)) {
      return TPartieNotee{tirage, difficulte};
    }
  }
  return std::nullopt;
}

}  // namespace torvanel
