/*
 * Fills numbered markers in a single pass over the template, so a value that itself contains "%1"
 * is copied without being expanded again.
 */
#include "common/UTraduction.h"

namespace torvanel {

std::string Completer(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string texte;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    const char suivant = i + 1 < modele.size() ? modele[i + 1] : '\0';
    const bool numero = modele[i] == '%' && suivant >= '1' && suivant <= '9';
    // With two values, "%3" stays as written.
    if (numero && static_cast<std::size_t>(suivant - '1') < valeurs.size()) {
      texte += valeurs.begin()[suivant - '1'];
      ++i;
    } else {
      texte += modele[i];
    }
  }
  return texte;
}

}  // namespace torvanel
