#!/usr/bin/env bash
# The manual page of torvanel-cli renders without a warning, and documents every option of the
# program's table (the one its help, usage lines and refusals come from) and every exit status
# that its --help lists.
# Usage: tests/page-de-manuel.sh TORVANEL-CLI PAGE OPTIONS-PROGRAM
set -euo pipefail
# The messages compared are the English ones.
export LANGUAGE=en
cli=$1
page=$2
options=$3

avertissements=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$avertissements" ]; then
  echo "$avertissements"
  exit 1
fi

texte=$(groff -man -Tutf8 -P-cbou "$page")
aide=$("$cli" --help)
manquants=0
for option in $("$options"); do
  # An item may name two options: "--exact, --no-exact".
  if ! grep -qE -- "^ +(-[a-z-]+, )*$option( |,|\$)" <<<"$texte"; then
    echo "option $option is not described in $page"
    manquants=$((manquants + 1))
  fi
done
statuts=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$texte")
for statut in $(grep -oE '^  [0-9]+ ' <<<"$aide"); do
  if ! grep -qE "^ +$statut( |\$)" <<<"$statuts"; then
    echo "exit status $statut is not described in $page"
    manquants=$((manquants + 1))
  fi
done
exit $((manquants > 0))
