#!/usr/bin/env bash
# torvanel-cli under faults, end to end: each case's exit status and its one line of error.
# Usage: tests/pannes-cli.sh TORVANEL-CLI [--sans-limite-memoire]
# The second argument leaves out the memory limit, which a sanitizer's runtime cannot live with.
set -u
# The messages compared are the English ones.
export LANGUAGE=en
export cli=$1
echecs=0

cas() {  # NAME STATUS MESSAGE COMMAND, a shell command that runs "$cli"
  local erreurs statut
  erreurs=$(bash -c "$4" 2>&1 >/dev/null)
  statut=$?
  if [ "$statut" -ne "$2" ] || [ "$erreurs" != "$3" ]; then
    printf '%s: status %s, error "%s"; expected %s, "%s"\n' "$1" "$statut" "$erreurs" "$2" "$3"
    echecs=$((echecs + 1))
  fi
}

export tirages
tirages=$(mktemp)
trap 'rm -f "$tirages"' EXIT
# Standard games, more lines than a pipe holds.
"$cli" --tile-sets standard --sets 100 --targets 100-199 >"$tirages"

# The reason of a failed write is the write's own, also when a worker thread of the batch made it.
ecriture="torvanel-cli: cannot write the output"
cas "search on a full disk" 3 "$ecriture: No space left on device" \
  '"$cli" 0 1 2 3 4 5 101 >/dev/full'
cas "help on a full disk" 3 "$ecriture: No space left on device" '"$cli" --help >/dev/full'
cas "closed output" 3 "$ecriture: Bad file descriptor" '"$cli" 0 1 2 3 4 5 101 >&-'
cas "batch on a full disk" 3 "$ecriture: No space left on device" \
  '"$cli" --batch <"$tirages" >/dev/full'
cas "batch, closed output" 3 "$ecriture: Bad file descriptor" '"$cli" --batch <"$tirages" >&-'
# A closed input is one that cannot be read, at once; a closed error stream changes no status.
cas "batch, closed input" 1 "torvanel-cli: the input could not be read" \
  'timeout 10 "$cli" --batch <&-'
cas "batch, closed error stream" 0 "" '"$cli" --batch <"$tirages" >/dev/null 2>&-'
cas "batch, closed pipe" 3 "$ecriture: Broken pipe" \
  'trap "" PIPE; "$cli" --batch <"$tirages" | true; exit ${PIPESTATUS[0]}'
if [ "${2:-}" != --sans-limite-memoire ]; then
  # The smallest address space the program starts in (to 256 KB), then the 181,650 kept
  # expressions put in order of their steps, which takes a record of each, in barely more.
  demarrage=2048
  until (ulimit -v "$demarrage"; "$cli" --help >/dev/null 2>&1); do
    demarrage=$((demarrage + 256))
  done
  export limite=$((demarrage + 512))
  cas "memory limit" 4 "torvanel-cli: out of memory" \
    'ulimit -v "$limite"; exec "$cli" --simplest 2 2 2 2 2 2 4 >/dev/null'

  # Threads that cannot all start, from no room for one thread's stack to room for a few: the
  # batch answers every line on those that started, or says in one line that the memory ran out.
  head -n 100 "$tirages" >"$tirages.100"
  reponses=$("$cli" --batch <"$tirages.100")
  for taches in 2 64; do
    for marge in 0 8192 32768 131072; do
      sortie=$(
        ulimit -v $((demarrage + marge))
        "$cli" --batch --jobs "$taches" <"$tirages.100" 2>"$tirages.erreurs"
      )
      resultat="$?: $(cat "$tirages.erreurs")"
      case "$resultat" in
        "0: ") [ "$sortie" = "$reponses" ] || resultat="0 with other lines" ;;&
        "0: " | "4: torvanel-cli: out of memory" | \
          "4: torvanel-cli: cannot start a thread: Resource temporarily unavailable") ;;
        *)
          echo "$taches jobs in $marge KB more than the start needs: $resultat"
          echecs=$((echecs + 1))
          ;;
      esac
    done
  done
  rm -f "$tirages".*
fi
exit $((echecs > 0))
