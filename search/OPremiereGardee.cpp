#include "search/OPremiereGardee.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <span>

#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"

namespace torvanel {

TPosition TPremiereGardee::Chercher(TGroupe groupe, std::int64_t valeur) {
  assert(Taille(groupe) >= 2);
  // The state's numbers in the walk's order, which is the order of their lowest tiles.
  std::array<TNombre, MaxPlaquettes> etat;
  int nbNombres = FGroupes.NbPlaquettes();
  for (int i = 0; i < nbNombres; ++i) {
    etat[i] = {GroupeDe(static_cast<TIndexPlaquette>(i)), FGroupes.Plaquette(i)};
  }
  TPosition position = 0;
  for (int profondeur = 0; profondeur < MaxPas; ++profondeur) {
    // Step 1. The first child below which the state sought still lies, or which is that state.
    bool trouve = false;
    [[maybe_unused]] const bool descendu =
        !PourChaqueEnfant(nbNombres, [&](int i, int j, auto operation) {
          const bool dedans = (etat[i].Plaquettes & groupe) != 0;
          if (dedans != ((etat[j].Plaquettes & groupe) != 0)) {
            return true;
          }
          const TCombinaison c = Combinaison<operation()>(etat[i].Valeur, etat[j].Valeur);
          if (!c.Acceptee) {
            return true;
          }
          const TPosition place =
              position + static_cast<TPosition>(ChiffreDuPas({{i, j}, operation}, nbNombres)) *
                             PoidsDesPas[profondeur];
          const auto fait = static_cast<TGroupe>(etat[i].Plaquettes | etat[j].Plaquettes);
          if (dedans && fait == groupe) {
            if (c.Valeur != valeur) {
              return true;
            }
            position = place;
            trouve = true;
            return false;
          }
          if (dedans) {
            // The group's numbers once these two are combined.
            int nb = 0;
            for (int k = 0; k < nbNombres; ++k) {
              if (k != j && (etat[k].Plaquettes & groupe) != 0) {
                FNombres[nb++] = k == i ? TNombre{fait, c.Valeur} : etat[k];
              }
            }
            FValeursConnues.fill(false);
            if (!Peut((1u << nb) - 1, valeur)) {
              return true;
            }
          }
          // Step 2. Down into it: the result takes the first operand's place.
          position = place;
          etat[i] = {fait, c.Valeur};
          std::copy(etat.begin() + j + 1, etat.begin() + nbNombres, etat.begin() + j);
          --nbNombres;
          return false;
        });
    if (trouve) {
      return position;
    }
    assert(descendu);
  }
  assert(false);  // the group's last step is at most the fifth
  return std::numeric_limits<TPosition>::max();
}

bool TPremiereGardee::QueDesPlaquettes(TMasque masque) const {
  for (int k = 0; k < MaxPlaquettes; ++k) {
    if ((masque >> k & 1u) != 0 && Taille(FNombres[k].Plaquettes) != 1) {
      return false;
    }
  }
  return true;
}

TGroupe TPremiereGardee::PlaquettesDe(TMasque masque) const {
  TGroupe plaquettes = 0;
  for (int k = 0; k < MaxPlaquettes; ++k) {
    if ((masque >> k & 1u) != 0) {
      plaquettes |= FNombres[k].Plaquettes;
    }
  }
  return plaquettes;
}

std::size_t TPremiereGardee::NbValeurs(TMasque masque) {
  if (Taille(static_cast<TGroupe>(masque)) == 1) {
    return 1;
  }
  if (QueDesPlaquettes(masque)) {
    const TGroupe plaquettes = PlaquettesDe(masque);
    return FGroupes.EstListe(plaquettes)
               ? static_cast<std::size_t>(FGroupes.Valeurs(plaquettes).Taille())
               : std::numeric_limits<std::size_t>::max();
  }
  return Valeurs(masque).size();
}

// The values of a part: a single number's, the listed values of tiles, or those made here.
template <typename F>
void TPremiereGardee::PourChaqueValeur(TMasque partie, F&& f) {
  if (Taille(static_cast<TGroupe>(partie)) == 1) {
    f(FNombres[std::countr_zero(partie)].Valeur);
  } else if (QueDesPlaquettes(partie)) {
    for (std::int64_t v : FGroupes.Valeurs(PlaquettesDe(partie)).Valeurs()) {
      f(v);
    }
  } else {
    for (std::int64_t v : Valeurs(partie)) {
      f(v);
    }
  }
}

const std::vector<std::int64_t>& TPremiereGardee::Valeurs(TMasque masque) {
  std::vector<std::int64_t>& valeurs = FValeurs[masque];
  if (FValeursConnues[masque]) {
    return valeurs;
  }
  valeurs.clear();
  PourChaqueCoupure(static_cast<TGroupe>(masque), [&](TGroupe premier, TGroupe second) {
    PourChaqueValeur(premier, [&](std::int64_t a) {
      PourChaqueValeur(second, [&](std::int64_t b) {
        PourChaqueOperation(a, b, [&](TOperation, TCombinaison c) {
          if (c.Acceptee) {
            valeurs.push_back(c.Valeur);
          }
        });
      });
    });
  });
  std::sort(valeurs.begin(), valeurs.end());
  valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
  FValeursConnues[masque] = true;
  return valeurs;
}

bool TPremiereGardee::Peut(TMasque masque, std::int64_t valeur) {
  if (Taille(static_cast<TGroupe>(masque)) == 1) {
    return FNombres[std::countr_zero(masque)].Valeur == valeur;
  }
  if (QueDesPlaquettes(masque)) {
    return FInversion.Contient(PlaquettesDe(masque), valeur);
  }
  if (Taille(static_cast<TGroupe>(masque)) <= 3) {
    return std::binary_search(Valeurs(masque).begin(), Valeurs(masque).end(), valeur);
  }
  // For each split, the values of the side with fewer are run through, and what the other side
  // would have to make for each is looked for there.
  bool peut = false;
  PourChaqueCoupure(static_cast<TGroupe>(masque), [&](TGroupe premier, TGroupe second) {
    if (peut) {
      return;
    }
    const bool parLePremier =
        Taille(premier) == 1 || (Taille(second) != 1 && NbValeurs(premier) <= NbValeurs(second));
    const TMasque parcouru = parLePremier ? premier : second;
    const TMasque cherche = parLePremier ? second : premier;
    const auto essayer = [&](std::int64_t a) {
      PourChaqueAntecedent(a, valeur, [&](TOperation operation, std::int64_t b) {
        if (!peut) {
          const TCombinaison c = Combinaison(a, operation, b);
          peut = c.Acceptee && c.Valeur == valeur && Peut(cherche, b);
        }
      });
    };
    PourChaqueValeur(parcouru, essayer);
  });
  return peut;
}

}  // namespace torvanel
