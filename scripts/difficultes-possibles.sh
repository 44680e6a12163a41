#!/usr/bin/env bash
# The difficulties that the games of torvanel-cli --draw have, by number of large tiles: every
# tile set of the show's tiles (the standard pool) with every target from 101 to 999 is rated,
# and the difficulties met are printed as ranges, reached targets then missed ones, in the form
# of DifficultesDesParties (jeu/UTirageParDifficulte.h). A few minutes on all cores.
# Usage: scripts/difficultes-possibles.sh [TORVANEL-CLI]
set -euo pipefail
cli=${1:-$(dirname "$0")/../build/dev/torvanel-cli}
"$cli" --tile-sets standard --targets 101-999 | "$cli" --batch --rate |
  awk -F '\t' '{
    k = 0
    for (i = 1; i <= 6; i++) k += ($i == 25 || $i == 50 || $i == 75 || $i == 100)
    vu[k, $NF] = 1
  } END {
    for (k = 0; k <= 4; k++) {
      ligne = ""; debut = -1
      for (d = 0; d <= 101; d++) {
        coupe = (d == 80)  # the bands of reached and missed targets are ranges of their own
        if ((k, d) in vu && !(coupe && debut >= 0)) { if (debut < 0) debut = d; fin = d; continue }
        if (debut >= 0) { ligne = ligne (ligne == "" ? "" : ", ") "{" debut ", " fin "}"; debut = -1 }
        if ((k, d) in vu) { debut = d; fin = d }
      }
      print "{{" ligne "}},  // " k " large tiles"
    }
  }'
