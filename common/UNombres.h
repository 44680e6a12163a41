// Numbers as the window's text boxes hold them, and the search time as the report shows it.
// Neither depends on the C locale: only the time's decimal separator is regional, and the
// caller supplies it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvanel {

// Reads a box's text as a signed 64-bit integer: leading spaces, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "0x" or "0X"; nothing after the digits. Hexadecimal
// digits must fit in the largest signed value before the sign applies. None for any other text.
std::optional<std::int64_t> LireEntier(std::string_view texte);

// Why LireEntier refuses a text.
enum class TRefusEntier {
  PasUnNombre,      // not of the syntax above
  HorsLimites,      // decimal, beyond -9223372036854775808 ... 9223372036854775807
  HorsLimitesHexa,  // hexadecimal digits beyond 7FFFFFFFFFFFFFFF, whatever the sign
};

// None when LireEntier reads the text.
std::optional<TRefusEntier> RefusEntier(std::string_view texte);

// The whole milliseconds of a non-negative duration given in milliseconds, as seconds with
// exactly two decimals: the double's 18-significant-digit expansion rounded at the second
// decimal, halves away from zero ("0.13" for 125 ms, "0.01" for 15 ms).
std::string FormaterSecondes(std::int64_t millisecondes, std::string_view separateurDecimal);

}  // namespace torvanel
