#!/usr/bin/env bash
# Installs what building and testing Starweft needs on Debian 12, and nothing that is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgl-dev fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  # The checks of the desktop entry and the AppStream metadata.
  desktop-file-utils appstream
  # The fuzz targets (scripts/fuzz.sh): clang, and libFuzzer with the sanitizers' runtimes.
  clang libclang-rt-14-dev
  # The pointer tests: a virtual X server and a scripted pointer. Qt's xcb platform plugin and the
  # xcb and xkbcommon libraries it needs come with Qt's own packages.
  xvfb xauth xdotool
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
