#!/usr/bin/env bash
# torvanel-cli and every-game.sh on a real terminal (a tmux pane): the progress of a draw by a
# rare difficulty, shown then taken away; Ctrl-C on a run of every-game.sh, its progress line
# taken away and what was kept said. The script waits on what the pane shows, never on time
# alone.
# Usage: tests/terminal-cli.sh TORVANEL-CLI SOURCE-FOLDER
set -u
export LANGUAGE=en TERM=xterm
cli=$1
script=$2/scripts/every-game.sh
command -v tmux >/dev/null || { echo "no tmux (scripts/setup.sh installs it)"; exit 77; }
dossier=$(mktemp -d)
serveur=""
trap '[ -z "$serveur" ] || tmux -L "$serveur" kill-server 2>/dev/null; rm -rf "$dossier"' EXIT
echecs=0
echouer() {
  echo "$*"
  echecs=$((echecs + 1))
}

ecran() {
  tmux -L "$serveur" capture-pane -p -S - -t jeu 2>/dev/null
}

# Waits until the pane shows the text (a grep pattern), at most ten minutes (a sanitizer's build
# searches many times slower); false otherwise.
attendre() {
  local essai
  for essai in $(seq 6000); do
    ecran | grep -q -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

# Runs the command in a pane 150 columns wide, on a tmux server of its own; "END:status"
# follows it.
lancer() {
  [ -z "$serveur" ] || tmux -L "$serveur" kill-server 2>/dev/null
  serveur="torvanel-$$-$1"
  shift
  tmux -L "$serveur" -f /dev/null new-session -d -s jeu -x 150 -y 40 \
    "cd '$dossier' && $1; echo END:\$?; sleep 600"
}

# A range that games have, rarely: the draws tried are shown while none is found, then the line
# is taken away and the search ends at its bound, saying how many were found.
lancer tirage "'$cli' --draw --seed 7 --difficulty 86 --count 2"
attendre "0 of 2 games found, [0-9]* draws tried" || echouer "--draw: no progress shown: $(ecran)"
attendre "END:" || echouer "--draw: no end: $(ecran)"
ecran | grep -q "draws tried" && echouer "--draw: the progress line stays: $(ecran)"
ecran | grep -qx "torvanel-cli: 0 of 2 games found: none of 1000 draws in a row from seed 7 has a difficulty from 86 to 86" ||
  echouer "--draw: $(ecran)"
ecran | grep -qx "END:1" || echouer "--draw: $(ecran)"

# Ctrl-C on a run: the batch's progress line goes, the results answered are kept and
# summarised, and the script says how to go on.
lancer parties "TORVANEL_CLI='$cli' '$script' --sets 2000 --targets 100-999 --jobs 2 --out '$dossier/sortie'"
attendre "lines done" || { echouer "every-game.sh: no progress shown: $(ecran)"; exit 1; }
tmux -L "$serveur" send-keys -t jeu C-c
attendre "END:" || echouer "every-game.sh: no end after Ctrl-C: $(ecran)"
ecran | grep -q "lines done" && echouer "every-game.sh: the progress line stays: $(ecran)"
ecran | grep -q "^torvanel-cli: interrupted by SIGINT: [0-9]* input lines answered" ||
  echouer "every-game.sh: the batch does not say how far it got: $(ecran)"
ecran | grep -q "^every-game.sh: stopped after [0-9]* of 1800000 games" ||
  echouer "every-game.sh: no word on what was kept: $(ecran)"
ecran | grep -q "To go on" || echouer "every-game.sh: no word on how to go on: $(ecran)"
ecran | grep -qx "END:130" || echouer "every-game.sh: $(ecran)"
gardees=$(wc -l <"$dossier/sortie/results.txt")
((gardees > 0 && gardees < 1800000)) || echouer "every-game.sh: $gardees results kept"
[ -s "$dossier/sortie/summary.txt" ] || echouer "every-game.sh: no summary of what was kept"
exit $((echecs > 0))
