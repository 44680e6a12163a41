#!/usr/bin/env bash
# Fuzzes, each for a bounded time (default 30 s): the reading of number texts against a
# reference reading, and the solver against the reference walk.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-30}"
dossier=build/fuzz
drapeaux=(-std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)

# Builds a target from its source and the units it needs, seeds its corpus, and runs it.
fuzzer() {
  local nom=$1 longueur=$2
  shift 2
  local graines=()
  while [ "$1" != "--" ]; do
    graines+=("$1")
    shift
  done
  shift
  mkdir -p "$dossier/$nom"
  clang++ "${drapeaux[@]}" "tests/fuzz/$nom.cpp" "$@" -o "$dossier/$nom.bin"
  for graine in "${graines[@]}"; do
    printf -- "$graine" > "$dossier/$nom/$(printf -- "$graine" | md5sum | cut -c1-12)"
  done
  echo "-- $nom"
  "$dossier/$nom.bin" -max_total_time="$secondes" -max_len="$longueur" -print_final_stats=1 \
    "$dossier/$nom" 2>&1 | tail -n 4
}

fuzzer LireEntier_fuzz 64 "12" "  -0x7FFFFFFFFFFFFFFF" "\$1f" "-9223372036854775808" "+0X10" \
  -- common/UNombres.cpp
# Seeds: six small tiles and a target, then one with a raw 64-bit tile.
fuzzer Recensement_fuzz 96 '\x06\x03\x19\x03\x32\x03\x4b\x03\x64\x03\x03\x03\x06\x02\x38' \
  '\x06\x00\x7f\xff\xff\xff\xff\xff\xff\xff\x03\x02\x03\x02\x03\x00\x03\x00\x03\x00\x03\x05' \
  -- trees/*.cpp search/*.cpp
