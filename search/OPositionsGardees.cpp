#include "search/OPositionsGardees.h"

#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace torvanel {

void TPositionsGardees::Lister(TGroupe groupe, std::int64_t valeur, TPuitsDePositions& puits) {
  assert(Taille(groupe) >= 2);
  FPuits = &puits;
  FPlancher = Plancher(groupe);
  FNbEtapes = 0;
  FNbDerniers = 0;
  // The group goes to the bottom of the stack: unfolded last, its last step is the last step.
  FAFaire[0] = {nullptr, groupe, valeur};
  AjouterForets(Tous(FGroupes.NbPlaquettes()) ^ groupe, 1);
}

TPosition TPositionsGardees::Plancher(TGroupe groupe) const {
  const int n = FGroupes.NbPlaquettes();
  TPosition plancher = std::numeric_limits<TPosition>::max();
  // The root's children in the walk's order: the first accepted is the earliest.
  PourChaqueEnfant(n, [&](int i, int j, auto operation) {
    if ((groupe >> i & 1u) != (groupe >> j & 1u) ||
        !Combinaison<operation()>(FGroupes.Plaquette(i), FGroupes.Plaquette(j)).Acceptee) {
      return true;
    }
    plancher = static_cast<TPosition>(ChiffreDuPas({{i, j}, operation}, n)) * PoidsDesPas[0];
    return false;
  });
  return plancher;
}

// The lowest tile left is either left alone or made, with some other tiles left, into any of
// their values; the rest of the forest is chosen among the tiles left after that.
void TPositionsGardees::AjouterForets(TGroupe restant, int nbAFaire) {
  if (restant == 0) {
    Deplier(nbAFaire);
    return;
  }
  const auto bas = static_cast<TGroupe>(restant & -restant);
  const auto autres = static_cast<TGroupe>(restant ^ bas);
  AjouterForets(autres, nbAFaire);
  for (TGroupe partie = autres; partie != 0 && FPuits->Borne > FPlancher;
       partie = (partie - 1) & autres) {
    const auto groupe = static_cast<TGroupe>(bas | partie);
    for (std::int64_t valeur : FGroupes.Valeurs(groupe).Valeurs()) {
      assert(nbAFaire < static_cast<int>(FAFaire.size()));
      FAFaire[nbAFaire] = {nullptr, groupe, valeur};
      AjouterForets(restant ^ groupe, nbAFaire + 1);
    }
  }
}

// Unfolds the entry on top of the stack: a tile is made by no step; a group, by each of its
// decompositions in turn, its first part unfolded first, then its second, then its last step.
void TPositionsGardees::Deplier(int nbAFaire) {
  if (nbAFaire == 0) {
    Ordonner(0, Tous(FGroupes.NbPlaquettes()), 0, 0);
    return;
  }
  const TAFaire tache = FAFaire[nbAFaire - 1];
  if (tache.Etape != nullptr) {
    DeplierEtape(*tache.Etape, nbAFaire - 1);
    return;
  }
  if (Taille(tache.Groupe) == 1) {
    FDerniers[FNbDerniers++] = 0;
    Deplier(nbAFaire - 1);
    --FNbDerniers;
    return;
  }
  // The two entries above the top have been taken already, but a group unfolded before them may
  // unfold again in another way and take them again: they are put back afterwards.
  assert(nbAFaire + 1 < static_cast<int>(FAFaire.size()));
  const std::array<TAFaire, 2> dessus = {FAFaire[nbAFaire], FAFaire[nbAFaire + 1]};
  for (const TDecomposition& d : FInversion.Decompositions(tache.Groupe, tache.Valeur)) {
    if (FPuits->Borne <= FPlancher) {
      break;
    }
    FAFaire[nbAFaire - 1] = {&d, 0, 0};
    FAFaire[nbAFaire] = {nullptr, d.Second, d.ValeurSecond};
    FAFaire[nbAFaire + 1] = {nullptr, d.Premier, d.ValeurPremier};
    Deplier(nbAFaire + 2);
  }
  FAFaire[nbAFaire - 1] = tache;
  FAFaire[nbAFaire] = dessus[0];
  FAFaire[nbAFaire + 1] = dessus[1];
}

// Both parts are unfolded, the second's last step on top of the first's.
void TPositionsGardees::DeplierEtape(const TDecomposition& decomposition, int nbAFaire) {
  assert(FNbDerniers >= 2 && FNbEtapes < MaxPas);
  const std::uint8_t second = FDerniers[--FNbDerniers];
  const std::uint8_t premier = FDerniers[--FNbDerniers];
  FEtapes[FNbEtapes] = {IndexPlusBas(decomposition.Premier), IndexPlusBas(decomposition.Second),
                        decomposition.Operation, static_cast<std::uint8_t>(premier | second)};
  FDerniers[FNbDerniers++] = static_cast<std::uint8_t>(1u << FNbEtapes);
  ++FNbEtapes;
  Deplier(nbAFaire);
  --FNbEtapes;
  FDerniers[FNbDerniers - 1] = premier;
  FDerniers[FNbDerniers++] = second;
}

// Places every order of the steps that keeps each step after those it needs and the last step
// last, the first `profondeur` steps (faits) being taken and placed. The steps that may come next
// are tried earliest first, so that a sink keeping only the first lowers its bound at once and
// the rest is cut short.
void TPositionsGardees::Ordonner(unsigned faits, TGroupe tetes, int profondeur,
                                 TPosition position) {
  const int derniere = FNbEtapes - 1;
  if (profondeur == derniere) {
    const TPosition place = position + ChiffrePondere(FEtapes[derniere], tetes, profondeur);
    if (place < FPuits->Borne) {
      FPuits->Recevoir(place);
    }
    return;
  }
  // At most four, kept in order as they come.
  std::array<std::pair<TPosition, int>, MaxPas> suivants;
  int nbSuivants = 0;
  for (int k = 0; k < derniere; ++k) {
    const TEtape& etape = FEtapes[k];
    if ((faits >> k & 1u) == 0 && (etape.Avant & ~faits) == 0) {
      const std::pair suivant(position + ChiffrePondere(etape, tetes, profondeur), k);
      int s = nbSuivants++;
      for (; s > 0 && suivants[s - 1].first > suivant.first; --s) {
        suivants[s] = suivants[s - 1];
      }
      suivants[s] = suivant;
    }
  }
  for (int s = 0; s < nbSuivants; ++s) {
    const auto [place, k] = suivants[s];
    // Every state below this one comes after it.
    if (place >= FPuits->Borne) {
      return;
    }
    Ordonner(faits | 1u << k, static_cast<TGroupe>(tetes & ~GroupeDe(FEtapes[k].Second)),
             profondeur + 1, place);
  }
}

// The step's share of a place: its digit times the weight of its depth. A group's number stands
// at the rank of its lowest tile among the lowest tiles of the state's groups (tetes).
TPosition TPositionsGardees::ChiffrePondere(const TEtape& etape, TGroupe tetes,
                                            int profondeur) const {
  const auto rang = [&](TIndexPlaquette plaquette) {
    return Taille(static_cast<TGroupe>(tetes & (GroupeDe(plaquette) - 1)));
  };
  const TPas pas{{rang(etape.Premier), rang(etape.Second)}, etape.Operation};
  return static_cast<TPosition>(ChiffreDuPas(pas, Taille(tetes))) * PoidsDesPas[profondeur];
}

}  // namespace torvanel
