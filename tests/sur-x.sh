#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1280 x 1024 unless --screen says otherwise) under the
# openbox window manager where it is installed, as on a user's desktop: real fonts, frames and
# focus, unlike Qt's offscreen platform. With --dpi, the server and the desktop's font setting
# (Xft.dpi, which Qt scales its windows by) are at that many dots per inch, as a desktop sets them
# for 1.5x (144) or 2x (192).
# Usage: tests/sur-x.sh [--dpi N] [--screen WIDTHxHEIGHT] COMMAND [ARGUMENT...]
set -euo pipefail

dpi=96
taille=1280x1024
while [ "${1:-}" = --dpi ] || [ "${1:-}" = --screen ]; do
  case $1 in
    --dpi) dpi=$2 ;;
    --screen) taille=$2 ;;
  esac
  shift 2
done

dossier=$(mktemp -d)
pids=()
finir() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$dossier"
}
trap finir EXIT

# Xvfb picks a free display and writes its number once it accepts clients: no race with other
# servers on the machine, and no polling. It keeps the desktop's settings when their client
# leaves.
mkfifo "$dossier/ecran"
Xvfb -displayfd 3 -screen 0 "${taille}x24" -dpi "$dpi" -nolisten tcp -noreset 3>"$dossier/ecran" \
  2>"$dossier/xvfb.log" &
pids+=($!)
if ! read -r -t 60 numero <"$dossier/ecran"; then
  cat "$dossier/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$numero" QT_QPA_PLATFORM=xcb
if [ "$dpi" != 96 ]; then
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
fi

# openbox runs its start-up command once it manages the screen.
if command -v openbox >/dev/null; then
  mkfifo "$dossier/gestionnaire"
  openbox --sm-disable --startup "sh -c 'echo >$dossier/gestionnaire'" \
    >"$dossier/openbox.log" 2>&1 &
  pids+=($!)
  if ! read -r -t 60 <"$dossier/gestionnaire"; then
    cat "$dossier/openbox.log" >&2
    exit 1
  fi
fi

"$@"
