#!/usr/bin/env bash
# torvanel without a display, end to end: each way a display can be missing ends with status 1
# and one line on standard error, never a signal; --help and --version need no display; an
# argument that Qt does not take either is a usage error.
# Usage: tests/sans-affichage.sh TORVANEL
set -u
export fenetre=$1
echecs=0
# Qt's offscreen platform wants a private runtime folder.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

cas() {  # NAME STATUS PATTERN COMMAND: standard error must be one line that matches the pattern
  local erreurs statut
  erreurs=$(bash -c "$4" 2>&1 >/dev/null)
  statut=$?
  if [ "$statut" -ne "$2" ] || [ "$(wc -l <<<"$erreurs")" -ne 1 ] || ! grep -qE "$3" <<<"$erreurs"
  then
    printf '%s: status %s, error "%s"; expected %s, one line matching "%s"\n' \
      "$1" "$statut" "$erreurs" "$2" "$3"
    echecs=$((echecs + 1))
  fi
}

sortie() {  # NAME EXPECTED COMMAND: status 0, nothing on standard error, the expected output
  local texte erreurs statut
  erreurs=$(mktemp)
  texte=$(bash -c "$3" 2>"$erreurs")
  statut=$?
  if [ "$statut" -ne 0 ] || [ -s "$erreurs" ] || ! grep -qE "$2" <<<"$texte"; then
    printf '%s: status %s, output "%s", error "%s"\n' "$1" "$statut" "$texte" "$(cat "$erreurs")"
    echecs=$((echecs + 1))
  fi
  rm -f "$erreurs"
}

# A display number no server answers on.
numero=99
while [ -e "/tmp/.X11-unix/X$numero" ]; do
  numero=$((numero + 1))
done
export absent=":$numero"

raison='^torvanel: no display could be opened \((.+)\); torvanel-cli solves the puzzle from a terminal$'
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
cas "no DISPLAY" 1 "${raison/(.+)/could not connect to display}" 'env -u DISPLAY "$fenetre"'
cas "no server on the display" 1 "${raison/(.+)/could not connect to display $absent}" \
  'DISPLAY=$absent "$fenetre"'
cas "X asked for, no DISPLAY" 1 "$raison" 'env -u DISPLAY QT_QPA_PLATFORM=xcb "$fenetre"'
cas "no such platform" 1 "${raison/(.+)/Could not find the Qt platform plugin \"bogus\".*}" \
  '"$fenetre" -platform bogus'

sortie "help without a display" '^usage: torvanel ' 'env -u DISPLAY "$fenetre" --help'
sortie "version without a display" '^torvanel [0-9.]+$' 'env -u DISPLAY "$fenetre" --version'

cas "unknown option" 2 "^torvanel: unknown argument '--bogus'; usage: torvanel " \
  '"$fenetre" -platform offscreen --bogus'
cas "a value after Qt's options" 2 "^torvanel: unknown argument '7'; usage: torvanel " \
  '"$fenetre" -platform offscreen -style fusion 7'
# The game's options, read before any window opens (one that opens would time out).
cas "--daily without --play" 2 "^torvanel: --large, --seed, --daily and --clock go with --play; " \
  'timeout 20 "$fenetre" -platform offscreen --daily'
cas "--daily with --seed" 2 "^torvanel: --daily and --seed cannot go together; " \
  'timeout 20 "$fenetre" -platform offscreen --play --daily --seed 3'
cas "--clock beyond an hour" 2 "^torvanel: --clock takes a whole number from 0 to 3600; " \
  'timeout 20 "$fenetre" -platform offscreen --play --clock 3601'
cas "--clock with no value" 2 "^torvanel: --clock takes a whole number from 0 to 3600; " \
  'timeout 20 "$fenetre" -platform offscreen --play --daily --clock'
sortie "help names --daily and --clock" "^  --clock S   with --play: a clock of S seconds" 'env -u DISPLAY "$fenetre" --help'
exit $((echecs > 0))
