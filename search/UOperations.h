// The game's rules for combining two numbers: which operations are accepted, their value, and
// which operand the expression writes first. The walk and the fast solver share them, so the two
// can never disagree on a single step.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "search/UOrdreDesEnfants.h"
#include "trees/OTorvanel.h"

namespace torvanel {

// The value held by the result slot of a refused operation: it keeps the slot filled, and nothing
// reads it, since a refused operation is neither offered nor grown.
inline constexpr std::int64_t ValeurSentinelle = -1000000;

// The outcome of applying an operation to two numbers under the game's rules.
struct TCombinaison {
  bool Acceptee;
  bool Inversee;  // the expression writes the second operand first
  std::int64_t Valeur;
};

inline constexpr TCombinaison Refusee = {false, false, ValeurSentinelle};

// n / d when d divides n exactly (d neither 0 nor -1 with n the smallest value). Most operands
// are small and non-negative, and a 32-bit division costs a fraction of a 64-bit one.
inline std::optional<std::int64_t> QuotientExact(std::int64_t n, std::int64_t d) {
  constexpr std::uint64_t Max32 = std::numeric_limits<std::uint32_t>::max();
  if (static_cast<std::uint64_t>(n) <= Max32 && static_cast<std::uint64_t>(d) <= Max32) {
    const auto n32 = static_cast<std::uint32_t>(n);
    const auto d32 = static_cast<std::uint32_t>(d);
    // Below twice the divisor, only the divisor itself is a multiple (and 0): no division.
    if (n32 < 2 * std::uint64_t{d32}) {
      return n32 == d32 ? std::optional<std::int64_t>(1)
             : n32 == 0 ? std::optional<std::int64_t>(0)
                        : std::nullopt;
    }
    return n32 % d32 == 0 ? std::optional<std::int64_t>(n32 / d32) : std::nullopt;
  }
  return n % d == 0 ? std::optional(n / d) : std::nullopt;
}

// Why the rules refuse a step "premier op second", written in that order.
enum class TRefus : std::uint8_t {
  Aucun,
  Zero,         // zero takes part in nothing
  Un,           // one is never multiplied or divided
  Ordre,        // a subtraction or a division writes the larger operand first
  Inexacte,     // the division leaves a remainder
  Depassement,  // the exact result does not fit in 64 bits
  ParZero,      // a division by zero where zero takes part (every tile): the game's judge only
};

// A step under the rules: its value, or why they refuse it.
struct TEtapeSelonLesRegles {
  TRefus Refus = TRefus::Aucun;
  std::int64_t Valeur = 0;  // when accepted
};

// The rules themselves, for the operands in the order written. Zero takes part in nothing and one
// is never multiplied or divided. An exact result that does not fit in 64 bits would make a false
// equation, so it is refused like an inexact division; the builtins report overflow without
// invoking it. Subtraction and division write the larger operand first. When several reasons
// hold, the one given is the first of: zero, one (but 1 / b for |b| > 1 is inexact), the result
// too large, inexact, the order; which is given never changes what is accepted. The search asks
// Combinaison, which writes the operands in the rules' order, and the game's judge asks this, with
// the player's order.
template <TOperation operation>
TEtapeSelonLesRegles EtapeSelonLesRegles(std::int64_t premier, std::int64_t second) {
  std::int64_t v = 0;
  if (premier == 0 || second == 0) {
    return {TRefus::Zero};
  }
  if constexpr (operation == opAddition) {
    return __builtin_add_overflow(premier, second, &v) ? TEtapeSelonLesRegles{TRefus::Depassement}
                                                       : TEtapeSelonLesRegles{TRefus::Aucun, v};
  } else if constexpr (operation == opSoustraction) {
    if (__builtin_sub_overflow(premier, second, &v)) {
      return {TRefus::Depassement};
    }
    return second > premier ? TEtapeSelonLesRegles{TRefus::Ordre}
                            : TEtapeSelonLesRegles{TRefus::Aucun, v};
  } else if constexpr (operation == opMultiplication) {
    if (premier == 1 || second == 1) {
      return {TRefus::Un};
    }
    return __builtin_mul_overflow(premier, second, &v) ? TEtapeSelonLesRegles{TRefus::Depassement}
                                                       : TEtapeSelonLesRegles{TRefus::Aucun, v};
  } else {
    static_assert(operation == opDivision);
    if (premier == 1 || second == 1) {
      return {second == 1 || second == -1 ? TRefus::Un : TRefus::Inexacte};
    }
    if (second > premier) {
      // The smaller first, which the search never writes; INT64_MIN / -1 would trap.
      constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
      return {second == -1 && premier == Min ? TRefus::Depassement
              : premier % second != 0        ? TRefus::Inexacte
                                             : TRefus::Ordre};
    }
    const std::optional<std::int64_t> quotient = QuotientExact(premier, second);
    return quotient ? TEtapeSelonLesRegles{TRefus::Aucun, *quotient}
                    : TEtapeSelonLesRegles{TRefus::Inexacte};
  }
}

TEtapeSelonLesRegles EtapeSelonLesRegles(std::int64_t premier, TOperation operation,
                                         std::int64_t second);

// The rules for two numbers in either order: the expression writes the larger first for a
// subtraction or a division (the second, for equal ones), so acceptance and value never depend on
// the operands' order.
template <TOperation operation>
TCombinaison Combinaison(std::int64_t a, std::int64_t b) {
  bool inversee = false;
  if constexpr (operation == opSoustraction) {
    inversee = !(a > b);
  } else if constexpr (operation == opDivision) {
    inversee = b > a;
  }
  const TEtapeSelonLesRegles etape =
      inversee ? EtapeSelonLesRegles<operation>(b, a) : EtapeSelonLesRegles<operation>(a, b);
  return etape.Refus == TRefus::Aucun ? TCombinaison{true, inversee, etape.Valeur} : Refusee;
}

TCombinaison Combinaison(std::int64_t a, TOperation operation, std::int64_t b);

// Whether some operation may combine a and b into the value, without dividing: true for every
// value Combinaison accepts, since an exact result is also one modulo 2^64 (a quotient q of the
// larger by the smaller makes the larger q times the smaller), and for a few more that wrap.
constexpr bool PeutDonner(std::int64_t a, std::int64_t b, std::int64_t valeur) {
  const auto x = static_cast<std::uint64_t>(a);
  const auto y = static_cast<std::uint64_t>(b);
  const auto v = static_cast<std::uint64_t>(valeur);
  return x + y == v || x - y == v || y - x == v || x * y == v || x == v * y || y == v * x;
}

// Calls f(operation, combinaison) for the four operations in the order of a state's children,
// each inlined on its own.
template <typename F>
void PourChaqueOperation(std::int64_t a, std::int64_t b, F&& f) {
  PourChaqueOperation([&](auto operation) { f(operation(), Combinaison<operation()>(a, b)); });
}

// How far the value is from the target: an exact magnitude, so that a value far from the target
// never wraps around to look near.
constexpr std::uint64_t Distance(std::int64_t valeur, std::int64_t cible) {
  const auto v = static_cast<std::uint64_t>(valeur);
  const auto c = static_cast<std::uint64_t>(cible);
  return valeur >= cible ? v - c : c - v;
}

// |v|, exact even for the smallest value.
constexpr std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// v / d when d divides v exactly and the quotient is representable. A multiple of d other than
// 0 is at least as large as d in magnitude, which settles most cases without a division.
inline std::optional<std::int64_t> QuotientDeMultiple(std::int64_t v, std::int64_t d) {
  if (d == 0 || (v != 0 && Magnitude(v) < Magnitude(d)) ||
      (d == -1 && v == std::numeric_limits<std::int64_t>::min())) {
    return std::nullopt;
  }
  return QuotientExact(v, d);
}

// Calls f(operation, b) for each operation and each value b that may give the result when
// combined with a by it, whichever of the two the expression writes first: a superset, to be
// confirmed with Combinaison, at most two values per operation. Inline: the fast solver runs
// it in its inner loop.
template <typename F>
void PourChaqueAntecedent(std::int64_t a, std::int64_t resultat, F&& f) {
  // Calls f with each of the two candidates that exists, the second only if it differs.
  const auto deux = [&](TOperation operation, std::optional<std::int64_t> b1,
                        std::optional<std::int64_t> b2) {
    if (b1) {
      f(operation, *b1);
    }
    if (b2 && b2 != b1) {
      f(operation, *b2);
    }
  };
  std::int64_t v = 0;
  if (!__builtin_sub_overflow(resultat, a, &v)) {
    f(opAddition, v);
  }
  std::int64_t w = 0;
  deux(opSoustraction,  // a - b or b - a
       __builtin_sub_overflow(a, resultat, &v) ? std::nullopt : std::optional(v),
       __builtin_add_overflow(a, resultat, &w) ? std::nullopt : std::optional(w));
  if (const std::optional<std::int64_t> b = QuotientDeMultiple(resultat, a)) {
    f(opMultiplication, *b);
  }
  deux(opDivision,  // b / a or a / b
       __builtin_mul_overflow(a, resultat, &v) ? std::nullopt : std::optional(v),
       QuotientDeMultiple(a, resultat));
}

}  // namespace torvanel
