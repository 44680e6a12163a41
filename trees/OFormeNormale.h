// The normal form of an expression: what two ways of writing the same calculation have in
// common. The search keeps every expression at the best distance, and most of them differ only
// in the order or grouping of their sums and products; their normal forms are equal.
//
// A leaf is its value. A maximal chain of + and - becomes a multiset of added terms and a
// multiset of subtracted terms, a maximal chain of * and / a multiset of factors and a
// multiset of divisors, each term or factor the normal form of its subexpression. So
// (a + b) - c, a - (c - b) and b + (a - c) share one normal form; a + (b * c) and (a + b) * c
// do not.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "trees/OTorvanel.h"

namespace torvanel {

class TFormeNormale {
 public:
  explicit TFormeNormale(const TArbreSolution& arbre);

  // The canonical writing: each chain in parentheses, its added terms (or factors) first, then
  // its subtracted terms (or divisors), each group in a fixed order: "(3 + (4 * 25) - 1)".
  // Equal texts, equal normal forms.
  const std::string& Texte() const { return FTexte; }

  friend bool operator==(const TFormeNormale&, const TFormeNormale&) = default;

 private:
  std::string FTexte;
};

}  // namespace torvanel

template <>
struct std::hash<torvanel::TFormeNormale> {
  std::size_t operator()(const torvanel::TFormeNormale& forme) const noexcept {
    return std::hash<std::string>()(forme.Texte());
  }
};
