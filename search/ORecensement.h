// What the walk of every admissible combination keeps, computed without visiting its states one
// by one.
//
//   1. TValeursDesGroupes lists what every group of up to four tiles can be made into, with the
//      number of ways, and counts the ways of every group of five.
//   2. NbNoeudsDuParcours turns those ways into the number of states the walk visits.
//   3. The best distance: from the listed groups first; unless that is exact, the target itself is
//      looked for in the groups of five and six tiles by inversion (TInversion), and failing
//      that the nearest value is searched for in sorted windows (TPlusProche).
//   4. NbEtatsQuiOffrent counts the states whose result is at the best distance from the ways,
//      and the earliest of them in the walk's order is the first kept expression: while they are
//      few, TPositionsGardees lists their places under a bound; when they are many,
//      TPremiereGardee goes down the walk to the first. Only a caller that asks for more has
//      every kept state's place listed (TPositionsGardees).
#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

#include "search/OGroupes.h"
#include "search/OInversion.h"
#include "search/UMemoire.h"
#include "search/UPosition.h"

namespace torvanel {

class TRecensement {
 public:
  // Runs the search. Precondition: at most MaxPlaquettes tiles.
  TRecensement(std::span<const std::int64_t> plaquettes, std::int64_t cible);
  TRecensement(const TRecensement&) = delete;
  TRecensement& operator=(const TRecensement&) = delete;

  int NbNoeuds() const { return FNbNoeuds; }
  // The value of the first kept state; 0 when nothing is kept.
  std::int64_t MeilleureValeur() const { return FMeilleureValeur; }
  int NbGardes() const { return FNbGardes; }
  // The place of the first kept state. Precondition: NbGardes() > 0.
  TPosition Premiere() const {
    assert(FNbGardes > 0);
    return FPremiere;
  }

  // The values whose states are kept: one, or one on either side of the target, the one below
  // first; none when nothing is.
  const std::vector<std::int64_t>& ValeursGardees() const { return FValeursGardees; }

  // The groups of tiles, those of the same values counted once, and all of them.
  int NbGroupesDifferents() const { return FGroupes.NbDifferents(); }
  int NbGroupes() const { return Tous(FGroupes.NbPlaquettes()); }

  // The place of every kept state, in the walk's order.
  std::vector<TPosition> Positions();
  // The different calculations of the kept states (search/OCalculsDistincts.h).
  int NbCalculsDistincts();

 private:
  // What the search builds lives as long as the search: it all goes on one arena, which
  // allocates by moving a pointer and frees at once. Declared first, so that it goes last.
  pmr::monotonic_buffer_resource FArene;
  TValeursDesGroupes FGroupes;
  TInversion FInversion;
  // The values at the best distance from the target: one, or one on either side.
  std::vector<std::int64_t> FValeursGardees;
  int FNbNoeuds = 0;
  int FNbGardes = 0;
  std::int64_t FMeilleureValeur = 0;
  TPosition FPremiere = 0;
};

}  // namespace torvanel
