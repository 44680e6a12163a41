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

namespace {

std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// v / d when exact and representable. A multiple of d other than 0 is at least as large as d in
// magnitude, which settles most cases without a division.
std::optional<std::int64_t> Divise(std::int64_t v, std::int64_t d) {
  if (d == 0 || (v != 0 && Magnitude(v) < Magnitude(d)) ||
      (d == -1 && v == std::numeric_limits<std::int64_t>::min())) {
    return std::nullopt;
  }
  return QuotientExact(v, d);
}

void AjouterSiNouveau(TAntecedents& antecedents, std::optional<std::int64_t> valeur) {
  if (valeur && (antecedents.Nombre == 0 || antecedents.Valeurs[0] != *valeur)) {
    antecedents.Valeurs[antecedents.Nombre++] = *valeur;
  }
}

std::optional<std::int64_t> Somme(std::int64_t a, std::int64_t b) {
  std::int64_t v = 0;
  return __builtin_add_overflow(a, b, &v) ? std::nullopt : std::optional(v);
}
std::optional<std::int64_t> Difference(std::int64_t a, std::int64_t b) {
  std::int64_t v = 0;
  return __builtin_sub_overflow(a, b, &v) ? std::nullopt : std::optional(v);
}
std::optional<std::int64_t> Produit(std::int64_t a, std::int64_t b) {
  std::int64_t v = 0;
  return __builtin_mul_overflow(a, b, &v) ? std::nullopt : std::optional(v);
}

}  // namespace

TAntecedents Antecedents(std::int64_t a, TOperation operation, std::int64_t resultat) {
  TAntecedents antecedents;
  switch (operation) {
    case opAddition:
      AjouterSiNouveau(antecedents, Difference(resultat, a));
      break;
    case opSoustraction:  // a - b or b - a
      AjouterSiNouveau(antecedents, Difference(a, resultat));
      AjouterSiNouveau(antecedents, Somme(a, resultat));
      break;
    case opMultiplication:
      AjouterSiNouveau(antecedents, Divise(resultat, a));
      break;
    case opDivision:  // b / a or a / b
      AjouterSiNouveau(antecedents, Produit(a, resultat));
      AjouterSiNouveau(antecedents, Divise(a, resultat));
      break;
    default:
      break;
  }
  return antecedents;
}

}  // namespace torvanel
