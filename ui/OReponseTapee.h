// An answer built by tapping: the tiles and the results of the steps made are numbers to tap;
// a number, an operation and another number make one step, whose result becomes a new number to
// tap while the two it used are spent. The steps are written as the step lines of a typed answer
// ("100 + 6 = 106", one a line), and that text is the answer: the game judges it with the checker
// that judges typed text, and nothing here decides what the rules accept.
//
// The checker is handed in (TJuge). A step's result is what the checker says it is: the step is
// first read with a result that may be wrong, and the checker's fault "that step is worth v"
// gives v; the step written with v is then read again, and only a step the checker accepts is
// made. Should it refuse the step itself (an inexact division, a subtraction below zero under
// rules that forbid one), the step is not made and the fault is handed back for the player.
// A fault that is not the step's own (under rules where an answer uses every tile, a tile not
// used yet) does not stop it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jeu/ULectureReponse.h"

namespace torvanel {

// The most numbers an answer has to tap: the tiles, then one result for each step.
inline constexpr int MaxNombresTapes = 2 * MaxPlaquettes - 1;

// The four operations as they are tapped, in the order of their buttons.
inline constexpr TOperation OperationsTapees[] = {opAddition, opSoustraction, opMultiplication,
                                                  opDivision};

struct TNombreTape {
  std::string Texte;  // as the step lines write it
  int Etape = -1;     // the step that made it, from 0; -1 for a tile
  bool Utilise = false;
};

class TReponseTapee {
 public:
  // Reads an answer as the game's checker reads the player's text.
  using TJuge = std::function<TReponseLue(std::string_view reponse)>;

  // A new answer of these tiles, written as the step lines write numbers; no step, nothing chosen.
  void Commencer(const std::vector<std::string>& plaquettes, TJuge juge);

  // The number of that rank is tapped. With no number chosen it is chosen; tapped again, it is
  // no longer; with a number chosen and no operation, it is chosen instead; with a number and an
  // operation chosen, it makes the step. Spent numbers and ranks out of range do nothing. Returns
  // the checker's fault when it refuses the step, which is then not made (nothing stays chosen).
  std::optional<TFaute> TaperNombre(int rang);
  // The operation is chosen, in place of the one chosen before; nothing without a number chosen.
  void TaperOperation(TOperation operation);
  // Undoes the last step, and forgets what was chosen; false when there was no step.
  bool Annuler();
  // Undoes every step.
  void Recommencer();

  // The tiles, then the results in the order the steps made them.
  const std::vector<TNombreTape>& Nombres() const { return FNombres; }
  std::optional<int> Premier() const { return FPremier; }
  std::optional<TOperation> Operation() const { return FOperation; }
  int NbEtapes() const { return static_cast<int>(FLignes.size()); }
  // The steps, one a line, as the checker reads them; empty before the first.
  std::string Texte() const;

 private:
  void Oublier();

  TJuge FJuge;
  std::vector<TNombreTape> FNombres;
  // Each step's line and the ranks of its two operands.
  std::vector<std::string> FLignes;
  std::vector<std::pair<int, int>> FOperandes;
  std::optional<int> FPremier;
  std::optional<TOperation> FOperation;
};

}  // namespace torvanel
