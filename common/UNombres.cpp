#include "common/UNombres.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>
#include <variant>

namespace torvanel {

namespace {

constexpr std::uint64_t PlusGrandPositif = std::numeric_limits<std::int64_t>::max();

bool CommencePar(std::string_view texte, std::string_view prefixe) {
  return texte.substr(0, prefixe.size()) == prefixe;
}

// The digits alone, in that base, as an unsigned magnitude; none if anything else is there. A
// magnitude beyond 64 bits comes out as the largest: it is beyond every limit too.
std::optional<std::uint64_t> LireChiffres(std::string_view chiffres, int base) {
  std::uint64_t valeur = 0;
  const char* fin = chiffres.data() + chiffres.size();
  const auto [suite, erreur] = std::from_chars(chiffres.data(), fin, valeur, base);
  if (erreur == std::errc::result_out_of_range && suite == fin) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  if (erreur != std::errc() || suite != fin) {
    return std::nullopt;
  }
  return valeur;
}

// LireEntier's reading, with the reason of a refusal.
std::variant<std::int64_t, TRefusEntier> Lire(std::string_view texte) {
  texte.remove_prefix(std::min(texte.find_first_not_of(' '), texte.size()));
  const bool negatif = CommencePar(texte, "-");
  if (negatif || CommencePar(texte, "+")) {
    texte.remove_prefix(1);
  }
  // from_chars takes no sign of its own on an unsigned value, so a second sign is refused.
  std::optional<std::uint64_t> magnitude;
  const bool hexadecimal =
      CommencePar(texte, "$") || CommencePar(texte, "0x") || CommencePar(texte, "0X");
  if (hexadecimal) {
    magnitude = LireChiffres(texte.substr(CommencePar(texte, "$") ? 1 : 2), 16);
  } else {
    magnitude = LireChiffres(texte, 10);
  }
  if (!magnitude) {
    return TRefusEntier::PasUnNombre;
  }
  if (hexadecimal && *magnitude > PlusGrandPositif) {
    return TRefusEntier::HorsLimitesHexa;
  }
  if (*magnitude > (negatif ? PlusGrandPositif + 1 : PlusGrandPositif)) {
    return TRefusEntier::HorsLimites;
  }
  // Unsigned negation then the modular conversion: exact down to the smallest signed value.
  return static_cast<std::int64_t>(negatif ? 0 - *magnitude : *magnitude);
}

}  // namespace

std::optional<std::int64_t> LireEntier(std::string_view texte) {
  const std::variant<std::int64_t, TRefusEntier> lu = Lire(texte);
  if (const std::int64_t* valeur = std::get_if<std::int64_t>(&lu)) {
    return *valeur;
  }
  return std::nullopt;
}

std::optional<TRefusEntier> RefusEntier(std::string_view texte) {
  const std::variant<std::int64_t, TRefusEntier> lu = Lire(texte);
  if (const TRefusEntier* refus = std::get_if<TRefusEntier>(&lu)) {
    return *refus;
  }
  return std::nullopt;
}

std::string FormaterSecondes(std::int64_t millisecondes, std::string_view separateurDecimal) {
  assert(millisecondes >= 0);
  const double secondes = static_cast<double>(millisecondes) / 1000.0;

  // Step 1. The 18 significant digits and the decimal exponent: "d.ddd…de±x". Written by
  // snprintf, since the WebAssembly build's C++ library has no std::to_chars for floating point;
  // only the digits are read, so the C locale's decimal point does not matter.
  std::array<char, 64> tampon{};
  const int longueur = std::snprintf(tampon.data(), tampon.size(), "%.17e", secondes);
  assert(longueur > 0 && static_cast<std::size_t>(longueur) < tampon.size());
  const char* const fin = tampon.data() + longueur;
  const std::string_view ecrit(tampon.data(), static_cast<std::size_t>(longueur));
  const std::size_t e = ecrit.find('e');
  std::string chiffres;
  for (const char c : ecrit.substr(0, e)) {
    if (c >= '0' && c <= '9') {
      chiffres += c;
    }
  }
  int exposant = 0;
  std::from_chars(ecrit.data() + e + 1 + (ecrit[e + 1] == '+'), fin, exposant);

  // Step 2. Hundredths: the digits down to the second decimal, rounded up from a 5 after them.
  const int gardes = exposant + 3;  // digits before the point, plus two decimals
  std::int64_t centiemes = 0;
  if (gardes >= 0) {
    for (int i = 0; i < gardes; ++i) {
      centiemes = centiemes * 10 + (i < static_cast<int>(chiffres.size()) ? chiffres[i] - '0' : 0);
    }
    if (gardes < static_cast<int>(chiffres.size()) && chiffres[gardes] >= '5') {
      ++centiemes;
    }
  }

  // Step 3. Whole seconds, separator, two decimals.
  const std::int64_t decimales = centiemes % 100;
  return std::to_string(centiemes / 100) + std::string(separateurDecimal) +
         (decimales < 10 ? "0" : "") + std::to_string(decimales);
}

}  // namespace torvanel
