#!/usr/bin/env bash
# The WebAssembly solver's time beside the native one's on the benchmark's cases: builds both
# timers (the native one in the dev build, the WebAssembly one in build/web) and compares them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target chrono_solveur >/dev/null
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web --target chrono_solveur >/dev/null
node bench/web-vs-native.mjs build/dev/bench/chrono_solveur build/web/web/chrono_solveur.js
