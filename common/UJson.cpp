/*
 * Builds a quoted JSON string byte by byte, escaping only what must be.
 */
#include "common/UJson.h"

namespace torvanel {

std::string ChaineJson(std::string_view texte) {
  static constexpr char Hexa[] = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : texte) {
    // Unsigned, or UTF-8 bytes above 0x7F could pass for control characters.
    const auto octet = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (octet < 0x20) {
      json += "\\u00";
      json += Hexa[octet >> 4];
      json += Hexa[octet & 0xF];
    } else {
      json += c;
    }
  }
  return json + '"';
}

}  // namespace torvanel
