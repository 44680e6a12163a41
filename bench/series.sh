#!/usr/bin/env bash
# How fast --generate labels sets and --sheet lays out a sheet: each run pinned to two cores
# (taskset), timed as a whole process (wall and processor time), its output counted. The runs
# are the targets the closing note quotes; a run whose options this torvanel-cli lacks (the rules'
# flags before they land) is said and skipped. Then the Python module's generate() on the same
# cores, as records (dicts) and as lines: the module beside torvanel-cli (python/, beside it in
# the build, or MODULE), timed within the process, the import left out.
# usage: bench/series.sh [TORVANEL-CLI] [COUNT]
set -uo pipefail
cli=${1:-build/dev/torvanel-cli}
n=${2:-100000}
coeurs=${COEURS:-0,1}
module=${MODULE:-$(dirname "$cli")/python}

mesurer() { # LABEL ARGUMENTS...
  local nom=$1 debut fin lignes essai=()
  shift
  # The same line with one game: refused when this torvanel-cli lacks an option of it.
  local avant=
  for argument in "$@"; do
    if [ "$avant" = --generate ] || [ "$avant" = --sheet ]; then
      essai+=(1)
    else
      essai+=("$argument")
    fi
    avant=$argument
  done
  if ! "$cli" "${essai[@]}" >/dev/null 2>&1; then
    printf '%-58s skipped: this torvanel-cli does not take %s\n' "$nom" "$*"
    return
  fi
  debut=$(date +%s.%N)
  lignes=$( { /usr/bin/time -f '%U %S' -o /tmp/series-temps.$$ taskset -c "$coeurs" "$cli" "$@" |
    wc -l; } 2>/dev/null)
  fin=$(date +%s.%N)
  read -r u s </tmp/series-temps.$$
  rm -f /tmp/series-temps.$$
  printf '%-58s %6.2f s wall  %6.2f s processor  %8d lines\n' "$nom" \
    "$(echo "$fin - $debut" | bc)" "$(echo "$u + $s" | bc)" "$lignes"
}

echo "torvanel-cli: $cli, cores $coeurs, load $(cut -d' ' -f1-3 /proc/loadavg)"
mesurer "$n solvable, 4 tiles 1-13, target 24" \
  --generate "$n" --seed 1 --jsonl --exact --jobs 2
mesurer "$n of the 24 game (every tile, fractions)" \
  --generate "$n" --seed 1 --jsonl --game 24 --jobs 2
# A tenth of the issue's count: a six-tile draw under every tile and fractions takes about a
# millisecond (several when its target is missed); the time scales with the count.
mesurer "$((n / 10)) of 4-6 tiles 1-100, targets 100-999, every tile, fractions" \
  --generate "$((n / 10))" --seed 1 --jsonl --tiles 4-6 --values 1-100 --targets 100-999 \
  --every-tile --fractions --jobs 2
mesurer "$((n / 10)) of 4-6 tiles 1-100, targets 100-999, default rules" \
  --generate "$((n / 10))" --seed 1 --jsonl --tiles 4-6 --values 1-100 --targets 100-999 --jobs 2
mesurer "sheet of 40 british games, solvable, difficulty 30-60" \
  --sheet 40 --seed 1 --exact --difficulty 30-60
if compgen -G "$module/torvanel*.so" >/dev/null; then
  taskset -c "$coeurs" /usr/bin/python3 - "$module" "$n" <<'PYTHON'
import sys
import time

sys.path.insert(0, sys.argv[1])
import torvanel  # noqa: E402

n = int(sys.argv[2])
for jsonl in (False, True):
    start = time.perf_counter()
    records = torvanel.generate(n, seed=1, exact_only=True, jsonl=jsonl)
    seconds = time.perf_counter() - start
    label = f"module: {n} solvable, 4 tiles 1-13, target 24, {'lines' if jsonl else 'dicts'}"
    print(f"{label:<58} {seconds:6.2f} s wall  {len(records):27d} records")
PYTHON
else
  printf '%-58s skipped: no module in %s\n' "module: generate()" "$module"
fi
