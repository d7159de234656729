#!/usr/bin/env bash
# Installs what building, testing and running Ornavel needs on Debian, skipping what is there.
set -euo pipefail
# qt6-charts-dev needs libqt6opengl6-dev to be found by CMake.
# clang and libclang-rt-14-dev: the fuzz targets (scripts/fuzz.sh); clang-format: the format check;
# ccache: builds that share their unchanged files.
# xvfb and xauth: `xvfb-run`, for flying in a window on a machine without a display.
packages=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
          libpng-dev portaudio19-dev qt6-base-dev qt6-charts-dev libqt6opengl6-dev xvfb xauth
          clang libclang-rt-14-dev clang-format ccache)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
