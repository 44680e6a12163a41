#include "search/OPositionsGardees.h"

namespace torvanel {

void TPositionsGardees::TPlan::Joindre(const TPlan& autre) {
  for (int k = 0; k < autre.NbEtapes; ++k) {
    TEtape etape = autre.Etapes[k];
    etape.Avant = static_cast<std::uint8_t>(etape.Avant << NbEtapes);
    Etapes[NbEtapes + k] = etape;
  }
  NbEtapes += autre.NbEtapes;
}

void TPositionsGardees::Ajouter(TGroupe groupe, std::int64_t valeur,
                                std::vector<TPosition>& positions) {
  for (const TPlan& foret : Forets(Tous(FGroupes.NbPlaquettes()) ^ groupe)) {
    for (const TPlan& plan : Plans(groupe, valeur)) {
      TPlan etapes = foret;
      etapes.Joindre(plan);
      Ordonner(etapes, 0, Tous(FGroupes.NbPlaquettes()), 0, 0, positions);
    }
  }
}

std::span<const TPositionsGardees::TPlan> TPositionsGardees::Plans(TGroupe groupe,
                                                                   std::int64_t valeur) {
  const TGroupeValeur cle{groupe, valeur};
  if (const auto connus = FPlans.find(cle); connus != FPlans.end()) {
    return connus->second;
  }
  std::pmr::vector<TPlan> plans(FPlans.get_allocator());
  if (Taille(groupe) == 1) {
    plans.emplace_back();  // a tile is made by no step
  } else {
    for (const TDecomposition& d : FInversion.Decompositions(groupe, valeur)) {
      for (const TPlan& a : Plans(d.Premier, d.ValeurPremier)) {
        for (const TPlan& b : Plans(d.Second, d.ValeurSecond)) {
          TPlan plan = a;
          plan.Joindre(b);
          const auto avant = static_cast<std::uint8_t>(a.Dernier() | b.Dernier() << a.NbEtapes);
          plan.Etapes[plan.NbEtapes++] = {static_cast<std::uint8_t>(PlusBas(d.Premier)),
                                          static_cast<std::uint8_t>(PlusBas(d.Second)), d.Operation,
                                          avant};
          plans.push_back(plan);
        }
      }
    }
  }
  return FPlans.emplace(cle, std::move(plans)).first->second;
}

std::span<const TPositionsGardees::TPlan> TPositionsGardees::Forets(TGroupe groupe) {
  if (const auto connues = FForets.find(groupe); connues != FForets.end()) {
    return connues->second;
  }
  std::pmr::vector<TPlan> forets(FForets.get_allocator());
  AjouterForets(groupe, TPlan(), forets);
  return FForets.emplace(groupe, std::move(forets)).first->second;
}

// The lowest tile left is either left alone or made, with some other tiles left, into any value
// by any plan; the rest of the forest is chosen among the tiles left after that.
void TPositionsGardees::AjouterForets(TGroupe restant, const TPlan& foret,
                                      std::pmr::vector<TPlan>& forets) {
  if (restant == 0) {
    forets.push_back(foret);
    return;
  }
  const auto bas = static_cast<TGroupe>(restant & -restant);
  const auto autres = static_cast<TGroupe>(restant ^ bas);
  AjouterForets(autres, foret, forets);
  for (TGroupe partie = autres; partie != 0; partie = (partie - 1) & autres) {
    const auto groupe = static_cast<TGroupe>(bas | partie);
    for (std::int64_t valeur : FGroupes.Valeurs(groupe).Valeurs()) {
      for (const TPlan& plan : Plans(groupe, valeur)) {
        TPlan prolongee = foret;
        prolongee.Joindre(plan);
        AjouterForets(restant ^ groupe, prolongee, forets);
      }
    }
  }
}

void TPositionsGardees::Ordonner(const TPlan& etapes, unsigned faites, TGroupe bas, int profondeur,
                                 TPosition position, std::vector<TPosition>& positions) const {
  const int derniere = etapes.NbEtapes - 1;
  if (profondeur == derniere) {
    positions.push_back(position + Chiffre(etapes.Etapes[derniere], bas, profondeur));
    return;
  }
  for (int k = 0; k < derniere; ++k) {
    const TEtape& etape = etapes.Etapes[k];
    if ((faites >> k & 1u) == 0 && (etape.Avant & ~faites) == 0) {
      Ordonner(etapes, faites | 1u << k, static_cast<TGroupe>(bas & ~(1u << etape.Second)),
               profondeur + 1, position + Chiffre(etape, bas, profondeur), positions);
    }
  }
}

// A group's number stands at the rank of its lowest tile among the lowest tiles of the state's
// groups (bas).
TPosition TPositionsGardees::Chiffre(const TEtape& etape, TGroupe bas, int profondeur) const {
  const auto rang = [&](int tuile) {
    return Taille(static_cast<TGroupe>(bas & ((1u << tuile) - 1)));
  };
  const TPas pas{{rang(etape.Premier), rang(etape.Second)}, etape.Operation};
  return static_cast<TPosition>(ChiffreDuPas(pas, Taille(bas))) * PoidsDesPas[profondeur];
}

}  // namespace torvanel
