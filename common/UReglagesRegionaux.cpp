#include "common/UReglagesRegionaux.h"

#include <locale.h>

#include <cstdlib>
#include <string_view>

namespace torvanel {

std::string SeparateurDecimalRegional() {
  // The numeric category alone: an unusable setting of another one (the messages', say) must
  // not throw the user's number format away with it.
  const locale_t numerique = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (numerique == locale_t{}) {
    return ".";
  }
  // Read through localeconv under that locale, not nl_langinfo_l: a program linked with the C
  // library statically loads the categories it names alone, and nl_langinfo_l names none, so
  // that it would answer the C locale's ".".
  // A separator outside ASCII takes several bytes (U+066B, in Pashto, two).
  const locale_t avant = uselocale(numerique);
  std::string separateur = localeconv()->decimal_point;
  uselocale(avant);
  freelocale(numerique);
  return separateur.empty() ? "." : separateur;
}

std::vector<std::string> LanguesDesMessages() {
  const auto lire = [](const char* variable) {
    const char* valeur = std::getenv(variable);
    return std::string_view(valeur ? valeur : "");
  };
  std::vector<std::string> langues;
  std::string_view liste = lire("LANGUAGE");
  while (!liste.empty()) {
    const std::size_t fin = std::min(liste.find(':'), liste.size());
    if (fin > 0) {
      langues.emplace_back(liste.substr(0, fin));
    }
    liste.remove_prefix(std::min(fin + 1, liste.size()));
  }
  if (!langues.empty()) {
    return langues;
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!lire(variable).empty()) {
      return {std::string(lire(variable))};
    }
  }
  return {};
}

std::string LangueDesMessages() {
  for (const std::string& langue : LanguesDesMessages()) {
    const std::string_view code = std::string_view(langue).substr(0, langue.find_first_of("_-.@"));
    if (code == "en" || code == "fr") {
      return std::string(code);
    }
  }
  return "fr";
}

}  // namespace torvanel
