// libFuzzer target: LireEntier against a plain character-by-character reading of the same
// syntax, with 128-bit accumulation, on arbitrary bytes; RefusEntier refuses what it does not read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "common/UNombres.h"

namespace {

__extension__ typedef __int128 Int128;

// Largest value accepted; the smallest is one further from zero, hence the `Max + 1` and `-Max -
// 1` below.
constexpr Int128 Max = INT64_MAX;

int Chiffre(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') {
    v = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    v = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    v = c - 'A' + 10;
  }
  return v < base ? v : -1;
}

std::optional<std::int64_t> Reference(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') {
    ++i;
  }
  bool negatif = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negatif = t[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < t.size() && t[i] == '$') {
    base = 16;
    // A prefix with nothing after it, "$" or "0x", reaches the end test below and is refused,
    // while a lone "0" stays decimal zero.
    i += 1;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == t.size()) {
    return std::nullopt;
  }
  Int128 v = 0;
  for (; i < t.size(); ++i) {
    const int c = Chiffre(t[i], base);
    if (c < 0) {
      return std::nullopt;
    }
    v = v * base + c;
    // Testing after each digit keeps the next product far within 128 bits. One past Max must
    // survive here, since "-9223372036854775808" has that magnitude.
    if (v > Max + 1) {
      return std::nullopt;
    }
  }
  // Hexadecimal magnitudes stop at Max whatever the sign: "-$8000000000000000" is refused.
  if (base == 16 && v > Max) {
    return std::nullopt;
  }
  if (negatif) {
    v = -v;
  }
  if (v > Max || v < -Max - 1) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const std::optional<std::int64_t> lu = torvanel::LireEntier(texte);
  // The readings must agree, and exactly one of value and refusal may be present.
  if (lu != Reference(texte) || lu.has_value() == torvanel::RefusEntier(texte).has_value()) {
    std::abort();
  }
  return 0;
}
