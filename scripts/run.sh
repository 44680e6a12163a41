#!/usr/bin/env bash
# Builds Torvanel and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
exec build/dev/bench/torvanel_bench "$@"
