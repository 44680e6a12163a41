#include "Tirages.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace torvanel {

TTirage TirageStandard(std::mt19937_64& alea) {
  std::vector<std::int64_t> grandes = {25, 50, 75, 100};
  std::vector<std::int64_t> petites;
  for (std::int64_t v = 1; v <= 10; ++v) {
    petites.insert(petites.end(), {v, v});
  }
  std::shuffle(grandes.begin(), grandes.end(), alea);
  std::shuffle(petites.begin(), petites.end(), alea);
  const auto nbGrandes = static_cast<std::ptrdiff_t>(alea() % 5);
  TTirage tirage;
  tirage.Plaquettes.assign(grandes.begin(), grandes.begin() + nbGrandes);
  tirage.Plaquettes.insert(tirage.Plaquettes.end(), petites.begin(),
                           petites.begin() + (MaxPlaquettes - nbGrandes));
  std::shuffle(tirage.Plaquettes.begin(), tirage.Plaquettes.end(), alea);
  tirage.Cible = 100 + static_cast<std::int64_t>(alea() % 900);
  return tirage;
}

std::int64_t ValeurInsolite(std::mt19937_64& alea) {
  constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
  static const std::int64_t extremes[] = {Max,       Max - 1,    Min,        Min + 1,
                                          Max / 2,   Min / 2,    1LL << 62,  -(1LL << 62),
                                          1LL << 32, 3037000499, 3037000500, -3037000500};
  switch (alea() % 4) {
    case 0:
      return extremes[alea() % std::size(extremes)];
    case 1:
      return static_cast<std::int64_t>(alea() % 3);  // 0, 1, 2
    default:
      return static_cast<std::int64_t>(alea() % 25) - 8;
  }
}

TTirage TirageInsolite(std::mt19937_64& alea) {
  const int nb = alea() % 3 == 0 ? MaxPlaquettes : 1 + static_cast<int>(alea() % MaxPlaquettes);
  TTirage tirage;
  for (int i = 0; i < nb; ++i) {
    tirage.Plaquettes.push_back(ValeurInsolite(alea));
  }
  tirage.Cible = ValeurInsolite(alea);
  return tirage;
}

}  // namespace torvanel
