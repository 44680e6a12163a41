#include "search/ODifficulte.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"

namespace torvanel {

namespace {

// A number of a state, with the steps of its calculation.
struct TNombre {
  std::int64_t Valeur;
  int Etapes;
};

// The walk again, as OTableDesValeurs walks it, for a lone game: no window and no places, each
// number carrying its calculation's steps. Every accepted result is handed to `offrir`, and grows
// further while it has a partner. Tests check it against the table's counts.
template <typename F>
class TParcoursDesNombres {
 public:
  explicit TParcoursDesNombres(F& offrir) : FOffrir(offrir) {}

  template <int M>
  void Marcher(const TNombre* nombres) {
    PourChaquePaire(M, [&](int i, int j) {
      TNombre suite[M > 1 ? M - 1 : 1];
      for (int k = 0, l = 0; k < M; ++k) {
        if (k != j) {
          suite[l++] = nombres[k];
        }
      }
      const TNombre& a = nombres[i];
      const TNombre& b = nombres[j];
      const int etapes = a.Etapes + b.Etapes + 1;
      PourChaqueOperation([&](auto operation) {
        const TCombinaison c = Combinaison<operation()>(a.Valeur, b.Valeur);
        if (c.Acceptee) {
          const TNombre n{c.Valeur, etapes};
          FOffrir(n);
          if constexpr (M > 2) {
            suite[i] = n;
            Marcher<M - 1>(suite);
          }
        }
      });
    });
  }

  // The tiles first, then every state below the root.
  void Commencer(const TPlaquettes& plaquettes) {
    std::array<TNombre, MaxPlaquettes> tuiles{};
    for (std::size_t i = 0; i < plaquettes.size(); ++i) {
      tuiles[i] = {plaquettes[i], 0};
      FOffrir(tuiles[i]);
    }
    switch (plaquettes.size()) {
      case 6:
        return Marcher<6>(tuiles.data());
      case 5:
        return Marcher<5>(tuiles.data());
      case 4:
        return Marcher<4>(tuiles.data());
      case 3:
        return Marcher<3>(tuiles.data());
      case 2:
        return Marcher<2>(tuiles.data());
      default:
        return;  // one tile or none: nothing to combine
    }
  }

 private:
  F& FOffrir;
};

// Walks the tiles, counting every offer by steps into `offertes` and handing each number to
// `tabuler`.
template <typename F>
void Parcourir(const TPlaquettes& plaquettes, std::array<std::int64_t, NbNiveaux>& offertes,
               F&& tabuler) {
  assert(plaquettes.size() <= MaxPlaquettes);
  auto offrir = [&](const TNombre& n) {
    ++offertes[n.Etapes];
    tabuler(n);
  };
  TParcoursDesNombres<decltype(offrir)> marche(offrir);
  marche.Commencer(plaquettes);
}

// The widest window, from one kept value to the other, for which a lone game is rated from a
// table: its memory grows with the window, the other walk's does not.
constexpr std::uint64_t MaxFenetreDuneNote = 1 << 16;

}  // namespace

int Difficulte(const TIndicesDifficulte& indices) {
  const auto premier = std::find_if(indices.Gardees.begin(), indices.Gardees.end(),
                                    [](std::int64_t n) { return n > 0; });
  if (premier == indices.Gardees.end()) {
    return DifficulteMax;  // no tiles, nothing kept
  }
  const bool tuile = premier == indices.Gardees.begin();
  if (tuile && indices.Exacte) {
    return 0;  // nothing to calculate
  }
  // Step 1. The rarity: the share of the calculations of 1 to k steps that end on a kept value,
  // at the k that makes it largest, in bits; a kept tile is no rarity at all.
  double rarete = 0;
  double bitsDeTout = 0;
  if (!tuile) {
    std::int64_t gardees = 0;
    std::int64_t offertes = 0;
    rarete = std::numeric_limits<double>::infinity();
    for (int k = 1; k < NbNiveaux; ++k) {
      gardees += indices.Gardees[k];
      offertes += indices.Offertes[k];
      if (gardees > 0) {
        rarete = std::min(rarete,
                          std::log2(static_cast<double>(offertes) / static_cast<double>(gardees)));
      }
    }
    bitsDeTout = std::log2(static_cast<double>(offertes));
  }
  // Step 2. Its share of the most it can be, the rarity of one calculation among all of the
  // tiles, scaled to the game's band.
  const double part = bitsDeTout > 0 ? rarete / bitsDeTout : 0;
  if (indices.Exacte) {
    return std::max(1, static_cast<int>(std::lround(DifficulteExacteMax * part)));
  }
  return DifficulteApprocheeMin +
         static_cast<int>(std::lround((DifficulteMax - DifficulteApprocheeMin) * part));
}

std::optional<TIndicesDifficulte> IndicesDifficulte(const TTableDesValeurs& table,
                                                    std::int64_t cible) {
  assert(table.OffresParEtapes());
  const std::optional<TReponse> reponse = table.Repondre(cible);
  if (!reponse) {
    return std::nullopt;
  }
  // The kept values lie on either side at the best distance, both within the window since the
  // table answers.
  const std::uint64_t distance = Distance(reponse->MeilleureValeur, cible);
  TIndicesDifficulte indices;
  indices.Exacte = distance == 0;
  indices.Offertes = *table.OffresParEtapes();
  for (const std::uint64_t v : {static_cast<std::uint64_t>(cible) - distance,
                                static_cast<std::uint64_t>(cible) + distance}) {
    const TOffresParEtapes* offres = table.OffresDeLaValeur(static_cast<std::int64_t>(v));
    assert(offres != nullptr);
    for (int k = 0; k < NbNiveaux; ++k) {
      indices.Gardees[k] += (*offres)[k];
    }
    if (distance == 0) {
      break;
    }
  }
  return indices;
}

std::optional<int> NoterDansLaTable(const TTableDesValeurs& table, std::int64_t cible) {
  const std::optional<TIndicesDifficulte> indices = IndicesDifficulte(table, cible);
  return indices ? std::optional<int>(Difficulte(*indices)) : std::nullopt;
}

namespace {

// The kept values of a game whose best value is that one: it, and the one as far from the target
// on the other side if it fits in 64 bits.
struct TGardees {
  std::int64_t Bas;
  std::int64_t Haut;  // Bas when one value alone is kept
  bool Exacte;
};

TGardees Gardees(std::int64_t cible, std::int64_t meilleureValeur) {
  const std::uint64_t distance = Distance(meilleureValeur, cible);
  const bool deuxCotes =
      distance != 0 &&
      distance <= (meilleureValeur > cible
                       ? Distance(cible, std::numeric_limits<std::int64_t>::min())
                       : Distance(std::numeric_limits<std::int64_t>::max(), cible));
  const auto autre = static_cast<std::int64_t>(meilleureValeur > cible
                                                   ? static_cast<std::uint64_t>(cible) - distance
                                                   : static_cast<std::uint64_t>(cible) + distance);
  if (!deuxCotes) {
    return {meilleureValeur, meilleureValeur, distance == 0};
  }
  return {std::min(meilleureValeur, autre), std::max(meilleureValeur, autre), false};
}

}  // namespace

TIndicesDifficulte IndicesTirage(const TPlaquettes& plaquettes, std::int64_t cible,
                                 std::int64_t meilleureValeur) {
  const TGardees gardees = Gardees(cible, meilleureValeur);
  // The table's walk holds each list of numbers once, where the other takes every state: the
  // table is cheaper whenever its window, from one kept value to the other, is small.
  if (static_cast<std::uint64_t>(gardees.Haut) - static_cast<std::uint64_t>(gardees.Bas) >=
      MaxFenetreDuneNote) {
    return IndicesParChaqueEtat(plaquettes, cible, meilleureValeur);
  }
  TIndicesDifficulte indices;
  indices.Exacte = gardees.Exacte;
  const TTableDesValeurs table(plaquettes, gardees.Bas, gardees.Haut, true);
  indices.Offertes = *table.OffresParEtapes();
  for (const std::int64_t v : {gardees.Bas, gardees.Haut}) {
    const TOffresParEtapes& offres = *table.OffresDeLaValeur(v);
    for (int k = 0; k < NbNiveaux; ++k) {
      indices.Gardees[k] += offres[k];
    }
    if (gardees.Bas == gardees.Haut) {
      break;
    }
  }
  return indices;
}

TIndicesDifficulte IndicesParChaqueEtat(const TPlaquettes& plaquettes, std::int64_t cible,
                                        std::int64_t meilleureValeur) {
  const TGardees gardees = Gardees(cible, meilleureValeur);
  TIndicesDifficulte indices;
  indices.Exacte = gardees.Exacte;
  Parcourir(plaquettes, indices.Offertes, [&](const TNombre& n) {
    if (n.Valeur == gardees.Bas || n.Valeur == gardees.Haut) {
      ++indices.Gardees[n.Etapes];
    }
  });
  return indices;
}

void TDifficultesParCible::Ajouter(std::int64_t cible, int difficulte) {
  TSomme& somme = FSommes[cible];
  somme.Difficultes += difficulte;
  ++somme.NbJeux;
}

std::vector<TDifficultesParCible::TMoyenne> TDifficultesParCible::Moyennes() const {
  std::vector<TMoyenne> moyennes;
  moyennes.reserve(FSommes.size());
  for (const auto& [cible, somme] : FSommes) {
    moyennes.push_back({cible,
                        static_cast<double>(somme.Difficultes) / static_cast<double>(somme.NbJeux),
                        somme.NbJeux});
  }
  return moyennes;
}

int NoterTirage(const TPlaquettes& plaquettes, std::int64_t cible, std::int64_t meilleureValeur) {
  return Difficulte(IndicesTirage(plaquettes, cible, meilleureValeur));
}

}  // namespace torvanel
