// A batch worker's answers, draw after draw. The games of one tile set come in a run of lines with
// the same tiles, as every-game lists write them, and take the same walk whatever the target:
// when a run is long, its tile set is walked once (search/OTableDesValeurs) and each draw answered
// from that walk. Short runs, the draws the walk's window cannot tell, and the options that need
// every kept expression (--distinct, --simplest) get a search of their own. Either way, a draw's
// result line is the same bytes. Rated (--rate), a run's walk counts its values by steps too, for
// their difficulty (search/ODifficulte.h), and a search of its own takes one more walk, of its
// kept values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/UTirage.h"
#include "search/ORelecture.h"
#include "search/OTableDesValeurs.h"
#include "search/URegles.h"
#include "search/USelection.h"

namespace torvanel {

class TJeux {
 public:
  // Under rules whose search is not the default, each draw has a search of its own under them.
  TJeux(TOptionsSelection options, bool expression, bool noter = false, TRegles regles = {})
      : FOptions(options), FExpression(expression), FNoter(noter), FRegles(regles) {}

  // Readies the answers for a run of that many draws with these tiles and targets from min to
  // max: a walk of the tile set, unless the run is short or the last walk serves.
  void Preparer(const TPlaquettes& plaquettes, std::int64_t min, std::int64_t max,
                std::size_t nbTirages);
  // The draw's result line; its tiles are the run's.
  std::string Resultat(const TTirage& tirage);
  // The draws answered from a walk of their tile set so far, the others having had a search of
  // their own: the same bytes either way, so only this tells which route a draw took.
  std::size_t NbRepondusParLaTable() const { return FNbRepondusParLaTable; }

 private:
  struct TJeu {
    // A constructor rather than an aggregate, so that emplace builds it in place with every
    // compiler (clang before 16 has no parenthesised aggregate initialisation).
    TJeu(const TPlaquettes& plaquettes, std::int64_t min, std::int64_t max, bool parEtapes,
         TMemoireDeTable& memoire)
        : Plaquettes(plaquettes),
          Table(plaquettes, min, max, parEtapes, &memoire),
          Relecture(plaquettes) {}

    TPlaquettes Plaquettes;
    TTableDesValeurs Table;
    TRelecture Relecture;
  };

  TOptionsSelection FOptions;
  bool FExpression;
  bool FNoter;
  TRegles FRegles;
  TMemoireDeTable FMemoire;  // the walks', one after another
  std::optional<TJeu> FJeu;  // the tile set walked last
  std::size_t FNbRepondusParLaTable = 0;
};

}  // namespace torvanel
