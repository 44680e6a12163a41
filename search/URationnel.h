// Exact rationals for the rules with fractions: a numerator and a denominator of 64 bits each,
// always reduced, the denominator positive, so that two equal values are equal member for member.
// An operation whose exact result does not fit says so (std::nullopt) instead of wrapping or
// rounding: the search refuses that step, as it refuses an integer overflow. The arithmetic goes
// through 128 bits, which Emscripten's compiler also has.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace torvanel {

__extension__ typedef __int128 TEntier128;
__extension__ typedef unsigned __int128 TNaturel128;

class TRationnel {
 public:
  constexpr TRationnel() = default;
  constexpr TRationnel(std::int64_t entier) : FNumerateur(entier) {}  // NOLINT: a whole number

  // n / d reduced; nothing when d is 0 or the reduced value does not fit.
  static std::optional<TRationnel> Fraction(TEntier128 n, TEntier128 d);

  constexpr std::int64_t Numerateur() const { return FNumerateur; }
  constexpr std::int64_t Denominateur() const { return FDenominateur; }
  constexpr bool EstEntier() const { return FDenominateur == 1; }

  // "5", "-7/2".
  std::string Texte() const;

  friend constexpr bool operator==(const TRationnel&, const TRationnel&) = default;
  // Exact: the cross products hold in 128 bits.
  friend constexpr std::strong_ordering operator<=>(const TRationnel& x, const TRationnel& y) {
    const TEntier128 gauche = TEntier128{x.FNumerateur} * y.FDenominateur;
    const TEntier128 droite = TEntier128{y.FNumerateur} * x.FDenominateur;
    return gauche < droite   ? std::strong_ordering::less
           : gauche > droite ? std::strong_ordering::greater
                             : std::strong_ordering::equal;
  }

 private:
  friend std::optional<TRationnel> Somme(const TRationnel&, const TRationnel&);
  friend std::optional<TRationnel> Difference(const TRationnel&, const TRationnel&);
  friend std::optional<TRationnel> Produit(const TRationnel&, const TRationnel&);
  friend std::optional<TRationnel> Quotient(const TRationnel&, const TRationnel&);
  static constexpr std::uint64_t ValeurAbsolue(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  }
  // ±(p1 / q1) (p2 / q2), each reduced with q1, q2 > 0, when it fits. Each numerator's common
  // factor with the other's denominator is the only one the product can have, and each is found
  // on numbers of 64 bits at most: none when a denominator is 1.
  static std::optional<TRationnel> ProduitDeReduites(bool negatif, std::uint64_t p1,
                                                     std::uint64_t q1, std::uint64_t p2,
                                                     std::uint64_t q2);
  // n / d with d > 0 already reduced, when it fits.
  static constexpr std::optional<TRationnel> Reduite(TEntier128 n, std::int64_t d) {
    if (n < std::numeric_limits<std::int64_t>::min() ||
        n > std::numeric_limits<std::int64_t>::max()) {
      return std::nullopt;
    }
    TRationnel r;
    r.FNumerateur = static_cast<std::int64_t>(n);
    r.FDenominateur = d;
    return r;
  }

  std::int64_t FNumerateur = 0;
  std::int64_t FDenominateur = 1;
};

// Each nothing when the exact result does not fit; the quotient also when the divisor is 0.
//
// Inline, as the walks under rules take one at every state. Two whole numbers, most of a search's
// values, take the machine's arithmetic with its overflow check and no common factor to find; the
// others the cross products in 128 bits, which hold: each is below 2^126 in magnitude.
inline std::optional<TRationnel> Somme(const TRationnel& x, const TRationnel& y) {
  if (x.EstEntier() && y.EstEntier()) {
    std::int64_t v = 0;
    return __builtin_add_overflow(x.Numerateur(), y.Numerateur(), &v)
               ? std::nullopt
               : std::optional(TRationnel(v));
  }
  // A whole number added leaves nothing to cancel: (n + k d) / d is as reduced as n / d.
  if (y.EstEntier()) {
    return TRationnel::Reduite(
        TEntier128{x.Numerateur()} + TEntier128{y.Numerateur()} * x.Denominateur(),
        x.Denominateur());
  }
  if (x.EstEntier()) {
    return TRationnel::Reduite(
        TEntier128{y.Numerateur()} + TEntier128{x.Numerateur()} * y.Denominateur(),
        y.Denominateur());
  }
  return TRationnel::Fraction(
      TEntier128{x.Numerateur()} * y.Denominateur() + TEntier128{y.Numerateur()} * x.Denominateur(),
      TEntier128{x.Denominateur()} * y.Denominateur());
}

inline std::optional<TRationnel> Difference(const TRationnel& x, const TRationnel& y) {
  if (x.EstEntier() && y.EstEntier()) {
    std::int64_t v = 0;
    return __builtin_sub_overflow(x.Numerateur(), y.Numerateur(), &v)
               ? std::nullopt
               : std::optional(TRationnel(v));
  }
  if (y.EstEntier()) {
    return TRationnel::Reduite(
        TEntier128{x.Numerateur()} - TEntier128{y.Numerateur()} * x.Denominateur(),
        x.Denominateur());
  }
  if (x.EstEntier()) {
    return TRationnel::Reduite(
        TEntier128{x.Numerateur()} * y.Denominateur() - TEntier128{y.Numerateur()},
        y.Denominateur());
  }
  return TRationnel::Fraction(
      TEntier128{x.Numerateur()} * y.Denominateur() - TEntier128{y.Numerateur()} * x.Denominateur(),
      TEntier128{x.Denominateur()} * y.Denominateur());
}

inline std::optional<TRationnel> Produit(const TRationnel& x, const TRationnel& y) {
  if (x.EstEntier() && y.EstEntier()) {
    std::int64_t v = 0;
    return __builtin_mul_overflow(x.Numerateur(), y.Numerateur(), &v)
               ? std::nullopt
               : std::optional(TRationnel(v));
  }
  return TRationnel::ProduitDeReduites(
      (x.Numerateur() < 0) != (y.Numerateur() < 0), TRationnel::ValeurAbsolue(x.Numerateur()),
      static_cast<std::uint64_t>(x.Denominateur()), TRationnel::ValeurAbsolue(y.Numerateur()),
      static_cast<std::uint64_t>(y.Denominateur()));
}

inline std::optional<TRationnel> Quotient(const TRationnel& x, const TRationnel& y) {
  // A whole number over another that divides it: one machine division, no common factor.
  if (x.EstEntier() && y.EstEntier() && y.Numerateur() != 0 &&
      !(y.Numerateur() == -1 && x.Numerateur() == std::numeric_limits<std::int64_t>::min()) &&
      x.Numerateur() % y.Numerateur() == 0) {
    return TRationnel(x.Numerateur() / y.Numerateur());
  }
  if (y.Numerateur() == 0) {
    return std::nullopt;
  }
  // x times y's inverse, whose sign goes to its numerator.
  return TRationnel::ProduitDeReduites(
      (x.Numerateur() < 0) != (y.Numerateur() < 0), TRationnel::ValeurAbsolue(x.Numerateur()),
      static_cast<std::uint64_t>(x.Denominateur()), static_cast<std::uint64_t>(y.Denominateur()),
      TRationnel::ValeurAbsolue(y.Numerateur()));
}

// How far a value is from a whole target, exactly: |x - cible| as a reduced fraction whose
// numerator may need up to 127 bits (a value near one 64-bit limit, the target near the other).
class TDistanceExacte {
 public:
  TDistanceExacte() = default;
  TDistanceExacte(const TRationnel& valeur, std::int64_t cible);

  TNaturel128 Numerateur() const { return FNumerateur; }
  std::uint64_t Denominateur() const { return FDenominateur; }
  bool EstNulle() const { return FNumerateur == 0; }
  // "0", "3", "1/3".
  std::string Texte() const;

  friend bool operator==(const TDistanceExacte&, const TDistanceExacte&) = default;
  // Exact without any product that could leave 128 bits: whole parts first, then the remainders,
  // each below its 64-bit denominator.
  friend std::strong_ordering operator<=>(const TDistanceExacte& x, const TDistanceExacte& y);

 private:
  TNaturel128 FNumerateur = 0;
  std::uint64_t FDenominateur = 1;
};

}  // namespace torvanel
