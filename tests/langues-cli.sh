#!/usr/bin/env bash
# torvanel-cli speaks one language at a time, as the window does: English under an English
# message locale, French otherwise; results, help and errors alike. Every text of its sources has
# its translation in one of the catalogs.
# Usage: tests/langues-cli.sh TORVANEL-CLI SOURCE-FOLDER
set -u
cli=$1
sources=$2
echecs=0

# COMMAND-ENVIRONMENT EXPECTED ARGUMENTS...: standard output and error, the time line left out.
cas() {
  local environnement=$1 attendu=$2 obtenu
  shift 2
  obtenu=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environnement "$cli" "$@" 2>&1 |
    grep -v ' second')
  if [ "$obtenu" != "$attendu" ]; then
    printf '%s %s:\n%s\nexpected:\n%s\n\n' "$environnement" "$*" "$obtenu" "$attendu"
    echecs=$((echecs + 1))
  fi
}

anglais="1426833 states visited
412 solutions
Best result: 894 or 896, 1 away

solution no. 1 of 412
8 * 4 = 32
32 * 3 = 96
96 - 7 = 89
89 * 10 = 890
890 + 4 = 894"
francais="1426833 Noeuds visités
412 solutions
Meilleur résultat : 894 ou 896, à 1 près

solution n° 1 sur 412
8 * 4 = 32
32 * 3 = 96
96 - 7 = 89
89 * 10 = 890
890 + 4 = 894"
tirage=(--max 1 8 4 3 7 10 4 895)
# English by any English setting, even of a locale this system lacks; French by anything else.
for environnement in LANGUAGE=en LANG=en_US.UTF-8 LC_MESSAGES=en_GB LANGUAGE=de:en_CA; do
  cas "$environnement" "$anglais" "${tirage[@]}"
done
for environnement in LANGUAGE= LC_ALL=C LANG=fr_FR.UTF-8 LANGUAGE=fr:en LANGUAGE=de; do
  cas "$environnement" "$francais" "${tirage[@]}"
done

cas LANGUAGE=en "torvanel-cli: tile 6 '12 ' is not a number; usage: torvanel-cli [--max N] \
[--distinct] [--simplest] [--expression] [--rate] [--every-tile] [--fractions] [--negative-steps] \
TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET" \
  1 2 3 4 5 '12 ' 7
cas LANGUAGE=fr "torvanel-cli: la plaquette 6 '12 ' n'est pas un nombre ; utilisation : \
torvanel-cli [--max N] [--distinct] [--simplest] [--expression] [--rate] [--every-tile] \
[--fractions] [--negative-steps] PLAQUETTE1 PLAQUETTE2 PLAQUETTE3 PLAQUETTE4 PLAQUETTE5 PLAQUETTE6 \
CIBLE" 1 2 3 4 5 '12 ' 7
cas LANGUAGE=en "1804941 states visited
11 solutions
2 distinct solutions
Exact answer" --distinct --max 0 25 50 75 100 3 6 952
cas LANGUAGE=fr "1804941 Noeuds visités
11 solutions
2 solutions distinctes
Le compte est bon" --distinct --max 0 25 50 75 100 3 6 952
cas LANGUAGE=en "torvanel-cli: --every takes a whole number from 1 to 9223372036854775807, got '0'
usage: torvanel-cli --tile-sets POOL [--large VALUES] [--targets FROM-TO] [--sets N] [--every K] \
[--count]" --tile-sets standard --every 0
cas LANGUAGE=fr "torvanel-cli: --every prend un nombre entier de 1 à 9223372036854775807, reçu '0'
utilisation : torvanel-cli --tile-sets RÉSERVE [--large VALEURS] [--targets DE-À] [--sets N] \
[--every K] [--count]" --tile-sets standard --every 0
# The practice game's verdict, in the window's words.
partie=(--check "(5 + 5) * 50 + 25 - 1" 25 50 5 1 5 10 524)
cas LANGUAGE=en "Exact answer! 10 points
Best possible: exact, distinct calculations: 23
Simplest: 25 - 1 + 50 * 10
25 - 1 = 24
50 * 10 = 500
24 + 500 = 524" "${partie[@]}"
cas LANGUAGE=fr "Le compte est bon ! 10 points
Meilleur possible : le compte est bon, calculs distincts : 23
Le plus simple : 25 - 1 + 50 * 10
25 - 1 = 24
50 * 10 = 500
24 + 500 = 524" "${partie[@]}"
cas LANGUAGE=en "torvanel-cli: --check takes the answer to judge; usage: torvanel-cli --check ANSWER \
[--every-tile] [--fractions] [--negative-steps] TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET" --check
cas LANGUAGE=fr "torvanel-cli: --check prend la réponse à juger ; utilisation : torvanel-cli --check \
RÉPONSE [--every-tile] [--fractions] [--negative-steps] PLAQUETTE1 PLAQUETTE2 PLAQUETTE3 PLAQUETTE4 \
PLAQUETTE5 PLAQUETTE6 CIBLE" --check
# The summary's tables in the language of their headings, every label of them.
resultats=$("$cli" --tile-sets standard --sets 2 --targets 100-103 | "$cli" --batch --rate)
resume=$(LANGUAGE=fr "$cli" --summary --rate <<<"$resultats")
for anglais in "tile sets" games away "share exact" large all target "as drawn" difficulty mean; do
  if grep -qw -- "$anglais" <<<"$resume"; then
    echo "the French summary says '$anglais':"
    echo "$resume"
    echecs=$((echecs + 1))
  fi
done
grep -q "^8 parties : 2 jeux, cibles 100 à 103" <<<"$resume" ||
  { echo "the French summary's first line: $resume"; echecs=$((echecs + 1)); }
# The C library's messages in the program's character set, whatever the locale's.
if [ -e /usr/share/locale/fr/LC_MESSAGES/libc.mo ]; then
  for environnement in LANGUAGE=fr "LANG=C.UTF-8 LANGUAGE=fr"; do
    erreur=$(env $environnement "$cli" --draw --seed 1 2>&1 >/dev/full)
    [ "$erreur" = "torvanel-cli: impossible d'écrire la sortie : Aucun espace disponible sur le \
périphérique" ] || { echo "$environnement, a full disk: $erreur"; echecs=$((echecs + 1)); }
  done
fi
[ "$(LANGUAGE=en "$cli" -h | head -c 20)" = "usage: torvanel-cli " ] ||
  { echo "help not in English"; echecs=$((echecs + 1)); }
[ "$(LANGUAGE=fr "$cli" -h | head -c 26)" = "utilisation : torvanel-cli" ] ||
  { echo "help not in French"; echecs=$((echecs + 1)); }

# Every text marked in the sources is translated in one of the catalogs: into English where it
# is written in French, into French where it is written in English.
if command -v xgettext >/dev/null; then
  dossier=$(mktemp -d)
  trap 'rm -rf "$dossier"' EXIT
  (cd "$sources" && xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ \
    --keyword=_n:1,2 --keyword=TORVANEL_TEXTE:2 -o "$dossier/modele.pot" \
    cli/*.cpp common/OSeanceDeRecherche.h common/UTextesDuJeu.h common/UTextesDuJeu.cpp \
    common/UPartage.h common/UValeurRefusee.cpp 2>/dev/null)
  msgcat --use-first -o "$dossier/tout.po" "$sources/po/en.po" "$sources/po/fr.po"
  if ! msgcmp "$dossier/tout.po" "$dossier/modele.pot"; then
    echo "texts without a translation (above)"
    echecs=$((echecs + 1))
  fi
fi
exit $((echecs > 0))
