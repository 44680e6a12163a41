// How the window's behaviour speaks the user's language without a toolkit.
//
// Its texts are written in French, the window's own language, each marked with TORVANEL_TEXTE,
// which the build's lupdate reads as QT_TRANSLATE_NOOP. The Qt window hands the behaviour a
// TTraduction that looks each text up in the translation Qt has loaded; torvanel-cli and the tests
// keep the French as it is.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// A text to translate, in its translation context: the text itself to the compiler.
#define TORVANEL_TEXTE(contexte, texte) texte

namespace torvanel {

// The translation of a marked text, with its "%1", "%2", ... still in place.
using TTraduction = std::function<std::string(const char* texte)>;

// The text with "%1", "%2", ... "%9" replaced by the values in that order. A translation may put
// them in any order; a "%" followed by anything else stays as it is.
std::string Completer(std::string_view modele, std::initializer_list<std::string_view> valeurs);

}  // namespace torvanel
