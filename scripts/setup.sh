#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing JX-EC3 need, when missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config g++
  liblpsolve55-dev libcminpack-dev
  libgtest-dev googletest
  libcairo2-dev libpango1.0-dev
  poppler-utils 7zip fonts-dejavu-core time
  fonts-urw-base35
  libsdl2-dev xvfb xdotool imagemagick
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
