// The calculation steps of an expression written straight into a text, as Etapes lists them:
// for listings of hundreds of thousands of expressions, with nothing allocated per line and the
// numbers formatted by std::to_chars, which no locale reaches.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "trees/OTorvanel.h"

namespace torvanel {

// Appends the steps of the expression, written in prefix order, one after the other with the
// separator between them: "2 + 3 = 5", "5 * 4 = 20". A lone leaf is written as its value.
// Precondition: one whole expression in prefix order.
void AjouterEtapes(std::span<const TTermePrefixe> expression, std::string_view separateur,
                   std::string& texte);

}  // namespace torvanel
