// One practice game: the draw, the clock, the verdict on the player's answer and the hints.
// Toolkit-free and standard-library-only, shared by torvanel-cli, the window and the web page.
//
// Data flow: a front end draws a game (TirerPartie, jeu/UTirageAuSort.h) or takes one, and makes
// a TPartie of it with the clock's length. The front end runs the clock itself; when the player
// answers, Juger reads the answer (LireReponse, jeu/ULectureReponse.h) and scores it, saying
// whether the clock had run out. The best possible (Meilleur) comes from the solver
// (TSolutionDynamique), searched once on first request: a simplest best calculation is the one
// the selection shows first with "the simplest first" (PremiereDesPlusSimples), and the distinct
// calculations are counted by the same selection (Selectionner, search/USelection.h).
// Hints are taken in turn (IndiceSuivant); the game counts them for the verdict.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jeu/ULectureReponse.h"
#include "search/ODynaSol2.h"

namespace torvanel {

inline constexpr int SecondesParDefaut = 30;

// The show's points for an answer at that distance: 10 exact, 7 within 5, 5 within 10, else 0.
int Points(std::uint64_t distance);

// The best answers of the draw, as the solver finds them.
struct TMeilleurPossible {
  // Every best value, the lower first: one, or two equally close on either side of the target.
  std::vector<std::int64_t> Valeurs;
  std::uint64_t Distance = 0;
  int NbSolutions = 0;   // the expressions kept
  int NbDistinctes = 0;  // the different calculations among them
  // A simplest one, the first the selection shows with the simplest first: on one line, and as
  // steps, one a line ("100 + 6 = 106"), none for a lone tile.
  std::string Expression;
  std::vector<std::string> Etapes;

  bool CompteEstBon() const { return Distance == 0; }
};

enum class TGenreIndice : std::uint8_t {
  Atteignable,  // hint 1: whether the target can be reached, or how close one can come
  NbEtapes,     // hint 2: the fewest steps a best answer needs
  Etape,        // hint 3 and after: one more step of a simplest best calculation
};

struct TIndice {
  int Rang = 0;  // from 1
  TGenreIndice Genre = TGenreIndice::Atteignable;
  // Hint 1: the best values, as TMeilleurPossible's; hints 1 and 2: their distance (0: "Le compte
  // est bon" is possible).
  std::vector<std::int64_t> Valeurs;
  std::uint64_t Distance = 0;
  int NbEtapes = 0;   // hint 2: none when a tile alone is a best answer
  std::string Etape;  // hint 3 and after: "100 + 6 = 106"
};

struct TVerdict {
  TReponseLue Reponse;         // its value, or its first fault
  std::uint64_t Distance = 0;  // a valid answer's
  bool HorsDelai = false;      // given after the clock ran out
  int Points = 0;              // 0 when invalid or late
  int NbIndices = 0;           // the hints taken before answering
  TMeilleurPossible Meilleur;
};

class TPartie {
 public:
  // A clock of that many seconds, or none. Precondition: at most MaxPlaquettes tiles.
  explicit TPartie(TTirage tirage, std::optional<int> secondes = SecondesParDefaut);
  ~TPartie();
  TPartie(TPartie&&) noexcept;
  TPartie& operator=(TPartie&&) noexcept;

  const TTirage& Tirage() const { return FTirage; }
  // The clock's length in seconds; none for a game without one. The front end runs it.
  std::optional<int> Secondes() const { return FSecondes; }

  // Searched on first request, then kept.
  const TMeilleurPossible& Meilleur();
  // The search behind the best possible, made on first request: for a face that lists the kept
  // solutions or counts them itself.
  const TSolutionDynamique& Solveur();

  // Hint of that rank, from 1 to NbIndices(), whether taken or not.
  TIndice Indice(int rang);
  // How many hints there are: two, then one per step of the simplest best calculation.
  int NbIndices();
  // The next hint, counted as taken; none once all are.
  std::optional<TIndice> IndiceSuivant();
  int NbIndicesPris() const { return FNbIndicesPris; }

  // Reads and scores the answer; late, it scores 0 whatever its value.
  TVerdict Juger(std::string_view reponse, bool horsDelai = false);

 private:
  struct TRecherche;
  // The search, a simplest best calculation from it, then the count of distinct ones: each made
  // on first need, since hints need no count and counting reads every kept expression whole.
  TRecherche& Recherche();
  const TMeilleurPossible& PlusSimple();

  TTirage FTirage;
  std::optional<int> FSecondes;
  std::unique_ptr<TRecherche> FRecherche;
  int FNbIndicesPris = 0;
};

}  // namespace torvanel
