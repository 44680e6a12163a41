// A kept expression written out on one line, as a player writes it: "1 + (2 + 3) * (4 * 5)".
//
// The operators are the step lines' own. Parentheses stand exactly where the usual reading
// (* and / before + and -, then left to right) would otherwise group differently, so that reading
// the line back gives the same tree: the same steps with their operands in the same order. Unlike
// the steps, the line tells which of two equal numbers each operation takes: 1 + (2 + 3) * (4 * 5)
// and 1 + 5 * (4 * (2 + 3)) list as the same four steps.
#pragma once

#include <string>

#include "trees/OTorvanel.h"

namespace torvanel {

// The tree on one line; a lone leaf is its value. Negative tiles are written with their sign,
// as the step lines write them: "6 / -3".
std::string Expression(const TArbreSolution& arbre);

}  // namespace torvanel
