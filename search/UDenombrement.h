// The walk's states counted in closed form: all of them, and those whose result is a given value.
//
// A state at depth k is a sequence of k accepted steps; it partitions the tiles into groups,
// each made into one number by its own steps, and the groups' steps interleave in any order.
// So the states at depth k number the sum, over the partitions of the tiles into n - k groups,
// of the product of each group's ways (TValeursDesGroupes::Facons) times the interleavings of
// the groups' steps. Each of them that has m >= 2 numbers has NbEnfants(m) children, all
// visited, refused or not; the walk visits those children and the root.
//
// A state offers the result of its last step. Those whose last step makes a group G into a value
// v number the ways of making G into v, times the ways of every partition of the other tiles,
// times the interleavings in which G's last step comes last.
#pragma once

#include <cstdint>

#include "search/OGroupes.h"
#include "search/OInversion.h"

namespace torvanel {

int NbNoeudsDuParcours(const TValeursDesGroupes& groupes);

// The states that offer the value: the tiles of that value, offered at the root, and every state
// whose last step makes a group into it.
int NbEtatsQuiOffrent(const TValeursDesGroupes& groupes, TInversion& inversion,
                      std::int64_t valeur);

}  // namespace torvanel
