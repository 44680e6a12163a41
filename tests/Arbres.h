// Trees written by hand in the tests: F(3) is the leaf 3, Op(a, opAddition, b) is a + b.
#pragma once

#include <cstdint>

#include "trees/OTorvanel.h"

namespace torvanel {

inline TArbreSolution F(std::int64_t v) {
  return TArbreSolution(v);
}

inline TArbreSolution Op(const TArbreSolution& a, TOperation operation, const TArbreSolution& b) {
  return TArbreSolution(a, operation, b);
}

}  // namespace torvanel
