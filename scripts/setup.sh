#!/usr/bin/env bash
# Installs the Debian 12 packages Torvanel needs to build, run and test, when any is missing:
# among them Emscripten for the web page, and chromium and node for its tests.
set -euo pipefail

paquets=(
  g++ cmake ninja-build clang-format gettext
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-22
  qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-liberation2
  xvfb openbox x11-xserver-utils x11-utils locales
  groff-base desktop-file-utils appstream dpkg-dev file lintian
  gnuplot-nox parallel openssh-server openssh-client rsync tmux libc-l10n
  emscripten chromium python3 poppler-utils librsvg2-bin
  pybind11-dev python3-pybind11 python3-dev python3-pytest python3-pip python3-venv
)

manquants=()
for paquet in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$paquet")
  fi
done
# Node and npm, for the web page's tests, may come from Debian's packages or from elsewhere.
command -v node >/dev/null || manquants+=(nodejs)
command -v npm >/dev/null || manquants+=(npm)
((${#manquants[@]} == 0)) && exit 0

echo "Installing: ${manquants[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}" </dev/null
