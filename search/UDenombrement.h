// The number of states the walk visits, in closed form.
//
// A state at depth k is a sequence of k accepted steps; it partitions the tiles into groups,
// each made into one number by its own steps, and the groups' steps interleave in any order.
// So the states at depth k number the sum, over the partitions of the tiles into n - k groups,
// of the product of each group's ways (TValeursDesGroupes::Facons) times the interleavings of
// the groups' steps. Each of them that has m >= 2 numbers has 4 * m * (m - 1) / 2 children, all
// visited, refused or not; the walk visits those children and the root.
#pragma once

#include "search/OGroupes.h"

namespace torvanel {

int NbNoeudsDuParcours(const TValeursDesGroupes& groupes);

}  // namespace torvanel
