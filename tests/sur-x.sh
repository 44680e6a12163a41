#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 96 dpi) under the openbox window manager where it
# is installed, as on a user's desktop: real fonts, frames and focus, unlike Qt's offscreen
# platform. Usage: tests/sur-x.sh COMMAND [ARGUMENT...]
set -euo pipefail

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
# servers on the machine, and no polling.
mkfifo "$dossier/ecran"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$dossier/ecran" \
  2>"$dossier/xvfb.log" &
pids+=($!)
if ! read -r -t 60 numero <"$dossier/ecran"; then
  cat "$dossier/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$numero" QT_QPA_PLATFORM=xcb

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
