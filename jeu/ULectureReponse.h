// The player's answer read and checked against the draw: its value, or its first fault.
//
// An answer is one expression ("(100 + 6) x 3 - 75 / 25") or the steps of one, a step a line
// ("100 + 6 = 106") or steps joined by ";" as the batch writes them; a text with "=" is steps.
// Operators are + - * / and x × ÷ −; * and / bind before + and -, then left to right, so 3 - 7
// is -4. A minus sign written against a number in place of an operand makes it negative, as the
// step lines write negative tiles ("6 / -3").
//
// Under the default search (TRegles::RechercheParDefaut) each step is judged by the solver's own
// rules (EtapeSelonLesRegles, search/UOperations.h), with the operands in the order the player
// wrote them, plus one allowance: a product by 1 and a division by 1, which the solver never
// makes since they change nothing, are accepted. Every number an expression uses must be a tile,
// each tile used at most as often as it was drawn; an operand of a step may also be the result of
// an earlier step, used once. The first fault in reading order is reported, with the character
// where it lies. An answer of more than MaxCaracteresReponse characters is refused before it is
// read, so that no answer makes a check take long; any nesting of parentheses within it is read,
// without recursion.
//
// Under other rules each step is the child URegles' table makes (CombinaisonSousRegles, with the
// variant that writes it as the player did), with the same allowance; a step the table refuses
// is refused with its reason (an integer division that makes a fraction is inexact). Beside that:
//   - every tile: a tile left out, or a step's result that no later step uses, is a fault of its
//     own (TGenreFaute::PlaquetteInutilisee, the first such tile in the draw's order);
//   - fractions: every value is exact; a step's result may be written as one ("3 / 4 = 3/4", no
//     blank around the bar), and so may its operands in steps ("8 - 3/4 = 29/4");
//   - negative steps: a - b whichever is larger, and in an expression a minus before an operand
//     (a tile or a parenthesis) that is no drawn negative tile changes its sign, as the training
//     sets write it: "-44 + 504" is the step 504 - 44, "-(3 - 5) * 2" the steps 5 - 3 and 2 * 2.
//     A sign still pending when its operand is a subtraction's result takes that subtraction the
//     other way round; an answer whose sign stays negative at the end is refused
//     (TIllisible::SigneSansEtape), since no step makes it.
//
// A check allocates nothing: a draw has at most MaxPlaquettes tiles, so an answer makes at most
// one step fewer, and the text read is bounded, so every buffer has a fixed size.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "search/ODynaSol2.h"
#include "search/UOperations.h"
#include "search/UPlaquettes.h"
#include "search/URationnel.h"
#include "search/URegles.h"

namespace torvanel {

// The longest answer read, in characters.
inline constexpr int MaxCaracteresReponse = 1000;

enum class TGenreFaute : std::uint8_t {
  Aucune,
  Illisible,            // the text cannot be read there; Lecture says what was expected
  PasUnePlaquette,      // Nombre is not among the tiles (nor an earlier step's result)
  TropUtilisee,         // Nombre, a tile, is used more often than it was drawn
  ResultatDejaUtilise,  // Nombre, an earlier step's result and no tile, is used again
  TropUtiliseeOuFaite,  // Nombre, a tile and an earlier result, is used more often than both
  EtapeRefusee,         // the rules refuse the step Etape; Refus says why
  ResultatFaux,         // the step Etape states Nombre as its result
  PlaquetteInutilisee,  // every tile: Nombre, a tile, takes no part in the answer's value
};

// What was expected where the text could not be read.
enum class TIllisible : std::uint8_t {
  Aucune,
  ReponseVide,           // nothing but blanks
  ReponseTropLongue,     // more than MaxCaracteresReponse characters
  NombreAttendu,         // a number or "("
  OperateurAttendu,      // an operator, or the end
  ParentheseAttendue,    // ")"
  EgalAttendu,           // "=" after a step's operands
  FinDeLigneAttendue,    // the end of the step after its result
  NombreTropGrand,       // beyond 64 bits
  CaractereInconnu,      // no number, operator, parenthesis or blank
  NombreDEtapeAttendu,   // a number, in steps
  ParentheseDansEtape,   // a parenthesis in steps, which take none
  UneOperationParEtape,  // a second operator in a step
  SigneSansEtape,        // negative steps: the answer's sign stays negative, which no step makes
};

// One step as the player made it: the operands in the order written (under negative steps, in
// the order of the step the signs make). Whole numbers but under fractions.
struct TPasJoue {
  TRationnel Gauche{};
  TOperation Operation = opAucune;
  TRationnel Droite{};
  TRationnel Resultat{};  // its value; unknown (0) for a refused step
};

struct TFaute {
  TGenreFaute Genre = TGenreFaute::Aucune;
  int Position = 0;  // the character where it lies, from 1, counted in Unicode characters
  TIllisible Lecture = TIllisible::Aucune;
  TRefus Refus = TRefus::Aucun;  // search/UOperations.h
  TRationnel Nombre{};
  TPasJoue Etape;
};

// The steps of one answer, held in place: at most one fewer than the draw's tiles.
class TPasJoues {
 public:
  static constexpr std::size_t Capacite = MaxPlaquettes - 1;

  // The places are left as they are until a step is written there: a check makes one answer
  // and writes few steps.
  TPasJoues() {}  // NOLINT(modernize-use-equals-default): = default would fill the places

  std::size_t size() const { return FNombre; }
  bool empty() const { return FNombre == 0; }
  const TPasJoue* begin() const { return FPas.data(); }
  const TPasJoue* end() const { return FPas.data() + FNombre; }
  const TPasJoue& operator[](std::size_t i) const { return FPas[i]; }
  TPasJoue& operator[](std::size_t i) { return FPas[i]; }
  const TPasJoue& back() const { return FPas[FNombre - 1]; }
  void push_back(const TPasJoue& pas) {
    assert(FNombre < Capacite);
    FPas[FNombre++] = pas;
  }
  void pop_back() { --FNombre; }

 private:
  union {
    std::array<TPasJoue, Capacite> FPas;  // the first FNombre are the steps
  };
  std::size_t FNombre = 0;
};

struct TReponseLue {
  bool Valide() const { return Faute.Genre == TGenreFaute::Aucune; }

  std::int64_t Valeur = 0;    // valid answers only, when whole (always but under fractions)
  TRationnel ValeurExacte{};  // valid answers only, under any rules
  // The steps made, in the order they are completed; a lone tile makes none.
  TPasJoues Etapes;
  TFaute Faute;
};

// Under the default rules. Precondition, for both: at most MaxPlaquettes tiles.
TReponseLue LireReponse(std::string_view reponse, const TTirage& tirage);
// Under those rules (their number of tiles is the draw's: not asked for).
TReponseLue LireReponse(std::string_view reponse, const TTirage& tirage, const TRegles& regles);

// The step "a op b" as the step lines write it, for a fault's wording (TexteFaute,
// common/UTextesDuJeu.h).
std::string TexteOperation(const TPasJoue& pas);

}  // namespace torvanel
