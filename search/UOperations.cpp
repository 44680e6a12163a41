#include "search/UOperations.h"

namespace torvanel {

TCombinaison Combinaison(std::int64_t a, TOperation operation, std::int64_t b) {
  switch (operation) {
    case opAddition:
      return Combinaison<opAddition>(a, b);
    case opSoustraction:
      return Combinaison<opSoustraction>(a, b);
    case opMultiplication:
      return Combinaison<opMultiplication>(a, b);
    case opDivision:
      return Combinaison<opDivision>(a, b);
    default:
      return Refusee;
  }
}

}  // namespace torvanel
