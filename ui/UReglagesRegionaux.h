// What the report takes from the user's regional settings: the decimal separator of the time
// line. The window and torvanel-cli both read it here, so that they always agree.
#pragma once

#include <string>

namespace torvanel {

// The decimal separator of the numeric settings that the environment names (LC_ALL, then
// LC_NUMERIC, then LANG), all of its bytes; "." when none is set or this system lacks it.
std::string SeparateurDecimalRegional();

}  // namespace torvanel
