// The player's answer read and checked against the draw: its value, or its first fault.
//
// An answer is one expression ("(100 + 6) x 3 - 75 / 25") or the steps of one, a step a line
// ("100 + 6 = 106") or steps joined by ";" as the batch writes them; a text with "=" is steps.
// Operators are + - * / and x × ÷ −; * and / bind before + and -, then left to right, so 3 - 7
// is -4. A minus sign written against a number in place of an operand makes it negative, as the
// step lines write negative tiles ("6 / -3").
//
// Each step is judged by the solver's own rules (EtapeSelonLesRegles, search/UOperations.h), with
// the operands in the order the player wrote them, plus one allowance: a product by 1 and a
// division by 1, which the solver never makes since they change nothing, are accepted. Every
// number an expression uses must be a tile, each tile used at most as often as it was drawn; an
// operand of a step may also be the result of an earlier step, used once. The first fault in
// reading order is reported, with the character where it lies. An answer of more than
// MaxCaracteresReponse characters is refused before it is read, so that no answer makes a check
// take long; any nesting of parentheses within it is read, without recursion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/ODynaSol2.h"
#include "search/UOperations.h"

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
};

// One step as the player made it: the operands in the order written.
struct TPasJoue {
  std::int64_t Gauche = 0;
  TOperation Operation = opAucune;
  std::int64_t Droite = 0;
  std::int64_t Resultat = 0;  // its value; unknown (0) for a refused step
};

struct TFaute {
  TGenreFaute Genre = TGenreFaute::Aucune;
  int Position = 0;  // the character where it lies, from 1, counted in Unicode characters
  TIllisible Lecture = TIllisible::Aucune;
  TRefus Refus = TRefus::Aucun;  // search/UOperations.h
  std::int64_t Nombre = 0;
  TPasJoue Etape;
};

struct TReponseLue {
  bool Valide() const { return Faute.Genre == TGenreFaute::Aucune; }

  std::int64_t Valeur = 0;  // valid answers only
  // The steps made, in the order they are completed; a lone tile makes none.
  std::vector<TPasJoue> Etapes;
  TFaute Faute;
};

TReponseLue LireReponse(std::string_view reponse, const TTirage& tirage);

// The step "a op b" as the step lines write it, for a fault's wording (TexteFaute,
// common/UTextesDuJeu.h).
std::string TexteOperation(const TPasJoue& pas);

}  // namespace torvanel
