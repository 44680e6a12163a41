/*
 * Works out a pair's successor from the pair and n alone, keeping no state.
 */
#include "search/UCombinat.h"

#include <utility>

namespace torvanel {

TPaire PaireSuivante(TPaire p, int n) {
  if ((p[0] == p[1] && p[0] != 0) || (p[0] >= n && p[1] >= n) || p == PaireAucune) {
    return PaireAucune;
  }
  if (p[0] > p[1]) {
    std::swap(p[0], p[1]);
  }
  if (p == TPaire{0, 0}) {
    return {0, 1};
  }
  if (p == TPaire{n - 1, n}) {
    return {n, n};
  }
  if (p[1] < n) {
    return {p[0], p[1] + 1};
  }
  // The second index has reached n: with n = 3, (0, 3) gives (1, 2).
  return {p[0] + 1, p[0] + 2};
}

}  // namespace torvanel
