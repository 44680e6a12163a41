// What torvanel-cli's modes do under rules other than the default (search/URegles.h): the one
// place that says which mode cannot honour which rule yet, and why; and the named draw a command
// line asks for (jeu/UTiragesNommes.h). The rules themselves come from the command line
// (TLigneDeCommande::Regles).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/UOptions.h"
#include "jeu/UTiragesNommes.h"
#include "search/URegles.h"

namespace torvanel {

// Why the line's mode cannot run under those rules, translated; none when it can.
std::optional<std::string> FauteDesRegles(const TLigneDeCommande& ligne, const TRegles& regles);

// The named draw the line asks for by --game or --large-set, with --draw or --play, each fault
// added (an unknown game, an option the game has no use for, a custom pool too small); none for
// british, which they draw as they always have.
std::optional<TDemandeDeTirage> DemandeDeLaLigne(const TLigneDeCommande& ligne,
                                                 std::vector<std::string>& fautes);

// The options with which --batch reads the games of these rules ("--tiles 4 --every-tile
// --fractions"); empty for the default rules.
std::string OptionsDuLot(const TRegles& regles);

}  // namespace torvanel
