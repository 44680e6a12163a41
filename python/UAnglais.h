// The module's language: the terminal's English, from its catalog (po/en.po), made into a table
// by the build (python/catalogue.py).
#pragma once

#include <string>

namespace torvanel {

// The English of a text marked TORVANEL_TEXTE; the text itself when the catalog has none.
std::string EnAnglais(const char* texte);

}  // namespace torvanel
