#include "cli/UValeurRefusee.h"

#include <cstdio>

#include "cli/UMessages.h"
#include "common/UTraduction.h"
#include "search/UPosition.h"

namespace torvanel {

namespace {

constexpr std::size_t LongueurCitation = 40;

// A hexadecimal value's limits are on its digits, before the sign. "%1": the value.
const char* Raison(TRefusEntier refus) {
  if (refus == TRefusEntier::HorsLimites) {
    return _("%1 is outside -9223372036854775808 ... 9223372036854775807");
  }
  if (refus == TRefusEntier::HorsLimitesHexa) {
    return _("%1 is outside -0x7FFFFFFFFFFFFFFF ... 0x7FFFFFFFFFFFFFFF");
  }
  return _("%1 is not a number");
}

}  // namespace

std::string Citer(std::string_view texte) {
  std::string citation = "'";
  for (const char c : texte.substr(0, LongueurCitation)) {
    if (c >= ' ' && c <= '~' && c != '\'' && c != '\\') {
      citation += c;
    } else {
      char octet[5];
      std::snprintf(octet, sizeof octet, "\\x%02x", static_cast<unsigned char>(c));
      citation += octet;
    }
  }
  return citation + (texte.size() > LongueurCitation ? "'..." : "'");
}

std::string ValeurRefusee(std::size_t position, std::string_view texte, TRefusEntier refus) {
  const std::string valeur =
      position < static_cast<std::size_t>(MaxPlaquettes)
          ? Completer(_("tile %1 %2"), {std::to_string(position + 1), Citer(texte)})
          : Completer(_("the target %1"), {Citer(texte)});
  return Completer(Raison(refus), {valeur});
}

std::string NombreDeValeursAttendu(std::size_t nbValeurs) {
  return Completer(_("expected 7 values, got %1"), {std::to_string(nbValeurs)});
}

}  // namespace torvanel
