// torvanel-cli's texts in the user's language, through gettext.
//
// Each text is written once, in the language it was first written in: the results in the
// window's French ("solution n°", "Noeuds visités", shared with the window through
// TORVANEL_TEXTE), the help and the errors in English. Each is marked _() (or _n() for a count),
// and the catalogs po/fr.po and po/en.po carry each into the other language, so that the program
// speaks one language at a time: the window's (LangueDesMessages, common/UReglagesRegionaux.h).
// Until ParlerLaLangueDesMessages is called, as in the tests, every text stays as written.
#pragma once

#include <cstdint>
#include <string>

namespace torvanel {

inline constexpr const char* DomaineMessages = "torvanel-cli";

// Marks a text to be translated where it is used rather than where it is written.
constexpr const char* N_(const char* texte) {
  return texte;
}
// The text in the language spoken.
const char* _(const char* texte);
// The form of the text for that count: singular or plural, as the language spoken has them.
const char* _n(const char* singulier, const char* pluriel, std::uint64_t n);
// _() as the window's behaviour takes its translation (a TTraduction, common/UTraduction.h).
inline std::string Traduire(const char* texte) {
  return _(texte);
}

// Speaks the window's language from now on, with the catalogs found beside the program (in the
// build tree) or where it is installed (PREFIX/share/locale). Without them, the texts stay as
// written.
void ParlerLaLangueDesMessages();

}  // namespace torvanel
