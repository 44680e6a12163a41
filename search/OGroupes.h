// Groups of tiles and what they can be made into.
//
// Whatever the walk does, the numbers of a state stay in the order of the lowest tile each one
// contains, and an operation's acceptance and value do not depend on its operands' order. So a
// state is a partition of the tiles into groups, each made into one number, and what the walk
// does with a group depends only on the group. TValeursDesGroupes holds, for every group of up
// to four tiles, the values it can be made into and the number of ways each is made: a way is
// one expression together with one order of its steps, as the walk meets them.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <functional>
#include <span>

#include "search/UEnsembleValeurs.h"
#include "search/UMemoire.h"
#include "search/UPosition.h"

namespace torvanel {

// An integer wide enough that no sum or product of two 64-bit values overflows it, for bounds.
__extension__ typedef __int128 TEntierLarge;

// A group of tiles: bit i for tile i.
using TGroupe = std::uint8_t;
// A tile's place among the tiles, in a byte too: a type of its own, so that neither is taken for
// the other.
enum class TIndexPlaquette : std::uint8_t {};

// The tiles in each group. A table, because std::popcount is a library call on the baseline
// x86-64, which has no instruction for it, and it is counted in the solver's inner loops.
inline constexpr std::array<std::uint8_t, 1 << MaxPlaquettes> TaillesDesGroupes = [] {
  std::array<std::uint8_t, 1 << MaxPlaquettes> tailles{};
  for (std::size_t g = 1; g < tailles.size(); ++g) {
    tailles[g] = static_cast<std::uint8_t>(tailles[g / 2] + g % 2);
  }
  return tailles;
}();

constexpr int Taille(TGroupe groupe) {
  return TaillesDesGroupes[groupe];
}
// The group's lowest tile, which decides where its number stands in a state.
constexpr int PlusBas(TGroupe groupe) {
  return std::countr_zero(groupe);
}
constexpr TIndexPlaquette IndexPlusBas(TGroupe groupe) {
  return static_cast<TIndexPlaquette>(PlusBas(groupe));
}
constexpr TGroupe GroupeDe(TIndexPlaquette plaquette) {
  return static_cast<TGroupe>(1u << static_cast<unsigned>(plaquette));
}
constexpr TGroupe Tous(int nbPlaquettes) {
  return static_cast<TGroupe>((1u << nbPlaquettes) - 1);
}

// Calls f(premier, second) for every way of splitting the group (two tiles at least) into two
// non-empty parts, once each; premier holds the group's lowest tile, so its number stands first.
template <typename F>
void PourChaqueCoupure(TGroupe groupe, F&& f) {
  assert(Taille(groupe) >= 2);
  const TGroupe bas = groupe & static_cast<TGroupe>(-groupe);
  const TGroupe reste = groupe ^ bas;
  for (TGroupe partie = (reste - 1) & reste;; partie = (partie - 1) & reste) {
    f(static_cast<TGroupe>(bas | partie), static_cast<TGroupe>(reste ^ partie));
    if (partie == 0) {
      return;
    }
  }
}

// A group and a value, the key of what is remembered about making one into the other.
struct TGroupeValeur {
  TGroupe Groupe;
  std::int64_t Valeur;
  friend bool operator==(const TGroupeValeur&, const TGroupeValeur&) = default;

  struct THachage {
    std::size_t operator()(const TGroupeValeur& cle) const {
      return std::hash<std::int64_t>()(cle.Valeur) * 64 + cle.Groupe;
    }
  };
};

// The number of orders in which the steps of two groups of a and b tiles interleave.
std::uint64_t Entrelacements(int a, int b);

// A split seen from the part whose values are run through and the part where the other operand
// of each is sought; premier is the part holding the group's lowest tile.
struct TCoupureOrientee {
  TGroupe Parcouru;
  TGroupe Cherche;
  bool ParLePremier;  // Parcouru is premier
};

// Bounds of the values of a group: every value lies within them; empty when Min > Max.
struct TBornes {
  std::int64_t Min;
  std::int64_t Max;

  bool Contiennent(std::int64_t v) const { return Min <= v && v <= Max; }
};

class TValeursDesGroupes {
 public:
  // The largest groups whose values are always listed; larger ones are found by inversion.
  static constexpr int MaxListe = 4;

  // Its value sets take their memory from the resource.
  TValeursDesGroupes(std::span<const std::int64_t> plaquettes,
                     pmr::memory_resource* memoire = pmr::get_default_resource());

  int NbPlaquettes() const { return FNbPlaquettes; }
  std::int64_t Plaquette(int i) const { return FPlaquettes[i]; }

  bool EstListe(TGroupe groupe) const { return FListe[groupe]; }
  // The first group whose tiles have the same values, in any order: as an operation's value and
  // acceptance do not depend on its operands' order, it can be made into the same values, each
  // in as many ways, within the same bounds. Where tiles repeat, what is known of a group is
  // worked out for that one alone.
  TGroupe Semblable(TGroupe groupe) const { return FSemblables[groupe]; }
  // The groups that are their own semblable: one for each set of values that tiles make.
  int NbDifferents() const { return FNbDifferents; }
  // Precondition: EstListe(groupe).
  const TEnsembleValeurs& Valeurs(TGroupe groupe) const {
    assert(EstListe(groupe));
    return FValeurs[FSemblables[groupe]];
  }
  // The ways of making the group into one number, whatever its value: the number of sequences
  // of accepted steps that do it. Known for groups of up to MaxListe + 1 tiles.
  std::uint64_t Facons(TGroupe groupe) const { return FFacons[groupe]; }
  // The split with a listed part to run through, the one with fewer values when both are.
  TCoupureOrientee Orienter(TGroupe premier, TGroupe second) const;
  // Exact for a listed group, wider for the others.
  const TBornes& Bornes(TGroupe groupe) const { return FBornes[groupe]; }

 private:
  // What counting the ways needs to know of a group's values.
  struct TResume {
    std::uint64_t NonNulles = 0;   // the ways of the values other than 0
    std::uint64_t NiZeroNiUn = 0;  // the ways of the values other than 0 and 1
    bool Petites = true;           // every value small enough that no +, - or * overflows
  };

  void TrouverSemblables();
  void Resumer(TGroupe groupe);
  void Composer(TGroupe groupe);
  void CompterFacons(TGroupe groupe);
  void Borner(TGroupe groupe);
  std::uint64_t FaconsDesPaires(TGroupe premier, TGroupe second) const;

  int FNbPlaquettes;
  std::array<std::int64_t, MaxPlaquettes> FPlaquettes{};
  pmr::vector<TEnsembleValeurs> FValeurs;
  std::array<TGroupe, 1 << MaxPlaquettes> FSemblables{};
  int FNbDifferents = 0;
  std::array<bool, 1 << MaxPlaquettes> FListe{};
  std::array<std::uint64_t, 1 << MaxPlaquettes> FFacons{};
  std::array<TResume, 1 << MaxPlaquettes> FResumes{};
  std::array<TBornes, 1 << MaxPlaquettes> FBornes{};
};

}  // namespace torvanel
