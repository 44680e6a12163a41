#!/usr/bin/env bash
# Fuzzes the reading of number texts against a reference for a bounded time (default 30 s).
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-30}"
dossier=build/fuzz
mkdir -p "$dossier/corpus"
clang++ -std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  tests/fuzz/LireEntier_fuzz.cpp ui/UNombres.cpp -o "$dossier/LireEntier_fuzz"
for graine in "12" "  -0x7FFFFFFFFFFFFFFF" "\$1f" "-9223372036854775808" "+0X10"; do
  printf '%s' "$graine" > "$dossier/corpus/$(printf '%s' "$graine" | md5sum | cut -c1-12)"
done
"$dossier/LireEntier_fuzz" -max_total_time="$secondes" -max_len=64 -print_final_stats=1 \
  "$dossier/corpus" 2>&1 | tail -n 4
