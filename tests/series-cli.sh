#!/usr/bin/env bash
# Sets of games end to end: --generate's records, the same bytes whatever the threads and when a
# run is split into runs of consecutive seeds under GNU parallel (doc/sets.md's recipe), its
# filters and their bound; --sheet printed to PDF by headless Chromium and read back by
# pdftotext: each part on its own page, its games those of --draw and its answers those of the
# batch's simplest calculation.
# Usage: tests/series-cli.sh generate|sheet TORVANEL-CLI
set -euo pipefail
export LANGUAGE=en
cas=$1
cli=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"
echecs=0

echec() {
  echo "$cas: $*"
  echecs=$((echecs + 1))
}

case $cas in
generate)
  options=(--jsonl --tiles 3-5 --values 1-50 --targets 10-200 --exact)
  "$cli" --generate 300 --seed 77 "${options[@]}" --jobs 1 >un.jsonl
  "$cli" --generate 300 --seed 77 "${options[@]}" --jobs 5 >cinq.jsonl
  [ "$(wc -l <un.jsonl)" = 300 ] || echec "300 records asked, $(wc -l <un.jsonl) written"
  cmp -s un.jsonl cinq.jsonl || echec "one thread and five wrote different records"
  grep -q '"exact":false' un.jsonl && echec "--exact wrote a game whose target is not reached"
  # The recipe: three processes of 100 from seeds 77, 177 and 277, joined in order.
  seq 0 2 | parallel -k "'$cli' --generate 100 --seed \$((77 + {} * 100)) ${options[*]} --jobs 2" \
    >parallele.jsonl
  cmp -s un.jsonl parallele.jsonl || echec "three shards under parallel differ from one run"
  # Record 42 is the game of seed 77 + 42 on its own.
  [ "$(sed -n 43p un.jsonl)" = "$("$cli" --generate 1 --seed 119 "${options[@]}")" ] ||
    echec "record 43 is not the game of its seed"
  # The seed taken from the system is shown, and gives the same record again.
  "$cli" --generate 1 --jsonl 2>seed.txt >seul.jsonl
  graine=$(sed -n 's/^torvanel-cli: seed \([0-9]*\)$/\1/p' seed.txt)
  [ -n "$graine" ] || echec "no seed shown: $(cat seed.txt)"
  [ "$("$cli" --generate 1 --jsonl --seed "$graine")" = "$(cat seul.jsonl)" ] ||
    echec "the seed shown does not give the record again"
  # A filter no draw meets: the records before the game that gave up, the status 1.
  statut=0
  "$cli" --generate 3 --seed 5 --jsonl --values 1-2 --targets 1000 --exact >rien.jsonl \
    2>erreur.txt || statut=$?
  [ "$statut" = 1 ] || echec "a filter never met: status $statut"
  [ "$(cat erreur.txt)" = "torvanel-cli: 0 of 3 games written: none of 1000 draws of seed 5 met the filters" ] ||
    echec "a filter never met: '$(cat erreur.txt)'"
  [ -s rien.jsonl ] && echec "a filter never met wrote records"
  # Bad values are refused with the usage.
  statut=0
  "$cli" --generate 2 --jsonl --tiles 0-3 2>erreur.txt || statut=$?
  [ "$statut" = 2 ] && grep -q "^torvanel-cli: --tiles takes a range LO-HI of whole numbers from 1 to 6" erreur.txt ||
    echec "--tiles 0-3: status $statut, '$(cat erreur.txt)'"
  ;;
sheet)
  command -v chromium >/dev/null && command -v pdftotext >/dev/null || {
    echo "chromium or pdftotext missing (scripts/setup.sh installs them)"
    exit 1
  }
  imprimer() { # HTML PDF
    HOME=$travail timeout 120 chromium --headless --no-sandbox --disable-gpu \
      --no-pdf-header-footer --print-to-pdf="$2" "file://$travail/$1" >/dev/null 2>&1
  }
  for n in 40 7; do
    "$cli" --sheet $n --seed 9 --large 1 >feuille$n.html
    imprimer feuille$n.html feuille$n.pdf
    [ "$(pdfinfo feuille$n.pdf | sed -n 's/^Pages: *//p')" = 2 ] ||
      echec "$n games: $(pdfinfo feuille$n.pdf | sed -n 's/^Pages: *//p') pages, not 2"
    # Page 1: "i. target" then the tiles below, a row of games at a time.
    pdftotext -layout -f 1 -l 1 feuille$n.pdf - | awk '
      /^ *[0-9]+\. / { n = split($0, t, " "); cols = 0
                       for (i = 1; i < n; i += 2) { num[++cols] = t[i] + 0; cible[cols] = t[i + 1] }
                       tuiles = 1; next }
      tuiles && NF > 0 { for (c = 1; c <= cols; c++) {
                           ligne = ""
                           for (j = 1; j <= 6; j++) ligne = ligne $((c - 1) * 6 + j) " "
                           jeux[num[c]] = ligne cible[c] }
                         tuiles = 0 }
      END { for (i = 1; i in jeux; i++) print jeux[i] }' >jeux$n.txt
    "$cli" --draw --large 1 --seed 9 --count $n >tirages$n.txt
    cmp -s jeux$n.txt tirages$n.txt || echec "$n games: page 1 is not --draw's games: $(diff jeux$n.txt tirages$n.txt | head -5)"
    # Page 2: each answer's calculation, "expression = value", as the batch's simplest.
    pdftotext -f 2 -l 2 feuille$n.pdf - | grep ' = ' | sed 's/×/*/g; s/÷/\//g; s/−/-/g' |
      sort >reponses$n.txt
    "$cli" --batch --simplest --expression <tirages$n.txt |
      awk -F'\t' '{ print $12 " = " $10 }' | sort >attendues$n.txt
    cmp -s reponses$n.txt attendues$n.txt || echec "$n games: page 2 is not the batch's answers: $(diff reponses$n.txt attendues$n.txt | head -5)"
    pdftotext -f 1 -l 1 feuille$n.pdf - | grep -q "Answers" && echec "$n games: answers on page 1"
    pdftotext -f 2 -l 2 feuille$n.pdf - | grep -q "^Answers$" || echec "$n games: no answers on page 2"
    pdftotext feuille$n.pdf - | grep -q "Seed 9" || echec "$n games: the seed is not on the sheet"
  done
  # French by default.
  LANGUAGE= "$cli" --sheet 2 --seed 9 | grep -q "<h1>Réponses</h1>" || echec "no French by default"
  ;;
esac
exit $((echecs > 0))
