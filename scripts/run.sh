#!/usr/bin/env bash
# Builds Torvanel and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to open Torvanel's window on; from a terminal use build/dev/torvanel-cli 0 1 2 3 4 5 101" >&2
  exit 1
fi
exec build/dev/torvanel "$@"
