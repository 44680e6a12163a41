#!/usr/bin/env bash
# Runs every game of a pool of tiles through torvanel-cli --batch and summarises the results.
# The program does the counting (--tile-sets, --summary) and checks every value; this script
# joins its commands and draws the picture with gnuplot.
set -euo pipefail
appelant=$PWD
arguments=("$@")  # for the command that goes on after Ctrl-C
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

aide() {
  cat <<'EOF'
usage: scripts/every-game.sh [--count | --draws | --summary] [OPTIONS]

Every game of a pool of tiles: each distinct set of six tiles from the pool with each target
of a range, solved by torvanel-cli --batch and summarised.

  (no mode)   build torvanel-cli, run the games, print the summary and the time taken
  --count     say how many tile sets and games there are (at once, however many)
  --draws     write the games, one a line, for running them elsewhere (split into shards)
  --summary   summarise torvanel-cli --batch result lines read from standard input, such as
              the shards' outputs joined

Options:
  --pool POOL        the pool of tiles (default standard), see below; the summary weighs
                     each tile set by its chance of being drawn from it
  --large VALUES     the values that count as large tiles (default '25 50 75 100'), for the
                     order of the tile sets and the summary's columns
  --targets FROM-TO  the targets (default 100-999); a single value is one target
  --sets N           keep the first N tile sets: a sample, for a check
  --every K          keep one tile set in K, the first of each K: a sample spread over all
  --jobs N           the batch's threads
  --rate             rate each game's difficulty (torvanel-cli --batch --rate), which takes
                     about a sixth more processor time, and add it to the summary: the games
                     by difficulty (difficulty.tsv) and each target's mean
  --distinct, --expression  the batch's columns of those options; with --summary, --rate and
                     these say which options the batch that wrote the results had
  --out DIR          where the summary writes its text, tables (summary.json holds them
                     all) and picture, and a run the batch's results, results.txt (default
                     build/every-game)
  -h, --help         show this help

The pool: standard (two of each of 1 to 10 and one each of 25 50 75 100), double-large (two of
each large tile as well), or words VALUE or FROM-TO, each with an optional xCOUNT, separated by
spaces or commas: '1-10x2 25 50 75 100' is the standard pool, '1-6x3 7' three of each of 1 to 6
and one 7. Values are whole numbers from 0, read as torvanel-cli reads them: decimal, or
hexadecimal after $ or 0x ('0x10x2' is two 16s).

Each option at most once, and one mode. Ctrl-C stops a run with the results answered so far
kept and summarised, and says how to go on.

The program used is $TORVANEL_CLI when it is set, otherwise build/dev/torvanel-cli, built first.
EOF
}

# Every fault, a line each, then how to get help.
erreurs=()
faute() { erreurs+=("$*"); }
arreter() {
  local erreur
  for erreur in "${erreurs[@]}"; do
    echo "every-game.sh: $erreur" >&2
  done
  echo "every-game.sh: see scripts/every-game.sh --help" >&2
  exit 2
}

mode=run
modeDonne=""
pool=standard
large="25 50 75 100"
targets=100-999
choix=()  # --sets and --every, as torvanel-cli --tile-sets takes them
jobs=()
colonnes=()  # --distinct, --expression, --rate: the batch's columns, for the summary alike
out=$racine/build/every-game
donnees=" "  # the options given, each once
while (($#)); do
  case "$1" in
    -h | --help)
      aide
      exit 0
      ;;
  esac
  if [[ "$1" == --* && "$donnees" == *" $1 "* ]]; then
    faute "$1 is given twice"
  fi
  donnees+="$1 "
  case "$1" in
    --count | --draws | --summary)
      if [ -n "$modeDonne" ] && [ "$modeDonne" != "$1" ]; then
        faute "$modeDonne and $1 are two modes: give one"
      fi
      modeDonne=$1
      mode=${1#--}
      ;;
    --rate | --distinct | --expression) colonnes+=("$1") ;;
    --pool | --large | --targets | --sets | --every | --jobs | --out)
      if (($# < 2)); then
        faute "$1 takes a value"
        break
      fi
      # A value that looks like an option is one the user forgot the value of.
      if [[ "$2" == --* ]]; then
        faute "$1 takes a value, got the option '$2'"
        shift
        continue
      fi
      case "$1" in
        --pool) pool=$2 ;;
        --large) large=$2 ;;
        --targets) targets=$2 ;;
        --sets | --every) choix+=("$1" "$2") ;;
        --jobs) jobs=(--jobs "$2") ;;
        --out)
          if [ -z "$2" ]; then
            faute "--out takes a folder, got ''"
          else
            out=$(cd "$appelant" && realpath -m -- "$2")
          fi
          ;;
      esac
      shift
      ;;
    *) faute "unknown argument '$1'" ;;
  esac
  shift
done

# The program: the one named, or the dev build's, brought up to date.
if [ -n "${TORVANEL_CLI:-}" ]; then
  cli=$TORVANEL_CLI
else
  if [ "$mode" = run ]; then
    scripts/setup.sh
  fi
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target torvanel-cli >/dev/null
  cli=$racine/build/dev/torvanel-cli
fi

# The values, checked by the program that reads them: each fault a line of its own.
tile_sets() {
  "$cli" --tile-sets "$pool" --large "$large" --targets "$targets" "${choix[@]}" "$@"
}
if ! verdict=$(tile_sets --count 2>&1); then
  while IFS= read -r ligne; do
    # Each fault starts with the program's name; the usage, in the user's language, does not.
    [[ "$ligne" != "torvanel-cli: "* ]] || faute "${ligne#torvanel-cli: }"
  done <<<"$verdict"
fi
if ((${#jobs[@]})) && ! verdict=$("$cli" --batch "${jobs[@]}" </dev/null 2>&1); then
  faute "$(sed -n '1s/^torvanel-cli: \([^;]*\).*/\1/p' <<<"$verdict")"
fi
((${#erreurs[@]} == 0)) || arreter

# The summary on the standard output and in $out: the text, the tables and the picture.
summary() {
  local statut=0
  # Nothing left from an earlier summary, should this one fail.
  rm -f -- "$out"/{summary.{txt,json},{distances,targets,tile-sets,difficulty}.tsv} \
    "$out"/exact-by-target.{svg,png}
  "$cli" --summary "${colonnes[@]}" --pool "$pool" --large "$large" --out "$out" || statut=$?
  if [ -s "$out/targets.tsv" ]; then
    picture
  fi
  return "$statut"
}

picture() {
  if ! command -v gnuplot >/dev/null; then
    echo "every-game.sh: text and tables in $out; no gnuplot (scripts/setup.sh installs it):" \
      "no picture" >&2
    return
  fi
  # The numbers of large tiles, as the tables' columns name them, and their tile sets.
  local grandes jeux format
  grandes=$(head -n 1 "$out/targets.tsv" | grep -oE 'share exact with [0-9]+ large' |
    cut -d ' ' -f 4 | xargs)
  jeux=$(awk -F '\t' '$1 == "tile sets" { $1 = ""; print }' "$out/distances.tsv" | xargs)
  for format in svg png; do
    (cd "$out" && gnuplot -e "grandes='$grandes'; jeux='$jeux'; format='$format'" \
      "$racine/scripts/every-game/exact-by-target.gp") >"$out/exact-by-target.$format"
  done
  echo "every-game.sh: text, tables and picture in $out" >&2
}

case "$mode" in
  count) echo "$verdict" ;;
  draws) tile_sets ;;
  summary) summary ;;
  run)
    echo "$verdict"
    # The games go through a file rather than a pipe, so that the progress line knows the
    # input's size and shows the time left.
    input=$(mktemp)
    trap 'rm -f "$input"' EXIT
    tile_sets >"$input"
    debut=$(date +%s)
    # Ctrl-C reaches the whole job: the batch stops cleanly on its own (clearing its progress
    # line and saying how far it got), and the summary, the script and tee go on to the end of
    # what it wrote, so that nothing answered is lost.
    trap '' INT
    mkdir -p -- "$out"
    statut=0
    (trap - INT && exec "$cli" --batch "${jobs[@]}" "${colonnes[@]}") <"$input" |
      tee "$out/results.txt" | summary || statut=$?
    lignes=$(wc -l <"$out/results.txt")
    total=$(wc -l <"$input")
    if ((lignes < total)); then
      echo "every-game.sh: stopped after $lignes of $total games: their results are in" \
        "$out/results.txt and summarised above and in $out. To go on, answer the others and" \
        "summarise them all:" >&2
      echo "  $0 --draws $(printf '%q ' "${arguments[@]}")| tail -n +$((lignes + 1)) |" \
        "$cli --batch ${colonnes[*]} >>$out/results.txt" >&2
      echo "  $0 --summary $(printf '%q ' "${arguments[@]}")<$out/results.txt" >&2
      exit 130
    fi
    echo "batch time: $(($(date +%s) - debut)) s on $(nproc) cores"
    exit "$statut"
    ;;
esac
