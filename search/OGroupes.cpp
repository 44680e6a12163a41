#include "search/OGroupes.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <limits>

#include "search/UOperations.h"

namespace torvanel {

namespace {

// Values at most this large in magnitude never overflow when added, subtracted or multiplied.
constexpr std::uint64_t PetiteValeur = std::uint64_t{1} << 31;

// Tests many numbers for divisibility by one divisor below 2^32 with a multiplication each
// instead of a division: n is a multiple of d exactly when n * ceil(2^64 / d) wraps to below
// ceil(2^64 / d) (Lemire, Kaser and Kurz, "Faster remainder by direct computation", 2019).
// For d = 1 the constant wraps to 0 and every n passes, as every n is a multiple of 1.
class TDiviseur {
 public:
  explicit TDiviseur(std::uint32_t d) : FM(~std::uint64_t{0} / d + 1) {}
  bool Divise(std::uint32_t n) const { return n * FM <= FM - 1; }

 private:
  std::uint64_t FM;
};

// The pairs of small values, neither 0 nor 1, whose division is exact: the larger operand is a
// multiple of the smaller, in magnitude. a runs through the first set; with a fixed, a b above
// it must be a multiple of a, and a b at or below it a divisor of a, so at most |a|.
std::uint64_t FaconsDeDivisionsExactes(const TEnsembleValeurs& petit,
                                       const TEnsembleValeurs& grand) {
  std::uint64_t facons = 0;
  for (int i = 0; i < petit.Taille(); ++i) {
    const std::int64_t a = petit.Valeurs()[i];
    if (a == 0 || a == 1) {
      continue;
    }
    const auto ma = static_cast<std::uint32_t>(Magnitude(a));
    const TDiviseur diviseurDeA(ma);
    std::uint64_t exactes = 0;
    for (int j = 0; j < grand.Taille(); ++j) {
      const std::int64_t b = grand.Valeurs()[j];
      if (b == 0 || b == 1) {
        continue;
      }
      const auto mb = static_cast<std::uint32_t>(Magnitude(b));
      if (b > a ? diviseurDeA.Divise(mb) : mb <= ma && ma % mb == 0) {
        exactes += grand.NbFacons()[j];
      }
    }
    facons += petit.NbFacons()[i] * exactes;
  }
  return facons;
}

}  // namespace

// One pass over a listed group's values for what counting the ways and bounding need.
void TValeursDesGroupes::Resumer(TGroupe groupe) {
  const TEnsembleValeurs& valeurs = FValeurs[groupe];
  TResume resume;
  TBornes bornes = {std::numeric_limits<std::int64_t>::max(),
                    std::numeric_limits<std::int64_t>::min()};
  for (int i = 0; i < valeurs.Taille(); ++i) {
    const std::int64_t v = valeurs.Valeurs()[i];
    const std::uint64_t facons = valeurs.NbFacons()[i];
    FFacons[groupe] += facons;
    resume.NonNulles += v != 0 ? facons : 0;
    resume.NiZeroNiUn += v != 0 && v != 1 ? facons : 0;
    bornes = {std::min(bornes.Min, v), std::max(bornes.Max, v)};
  }
  resume.Petites = bornes.Min >= -static_cast<std::int64_t>(PetiteValeur) &&
                   bornes.Max <= static_cast<std::int64_t>(PetiteValeur);
  FResumes[groupe] = resume;
  FBornes[groupe] = bornes;
}

// The sum over the pairs of values of the two groups of their ways times the number of
// operations the rules accept on them.
std::uint64_t TValeursDesGroupes::FaconsDesPaires(TGroupe premier, TGroupe second) const {
  const TEnsembleValeurs& a = Valeurs(premier);
  const TEnsembleValeurs& b = Valeurs(second);
  const TResume& ra = FResumes[premier];
  const TResume& rb = FResumes[second];
  if (ra.Petites && rb.Petites) {
    // Without overflow, + and - accept the pairs without a zero and * those without a zero or a
    // one; only / depends on each pair.
    const bool aPetit = a.Taille() <= b.Taille();
    return 2 * ra.NonNulles * rb.NonNulles + ra.NiZeroNiUn * rb.NiZeroNiUn +
           FaconsDeDivisionsExactes(aPetit ? a : b, aPetit ? b : a);
  }
  std::uint64_t facons = 0;
  for (int i = 0; i < a.Taille(); ++i) {
    for (int j = 0; j < b.Taille(); ++j) {
      std::uint64_t acceptees = 0;
      PourChaqueOperation(a.Valeurs()[i], b.Valeurs()[j],
                          [&](TOperation, TCombinaison c) { acceptees += c.Acceptee; });
      facons += a.NbFacons()[i] * b.NbFacons()[j] * acceptees;
    }
  }
  return facons;
}

std::uint64_t Entrelacements(int a, int b) {
  std::uint64_t n = 1;
  for (int k = 1; k <= b; ++k) {
    n = n * static_cast<std::uint64_t>(a + k) / static_cast<std::uint64_t>(k);
  }
  return n;
}

TValeursDesGroupes::TValeursDesGroupes(std::span<const std::int64_t> plaquettes,
                                       pmr::memory_resource* memoire)
    : FNbPlaquettes(static_cast<int>(plaquettes.size())),
      FValeurs(std::size_t{1} << MaxPlaquettes, memoire) {
  assert(plaquettes.size() <= MaxPlaquettes);
  for (int i = 0; i < FNbPlaquettes; ++i) {
    FPlaquettes[i] = plaquettes[i];
  }
  TrouverSemblables();
  // Smaller groups first: a group is made from two smaller ones. A group with a semblable one
  // before it takes what is known of that one.
  const TGroupe tous = Tous(FNbPlaquettes);
  for (int taille = 1; taille <= FNbPlaquettes; ++taille) {
    for (unsigned g = 1; g <= tous; ++g) {
      const auto groupe = static_cast<TGroupe>(g);
      if (Taille(groupe) != taille) {
        continue;
      }
      if (const TGroupe semblable = FSemblables[groupe]; semblable != groupe) {
        FListe[groupe] = FListe[semblable];
        FFacons[groupe] = FFacons[semblable];
        FResumes[groupe] = FResumes[semblable];
        FBornes[groupe] = FBornes[semblable];
        continue;
      }
      if (taille <= MaxListe) {
        Composer(groupe);
        continue;
      }
      if (taille == MaxListe + 1) {
        CompterFacons(groupe);
      }
      Borner(groupe);
    }
  }
}

// Two groups are semblable when their tiles' values, sorted, are the same; each group's is the
// first such, the group itself when there is none before it.
void TValeursDesGroupes::TrouverSemblables() {
  const TGroupe tous = Tous(FNbPlaquettes);
  std::array<std::array<std::int64_t, MaxPlaquettes>, 1 << MaxPlaquettes> triees{};
  for (unsigned g = 1; g <= tous; ++g) {
    std::array<std::int64_t, MaxPlaquettes>& valeurs = triees[g];
    int n = 0;
    for (unsigned reste = g; reste != 0; reste &= reste - 1) {
      valeurs[n++] = FPlaquettes[std::countr_zero(reste)];
    }
    std::sort(valeurs.begin(), valeurs.begin() + n);
    unsigned h = 1;
    while (Taille(static_cast<TGroupe>(h)) != n || triees[h] != valeurs) {
      ++h;
    }
    FSemblables[g] = static_cast<TGroupe>(h);
    FNbDifferents += h == g ? 1 : 0;
  }
}

// Every value of the group with its ways: each split into two listed parts, each pair of their
// values, each accepted operation; the ways multiply, and the two parts' steps interleave.
void TValeursDesGroupes::Composer(TGroupe groupe) {
  TEnsembleValeurs& valeurs = FValeurs[groupe];
  FListe[groupe] = true;
  if (Taille(groupe) == 1) {
    valeurs.Ajouter(FPlaquettes[PlusBas(groupe)], 1);
    Resumer(groupe);
    return;
  }
  std::size_t resultats = 0;
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    resultats += static_cast<std::size_t>(Valeurs(premier).Taille() * Valeurs(second).Taille());
  });
  valeurs.Reserver(resultats * 2);  // a guess: most pairs give two or three values, many shared
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    const TEnsembleValeurs& a = Valeurs(premier);
    const TEnsembleValeurs& b = Valeurs(second);
    const std::uint64_t ordres = Entrelacements(Taille(premier) - 1, Taille(second) - 1);
    for (int i = 0; i < a.Taille(); ++i) {
      for (int j = 0; j < b.Taille(); ++j) {
        const std::uint64_t facons = a.NbFacons()[i] * b.NbFacons()[j] * ordres;
        PourChaqueOperation(a.Valeurs()[i], b.Valeurs()[j], [&](TOperation, TCombinaison c) {
          if (c.Acceptee) {
            valeurs.Ajouter(c.Valeur, facons);
          }
        });
      }
    }
  });
  Resumer(groupe);
}

// The ways alone, without the values: summed over the pairs of the parts' values.
void TValeursDesGroupes::CompterFacons(TGroupe groupe) {
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    FFacons[groupe] +=
        FaconsDesPaires(premier, second) * Entrelacements(Taille(premier) - 1, Taille(second) - 1);
  });
}

TCoupureOrientee TValeursDesGroupes::Orienter(TGroupe premier, TGroupe second) const {
  const bool parLePremier =
      !FListe[second] || (FListe[premier] && Valeurs(premier).Taille() <= Valeurs(second).Taille());
  return parLePremier ? TCoupureOrientee{premier, second, true}
                      : TCoupureOrientee{second, premier, false};
}

// A group's value is an operation on its parts' values: between the extreme sums and products
// of those, or between 0 and the largest difference, or, for a quotient, within the largest
// magnitude (and positive when every value is).
void TValeursDesGroupes::Borner(TGroupe groupe) {
  TEntierLarge bas = std::numeric_limits<std::int64_t>::max();
  TEntierLarge haut = std::numeric_limits<std::int64_t>::min();
  const auto inclure = [&](TEntierLarge b, TEntierLarge h) {
    bas = std::min(bas, b);
    haut = std::max(haut, h);
  };
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    const TBornes& a = FBornes[premier];
    const TBornes& b = FBornes[second];
    if (a.Min > a.Max || b.Min > b.Max) {
      return;  // a part that makes nothing: neither does the split
    }
    const TEntierLarge produits[] = {TEntierLarge{a.Min} * b.Min, TEntierLarge{a.Min} * b.Max,
                                     TEntierLarge{a.Max} * b.Min, TEntierLarge{a.Max} * b.Max};
    inclure(TEntierLarge{a.Min} + b.Min, TEntierLarge{a.Max} + b.Max);
    inclure(*std::min_element(std::begin(produits), std::end(produits)),
            *std::max_element(std::begin(produits), std::end(produits)));
    inclure(0, std::max(TEntierLarge{a.Max} - b.Min, TEntierLarge{b.Max} - a.Min));
    const TEntierLarge m = std::max(
        {TEntierLarge{a.Max}, TEntierLarge{b.Max}, -TEntierLarge{a.Min}, -TEntierLarge{b.Min}});
    inclure(a.Min > 0 && b.Min > 0 ? 1 : -m, m);
  });
  constexpr TEntierLarge Min64 = std::numeric_limits<std::int64_t>::min();
  constexpr TEntierLarge Max64 = std::numeric_limits<std::int64_t>::max();
  FBornes[groupe] = {static_cast<std::int64_t>(std::clamp(bas, Min64, Max64)),
                     static_cast<std::int64_t>(std::clamp(haut, Min64, Max64))};
}

}  // namespace torvanel
