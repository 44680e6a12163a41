#!/usr/bin/env bash
# The floors of the house: each folder includes only its own floor and those below it, and a face
# includes no other face. An engine unit's test includes the engine alone.
#   0 trees/   1 search/   2 jeu/   3 common/   4 the faces: cli/ ui/ web/ python/
# Prints each include that runs the wrong way and fails if there is one.
set -euo pipefail
cd "${1:?usage: etages.sh SOURCE_FOLDER}"

etage() {
  case "$1" in
    trees) echo 0 ;;
    search) echo 1 ;;
    jeu) echo 2 ;;
    common) echo 3 ;;
    cli | ui | web | python) echo 4 ;;
    *) echo "" ;;
  esac
}

fautes=0
# Reports file $1 (of floor $2, folder $3) if it includes a folder it may not.
verifier() {
  local fichier=$1 niveau=$2 dossier=$3 inclus cible
  while IFS= read -r inclus; do
    cible=${inclus%%/*}
    local haut
    haut=$(etage "$cible")
    [ -n "$haut" ] || continue
    if ((haut > niveau)) || { ((haut == 4)) && [ "$cible" != "$dossier" ]; }; then
      echo "$fichier includes $inclus"
      fautes=$((fautes + 1))
    fi
  done < <(sed -n 's/^#include "\([a-z]*\/[^"]*\)".*/\1/p' "$fichier")
}

for fichier in $(git ls-files 'trees/*' 'search/*' 'jeu/*' 'common/*' 'cli/*' 'ui/*' 'web/*' \
  'python/*' | grep -E '\.(h|cpp)$'); do
  dossier=${fichier%%/*}
  verifier "$fichier" "$(etage "$dossier")" "$dossier"
done

# A test is of the floor of its unit; the engine's tests stay on the engine's floors.
for fichier in $(git ls-files 'tests/*_test.cpp'); do
  unite=$(basename "$fichier" _test.cpp)
  entete=$(git ls-files "*/$unite.h" | grep -v '^tests/' | head -n 1)
  [ -n "$entete" ] || continue
  dossier=${entete%%/*}
  niveau=$(etage "$dossier")
  ((niveau <= 1)) && verifier "$fichier" 1 search
done

if ((fautes > 0)); then
  echo "$fautes includes run up a floor or across to another face" >&2
  exit 1
fi
