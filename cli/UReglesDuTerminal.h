// The games of torvanel-cli under rules (search/URegles.h): how a draw given under rules is
// scored, and the named draw a command line asks for (jeu/UTiragesNommes.h). The rules
// themselves come from the command line (TLigneDeCommande::Regles).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/UOptions.h"
#include "jeu/OPartie.h"
#include "jeu/UTiragesNommes.h"
#include "search/URegles.h"

namespace torvanel {

// The game of a draw given under those rules, without a clock: scored by the show's points
// under the default search, by the distance under the others.
TPartie PartieSousRegles(const TTirage& tirage, const TRegles& regles);

// The named draw the line asks for by --game or --large-set, with --draw or --play, each fault
// added (an unknown game, an option the game has no use for, a custom pool too small); none for
// british, which they draw as they always have.
std::optional<TDemandeDeTirage> DemandeDeLaLigne(const TLigneDeCommande& ligne,
                                                 std::vector<std::string>& fautes);

// The options with which --batch reads the games of these rules ("--tiles 4 --every-tile
// --fractions"); empty for the default rules.
std::string OptionsDuLot(const TRegles& regles);

}  // namespace torvanel
