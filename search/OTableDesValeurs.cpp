#include "search/OTableDesValeurs.h"

#include <cassert>

#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"

namespace torvanel {

namespace {

// The walk again, for values alone: the numbers of each state on the stack of the recursion,
// M of them, and each state's place counted as it goes, since the walk's order is the order of
// places. Every child is counted, refused or not; each accepted result is handed to `offrir` with
// its place and, when asked (ParEtapes), the steps of its calculation, and grows further while it
// has a partner. Without steps, `etapes` is never read.
template <typename F, bool ParEtapes>
class TParcoursDesValeurs {
 public:
  explicit TParcoursDesValeurs(F& offrir) : FOffrir(offrir) {}

  template <int M>
  void Marcher(const std::int64_t* nombres, const int* etapes, TPosition position, int profondeur) {
    const TPosition poids = PoidsDesPas[profondeur];
    TPosition enfant = position;  // the place of the child being made: one digit step apart
    PourChaquePaire(M, [&](int i, int j) {
      std::int64_t suite[M > 1 ? M - 1 : 1];
      int etapesSuite[ParEtapes && M > 1 ? M - 1 : 1];
      for (int k = 0, l = 0; k < M; ++k) {
        if (k != j) {
          if constexpr (ParEtapes) {
            etapesSuite[l] = etapes[k];
          }
          suite[l++] = nombres[k];
        }
      }
      const std::int64_t a = nombres[i];
      const std::int64_t b = nombres[j];
      const int etapesResultat = ParEtapes ? etapes[i] + etapes[j] + 1 : 0;
      PourChaqueOperation([&](auto operation) {
        enfant += poids;
        ++NbNoeuds;
        const TCombinaison c = Combinaison<operation()>(a, b);
        if (c.Acceptee) {
          FOffrir(c.Valeur, enfant, etapesResultat);
          if constexpr (M > 2) {
            suite[i] = c.Valeur;
            if constexpr (ParEtapes) {
              etapesSuite[i] = etapesResultat;
            }
            // Without steps, the tiles' zeros go down unread rather than an unset array.
            Marcher<M - 1>(suite, ParEtapes ? etapesSuite : etapes, enfant, profondeur + 1);
          }
        }
      });
    });
  }

  // The root, its tiles offered first, then every state below it.
  void Commencer(const TPlaquettes& plaquettes) {
    NbNoeuds = 1;
    for (std::size_t i = 0; i < plaquettes.size(); ++i) {
      FOffrir(plaquettes[i], PositionDePlaquette(static_cast<int>(i)), 0);
    }
    constexpr int Tuiles[MaxPlaquettes] = {};  // no steps: the tiles themselves
    switch (plaquettes.size()) {
      case 6:
        return Marcher<6>(plaquettes.data(), Tuiles, 0, 0);
      case 5:
        return Marcher<5>(plaquettes.data(), Tuiles, 0, 0);
      case 4:
        return Marcher<4>(plaquettes.data(), Tuiles, 0, 0);
      case 3:
        return Marcher<3>(plaquettes.data(), Tuiles, 0, 0);
      case 2:
        return Marcher<2>(plaquettes.data(), Tuiles, 0, 0);
      default:
        return;  // one tile or none: nothing to combine
    }
  }

  int NbNoeuds = 0;

 private:
  F& FOffrir;
};

}  // namespace

TTableDesValeurs::TTableDesValeurs(const TPlaquettes& plaquettes, std::int64_t min,
                                   std::int64_t max, bool parEtapes)
    : FMin(min), FMax(max) {
  assert(plaquettes.size() <= MaxPlaquettes && min <= max);
  const std::uint64_t etendue = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  assert(etendue < EtendueMax);
  FValeurs.resize(etendue + 1);
  const auto tabuler = [&](std::int64_t valeur, TPosition position) {
    const std::uint64_t index =
        static_cast<std::uint64_t>(valeur) - static_cast<std::uint64_t>(min);
    if (index <= etendue && FValeurs[index].NbEtats++ == 0) {
      FValeurs[index].Premiere = position;  // the walk comes to the first first
    }
    return index;
  };
  if (!parEtapes) {
    auto offrir = [&](std::int64_t valeur, TPosition position, int) { tabuler(valeur, position); };
    TParcoursDesValeurs<decltype(offrir), false> marche(offrir);
    marche.Commencer(plaquettes);
    FNbNoeuds = marche.NbNoeuds;
    return;
  }
  FEtapes.resize(etendue + 1);
  FOffresParEtapes.emplace();
  auto offrir = [&](std::int64_t valeur, TPosition position, int etapes) {
    ++(*FOffresParEtapes)[static_cast<std::size_t>(etapes)];
    if (const std::uint64_t index = tabuler(valeur, position); index <= etendue) {
      ++FEtapes[index][static_cast<std::size_t>(etapes)];
    }
  };
  TParcoursDesValeurs<decltype(offrir), true> marche(offrir);
  marche.Commencer(plaquettes);
  FNbNoeuds = marche.NbNoeuds;
}

const TOffresParEtapes* TTableDesValeurs::OffresDeLaValeur(std::int64_t v) const {
  if (FEtapes.empty() || v < FMin || v > FMax) {
    return nullptr;
  }
  return &FEtapes[static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(FMin)];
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
    const bool parLeBas = haut == nullptr || (bas != nullptr && bas->Premiere < haut->Premiere);
    const TValeur& premiere = parLeBas ? *bas : *haut;
    return TReponse{(bas != nullptr ? bas->NbEtats : 0) + (haut != nullptr ? haut->NbEtats : 0),
                    parLeBas ? dessous : dessus, premiere.Premiere};
  }
}

}  // namespace torvanel
