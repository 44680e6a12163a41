// The places in the walk of the states whose result is kept, listed without walking.
//
// A state whose last step makes a group of tiles into a kept value is: one sequence of steps
// that makes the group into that value (its last step last), interleaved in any order with any
// sequence of accepted steps on the other tiles. Each such state is written as its TPosition.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "search/OGroupes.h"
#include "search/OInversion.h"
#include "search/UPosition.h"

namespace torvanel {

class TPositionsGardees {
 public:
  TPositionsGardees(const TValeursDesGroupes& groupes, TInversion& inversion)
      : FGroupes(groupes), FInversion(inversion) {}

  // Appends the position of every state whose last step makes the group into the value.
  void Ajouter(TGroupe groupe, std::int64_t valeur, std::vector<TPosition>& positions);

 private:
  // A step as seen from the tiles: the lowest tiles of the two groups it combines, the first's
  // lower, and the operation.
  struct TEtape {
    std::uint8_t Premier;
    std::uint8_t Second;
    TOperation Operation;
  };
  struct TSuite {
    std::array<TEtape, MaxPas> Etapes;
    int NbEtapes = 0;

    void Ajouter(TEtape etape) { Etapes[NbEtapes++] = etape; }
  };
  // The numbers of a state of the other tiles: the lowest tile of each group, and its value.
  struct TNombre {
    std::uint8_t Bas;
    std::int64_t Valeur;
  };
  struct TCle {
    TGroupe Groupe;
    std::int64_t Valeur;
    friend bool operator==(const TCle&, const TCle&) = default;
  };
  struct THachage {
    std::size_t operator()(const TCle& cle) const {
      return std::hash<std::int64_t>()(cle.Valeur) * 64 + cle.Groupe;
    }
  };

  // Every sequence of steps that makes the group into the value; remembered.
  const std::vector<TSuite>& Suites(TGroupe groupe, std::int64_t valeur);
  // Every sequence of accepted steps on the group's tiles, the empty one included; remembered.
  const std::vector<TSuite>& SuitesLibres(TGroupe groupe);
  void Prolonger(std::vector<TNombre> nombres, const TSuite& suite, std::vector<TSuite>& suites);
  // Calls f with every interleaving of the two sequences.
  template <typename F>
  static void Entrelacer(const TSuite& a, const TSuite& b, F&& f);
  TPosition Position(const TSuite& suite) const;

  const TValeursDesGroupes& FGroupes;
  TInversion& FInversion;
  std::unordered_map<TCle, std::vector<TSuite>, THachage> FSuites;
  std::unordered_map<TGroupe, std::vector<TSuite>> FSuitesLibres;
};

}  // namespace torvanel
