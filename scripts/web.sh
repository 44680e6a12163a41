#!/usr/bin/env bash
# Builds Torvanel's web page and serves it on 127.0.0.1 (port 8000 unless given), its address
# first: scripts/web.sh [PORT]. Any static server serves build/web/site the same.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8000}"
[[ "$port" =~ ^[0-9]+$ ]] || {
  echo "usage: $0 [PORT]" >&2
  exit 2
}
echo "http://127.0.0.1:$port/"
scripts/setup.sh >&2
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build build/web >&2
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site >&2
