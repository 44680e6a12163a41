/*
 * Each variable's earlier value goes into FAnciennes as it is changed, and the destructor replays
 * that list.
 */
#include "tests/EnvironnementRegional.h"

#include <cstdlib>

namespace torvanel {

TEnvironnementRegional::TEnvironnementRegional(const TReglages& reglages) {
  Definir("LOCPATH", TORVANEL_LOCALES);
  Definir("LC_ALL", reglages.tout);
  Definir("LC_NUMERIC", reglages.nombres);
  Definir("LANG", reglages.langue);
  Definir("LC_MESSAGES", reglages.messages);
  Definir("LANGUAGE", reglages.langues);
}

TEnvironnementRegional::~TEnvironnementRegional() {
  // Replaying from the front is right because the constructor defines each variable once; with a
  // repeat, the later, changed value would win.
  for (const auto& [variable, valeur] : FAnciennes) {
    if (valeur) {
      setenv(variable.c_str(), valeur->c_str(), 1);
    } else {
      unsetenv(variable.c_str());
    }
  }
}

void TEnvironnementRegional::Definir(const char* variable, const char* valeur) {
  const char* ancienne = std::getenv(variable);
  // Copied before the change, which may invalidate getenv's pointer; nullopt means unset, unlike
  // an empty string.
  FAnciennes.emplace_back(variable, ancienne ? std::optional<std::string>(ancienne) : std::nullopt);
  if (valeur) {
    setenv(variable, valeur, 1);
  } else {
    unsetenv(variable);
  }
}

}  // namespace torvanel
