// A text as a JSON string, for the answers the page's script reads and for torvanel-cli's
// summary.json.
#pragma once

#include <string>
#include <string_view>

namespace torvanel {

// The text between quotes. The texts are UTF-8 already, which JSON takes as it is: only quotes,
// backslashes and control characters are escaped.
std::string ChaineJson(std::string_view texte);

}  // namespace torvanel
