// Regional settings for a test: sets the environment's locale variables, and puts them back as
// they were when it goes. The locales named are looked up in the build tree (TORVANEL_LOCALES),
// where they are compiled for the tests, so the machine need not have them installed.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torvanel {

// Each variable is unset where null.
struct TReglages {
  const char* tout = nullptr;      // LC_ALL
  const char* nombres = nullptr;   // LC_NUMERIC
  const char* langue = nullptr;    // LANG
  const char* messages = nullptr;  // LC_MESSAGES
  const char* langues = nullptr;   // LANGUAGE
};

class TEnvironnementRegional {
 public:
  explicit TEnvironnementRegional(const TReglages& reglages);
  ~TEnvironnementRegional();
  TEnvironnementRegional(const TEnvironnementRegional&) = delete;
  TEnvironnementRegional& operator=(const TEnvironnementRegional&) = delete;

 private:
  void Definir(const char* variable, const char* valeur);

  std::vector<std::pair<std::string, std::optional<std::string>>> FAnciennes;
};

}  // namespace torvanel
