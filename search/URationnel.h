// Exact rationals for the rules with fractions: a numerator and a denominator of 64 bits each,
// always reduced, the denominator positive, so that two equal values are equal member for member.
// An operation whose exact result does not fit says so (std::nullopt) instead of wrapping or
// rounding: the search refuses that step, as it refuses an integer overflow. The arithmetic goes
// through 128 bits, which Emscripten's compiler also has.
#pragma once

#include <compare>
#include <cstdint>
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
  static std::optional<TRationnel> Reduite(TEntier128 n, std::int64_t d);

  std::int64_t FNumerateur = 0;
  std::int64_t FDenominateur = 1;
};

// Each nothing when the exact result does not fit; the quotient also when the divisor is 0.
std::optional<TRationnel> Somme(const TRationnel& x, const TRationnel& y);
std::optional<TRationnel> Difference(const TRationnel& x, const TRationnel& y);
std::optional<TRationnel> Produit(const TRationnel& x, const TRationnel& y);
std::optional<TRationnel> Quotient(const TRationnel& x, const TRationnel& y);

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
