#!/usr/bin/env bash
# Runs every test: the layout check, the number-reading fuzzer for a while, builds with clang 14
# (and the default generator) and with clang 22, the tests off, the whole suite in an optimised
# build (the web page built by Emscripten and driven in headless chromium among it) and again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the Debian package of a release
# build, with the web page's archive beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# The web page's test tools, as the lock file pins them; again only when the lock file changed.
if ! cmp -s tests/web/package-lock.json tests/web/node_modules/.torvanel-lock; then
  npm ci --prefix tests/web --no-audit --no-fund
  cp tests/web/package-lock.json tests/web/node_modules/.torvanel-lock
fi

echo "== clang-format"
git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

echo "== fuzz"
scripts/fuzz.sh 30

# The default generator, Make, where nothing makes an output's folder for its command, and the
# other compiler, clang, with its warnings as errors; the tests off, so that nothing else needs
# them.
echo "== make and clang, tests off"
cmake -S . -B build/make -G "Unix Makefiles" -DCMAKE_CXX_COMPILER=clang++ -DTORVANEL_WERROR=ON \
  -DTORVANEL_TESTS=OFF -DTORVANEL_WEB=OFF >/dev/null
cmake --build build/make -j "$(nproc)"

# The newest clang in Debian 12's archive too, its warnings as errors; unoptimised, as its
# warnings come from its front end.
echo "== clang 22, tests off"
cmake -S . -B build/clang22 -G Ninja -DCMAKE_CXX_COMPILER=clang++-22 -DCMAKE_BUILD_TYPE=Debug \
  -DTORVANEL_WERROR=ON -DTORVANEL_TESTS=OFF -DTORVANEL_WEB=OFF >/dev/null
cmake --build build/clang22

for preset in dev asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done

echo "== package"
cmake --preset release >/dev/null
cmake --build --preset release
rm -f build/release/*.deb
cpack --preset release
tests/paquet.sh build/release/*.deb
