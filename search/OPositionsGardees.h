// The places in the walk of the states whose result is kept, listed without walking.
//
// A state whose last step makes a group of tiles into a kept value is made of: a plan that makes
// the group into that value (the tree of its steps), a forest of plans on some of the other
// tiles (the steps taken on them before), and an order of all those steps in which every step
// comes after the steps it combines and the group's last step comes last. Each such state is
// written as its TPosition.
#pragma once

#include <array>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <unordered_map>
#include <vector>

#include "search/OGroupes.h"
#include "search/OInversion.h"
#include "search/UPosition.h"

namespace torvanel {

class TPositionsGardees {
 public:
  // What it finds is remembered in memory from the resource.
  TPositionsGardees(const TValeursDesGroupes& groupes, TInversion& inversion,
                    std::pmr::memory_resource* memoire = std::pmr::get_default_resource())
      : FGroupes(groupes), FInversion(inversion), FPlans(memoire), FForets(memoire) {}

  // Appends the position of every state whose last step makes the group into the value.
  void Ajouter(TGroupe groupe, std::int64_t valeur, std::vector<TPosition>& positions);

 private:
  // A step as seen from the tiles: the lowest tiles of the two groups it combines (the first's
  // lower), the operation, and the steps of its plan that make those two groups (bit k for step
  // k), which must come before it.
  struct TEtape {
    std::uint8_t Premier;
    std::uint8_t Second;
    TOperation Operation;
    std::uint8_t Avant;
  };
  // Steps that make groups of tiles into one number each; a step comes after those it needs.
  struct TPlan {
    std::array<TEtape, MaxPas> Etapes;
    int NbEtapes = 0;

    // Appends the other plan's steps after this one's.
    void Joindre(const TPlan& autre);
    // The bit of the last step, which makes the plan's last group; none for an empty plan.
    std::uint8_t Dernier() const { return NbEtapes == 0 ? 0 : 1u << (NbEtapes - 1); }
  };

  // Every plan that makes the group into the value; remembered.
  std::span<const TPlan> Plans(TGroupe groupe, std::int64_t valeur);
  // Every forest of plans on the group's tiles, the empty one included; remembered.
  std::span<const TPlan> Forets(TGroupe groupe);
  void AjouterForets(TGroupe restant, const TPlan& foret, std::pmr::vector<TPlan>& forets);
  // Appends the position of every order of the steps that keeps each step after those it needs
  // and the last step last, the first profondeur steps being taken (faites) and placed.
  void Ordonner(const TPlan& etapes, unsigned faites, TGroupe bas, int profondeur,
                TPosition position, std::vector<TPosition>& positions) const;
  TPosition Chiffre(const TEtape& etape, TGroupe bas, int profondeur) const;

  const TValeursDesGroupes& FGroupes;
  TInversion& FInversion;
  std::pmr::unordered_map<TGroupeValeur, std::pmr::vector<TPlan>, TGroupeValeur::THachage> FPlans;
  std::pmr::unordered_map<TGroupe, std::pmr::vector<TPlan>> FForets;
};

}  // namespace torvanel
