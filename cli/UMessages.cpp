#include "cli/UMessages.h"

#include <libintl.h>
#include <locale.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/UReglagesRegionaux.h"

namespace torvanel {

namespace {

// The folder of catalogs: beside the program when it runs from its build tree, else in the
// share folder of its installation prefix.
std::filesystem::path DossierCatalogues() {
  std::error_code erreur;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
  if (erreur) {
    return "/usr/share/locale";
  }
  const std::filesystem::path dossier = programme.parent_path();
  if (std::filesystem::is_directory(dossier / "locale", erreur)) {
    return dossier / "locale";
  }
  return dossier.parent_path() / "share" / "locale";
}

}  // namespace

const char* _(const char* texte) {
  return dgettext(DomaineMessages, texte);
}

const char* _n(const char* singulier, const char* pluriel, std::uint64_t n) {
  return dngettext(DomaineMessages, singulier, pluriel, static_cast<unsigned long>(n));
}

void ParlerLaLangueDesMessages() {
  // gettext follows LANGUAGE, which the program sets to the language it chose, but only under a
  // messages locale other than "C": the user's if this system has it, else C.UTF-8, which every
  // glibc has.
  const char* locale = setlocale(LC_MESSAGES, "");
  if (locale == nullptr || std::string(locale) == "C" || std::string(locale) == "POSIX") {
    setlocale(LC_MESSAGES, "C.UTF-8");
  }
  setenv("LANGUAGE", LangueDesMessages().c_str(), 1);
  bindtextdomain(DomaineMessages, DossierCatalogues().c_str());
  // The catalogs are UTF-8, and so is what the terminal gets, whatever the character locale;
  // the C library's own messages (strerror's) come in the same character set, not with "?" for
  // each letter the C locale lacks.
  bind_textdomain_codeset(DomaineMessages, "UTF-8");
  bind_textdomain_codeset("libc", "UTF-8");
}

}  // namespace torvanel
