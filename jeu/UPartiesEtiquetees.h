// Labelled games: puzzles drawn from a seed, each labelled by the exact search of its own tiles and
// target (never by a calculation it was built from), for sets of many games: a class's sheet, a
// set for training or testing a program's reasoning.
//
// A request (TDemandeDeParties) says what to draw: how many tiles (a range), their values (a
// range, each tile drawn alone, so values may repeat), a target range, the rules, and filters
// that keep only some games: a target reached, a difficulty range, at least K steps in the
// simplest best answer.
//
// Game r of a run of seed S is the game of seed S + r (GraineDuRang), and each game depends on its
// own seed alone: a run splits into runs of consecutive seeds, on as many threads, processes or
// machines, and joining them in order gives the whole run, byte for byte. The game of a seed is
// the first draw that meets the filters among the draws of one std::mt19937_64 seeded with it,
// each reduced by TirerSous (jeu/UTirageAuSort.h), within MaxEssaisParPartie draws; one draw
// takes, in this order, the number of tiles (when the range holds more than one), each tile, then
// the target. So without filters, seed 1 with four tiles from 1 to 13 and the target 24 is one
// fixed game on every machine (a test keeps it). Drawn by the show's rules or as a named draw,
// the first draw is the game of the seed itself, TirerPartie(K, S) or TirerDuJeu(demande, S), as
// --draw --seed S gives it; each further one that of the next output of the generator, taken as
// a seed.
//
// The labels (TEtiquettes) come from the search the faces use for the rules: under the default
// search (TRegles::RechercheParDefaut) TSolutionDynamique, its simplest solution
// (PremiereDesPlusSimples) and its difficulty (search/ODifficulte.h, NoterTirage); under other
// rules TSolveurSousRegles, its simplest solution and its Difficulte.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jeu/UTiragesNommes.h"
#include "search/UPlaquettes.h"
#include "search/URationnel.h"
#include "search/URegles.h"

namespace torvanel {

// What to draw and which games to keep.
struct TDemandeDeParties {
  int NbPlaquettesMin = 4;  // each game's tiles: a number from Min to Max, 1 to MaxPlaquettes
  int NbPlaquettesMax = 4;
  std::int64_t ValeurMin = 1;  // each tile's value, uniform from Min to Max
  std::int64_t ValeurMax = 13;
  std::int64_t CibleMin = 24;  // the target, uniform from Min to Max
  std::int64_t CibleMax = 24;
  // Drawn instead by the show's rules, as --draw draws them (jeu/UTirageAuSort.h): that many large
  // tiles, six tiles in all, a target from 101 to 999; the ranges above are then not read.
  std::optional<int> GrandesPlaquettes;
  // Drawn instead as that named draw (jeu/UTiragesNommes.h), under its rules (a custom draw's are
  // the ones it asks for): the ranges, GrandesPlaquettes and Regles are then not read. A deal
  // that gives up counts as a draw that meets no filter.
  std::optional<TDemandeDeTirage> Jeu;
  // The search: its NbPlaquettes is each game's own number of tiles, whatever it says here.
  TRegles Regles;
  // The filters.
  bool ExactesSeulement = false;     // the target can be reached
  std::optional<int> DifficulteMin;  // the difficulty lies from Min to Max (0 to 100)
  std::optional<int> DifficulteMax;
  int EtapesMin = 0;  // a simplest best answer has at least this many steps
};

// Why a request cannot run: each range must run low to high within its bounds.
enum class TDemandeImpossible {
  NbPlaquettes,  // outside 1 to MaxPlaquettes, or Min above Max; a named draw's large tiles or
                 // rules out of bounds
  Valeurs,       // Min above Max; a custom draw's pool smaller than its tiles
  Cibles,        // Min above Max
  Difficulte,    // outside 0 to 100, or Min above Max
};
std::optional<TDemandeImpossible> DemandePossible(const TDemandeDeParties& demande);

// How many draws one game may try before its search gives up: a filter that few draws meet
// (a rare difficulty) ends in about a second per game rather than never.
inline constexpr std::uint64_t MaxEssaisParPartie = 1000;

// What the search tells of a game.
struct TEtiquettes {
  bool Exacte = false;
  // The best values: one, or two equally close on either side of the target, the lower first;
  // none when no calculation is allowed (every tile used, and each step refused).
  std::vector<TRationnel> Meilleures;
  TDistanceExacte Distance;       // of the best values from the target
  std::int64_t NbSolutions = 0;   // the expressions kept at that distance
  int NbCalculsDistincts = 0;     // the different calculations among them
  int NbEtapesMin = 0;            // the steps of a simplest one: 0 when the target is a tile
  std::optional<int> Difficulte;  // 0 to 100
  // A simplest best calculation: its steps ("75 * 3 = 225"), none for a lone tile, on one line,
  // and its value, one of the best (of two, the one it makes).
  std::vector<std::string> Etapes;
  std::string Expression;
  TRationnel Valeur;
};

// The labels of that game under those rules (their number of tiles is the game's). At most
// MaxPlaquettes tiles.
TEtiquettes Etiqueter(const TTirage& tirage, const TRegles& regles);

struct TPartieEtiquetee {
  TTirage Tirage;
  TRegles Regles;            // the rules searched, with the game's number of tiles
  std::uint64_t Graine = 0;  // the game's seed: a run of one game from it gives it again
  std::uint64_t Essais = 0;  // the draws tried, this one included
  TEtiquettes Etiquettes;
};

// The game of that seed: the first of its draws that meets the filters. None when
// MaxEssaisParPartie draws (or maxEssais, for the tests) met none. Precondition: the request is
// possible.
std::optional<TPartieEtiquetee> PartieEtiquetee(const TDemandeDeParties& demande,
                                                std::uint64_t graine,
                                                std::uint64_t maxEssais = MaxEssaisParPartie);

class TMemoireDesTirages;  // a generator's, in its unit alone

// The games of one request, each the one PartieEtiquetee gives, asked from any number of threads
// at once. The draws it labels are remembered (up to MaxTiragesRetenus of them) when they are few
// enough to come again: four tiles from 1 to 13 and the target 24 are only 28,561 draws, so a set
// of 100,000 games would otherwise search each about three and a half times. Ranges of more draws
// than it keeps are not remembered (their draws seldom come again, and keeping them costs), the
// show's draw neither; named draws are, up to the bound (the 24 game's few, the others' searches
// dear beside keeping them). A draw's labels are its tiles', target's and rules' alone, so the
// games are the same bytes whoever searched the draw first.
class TGenerateurDeParties {
 public:
  // Precondition: the request is possible.
  explicit TGenerateurDeParties(const TDemandeDeParties& demande);
  ~TGenerateurDeParties();
  TGenerateurDeParties(const TGenerateurDeParties&) = delete;
  TGenerateurDeParties& operator=(const TGenerateurDeParties&) = delete;

  const TDemandeDeParties& Demande() const { return FDemande; }
  std::optional<TPartieEtiquetee> Partie(std::uint64_t graine,
                                         std::uint64_t maxEssais = MaxEssaisParPartie) const;

 private:
  const TDemandeDeParties FDemande;
  const std::unique_ptr<TMemoireDesTirages> FMemoire;
};

// The draws a generator remembers: about 400 bytes each, so some 25 MB at most.
inline constexpr std::size_t MaxTiragesRetenus = std::size_t{1} << 16;

// Games 0 to nombre - 1 of the run of seed graine, in order, on one thread; they stop before the
// first game that gave up. Faces that want every core share one TGenerateurDeParties.
std::vector<TPartieEtiquetee> PartiesEtiquetees(const TDemandeDeParties& demande,
                                                std::uint64_t graine, std::uint64_t nombre);

}  // namespace torvanel
