#!/usr/bin/env bash
# Runs every game of a pool of tiles through torvanel-cli --batch and summarises the results.
#
# A game is a tile set (six tiles from the pool) and a target. The standard pool is two of each
# of 1 to 10 and one each of 25 50 75 100: 13,243 tile sets, which with the 900 targets 100 to
# 999 make 11,918,700 games.
#
#   scripts/every-game.sh [OPTIONS]
#       builds torvanel-cli, runs the games and prints the summary and the time taken
#   scripts/every-game.sh --count [OPTIONS]
#       prints how many tile sets and games there are
#   scripts/every-game.sh --draws [OPTIONS]
#       prints the games, one a line, for running them elsewhere (split into shards at will)
#   scripts/every-game.sh --summary [OPTIONS] < RESULTS
#       summarises result lines of torvanel-cli --batch, such as the shards' outputs joined
#
# Options:
#   --pool POOL        standard, double-large (two of each large tile as well), or values with
#                      their counts: '1-10x2 25 50 75 100' is the standard pool
#   --large VALUES     the values that count as large tiles (default '25 50 75 100')
#   --targets FROM-TO  the targets (default 100-999); a single value is one target
#   --sets N           keeps the first N tile sets: a sample, for a check
#   --every K          keeps one tile set in K, the first of each K: a sample spread over all
#   --jobs N           the batch's threads
#   --out DIR          where the summary writes its tables and picture (default build/every-game)
set -euo pipefail
appelant=$PWD
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 [--count | --draws | --summary] [--pool POOL] [--large VALUES]" \
    "[--targets FROM-TO] [--sets N] [--every K] [--jobs N] [--out DIR]" >&2
  exit 2
}

mode=run
pool=standard
large="25 50 75 100"
targets=100-999
sets=
every=1
jobs=()
out=build/every-game
while (($#)); do
  case "$1" in
    --count | --draws | --summary) mode="${1#--}" ;;
    --pool | --large | --targets | --sets | --every | --jobs | --out)
      (($# >= 2)) || usage
      case "$1" in
        --pool) pool=$2 ;;
        --large) large=$2 ;;
        --targets) targets=$2 ;;
        --sets) sets=$2 ;;
        --every) every=$2 ;;
        --jobs) jobs=(--jobs "$2") ;;
        --out) out=$(cd "$appelant" && realpath -m -- "$2") ;;
      esac
      shift
      ;;
    *) usage ;;
  esac
  shift
done

case "$pool" in
  standard) valeurs="1-10x2 25 50 75 100" ;;
  double-large) valeurs="1-10x2 25x2 50x2 75x2 100x2" ;;
  *) valeurs=$pool ;;
esac
[[ "$targets" =~ ^([0-9]+)(-([0-9]+))?$ ]] || usage
premiere=$((10#${BASH_REMATCH[1]}))
derniere=$((10#${BASH_REMATCH[3]:-$premiere}))
((premiere <= derniere)) || usage
[[ "$sets$every" =~ ^[0-9]*$ ]] && ((10#$every >= 1)) || usage
[[ "$large" =~ ^[0-9\ ,]*$ ]] || usage

# The tile sets of the pool, tile set after tile set, each with every target in turn; with 1,
# only their number.
tile_sets() {
  awk -f scripts/every-game/tile-sets.awk -v pool="$valeurs" -v large="$large" \
    -v first="$premiere" -v last="$derniere" -v sets="${sets:-1e18}" -v every="$every" \
    -v count="${1:-0}"
}

count() {
  local nbJeux nbCibles=$((derniere - premiere + 1))
  nbJeux=$(tile_sets 1)
  echo "$nbJeux tile sets of the pool $valeurs × $nbCibles targets from $premiere to" \
    "$derniere: $((nbJeux * nbCibles)) games"
}

# The summary on the standard output and in $out, with the tables, the text and the picture.
summary() {
  local statut=0
  mkdir -p "$out"
  # Nothing left from an earlier summary, should this one fail.
  rm -f "$out"/{summary.txt,distances.tsv,targets.tsv,tile-sets.tsv,exact-by-target.{svg,png}}
  awk -f scripts/every-game/summary.awk -v large="$large" -v out="$out" | tee "$out/summary.txt" ||
    statut=$?
  if [ -s "$out/targets.tsv" ]; then
    picture
  fi
  return "$statut"
}

picture() {
  if ! command -v gnuplot >/dev/null; then
    echo "every-game.sh: no gnuplot (scripts/setup.sh installs it): no picture" >&2
    return
  fi
  # The numbers of large tiles, as the tables' columns name them, and their tile sets.
  local grandes jeux format
  grandes=$(head -n 1 "$out/targets.tsv" | grep -oE '[0-9]+ large' | cut -d ' ' -f 1 | xargs)
  jeux=$(awk -F '\t' '$1 == "tile sets" { $1 = ""; print }' "$out/distances.tsv" | xargs)
  for format in svg png; do
    gnuplot -e "donnees='$out/targets.tsv'; grandes='$grandes'; jeux='$jeux'; format='$format'" \
      scripts/every-game/exact-by-target.gp >"$out/exact-by-target.$format"
  done
  echo "every-game.sh: tables and picture in $out" >&2
}

case "$mode" in
  count) count ;;
  draws) tile_sets ;;
  summary) summary ;;
  run)
    scripts/setup.sh
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target torvanel-cli >/dev/null
    count
    # The games go through a file rather than a pipe, so that the progress line knows the
    # input's size and shows the time left.
    input="$(mktemp)"
    trap 'rm -f "$input"' EXIT
    tile_sets >"$input"
    debut=$(date +%s)
    build/dev/torvanel-cli --batch "${jobs[@]}" <"$input" | summary
    echo "batch time: $(($(date +%s) - debut)) s on $(nproc) cores"
    ;;
esac
