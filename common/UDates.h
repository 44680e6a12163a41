// Dates as the faces read and write them: YYYY-MM-DD, and today in the player's own calendar.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "jeu/UPartieDuJour.h"

namespace torvanel {

// "2026-12-19": four digits, two, two; none for another form or a day that does not exist.
std::optional<TDate> LireDate(std::string_view texte);
std::string EcrireDate(TDate date);

// Today in the local calendar (the TZ setting, as the system keeps it).
TDate Aujourdhui();

}  // namespace torvanel
