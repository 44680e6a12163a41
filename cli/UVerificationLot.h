// One line of torvanel-cli --batch --check: a draw and a player's answer in, the verdict out.
//
// An input line holds the seven values as --batch reads them, then, after a tab, the answer: an
// expression, or steps joined by "; " as the batch writes them; the answer is what follows the
// line's last tab. A result line holds, tab-separated: the seven values in decimal, the answer as
// given, "valide" or "invalide", the answer's value and its distance (both empty when invalid), its
// points, the best distance possible, and the fault in the language spoken (empty when valid).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/UTirage.h"
#include "jeu/OPartie.h"

namespace torvanel {

// What an input line holds: a draw and its answer, an error saying why it is not one, or neither
// (a blank line or a comment).
struct TLigneVerification {
  std::optional<TTirage> Tirage;
  std::string Reponse;
  std::string Erreur;
};

// The draw of nbPlaquettes tiles, then the target, before the answer.
TLigneVerification LireVerification(std::string_view ligne, int nbPlaquettes = MaxPlaquettes);

// Judges answers one after the other; answers to the same draw in a row, a class's, share one
// search.
class TVerificateur {
 public:
  std::string Resultat(const TTirage& tirage, std::string_view reponse);

 private:
  std::optional<TPartie> FPartie;
};

}  // namespace torvanel
