// Every route by which kept solutions are found and read, and the one place each is chosen. The
// routes give the same solutions in the same order; they differ only in what they cost, so a
// threshold below changes speed, never output.
//
// | what is wanted                | route                            | taken when                 |
// |-------------------------------|----------------------------------|----------------------------|
// | a search's first kept state,  | its states' places, listed under | at most MaxEtatsOrdonnes   |
// | for each kept value           | a bound, and the least kept      | states offer the value     |
// |                               | going down the walk to the first | more                       |
// |                               | (TPremiereGardee)                |                            |
// | a chosen list, or the first   | the replay of each one's place   | always                     |
// | (window, page, a batch line)  | (TRelecture)                     |                            |
// | every kept one in order, or   | the replay of every place,       | fewer than one kept per    |
// | the first N (listings,        | listed and sorted first          | MinEtatsParGardePourRelire |
// | --distinct, --simplest, game) |                                  | states                     |
// |                               | the walk, offering only the      | otherwise                  |
// |                               | kept values                      |                            |
// | the different calculations:   | every kept one read and its      | at most                    |
// | the first kept of each, and   | normal form made (TFormesNormales)| MaxGardesLuesParCalcul | |
// how many (--distinct, the     |                                  | kept                       |
// | game's and the page's count)  | the first of each from a walk    | otherwise                  |
// |                               | over lists of forms, and how many|                            |
// |                               | from the groups' forms           |                            |
// |                               | (OCalculsDistincts)              |                            |
// | a batch's run of draws of     | a table of the values the tile   | MinTiragesParTable draws   |
// | one tile set                  | set makes (TTableDesValeurs),    | or more, and a window      |
// |                               | each first then replayed         | within EtendueMax          |
// |                               | a search per draw                | otherwise, or when every   |
// |                               |                                  | kept one is needed         |
//
// Why each threshold is where it is (bench/torvanel_bench measures each side):
// - MaxEtatsOrdonnes: listing a value's states costs per state; going down the walk costs a check
//   per child passed over, and when the states are many, few children are passed over.
// - MinEtatsParGardePourRelire: listing every kept state's place, sorting the places and making
//   each one's path again costs, per kept state, about what the walk costs for a hundred states.
// - MaxGardesLuesParCalcul: reading a kept expression and making its form costs about a
//   microsecond; the walk over lists of forms costs about what reading a few thousand does,
//   whatever the number kept, when the tiles differ. It makes the forms of tiles of the same
//   values once, so that its cost falls with the share of different groups, faster than in
//   proportion (six 7s, 6 different groups of 63: 0.07 ms, against 0.4 ms for reading 1080
//   kept); the threshold falls in proportion, which leaves most draws with one pair of equal
//   tiles reading as before.
// - MinTiragesParTable: a table's walk costs about what 30 to 60 searches do. Rated, a draw's
//   own search rates it by a walk of every state, which costs more than a table counted by steps:
//   one rated draw is worth a table.
// - MargeDeLaTable: the table reaches this far beyond the run's targets, so that a target whose
//   nearest value lies that far off, on either side, is still answered from it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/OTableDesValeurs.h"
#include "search/ULecture.h"

namespace torvanel {

inline constexpr int MaxEtatsOrdonnes = 3000;
inline constexpr int MinEtatsParGardePourRelire = 96;
inline constexpr int MaxGardesLuesParCalcul = 2048;
inline constexpr std::size_t MinTiragesParTable = 32;
inline constexpr std::int64_t MargeDeLaTable = 1024;

// How a search finds the first of the nbEtats states that offer a kept value.
constexpr bool OrdonnerLesEtats(int nbEtats) {
  return nbEtats <= MaxEtatsOrdonnes;
}

enum class TRouteDeLecture { Relecture, Marche };

// How the solutions asked for are read, of nbGardes kept among nbNoeuds states.
inline TRouteDeLecture RouteDeLecture(const TDemande& demande, int nbGardes, int nbNoeuds) {
  if (demande.EstUneListe() || demande.Nombre() <= 1 ||
      nbGardes < nbNoeuds / MinEtatsParGardePourRelire) {
    return TRouteDeLecture::Relecture;
  }
  return TRouteDeLecture::Marche;
}

// Whether the different calculations of nbGardes kept expressions are found by reading them all,
// of tiles that make nbGroupes groups, nbDifferents of them different (those whose tiles have
// the same values counted once).
constexpr bool LireLesGardeesPourDistinguer(int nbGardes, int nbDifferents, int nbGroupes) {
  return std::int64_t{nbGardes} * nbGroupes <= std::int64_t{MaxGardesLuesParCalcul} * nbDifferents;
}

// Whether a run of nbTirages draws of one tile set, whose table would span the values from bas to
// haut, is answered from a table; rated (noter), a table for a single draw, since rating a draw on
// its own takes a walk that costs more than the table's.
constexpr bool TabulerLeLot(std::size_t nbTirages, std::int64_t bas, std::int64_t haut,
                            bool noter = false) {
  return nbTirages >= (noter ? 1 : MinTiragesParTable) &&
         static_cast<std::uint64_t>(haut) - static_cast<std::uint64_t>(bas) <
             TTableDesValeurs::EtendueMax;
}

}  // namespace torvanel
