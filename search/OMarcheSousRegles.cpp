#include "search/OMarcheSousRegles.h"

#include "search/UOperations.h"

#include <cassert>
#include <cstddef>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace torvanel {

namespace {

constexpr TEntier128 Min64 = std::numeric_limits<std::int64_t>::min();
constexpr TEntier128 Max64 = std::numeric_limits<std::int64_t>::max();

TNaturel128 Magnitude128(TEntier128 v) {
  return v < 0 ? TNaturel128(0) - static_cast<TNaturel128>(v) : static_cast<TNaturel128>(v);
}

}  // namespace

template <bool Toutes, bool Fractions, bool Negatives>
class TMarcheSousRegles::TMarche {
 public:
  // The rules this walk is compiled for (the number of tiles is the draw's).
  static constexpr TRegles R{
      MaxPlaquettes, Toutes ? TUsagePlaquettes::Toutes : TUsagePlaquettes::AuPlusUneFois,
      Fractions ? TArithmetique::Fractions : TArithmetique::Entiers, Negatives};
  static constexpr int NbEnfants = NbEnfantsDeLaPaire(R);
  // A pair's children in the table's order (URegles), each read as a constant.
  static constexpr std::array<TVariante, NbEnfants> Variantes = [] {
    std::array<TVariante, NbEnfants> variantes{};
    std::size_t k = 0;
    PourChaqueVariante(R, [&](TVariante v) { variantes[k++] = v; });
    return variantes;
  }();

  explicit TMarche(TMarcheSousRegles& marche) : FMarche(marche) {}

  void Commencer() {
    const int nb = static_cast<int>(FMarche.FPlaquettes.size());
    TNombre racine[MaxPlaquettes];
    for (int i = 0; i < nb; ++i) {
      racine[i] = {FMarche.FPlaquettes[static_cast<std::size_t>(i)], i, 0};
    }
    if (EstCandidat(R, nb)) {
      for (int i = 0; i < nb; ++i) {
        Offrir(racine[i].Valeur, racine[i].Origine, 0);
      }
    }
    switch (nb) {
      case 6:
        return Explorer<6>(racine, 0);
      case 5:
        return Explorer<5>(racine, 0);
      case 4:
        return Explorer<4>(racine, 0);
      case 3:
        return Explorer<3>(racine, 0);
      case 2:
        return Explorer<2>(racine, 0);
      default:
        return;  // one tile or none: nothing to combine
    }
  }

 private:
  struct TNombre {
    TRationnel Valeur;
    int Origine;
    int Etapes;
  };

  template <typename F>
  static void PourChaqueEnfant(F&& f) {
    [&]<std::size_t... K>(std::index_sequence<K...>) __attribute__((always_inline)) {
      (f(std::integral_constant<std::size_t, K>()), ...);
    }
    (std::make_index_sequence<NbEnfants>());
  }

  // The state's children in order, each grown while it has a partner.
  template <int N>
  void Explorer(const TNombre* nombres, int profondeur) {
    if constexpr (N == 2 && Fractions) {
      Finir(nombres[0], nombres[1], profondeur);
    } else {
      constexpr bool candidats = EstCandidat(R, N - 1);
      const int origine = MaxPlaquettes + profondeur;
      TNombre enfant[N - 1];
      for (int i = 0; i < N; ++i) {
        for (int j = i + 1; j < N; ++j) {
          // The child's list: the parent's without j, the result in i's slot.
          for (int k = 0, l = 0; k < N; ++k) {
            if (k != j) {
              enfant[l++] = nombres[k];
            }
          }
          const TNombre& a = nombres[i];
          const TNombre& b = nombres[j];
          const int etapes = a.Etapes + b.Etapes + 1;
          PourChaqueEnfant([&](auto rang) __attribute__((always_inline)) {
            constexpr TVariante variante = Variantes[rang];
            ++FMarche.FNbNoeuds;
            const std::optional<TCombinaisonSousRegles> resultat =
                CombinaisonSousRegles(R, variante, a.Valeur, b.Valeur);
            if (!resultat) {
              return;
            }
            Noter(profondeur, variante.Operation, resultat->Inversee, a, b);
            if constexpr (candidats) {
              Offrir(resultat->Valeur, origine, etapes);
            }
            if constexpr (N > 2) {
              enfant[i] = {resultat->Valeur, origine, etapes};
              Explorer<N - 1>(enfant, profondeur + 1);
            }
          });
        }
      }
    }
  }

  // The last state's children, two numbers' under fractions: each value is weighed unreduced, a
  // few products (two whole numbers' in 64 bits), and reduced only when it is as close as the
  // best or its terms might not fit.
  void Finir(const TNombre& a, const TNombre& b, int profondeur) {
    FMarche.FNbNoeuds += NbEnfants;
    const int origine = MaxPlaquettes + profondeur;
    const int etapes = a.Etapes + b.Etapes + 1;
    // Kept apart from the walk's counters, which stores to those would make the compiler reload.
    const std::int64_t cible = FMarche.FValeurCible;
    std::int64_t offres = 0;
    // The child whose value is as close as the best, or whose terms might not fit: exactly.
    const auto exacte = [&](TVariante variante, bool accepte) {
      const std::optional<TCombinaisonSousRegles> resultat =
          CombinaisonSousRegles(R, variante, a.Valeur, b.Valeur);
      assert(resultat || !accepte);
      if (resultat) {
        Noter(profondeur, variante.Operation, resultat->Inversee, a, b);
        if (accepte) {
          Garder(resultat->Valeur, origine, etapes);
        } else {
          Offrir(resultat->Valeur, origine, etapes);
        }
      }
    };
    if (a.Valeur.EstEntier() && b.Valeur.EstEntier()) {
      PourChaqueEnfant([&](auto rang) __attribute__((always_inline)) {
        constexpr TVariante variante = Variantes[rang];
        constexpr TOperation operation = variante.Operation;
        const bool inversee = EstInversee(variante, a.Valeur, b.Valeur);
        const std::int64_t x = (inversee ? b : a).Valeur.Numerateur();
        const std::int64_t y = (inversee ? a : b).Valeur.Numerateur();
        if (SansValeurNouvelle(R, operation, x == 0, x == 1, y == 0, y == 1)) {
          return;
        }
        std::int64_t v = 0;
        if constexpr (operation == opDivision) {
          if (y == 0) {
            return;
          }
          const TEntier128 p = y < 0 ? -TEntier128{x} : TEntier128{x};
          const TEntier128 q = y < 0 ? -TEntier128{y} : TEntier128{y};
          if (p > Max64 || q > Max64) {
            return exacte(variante, false);  // -INT64_MIN or a divisor of INT64_MIN: it may not fit
          }
          ++offres;
          if (!PlusLoin(Magnitude128(p - TEntier128{cible} * q), q)) {
            exacte(variante, true);
          }
          return;
        } else if constexpr (operation == opAddition) {
          if (__builtin_add_overflow(x, y, &v)) {
            return;
          }
        } else if constexpr (operation == opSoustraction) {
          if (__builtin_sub_overflow(x, y, &v)) {
            return;
          }
        } else {
          if (__builtin_mul_overflow(x, y, &v)) {
            return;
          }
        }
        ++offres;
        if (!PlusLoin(Distance(v, cible), 1)) {
          exacte(variante, true);
        }
      });
    } else {
      PourChaqueEnfant([&](auto rang) __attribute__((always_inline)) {
        constexpr TVariante variante = Variantes[rang];
        constexpr TOperation operation = variante.Operation;
        const bool inversee = EstInversee(variante, a.Valeur, b.Valeur);
        const TRationnel& x = inversee ? b.Valeur : a.Valeur;
        const TRationnel& y = inversee ? a.Valeur : b.Valeur;
        if (SansValeurNouvelle(R, operation, x == 0, x == 1, y == 0, y == 1)) {
          return;
        }
        const TEntier128 xn = x.Numerateur();
        const TEntier128 xd = x.Denominateur();
        const TEntier128 yn = y.Numerateur();
        const TEntier128 yd = y.Denominateur();
        TEntier128 p = 0;
        TEntier128 q = 1;
        if constexpr (operation == opAddition) {
          p = xn * yd + yn * xd;
          q = xd * yd;
        } else if constexpr (operation == opSoustraction) {
          p = xn * yd - yn * xd;
          q = xd * yd;
        } else if constexpr (operation == opMultiplication) {
          p = xn * yn;
          q = xd * yd;
        } else {
          if (yn == 0) {
            return;
          }
          p = yn < 0 ? -(xn * yd) : xn * yd;
          q = yn < 0 ? -(xd * yn) : xd * yn;
        }
        if (p < Min64 || p > Max64 || q > Max64) {
          return exacte(variante, false);  // its reduced terms may not fit
        }
        // Reduced, its terms are smaller still: it is accepted.
        ++offres;
        if (!PlusLoin(Magnitude128(p - TEntier128{cible} * q), q)) {
          exacte(variante, true);
        }
      });
    }
    FMarche.FOffres[static_cast<std::size_t>(etapes)] += offres;
  }

  void Noter(int profondeur, TOperation operation, bool inversee, const TNombre& a,
             const TNombre& b) {
    FChemin[static_cast<std::size_t>(profondeur)] = TPasCompact::De(
        operation, inversee ? b.Origine : a.Origine, inversee ? a.Origine : b.Origine);
  }

  // Whether the distance ecart / q (q > 0) is surely farther from the target than the best kept:
  // false when nothing is kept yet, or when the cross products leave 128 bits.
  bool PlusLoin(TNaturel128 ecart, TEntier128 q) const {
    if (FMarche.FGardees.empty()) {
      return false;
    }
    const TDistanceExacte& meilleure = FMarche.FMeilleureDistance;
    if (meilleure.EstNulle()) {
      return ecart != 0;  // the target is reached: only it is kept
    }
    TNaturel128 gauche = 0;
    TNaturel128 droite = 0;
    if (__builtin_mul_overflow(ecart, TNaturel128{meilleure.Denominateur()}, &gauche) ||
        __builtin_mul_overflow(meilleure.Numerateur(), static_cast<TNaturel128>(q), &droite)) {
      return false;
    }
    return gauche > droite;
  }

  void Offrir(const TRationnel& valeur, int origine, int etapes) {
    ++FMarche.FOffres[static_cast<std::size_t>(etapes)];
    if (PlusLoin(Magnitude128(TEntier128{valeur.Numerateur()} -
                              TEntier128{FMarche.FValeurCible} * valeur.Denominateur()),
                 valeur.Denominateur())) {
      return;
    }
    Garder(valeur, origine, etapes);
  }

  // As the reference walk keeps an offer, exactly.
  void Garder(const TRationnel& valeur, int origine, int etapes) {
    const TDistanceExacte distance(valeur, FMarche.FValeurCible);
    std::vector<TGardee>& gardees = FMarche.FGardees;
    if (!gardees.empty()) {
      const auto ordre = distance <=> FMarche.FMeilleureDistance;
      if (ordre > 0) {
        return;
      }
      if (ordre < 0) {
        gardees.clear();
      }
    }
    if (gardees.empty()) {
      FMarche.FMeilleureValeur = valeur;
      FMarche.FMeilleureDistance = distance;
      FMarche.FAutreValeur.reset();
    } else if (valeur != FMarche.FMeilleureValeur) {
      FMarche.FAutreValeur = valeur;
    }
    gardees.push_back(
        {FChemin, static_cast<std::uint8_t>(origine), static_cast<std::uint8_t>(etapes)});
  }

  TMarcheSousRegles& FMarche;
  TChemin FChemin{};
};

TMarcheSousRegles::TMarcheSousRegles(TPlaquettes plaquettes, std::int64_t valeurCible,
                                     TRegles regles)
    : FPlaquettes(PlaquettesVerifiees(std::move(plaquettes))),
      FValeurCible(valeurCible),
      FRegles(regles) {}

void TMarcheSousRegles::Resoudre() {
  FNbNoeuds = 1;
  FGardees.clear();
  FEcrites.clear();
  FMeilleureValeur = 0;
  FMeilleureDistance = TDistanceExacte();
  FAutreValeur.reset();
  FOffres = {};
  const int combinaison = (FRegles.Usage == TUsagePlaquettes::Toutes ? 4 : 0) +
                          (FRegles.Arithmetique == TArithmetique::Fractions ? 2 : 0) +
                          (FRegles.EtapesNegatives ? 1 : 0);
  switch (combinaison) {
    case 0:
      TMarche<false, false, false>(*this).Commencer();
      break;
    case 1:
      TMarche<false, false, true>(*this).Commencer();
      break;
    case 2:
      TMarche<false, true, false>(*this).Commencer();
      break;
    case 3:
      TMarche<false, true, true>(*this).Commencer();
      break;
    case 4:
      TMarche<true, false, false>(*this).Commencer();
      break;
    case 5:
      TMarche<true, false, true>(*this).Commencer();
      break;
    case 6:
      TMarche<true, true, false>(*this).Commencer();
      break;
    default:
      TMarche<true, true, true>(*this).Commencer();
      break;
  }
  FEcrites.resize(FGardees.size());
}

std::vector<TRationnel> TMarcheSousRegles::ValeursGardees() const {
  std::vector<TRationnel> valeurs;
  if (!FGardees.empty()) {
    valeurs.push_back(FMeilleureValeur);
  }
  if (FAutreValeur) {
    valeurs.insert(*FAutreValeur < FMeilleureValeur ? valeurs.begin() : valeurs.end(),
                   *FAutreValeur);
  }
  return valeurs;
}

const TSolutionSousRegles* TMarcheSousRegles::Solution(int i) const {
  if (i < 0 || i >= NbSolutions()) {
    return nullptr;
  }
  std::unique_ptr<TSolutionSousRegles>& ecrite = FEcrites[static_cast<std::size_t>(i)];
  if (!ecrite) {
    std::vector<TTermeRationnel> prefixe;
    EcrirePrefixe(i, prefixe);
    ecrite = std::make_unique<TSolutionSousRegles>(std::move(prefixe));
  }
  return ecrite.get();
}

void TMarcheSousRegles::EcrirePrefixe(int i, std::vector<TTermeRationnel>& prefixe) const {
  prefixe.clear();
  const TGardee& gardee = FGardees[static_cast<std::size_t>(i)];
  Ecrire(gardee, gardee.Origine, prefixe);
}

TRationnel TMarcheSousRegles::Ecrire(const TGardee& gardee, int origine,
                                     std::vector<TTermeRationnel>& prefixe) const {
  if (origine < MaxPlaquettes) {
    const TRationnel tuile = FPlaquettes[static_cast<std::size_t>(origine)];
    prefixe.push_back({opAucune, tuile});
    return tuile;
  }
  const TPasCompact& pas = gardee.Chemin[static_cast<std::size_t>(origine - MaxPlaquettes)];
  const std::size_t position = prefixe.size();
  prefixe.push_back({pas.Operation(), 0});
  const TRationnel x = Ecrire(gardee, pas.Gauche(), prefixe);
  const TRationnel y = Ecrire(gardee, pas.Droite(), prefixe);
  // The step was accepted, so its exact value exists: the same whatever computed it.
  const std::optional<TRationnel> valeur = Operer(pas.Operation(), x, y);
  assert(valeur);
  prefixe[position].Valeur = *valeur;
  return *valeur;
}

}  // namespace torvanel
