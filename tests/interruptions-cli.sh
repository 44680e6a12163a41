#!/usr/bin/env bash
# torvanel-cli --batch and --draw stopped by SIGINT, SIGTERM or SIGHUP, end to end: whole lines
# out, how many were answered or drawn on standard error, and 128 + the signal's number. The script
# waits on the program's output, never on time.
# Usage: tests/interruptions-cli.sh TORVANEL-CLI
set -u
# The messages compared are the English ones.
export LANGUAGE=en
cli=$1
dossier=$(mktemp -d)
# Only this shell cleans up: a subshell killed before it has reset the traps it was forked with
# would otherwise run this one, and take the folder away from the cases still running.
principal=$BASHPID
trap '[ "$BASHPID" != "$principal" ] || rm -rf "$dossier"' EXIT
echecs=0
echouer() {
  echo "$*"
  echecs=$((echecs + 1))
}

# The program starts with every signal at its default: a shell starts background jobs with
# SIGINT ignored, which the program would rightly keep.
lot=(env --default-signal "$cli" --batch)

# Should the program not end, it is killed after a minute, so that the script ends all the same.
# The watch holds none of the script's descriptors, which its caller may wait on.
surveiller() {
  (
    sleep 60
    kill -s KILL "$pid"
  ) >/dev/null 2>&1 &
  chien=$!
}

verifier() {  # CASE STATUS EXPECTED-STATUS ERRORS EXPECTED-ERRORS
  [ "$2" -eq "$3" ] || echouer "$1: status $2, expected $3"
  [ "$4" = "$5" ] || echouer "$1: error \"$4\", expected \"$5\""
}

reponse=$(printf '25\t50\t75\t100\t3\t6\t952\t1804941\t11\t952\t%s' \
  "75 * 3 = 225; 100 + 6 = 106; 225 * 106 = 23850; 23850 - 50 = 23800; 23800 / 25 = 952")

# Runs the program with its output on a pipe (with the endless repetition of a line as its input,
# if one is given) and signals it once its first line is out. Every line it wrote is then in
# "$dossier/lignes", their number in lignes and its status in statut; a last line cut short fails
# the case.
signaler_en_cours() {  # CASE SIGNAL LINE-REPEATED-OR-EMPTY COMMAND...
  local cas=$1 signal=$2 repetee=$3
  shift 3
  rm -f "$dossier"/*
  mkfifo "$dossier/sortie"
  if [ -n "$repetee" ]; then
    yes "$repetee" 2>/dev/null | "$@" >"$dossier/sortie" 2>"$dossier/erreurs" &
  else
    "$@" >"$dossier/sortie" 2>"$dossier/erreurs" &
  fi
  pid=$!
  surveiller
  exec 3<"$dossier/sortie"
  IFS= read -r premiere <&3
  kill -s "$signal" "$pid"
  { printf '%s\n' "$premiere"; cat <&3; } >"$dossier/lignes"
  exec 3<&-
  wait "$pid"
  statut=$?
  kill "$chien"
  lignes=$(wc -l <"$dossier/lignes")
  [ "$(tail -c 1 "$dossier/lignes" | od -An -c | tr -d ' ')" = '\n' ] ||
    echouer "$cas: the last line is cut short"
}

# The batch signalled while its input never ends: every line out is whole and the one expected,
# and the count on standard error is the number of lines out.
lot_en_cours() {  # CASE SIGNAL LINE-REPEATED EXPECTED-LINE OPTION...
  local cas=$1 signal=$2 repetee=$3 attendue=$4
  shift 4
  signaler_en_cours "$cas" "$signal" "$repetee" "${lot[@]}" "$@" --jobs 2
  [ "$(sort -u "$dossier/lignes")" = "$attendue" ] || echouer "$cas: wrong lines"
  local mot=lines
  ((lignes == 1)) && mot=line
  verifier "$cas" "$statut" $((128 + $(kill -l "$signal"))) "$(cat "$dossier/erreurs")" \
    "torvanel-cli: interrupted by SIG$signal: $lignes input $mot answered, resume from line $((lignes + 1))"
}

for signal in INT TERM HUP; do
  lot_en_cours "SIG$signal in flight" "$signal" '25 50 75 100 3 6 952' "$reponse"
done

# The same with the answers of a class to judge: all the same verdict.
verdict=$(printf '25\t50\t75\t100\t3\t6\t952\t%s\tvalide\t952\t0\t10\t0\t' \
  "(75 * 3 * (100 + 6) - 50) / 25")
lot_en_cours "SIGTERM checking answers" TERM \
  "$(printf '25 50 75 100 3 6 952\t(75 * 3 * (100 + 6) - 50) / 25')" "$verdict" --check

# Starts the batch on a pipe that this script writes to (descriptor 4) and reads from (3).
demarrer() {
  rm -f "$dossier"/*
  mkfifo "$dossier/entree" "$dossier/sortie"
  "$@" <"$dossier/entree" >"$dossier/sortie" 2>"$dossier/erreurs" &
  pid=$!
  surveiller
  exec 4>"$dossier/entree" 3<"$dossier/sortie"
}

# A program that feeds one line at a time: signalled while the batch waits for a line that
# does not come.
for signal in INT TERM HUP; do
  demarrer "${lot[@]}"
  printf '# tiles, target\n25 50 75 100 3 6 952\n' >&4
  IFS= read -r ligne <&3
  kill -s "$signal" "$pid"
  wait "$pid"
  statut=$?
  kill "$chien"
  exec 3<&- 4>&-
  [ "$ligne" = "$reponse" ] || echouer "SIG$signal while waiting: wrong answer \"$ligne\""
  verifier "SIG$signal while waiting" "$statut" $((128 + $(kill -l "$signal"))) \
    "$(cat "$dossier/erreurs")" \
    "torvanel-cli: interrupted by SIG$signal: 2 input lines answered, resume from line 3"
done

# Under nohup, SIGHUP stays ignored: the batch answers the next line, and ends at the input's end.
demarrer env --default-signal --ignore-signal=HUP "$cli" --batch
printf '0 0 0 0 2 3 6\n' >&4
IFS= read -r ligne <&3
kill -s HUP "$pid"
printf '25 50 75 100 3 6 952\n' >&4
IFS= read -r ligne <&3
exec 4>&-
wait "$pid"
statut=$?
kill "$chien"
exec 3<&-
[ "$ligne" = "$reponse" ] || echouer "SIGHUP ignored: wrong answer \"$ligne\""
verifier "SIGHUP ignored" "$statut" 0 "$(cat "$dossier/erreurs")" ""

# --draw stopped by a signal: only whole lines, the games written told with the options that
# draw the others, which go on where it stopped; drawn to a difficulty, each game is out as soon
# as it is found (the first line is read while the program still searches).
for cas in "INT 5 1000000000" "TERM 5 1000000000" "INT 1 100000 --difficulty 40-60"; do
  read -r signal graine total reglage <<<"$cas"
  cas="--draw --seed $graine $reglage, SIG$signal"
  # shellcheck disable=SC2086
  signaler_en_cours "$cas" "$signal" "" \
    env --default-signal "$cli" --draw --seed "$graine" --count "$total" $reglage
  # shellcheck disable=SC2086
  "$cli" --draw --seed "$graine" --count $((lignes + 1)) $reglage >"$dossier/suite"
  head -n "$lignes" "$dossier/suite" | cmp -s - "$dossier/lignes" ||
    echouer "$cas: not the first $lignes games"
  mot=games
  ((lignes == 1)) && mot=game
  erreur=$(cat "$dossier/erreurs")
  suivante=$(sed -n 's/.*the others: --seed \([0-9]*\) .*/\1/p' <<<"$erreur")
  verifier "$cas" "$statut" $((128 + $(kill -l "$signal"))) "$erreur" \
    "torvanel-cli: interrupted by SIG$signal: $lignes $mot written; the others: --seed $suivante --count $((total - lignes))"
  # shellcheck disable=SC2086
  [ -n "$suivante" ] &&
    [ "$("$cli" --draw --seed "$suivante" $reglage)" = "$(tail -n 1 "$dossier/suite")" ] ||
    echouer "$cas: --seed $suivante does not draw the next game"
done
exit $((echecs > 0))
