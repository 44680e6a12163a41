#!/usr/bin/env bash
# The practice game end to end in the terminal: hostile answers (deep, long, bad bytes) end with a
# fault line, never a crash; a tie names both best values; faults point at what is wrong; steps
# one a line; then --play in a pseudo-terminal (tmux) whose standard output and error are the
# same terminal: the countdown shows, an answer that wraps stays whole as it ticks and after a
# resize, and Enter judges it.
# Usage: tests/jeu-cli.sh TORVANEL-CLI
set -u
export LANGUAGE=en
cli=$1
echecs=0

echec() {
  printf '%s\n' "$*"
  echecs=$((echecs + 1))
}

# NAME STATUS STDERR COMMAND: the status and the standard error of a command run by bash.
cas() {
  local erreurs statut
  erreurs=$(bash -c "$4" 2>&1 >/dev/null)
  statut=$?
  if [ "$statut" -ne "$2" ] || [ "$erreurs" != "$3" ]; then
    echec "$1: status $statut, error \"$erreurs\"; expected $2, \"$3\""
  fi
}

# NAME LINE COMMAND: a line the command's standard output must hold.
ligne() {
  if ! bash -c "$3" 2>/dev/null | grep -qxF -- "$2"; then
    echec "$1: no line \"$2\""
  fi
}

export cli
export profond tropLong
profond="$(printf '(%.0s' {1..60000})25$(printf ')%.0s' {1..60000})"
tropLong="the answer is longer than 1000 characters"
export juste
juste="$(printf '(%.0s' {1..499})25$(printf ')%.0s' {1..499})"
cas "60,000 parentheses, --check" 1 "torvanel-cli: $tropLong" \
  '"$cli" --check "$profond" 25 50 75 100 3 6 952'
cas "60,000 parentheses, --play" 1 "torvanel-cli: $tropLong" \
  'printf "%s\n" "$profond" | "$cli" --play --seed 1'
ligne "1,500 characters, --batch --check" \
  "$(printf '25\t50\t75\t100\t3\t6\t952\t%s\tinvalide\t\t\t0\t0\t%s' "${profond:0:1500}" "$tropLong")" \
  'printf "25 50 75 100 3 6 952\t%s\n" "${profond:0:1500}" | "$cli" --batch --check'
cas "499 parentheses, at the bound" 0 "" '"$cli" --check "$juste" 25 50 75 100 3 6 952'
cas "bad bytes" 1 "torvanel-cli: character 1: this character cannot be read" \
  '"$cli" --check "$(printf "\xff\xfe 25")" 25 50 75 100 3 6 952'
cas "a NUL in a piped answer" 1 "torvanel-cli: character 4: this character cannot be read" \
  'printf "25 \0 + 50\n" | "$cli" --play --seed 1'
cas "1.3 MB on one line" 1 "torvanel-cli: $tropLong" \
  'head -c 1300000 /dev/zero | tr "\0" 1 | "$cli" --play --seed 1'

# A tie: both values, in the verdict and the first hint.
ligne "a tie, --check" "Best possible: 762 or 764, 1 away, distinct calculations: 4" \
  '"$cli" --check "100 + 75" 75 50 100 25 6 4 763'
ligne "a tie, --hint" "Hint 1: at best 762 or 764, 1 away" '"$cli" --hint 1 75 50 100 25 6 4 763'
ligne "a target among the tiles" "Hint 2: the target is among the tiles" \
  '"$cli" --hint 2 100 75 50 25 6 3 100'

# Faults where they lie, naming what is wrong.
tirage="100 75 50 25 10 1 763"
cas "parentheses in a step" 1 \
  "torvanel-cli: character 1: a step is written without parentheses: 100 + 6 = 106" \
  "\"\$cli\" --check '(50 * 10) = 500' $tirage"
cas "two operations in a step" 1 \
  "torvanel-cli: character 10: a step makes one operation: 100 + 6 = 106" \
  "\"\$cli\" --check '100 + 75 + 50 + 25 = 250' $tirage"
cas "a result used twice" 1 "torvanel-cli: character 22: the result 500 has been used already" \
  "\"\$cli\" --check '10 * 50 = 500; 500 + 500 = 1000' $tirage"

# Steps one a line, given by an empty line.
ligne "steps one a line" "Exact answer! 10 points" \
  'printf "25 - 1 = 24\n5 + 5 = 10\n10 * 50 = 500\n500 + 24 = 524\n\n" |
     "$cli" --play --seed 1 --clock 0'

# --play in a terminal of 60 columns, standard output and error alike.
if ! command -v tmux >/dev/null; then
  echec "tmux is missing (scripts/setup.sh installs it)"
  exit 1
fi
dossier=$(mktemp -d)
serveur="torvanel-jeu-$$"
trap 'tmux -L "$serveur" kill-server 2>/dev/null; rm -rf "$dossier"' EXIT
tmux -L "$serveur" -f /dev/null new-session -d -s jeu -x 60 -y 24 \
  "LANGUAGE=en '$cli' --play --seed 1 --clock 600; echo \$? >'$dossier/statut'; sleep 60"

# Waits (up to 20 s) until the pane's lines, wrapped lines joined, hold one matching the pattern.
attendre() {
  local essai
  for essai in $(seq 200); do
    if tmux -L "$serveur" capture-pane -p -J -t jeu | grep -qE -- "$1"; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}
invite() {  # the prompt's line, wrapped rows joined
  tmux -L "$serveur" capture-pane -p -J -t jeu | grep -E '^\[ *[0-9]+ s\] > ' | tail -n 1
}

attendre '^\[600 s\] > $' || echec "no countdown on the terminal: $(invite)"
reponse="(5 + 5) * 50 + 25 - 1                                       + 0 * 7"
tmux -L "$serveur" send-keys -t jeu -l "$reponse"
attendre "^\[59[0-8] s\] > " || echec "the countdown does not tick: $(invite)"
attendre "^\[59[0-7] s\] > " || echec "the countdown does not tick again: $(invite)"
[ "$(invite | cut -c11-)" = "$reponse" ] || echec "a wrapped answer overwritten: '$(invite)'"
tmux -L "$serveur" resize-window -t jeu -x 37
sleep 1.5
[ "$(invite | cut -c11-)" = "$reponse" ] || echec "the answer garbled by a resize: '$(invite)'"
tmux -L "$serveur" send-keys -t jeu BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace Enter
attendre '^Exact answer! 10 points$' || echec "no verdict: $(tmux -L "$serveur" capture-pane -p -J -t jeu)"
for essai in $(seq 50); do
  [ -s "$dossier/statut" ] && break
  sleep 0.1
done
[ "$(cat "$dossier/statut" 2>/dev/null)" = 0 ] || echec "--play in tmux: status $(cat "$dossier/statut" 2>/dev/null)"
exit $((echecs > 0))
