// The solver under any rules (URegles): every expression at the smallest distance from the target
// in the walk's order, the states visited, the different calculations and their steps, for the
// faces that solve or play a game whose search is not the default one. Under the default search
// (TRegles::RechercheParDefaut, whatever the number of tiles) the faces ask TSolutionDynamique
// (ODynaSol2), which answers faster and as they always have; this solver answers for the others.
// It walks by TMarcheSousRegles, whose answers are the reference walk's (TParcoursSousRegles), or,
// when every tile is used with fractions on five or six small tiles, counts by groups of tiles
// (TRecensementSousRegles), which gives the same answers without the walk.
//
// A different calculation is read as TFormeNormale reads a tree (trees/OFormeNormale.h): chains of
// + and - and of * and / are multisets of terms, each term the form of its subexpression, the
// leaves exact values.
//
// The difficulty (Difficulte) is ODifficulte's, 0 to 100, on this walk's offers: the rarity of the
// kept values among the numbers the walk offers as candidates, counted state by state and by the
// steps of their calculation (the share of the offers of 1 to k steps that are kept, at the k
// that makes it largest, in bits, over the bits of one offer among all of them), scaled to 1 to 79
// when the target is reached and 80 to 100 when it is not; a target that is a tile rates 0. Under
// every tile only a state with one number left offers, so every offer has the draw's steps and
// the rarity is the share of the finished calculations that end on a kept value. Nothing kept
// (every state refused) rates 100. Under the default search it is NoterTirage's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "search/ODifficulte.h"
#include "search/OMarcheSousRegles.h"
#include "search/OParcoursSousRegles.h"
#include "search/ORecensementSousRegles.h"
#include "search/UPlaquettes.h"
#include "search/URationnel.h"
#include "search/URegles.h"

namespace torvanel {

class TSolveurSousRegles {
 public:
  // At most MaxPlaquettes tiles; more throw std::length_error.
  TSolveurSousRegles(TPlaquettes plaquettes, std::int64_t valeurCible, TRegles regles);

  // Runs once per solver.
  void Resoudre();

  const TRegles& Regles() const { return FMarche.Regles(); }
  const TPlaquettes& Plaquettes() const { return FPlaquettes; }
  std::int64_t ValeurCible() const { return FValeurCible; }

  // Every state visited, refused ones included, the root as one.
  std::int64_t NbNoeuds() const;
  int NbSolutions() const;
  // The kept solution i, in the order kept; null outside 0 to NbSolutions() - 1.
  const TSolutionSousRegles* Solution(int i) const;
  // The steps of the kept solution i: 0 for a lone tile. Precondition: 0 <= i < NbSolutions().
  int NbEtapes(int i) const;
  // The first kept value and its distance; 0 and 0 when nothing is kept.
  TRationnel MeilleureValeur() const;
  const TDistanceExacte& MeilleureDistance() const;
  // Every value kept: none, one, or two equally close on either side of the target, the lower
  // first.
  std::vector<TRationnel> ValeursGardees() const;

  // The game's difficulty, 0 to 100 (see above), and what it is worked out from.
  int Difficulte() const;
  TIndicesDifficulte IndicesDifficulte() const;

  // The different calculations: the rank of the first kept expression of each, in the order
  // kept, found on first request and kept.
  int NbCalculsDistincts() const { return static_cast<int>(CalculsDistincts().size()); }
  const std::vector<int>& CalculsDistincts() const;

 private:
  TPlaquettes FPlaquettes;
  std::int64_t FValeurCible;
  TMarcheSousRegles FMarche;
  // When it answers (every tile, fractions, five or six small tiles), the walk is not run.
  std::unique_ptr<TRecensementSousRegles> FRecensement;
  TDistanceExacte FDistance;
  mutable std::vector<std::unique_ptr<TSolutionSousRegles>> FEcrites;
  mutable std::unique_ptr<std::vector<int>> FCalculsDistincts;
};

}  // namespace torvanel
