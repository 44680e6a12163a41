// One practice game: the draw, the clock, the verdict on the player's answer and the hints.
// Toolkit-free and standard-library-only, shared by torvanel-cli, the window and the web page.
//
// Data flow: a front end draws a game (TirerPartie, jeu/UTirageAuSort.h) or takes one, and makes
// a TPartie of it with the clock's length. The front end runs the clock itself; when the player
// answers, Juger reads the answer (LireReponse, jeu/ULectureReponse.h) and scores it, saying
// whether the clock had run out. The best possible (Meilleur) comes from the solver
// (TSolutionDynamique), searched once on first request: a simplest best calculation is the one
// the selection shows first with "the simplest first" (PremiereDesPlusSimples), and the distinct
// calculations are counted by the solver (NbCalculsDistincts), as the selection finds them.
// Hints are taken in turn (IndiceSuivant); the game counts them for the verdict.
//
// A game under other rules (a named draw, jeu/UTiragesNommes.h) carries them and its scoring: the
// answer is read under them (LireReponse with the rules), and when their search is not the
// default one (!TRegles::RechercheParDefaut) the best possible, its simplest calculation and the
// hints come from the solver under rules (TSolveurSousRegles) and its selection, every value and
// distance exact. Under the default search everything is as it always was.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jeu/ULectureReponse.h"
#include "jeu/UTiragesNommes.h"
#include "search/ODynaSol2.h"
#include "search/OSolveurSousRegles.h"
#include "search/URationnel.h"
#include "search/URegles.h"

namespace torvanel {

inline constexpr int SecondesParDefaut = 30;

// The best answers of the draw, as the solver finds them.
struct TMeilleurPossible {
  // Every best value, the lower first: one, or two equally close on either side of the target.
  // Valeurs holds them when they are whole (always but under fractions), ValeursExactes always.
  std::vector<std::int64_t> Valeurs;
  std::vector<TRationnel> ValeursExactes;
  std::uint64_t Distance = 0;  // DistanceExacte, rounded up under fractions
  TDistanceExacte DistanceExacte;
  int NbSolutions = 0;   // the expressions kept
  int NbDistinctes = 0;  // the different calculations among them
  // A simplest one, the first the selection shows with the simplest first: on one line, and as
  // steps, one a line ("100 + 6 = 106"), none for a lone tile.
  std::string Expression;
  std::vector<std::string> Etapes;

  bool CompteEstBon() const { return DistanceExacte.EstNulle(); }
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
  std::vector<TRationnel> ValeursExactes;
  std::uint64_t Distance = 0;
  TDistanceExacte DistanceExacte;
  int NbEtapes = 0;   // hint 2: none when a tile alone is a best answer
  std::string Etape;  // hint 3 and after: "100 + 6 = 106"
};

struct TVerdict {
  TReponseLue Reponse;               // its value, or its first fault
  std::uint64_t Distance = 0;        // a valid answer's, rounded up under fractions
  TDistanceExacte DistanceExacte;    // a valid answer's
  bool HorsDelai = false;            // given after the clock ran out
  TBareme Bareme = TBareme::Points;  // the game's
  int Points = 0;     // PointsDuBareme (jeu/UTiragesNommes.h); 0 when invalid or late
  int NbIndices = 0;  // the hints taken before answering
  TMeilleurPossible Meilleur;
};

class TPartie {
 public:
  // A clock of that many seconds, or none. Precondition: at most MaxPlaquettes tiles.
  explicit TPartie(TTirage tirage, std::optional<int> secondes = SecondesParDefaut);
  // A game under those rules and that scoring. Precondition: at most MaxPlaquettes tiles.
  TPartie(TTirage tirage, const TRegles& regles, std::optional<int> secondes, TBareme bareme);
  // A named draw's game, with its rules, clock and scoring. Precondition: tirage.Donne().
  explicit TPartie(const TTirageNomme& tirage);
  ~TPartie();
  TPartie(TPartie&&) noexcept;
  TPartie& operator=(TPartie&&) noexcept;

  const TTirage& Tirage() const { return FTirage; }
  const TRegles& Regles() const { return FRegles; }
  TBareme Bareme() const { return FBareme; }
  // The clock's length in seconds; none for a game without one. The front end runs it.
  std::optional<int> Secondes() const { return FSecondes; }

  // Searched on first request, then kept.
  const TMeilleurPossible& Meilleur();
  // The search behind the best possible, made on first request: for a face that lists the kept
  // solutions or counts them itself. Solveur under the default search (precondition:
  // Regles().RechercheParDefaut()), SolveurSousRegles under the others (null under the default).
  const TSolutionDynamique& Solveur();
  const TSolveurSousRegles* SolveurSousRegles();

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
  // on first need, since hints need no count.
  TRecherche& Recherche();
  const TMeilleurPossible& PlusSimple();

  TTirage FTirage;
  TRegles FRegles;
  std::optional<int> FSecondes;
  TBareme FBareme = TBareme::Points;
  std::unique_ptr<TRecherche> FRecherche;
  int FNbIndicesPris = 0;
};

}  // namespace torvanel
