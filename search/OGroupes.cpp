#include "search/OGroupes.h"

#include <cassert>

#include "search/UOperations.h"

namespace torvanel {

namespace {

// The number of operations the rules accept on the two values.
int NbAcceptees(std::int64_t a, std::int64_t b) {
  return Combinaison<opAddition>(a, b).Acceptee + Combinaison<opSoustraction>(a, b).Acceptee +
         Combinaison<opMultiplication>(a, b).Acceptee + Combinaison<opDivision>(a, b).Acceptee;
}

}  // namespace

std::uint64_t Entrelacements(int a, int b) {
  std::uint64_t n = 1;
  for (int k = 1; k <= b; ++k) {
    n = n * static_cast<std::uint64_t>(a + k) / static_cast<std::uint64_t>(k);
  }
  return n;
}

TValeursDesGroupes::TValeursDesGroupes(std::span<const std::int64_t> plaquettes)
    : FNbPlaquettes(static_cast<int>(plaquettes.size())) {
  assert(plaquettes.size() <= MaxPlaquettes);
  for (int i = 0; i < FNbPlaquettes; ++i) {
    FPlaquettes[i] = plaquettes[i];
  }
  // Smaller groups first: a group is made from two smaller ones.
  const TGroupe tous = Tous(FNbPlaquettes);
  for (int taille = 1; taille <= MaxListe + 1; ++taille) {
    for (unsigned g = 1; g <= tous; ++g) {
      const auto groupe = static_cast<TGroupe>(g);
      if (Taille(groupe) != taille) {
        continue;
      }
      if (taille <= MaxListe) {
        Composer(groupe);
      } else {
        CompterFacons(groupe);
      }
    }
  }
}

// Every value of the group with its ways: each split into two listed parts, each pair of their
// values, each accepted operation; the ways multiply, and the two parts' steps interleave.
void TValeursDesGroupes::Composer(TGroupe groupe) {
  TEnsembleValeurs& valeurs = FValeurs[groupe];
  FListe[groupe] = true;
  if (Taille(groupe) == 1) {
    valeurs.Ajouter(FPlaquettes[PlusBas(groupe)], 1);
    FFacons[groupe] = 1;
    return;
  }
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    const TEnsembleValeurs& a = FValeurs[premier];
    const TEnsembleValeurs& b = FValeurs[second];
    const std::uint64_t ordres = Entrelacements(Taille(premier) - 1, Taille(second) - 1);
    for (int i = 0; i < a.Taille(); ++i) {
      for (int j = 0; j < b.Taille(); ++j) {
        const std::uint64_t facons = a.NbFacons()[i] * b.NbFacons()[j] * ordres;
        for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
          const TCombinaison c = Combinaison(a.Valeurs()[i], operation, b.Valeurs()[j]);
          if (c.Acceptee) {
            valeurs.Ajouter(c.Valeur, facons);
          }
        }
      }
    }
  });
  for (std::uint64_t facons : valeurs.NbFacons()) {
    FFacons[groupe] += facons;
  }
}

// The ways alone, without the values: summed over the pairs of the parts' values.
void TValeursDesGroupes::CompterFacons(TGroupe groupe) {
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    const TEnsembleValeurs& a = FValeurs[premier];
    const TEnsembleValeurs& b = FValeurs[second];
    std::uint64_t facons = 0;
    for (int i = 0; i < a.Taille(); ++i) {
      for (int j = 0; j < b.Taille(); ++j) {
        facons += a.NbFacons()[i] * b.NbFacons()[j] *
                  static_cast<std::uint64_t>(NbAcceptees(a.Valeurs()[i], b.Valeurs()[j]));
      }
    }
    FFacons[groupe] += facons * Entrelacements(Taille(premier) - 1, Taille(second) - 1);
  });
}

void TValeursDesGroupes::Lister(TGroupe groupe) {
  assert(Taille(groupe) == MaxListe + 1);
  if (FListe[groupe]) {
    return;
  }
  TEnsembleValeurs& valeurs = FValeurs[groupe];
  PourChaqueCoupure(groupe, [&](TGroupe premier, TGroupe second) {
    for (std::int64_t a : FValeurs[premier].Valeurs()) {
      for (std::int64_t b : FValeurs[second].Valeurs()) {
        for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
          const TCombinaison c = Combinaison(a, operation, b);
          if (c.Acceptee) {
            valeurs.Ajouter(c.Valeur, 0);
          }
        }
      }
    }
  });
  FListe[groupe] = true;
}

}  // namespace torvanel
