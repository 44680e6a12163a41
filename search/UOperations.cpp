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

TEtapeSelonLesRegles EtapeSelonLesRegles(std::int64_t premier, TOperation operation,
                                         std::int64_t second) {
  switch (operation) {
    case opAddition:
      return EtapeSelonLesRegles<opAddition>(premier, second);
    case opSoustraction:
      return EtapeSelonLesRegles<opSoustraction>(premier, second);
    case opMultiplication:
      return EtapeSelonLesRegles<opMultiplication>(premier, second);
    case opDivision:
      return EtapeSelonLesRegles<opDivision>(premier, second);
    default:
      return {TRefus::Ordre};  // no operation: refused, as Combinaison refuses it
  }
}

}  // namespace torvanel
