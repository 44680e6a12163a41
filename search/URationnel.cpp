#include "search/URationnel.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace torvanel {

namespace {

constexpr TEntier128 Min64 = std::numeric_limits<std::int64_t>::min();
constexpr TEntier128 Max64 = std::numeric_limits<std::int64_t>::max();

TNaturel128 Magnitude(TEntier128 v) {
  return v < 0 ? TNaturel128(0) - static_cast<TNaturel128>(v) : static_cast<TNaturel128>(v);
}

// Euclid's, down to 64 bits as soon as both fit, where the division is the machine's.
TNaturel128 Pgcd(TNaturel128 a, TNaturel128 b) {
  constexpr TNaturel128 Max64Non = std::numeric_limits<std::uint64_t>::max();
  while (a > Max64Non || b > Max64Non) {
    if (b == 0) {
      return a;
    }
    const TNaturel128 r = a % b;
    a = b;
    b = r;
  }
  return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
}

// The decimal digits of a 128-bit magnitude.
std::string Chiffres(TNaturel128 v) {
  std::string texte;
  do {
    texte += static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  } while (v != 0);
  std::reverse(texte.begin(), texte.end());
  return texte;
}

}  // namespace

std::optional<TRationnel> TRationnel::Fraction(TEntier128 n, TEntier128 d) {
  if (d == 0) {
    return std::nullopt;
  }
  // The operands of the operations below are within 127 bits, so their magnitudes are exact.
  const bool negatif = (n < 0) != (d < 0);
  TNaturel128 numerateur = Magnitude(n);
  TNaturel128 denominateur = Magnitude(d);
  constexpr TNaturel128 Max64Non = std::numeric_limits<std::uint64_t>::max();
  if (numerateur <= Max64Non && denominateur <= Max64Non) {
    // Most values of a search are small: 64-bit divisions, far cheaper than 128-bit ones.
    auto n64 = static_cast<std::uint64_t>(numerateur);
    auto d64 = static_cast<std::uint64_t>(denominateur);
    const std::uint64_t pgcd = d64 == 1 ? 1 : std::gcd(n64, d64);
    if (pgcd != 1) {  // most often: two divisions saved
      n64 /= pgcd;
      d64 /= pgcd;
    }
    constexpr std::uint64_t Max = std::numeric_limits<std::int64_t>::max();
    if (d64 > Max || n64 > (negatif ? Max + 1 : Max)) {
      return std::nullopt;
    }
    TRationnel r;
    r.FNumerateur = negatif ? static_cast<std::int64_t>(0 - n64) : static_cast<std::int64_t>(n64);
    r.FDenominateur = static_cast<std::int64_t>(d64);
    return r;
  }
  const TNaturel128 pgcd = Pgcd(numerateur, denominateur);
  numerateur /= pgcd;
  denominateur /= pgcd;
  if (denominateur > static_cast<TNaturel128>(Max64) ||
      numerateur > static_cast<TNaturel128>(negatif ? -Min64 : Max64)) {
    return std::nullopt;
  }
  TRationnel r;
  r.FNumerateur = static_cast<std::int64_t>(negatif ? -static_cast<TEntier128>(numerateur)
                                                    : static_cast<TEntier128>(numerateur));
  r.FDenominateur = static_cast<std::int64_t>(denominateur);
  return r;
}

std::optional<TRationnel> TRationnel::ProduitDeReduites(bool negatif, std::uint64_t p1,
                                                        std::uint64_t q1, std::uint64_t p2,
                                                        std::uint64_t q2) {
  if (q2 != 1) {
    const std::uint64_t g = std::gcd(p1, q2);
    if (g != 1) {
      p1 /= g;
      q2 /= g;
    }
  }
  if (q1 != 1) {
    const std::uint64_t g = std::gcd(p2, q1);
    if (g != 1) {
      p2 /= g;
      q1 /= g;
    }
  }
  const TNaturel128 numerateur = TNaturel128{p1} * p2;
  const TNaturel128 denominateur = TNaturel128{q1} * q2;
  constexpr TNaturel128 Max = std::numeric_limits<std::int64_t>::max();
  if (denominateur > Max || numerateur > (negatif ? Max + 1 : Max)) {
    return std::nullopt;
  }
  TRationnel r;
  r.FNumerateur = static_cast<std::int64_t>(negatif ? 0 - static_cast<std::uint64_t>(numerateur)
                                                    : static_cast<std::uint64_t>(numerateur));
  r.FDenominateur = static_cast<std::int64_t>(denominateur);
  return r;
}

std::string TRationnel::Texte() const {
  std::string texte = std::to_string(FNumerateur);
  if (FDenominateur != 1) {
    texte += '/';
    texte += std::to_string(FDenominateur);
  }
  return texte;
}

TDistanceExacte::TDistanceExacte(const TRationnel& valeur, std::int64_t cible) {
  // |n - c d| / d is reduced already: a common factor of it and d would divide n.
  FNumerateur =
      Magnitude(TEntier128{valeur.Numerateur()} - TEntier128{cible} * valeur.Denominateur());
  FDenominateur = static_cast<std::uint64_t>(valeur.Denominateur());
}

std::string TDistanceExacte::Texte() const {
  std::string texte = Chiffres(FNumerateur);
  if (FDenominateur != 1) {
    texte += '/';
    texte += std::to_string(FDenominateur);
  }
  return texte;
}

std::strong_ordering operator<=>(const TDistanceExacte& x, const TDistanceExacte& y) {
  constexpr TNaturel128 Max64Non = std::numeric_limits<std::uint64_t>::max();
  if (x.FNumerateur <= Max64Non && y.FNumerateur <= Max64Non) {
    // Within 64 bits each, the cross products hold in 128 without a division.
    return x.FNumerateur * y.FDenominateur <=> y.FNumerateur * x.FDenominateur;
  }
  const TNaturel128 entierX = x.FNumerateur / x.FDenominateur;
  const TNaturel128 entierY = y.FNumerateur / y.FDenominateur;
  if (entierX != entierY) {
    return entierX < entierY ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  const TNaturel128 resteX = x.FNumerateur % x.FDenominateur * y.FDenominateur;
  const TNaturel128 resteY = y.FNumerateur % y.FDenominateur * x.FDenominateur;
  return resteX < resteY   ? std::strong_ordering::less
         : resteX > resteY ? std::strong_ordering::greater
                           : std::strong_ordering::equal;
}

}  // namespace torvanel
