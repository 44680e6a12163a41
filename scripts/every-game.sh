#!/usr/bin/env bash
# Runs every standard game through torvanel-cli --batch and summarises the results.
#
# The standard tile sets are none to four of 25 50 75 100 and the rest from two of each of 1 to
# 10: 13,243 sets. With the 900 targets 100 to 999 that makes 11,918,700 games.
#
#   scripts/every-game.sh [--sets N] [--targets FROM-TO] [--jobs N]
#       builds torvanel-cli, runs the games and prints the summary and the time taken
#   scripts/every-game.sh --draws [--sets N] [--targets FROM-TO]
#       prints the games, one a line, for running them elsewhere (split into shards at will)
#   scripts/every-game.sh --summary < RESULTS
#       summarises result lines of torvanel-cli --batch, such as the shards' outputs joined
#
# --sets N keeps the first N tile sets and --targets a range of targets: a sample, for a check.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=run
sets=13243
targets=100-999
jobs=()
while (($#)); do
  case "$1" in
    --draws | --summary) mode="${1#--}" ;;
    --sets) sets="$2"; shift ;;
    --targets) targets="$2"; shift ;;
    --jobs) jobs=(--jobs "$2"); shift ;;
    *) echo "usage: $0 [--draws | --summary] [--sets N] [--targets FROM-TO] [--jobs N]" >&2; exit 2 ;;
  esac
  shift
done

# The games, tile set after tile set, each with every target in turn.
draws() {
  awk -v sets="$sets" -v targets="$targets" '
    # Every multiset of `reste` small tiles from `valeur` up, at most two of each.
    function petites(valeur, reste, prefixe,    n) {
      if (reste == 0) { jeu(prefixe); return }
      if (valeur > 10) return
      for (n = (reste < 2 ? reste : 2); n >= 0; n--) {
        petites(valeur + 1, reste - n, prefixe repete(valeur, n))
      }
    }
    function repete(valeur, n,    texte) {
      texte = ""
      while (n-- > 0) texte = texte " " valeur
      return texte
    }
    function jeu(plaquettes,    cible) {
      if (nbJeux++ >= sets) exit
      for (cible = premiere; cible <= derniere; cible++) print substr(plaquettes, 2) " " cible
    }
    # Every choice of `reste` large tiles from the i-th on.
    function grandes(i, reste, prefixe) {
      if (reste == 0) { petites(1, 6 - nbGrandes, prefixe); return }
      if (i > 4) return
      grandes(i + 1, reste - 1, prefixe " " grande[i])
      grandes(i + 1, reste, prefixe)
    }
    BEGIN {
      split("100 75 50 25", grande, " ")
      split(targets, bornes, "-"); premiere = bornes[1]; derniere = bornes[2]
      for (nbGrandes = 0; nbGrandes <= 4; nbGrandes++) grandes(1, nbGrandes, "")
    }'
}

# Result fields: six tiles, target, states visited, number kept, best value, steps.
summary() {
  awk -F '\t' '
    BEGIN { nbTranches = split("0 1 2 3 4 5 10 20 50 100 1e18", tranche, " ") }
    {
      jeux++
      distance = $10 - $7; if (distance < 0) distance = -distance
      for (t = 1; distance > tranche[t]; t++) {}
      parTranche[t]++
      # The hardest: farthest from the target, then the fewest kept expressions.
      cle = sprintf("%09d %09d", 999999999 - distance, $9)
      if (nbDurs < 10 || cle < dur[nbDurs]) {
        for (i = (nbDurs < 10 ? ++nbDurs : nbDurs); i > 1 && dur[i - 1] > cle; i--) {
          dur[i] = dur[i - 1]; ligneDure[i] = ligneDure[i - 1]
        }
        dur[i] = cle; ligneDure[i] = $1 " " $2 " " $3 " " $4 " " $5 " " $6 " -> " $7 \
          ": best " $10 " (distance " distance ", " $9 " kept): " $11
      }
    }
    END {
      printf "%d games\n", jeux
      for (t = 1; t <= nbTranches; t++) {
        if (t == 1) quoi = "exact answer"
        else if (t == nbTranches) quoi = "more than " tranche[t - 1] " away"
        else if (tranche[t] == tranche[t - 1] + 1) quoi = tranche[t] " away"
        else quoi = tranche[t - 1] + 1 " to " tranche[t] " away"
        printf "%s: %d (%.2f%%)\n", quoi, parTranche[t], jeux ? 100 * parTranche[t] / jeux : 0
      }
      print "hardest:"
      for (i = 1; i <= nbDurs; i++) print "  " ligneDure[i]
    }'
}

case "$mode" in
  draws) draws ;;
  summary) summary ;;
  run)
    scripts/setup.sh
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target torvanel-cli >/dev/null
    # The games go through a file rather than a pipe, so that the progress line knows the
    # input's size and shows the time left.
    input="$(mktemp)"
    trap 'rm -f "$input"' EXIT
    draws >"$input"
    debut=$(date +%s)
    build/dev/torvanel-cli --batch "${jobs[@]}" <"$input" | summary
    echo "batch time: $(($(date +%s) - debut)) s on $(nproc) cores"
    ;;
esac
