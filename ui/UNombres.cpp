#include "ui/UNombres.h"

#include <array>
#include <cassert>
#include <charconv>
#include <limits>
#include <system_error>

namespace torvanel {

namespace {

constexpr std::uint64_t PlusGrandPositif = std::numeric_limits<std::int64_t>::max();

bool CommencePar(std::string_view texte, std::string_view prefixe) {
  return texte.substr(0, prefixe.size()) == prefixe;
}

// The digits alone, in that base, as an unsigned magnitude; none if anything else is there.
std::optional<std::uint64_t> LireChiffres(std::string_view chiffres, int base) {
  std::uint64_t valeur = 0;
  const char* fin = chiffres.data() + chiffres.size();
  const auto [suite, erreur] = std::from_chars(chiffres.data(), fin, valeur, base);
  if (erreur != std::errc() || suite != fin) {
    return std::nullopt;
  }
  return valeur;
}

}  // namespace

std::optional<std::int64_t> LireEntier(std::string_view texte) {
  texte.remove_prefix(std::min(texte.find_first_not_of(' '), texte.size()));
  const bool negatif = CommencePar(texte, "-");
  if (negatif || CommencePar(texte, "+")) {
    texte.remove_prefix(1);
  }
  // from_chars takes no sign of its own on an unsigned value, so a second sign is refused.
  std::optional<std::uint64_t> magnitude;
  std::uint64_t limite = negatif ? PlusGrandPositif + 1 : PlusGrandPositif;
  if (CommencePar(texte, "$")) {
    magnitude = LireChiffres(texte.substr(1), 16);
    limite = PlusGrandPositif;
  } else if (CommencePar(texte, "0x") || CommencePar(texte, "0X")) {
    magnitude = LireChiffres(texte.substr(2), 16);
    limite = PlusGrandPositif;
  } else {
    magnitude = LireChiffres(texte, 10);
  }
  if (!magnitude || *magnitude > limite) {
    return std::nullopt;
  }
  // Unsigned negation then the modular conversion: exact down to the smallest signed value.
  return static_cast<std::int64_t>(negatif ? 0 - *magnitude : *magnitude);
}

std::string FormaterSecondes(std::int64_t millisecondes, std::string_view separateurDecimal) {
  assert(millisecondes >= 0);
  const double secondes = static_cast<double>(millisecondes) / 1000.0;

  // Step 1. The 18 significant digits and the decimal exponent: "d.ddd…de±x".
  std::array<char, 64> tampon{};
  const auto [fin, erreur] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), secondes,
                                           std::chars_format::scientific, 17);
  assert(erreur == std::errc());
  const std::string_view ecrit(tampon.data(), fin - tampon.data());
  const std::size_t e = ecrit.find('e');
  const std::string chiffres =
      std::string(ecrit.substr(0, 1)) + std::string(ecrit.substr(2, e - 2));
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
