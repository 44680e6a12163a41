// A labelled game (jeu/UPartiesEtiquetees.h) as one line of JSON, the record of torvanel-cli
// --generate --jsonl, written in one place so that every face that writes records writes the
// same bytes for the same game.
//
// The fields, in this order, named as the Python module's generate() names them: "nums" and
// "target" (the names the public sets of this puzzle use, so that a record drops into them),
// "exact", "best" (the best values, one or two), "distance" (null when nothing is kept),
// "solutions", "distinct" (the different calculations), "steps" (the fewest steps of a best
// calculation), "difficulty" (0 to 100), "simplest" and "simplest_steps"
// (a simplest best calculation on one line, and its steps, none for a lone tile), "seed" (a run
// of one game from it gives the game again). A whole value is a JSON number, a fraction a string:
// "29/4".
//
//   {"nums":[1,3,4,6],"target":24,"exact":true,"best":[24],"distance":0,"solutions":...}
#pragma once

#include <string>

#include "jeu/UPartiesEtiquetees.h"

namespace torvanel {

// The record, without line end.
std::string PartieEnJson(const TPartieEtiquetee& partie);

}  // namespace torvanel
