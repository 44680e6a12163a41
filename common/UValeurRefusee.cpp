/*
 * Builds the messages for refused input in two layers: the raw text is quoted, set into a phrase
 * naming its place in the draw, and that phrase becomes "%1" of the reason. Each template goes
 * through the caller's translation before its markers are filled, so the catalogs see only the
 * marked texts.
 */
#include "common/UValeurRefusee.h"

#include <cstdio>

namespace torvanel {

namespace {

// Counted in bytes of the input, not of the quotation: forty unprintable bytes give 160 characters
// between the quotes.
constexpr std::size_t LongueurCitation = 40;

// The texts, written in English: "%1", "%2": the value, its number or a count.
constexpr const char* TexteHorsLimites =
    TORVANEL_TEXTE("ValeurRefusee", "%1 is outside -9223372036854775808 ... 9223372036854775807");
constexpr const char* TexteHorsLimitesHexa =
    TORVANEL_TEXTE("ValeurRefusee", "%1 is outside -0x7FFFFFFFFFFFFFFF ... 0x7FFFFFFFFFFFFFFF");
constexpr const char* TextePasUnNombre = TORVANEL_TEXTE("ValeurRefusee", "%1 is not a number");
constexpr const char* TextePlaquette = TORVANEL_TEXTE("ValeurRefusee", "tile %1 %2");
constexpr const char* TexteCible = TORVANEL_TEXTE("ValeurRefusee", "the target %1");
constexpr const char* TexteNombreDeValeurs =
    TORVANEL_TEXTE("ValeurRefusee", "expected 7 values, got %1");
// A draw of fewer tiles; the six tiles' text keeps its own wording.
constexpr const char* TexteNombreDeValeursSousRegles =
    TORVANEL_TEXTE("ValeurRefusee", "expected %1 values, got %2");

// A hexadecimal value's limits are on its digits, before the sign.
const char* Raison(TRefusEntier refus) {
  if (refus == TRefusEntier::HorsLimites) {
    return TexteHorsLimites;
  }
  if (refus == TRefusEntier::HorsLimitesHexa) {
    return TexteHorsLimitesHexa;
  }
  return TextePasUnNombre;
}

}  // namespace

std::string Citer(std::string_view texte) {
  std::string citation = "'";
  for (const char c : texte.substr(0, LongueurCitation)) {
    if (c >= ' ' && c <= '~' && c != '\'' && c != '\\') {
      citation += c;
    } else {
      // Room for the backslash, the x, two digits and the final null.
      char octet[5];
      // Without the cast, a negative char would be widened with its sign: byte E9 would print as
      // ffffffe9 and be truncated.
      std::snprintf(octet, sizeof octet, "\\x%02x", static_cast<unsigned char>(c));
      citation += octet;
    }
  }
  // A text of exactly 40 bytes was quoted whole and gets no dots.
  return citation + (texte.size() > LongueurCitation ? "'..." : "'");
}

std::string ValeurRefusee(std::size_t position, std::string_view texte, TRefusEntier refus,
                          const TTraduction& traduction, std::size_t nbPlaquettes) {
  // With six tiles, position 3 gives "tile 4" and position 6 the target.
  const std::string valeur =
      position < nbPlaquettes
          ? Completer(traduction(TextePlaquette), {std::to_string(position + 1), Citer(texte)})
          : Completer(traduction(TexteCible), {Citer(texte)});
  return Completer(traduction(Raison(refus)), {valeur});
}

std::string NombreDeValeursAttendu(std::size_t nbValeurs, const TTraduction& traduction,
                                   std::size_t nbAttendues) {
  if (nbAttendues != MaxPlaquettes + 1) {
    return Completer(traduction(TexteNombreDeValeursSousRegles),
                     {std::to_string(nbAttendues), std::to_string(nbValeurs)});
  }
  return Completer(traduction(TexteNombreDeValeurs), {std::to_string(nbValeurs)});
}

}  // namespace torvanel
