// What torvanel-cli's modes do under rules other than the default (search/URegles.h): the one
// place that says which mode cannot honour which rule yet, and why, for the help's words and the
// refusal alike. The rules themselves come from the command line (TLigneDeCommande::Regles).
#pragma once

#include <optional>
#include <string>

#include "cli/UOptions.h"
#include "search/URegles.h"

namespace torvanel {

// Why the line's mode cannot run under those rules, translated; none when it can.
std::optional<std::string> FauteDesRegles(const TLigneDeCommande& ligne, const TRegles& regles);

}  // namespace torvanel
