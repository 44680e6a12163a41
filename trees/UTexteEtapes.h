// The calculation steps of an expression written straight into a text, as Etapes lists them:
// for listings of hundreds of thousands of expressions, with nothing allocated per line and the
// numbers formatted by std::to_chars, which no locale reaches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "trees/OTorvanel.h"

namespace torvanel {

// Room enough for the steps of an expression of that many nodes, with that separator: a step
// takes at most three numbers of 20 characters and 6 more, and a byte is written past the end.
constexpr std::size_t TailleMaxEtapes(std::size_t nbNoeuds, std::size_t separateur) {
  return nbNoeuds / 2 * (3 * 20 + 6 + separateur) + 21;
}

// Writes the number in decimal from `sortie` on, which has room for 20 characters; returns the end
// of what it wrote.
char* EcrireEntier(std::int64_t valeur, char* sortie);

// Writes one step, "2 + 3 = 5", from `sortie` on, which has room for TailleMaxEtapes(3, 0); returns
// the end of what it wrote.
char* EcrireEtape(std::int64_t gauche, TOperation operation, std::int64_t droite,
                  std::int64_t resultat, char* sortie);

// Writes the steps of the expression, written in prefix order, one after the other with the
// separator between them ("2 + 3 = 5", "5 * 4 = 20"), from `sortie` on, which has room for
// TailleMaxEtapes; returns the end of what it wrote. A lone leaf is written as its value.
// Precondition: one whole expression in prefix order.
char* EcrireEtapes(std::span<const TTermePrefixe> expression, std::string_view separateur,
                   char* sortie);

// The same, appended to a string.
void AjouterEtapes(std::span<const TTermePrefixe> expression, std::string_view separateur,
                   std::string& texte);

}  // namespace torvanel
