// What the program takes from the user's regional settings: the decimal separator of the time
// line, which the window and torvanel-cli both read here so that they always agree, and the
// languages the window's texts are wanted in.
#pragma once

#include <string>
#include <vector>

namespace torvanel {

// The decimal separator of the numeric settings that the environment names (LC_ALL, then
// LC_NUMERIC, then LANG), all of its bytes; "." when none is set or this system lacks it.
std::string SeparateurDecimalRegional();

// The languages of messages the environment asks for, most wanted first, as desktop programs
// read them: the colon-separated list in LANGUAGE, or else the first of LC_ALL, LC_MESSAGES and
// LANG that is set ("en_GB.UTF-8", "C"). Empty variables and entries count as unset.
std::vector<std::string> LanguesDesMessages();

// The language the program speaks, the window and the terminal alike: "en" when the first of
// LanguesDesMessages that is English or French (by its code, before any "_", "-", "." or "@") is
// English, "fr" otherwise, French being the program's own language.
std::string LangueDesMessages();

}  // namespace torvanel
