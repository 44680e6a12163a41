// Seven texts that are no draw, and the refusal every face words the same
// (common/ULectureTirage.h): the session, the batch line, --check and --hint, the solving command
// line and the page's binding each read them, and each test checks its face against this one table.
// The texts hold no space or tab and the first no "#", so that a batch line of them, joined by
// spaces, has the same fields and is no comment.
#pragma once

#include <array>
#include <string>

namespace torvanel {

struct TTirageRefuse {
  std::array<const char*, 7> textes;
  const char* refus;  // as TexteRefus words it, untranslated
  int boite;          // the first text refused, from 0
};

inline const TTirageRefuse TiragesRefuses[] = {
    {{"1", "2", "3", "x", "5", "6", "7"}, "tile 4 'x' is not a number", 3},
    {{"1", "2", "3", "4", "5", "six", "7"}, "tile 6 'six' is not a number", 5},
    {{"0", "1", "2", "1.5", "4", "5", "also"}, "tile 4 '1.5' is not a number", 3},
    {{"1", "2", "3", "4", "5", "6", "9223372036854775808"},
     "the target '9223372036854775808' is outside -9223372036854775808 ... 9223372036854775807",
     6},
    {{"1", "$8000000000000000", "y", "4", "5", "6", "7"},
     "tile 2 '$8000000000000000' is outside -0x7FFFFFFFFFFFFFFF ... 0x7FFFFFFFFFFFFFFF",
     1},
};

// The texts as a command line's arguments or a batch line's fields, in order.
inline std::string LigneDesTextes(const TTirageRefuse& tirage, char separateur = ' ') {
  std::string ligne;
  for (const char* texte : tirage.textes) {
    ligne += (ligne.empty() ? "" : std::string(1, separateur)) + texte;
  }
  return ligne;
}

}  // namespace torvanel
