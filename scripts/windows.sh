#!/usr/bin/env bash
# windows.sh [test | hold [hold options] | zip]: the Windows programs, cross-built with MinGW-w64
# and run under Wine on a display of their own (Xvfb).
#   test (the default)  build, run every Windows test under Wine, and make the zip
#   hold [options]      start ornavel-sim.exe airborne and fly it from ornavel.exe hold --google-earth,
#                       in two processes, through its automation interface, window capture and posted input
#   zip                 build and pack the programs into build-windows/ornavel-windows.zip
# Installs what is missing first (Debian packages).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${ORNAVEL_WINDOWS_TREE:-$root/build-windows}
what=${1:-test}
[[ $# -gt 0 ]] && shift

packages=(mingw-w64 mingw-w64-tools g++-mingw-w64-x86-64-posix wine wine64 libwine-dev xvfb xauth cmake ccache)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$tree" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    "${launcher[@]}" >/dev/null
  cmake --build "$tree" -j "$(nproc)" "$@"
}

# A Wine of the tree's own, on a display of its own, its server started once and kept warm:
# a cold server is flaky.
export WINEPREFIX=$tree/wineprefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
start_wine() {
  local display=:$((90 + RANDOM % 400))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  trap 'wineserver -k >/dev/null 2>&1 || true; kill $xvfb 2>/dev/null || true' EXIT
  [[ -d $WINEPREFIX ]] || mkdir -p "$WINEPREFIX"
  wineserver -p
  wineboot -i >/dev/null 2>&1 || true
}

pack() {
  local stage=$tree/ornavel-windows
  rm -rf "$stage" && mkdir -p "$stage"
  cp "$tree/app/ornavel.exe" "$stage/"
  [[ -f $tree/app/SimulatorProgram/ornavel-sim.exe ]] && cp "$tree/app/SimulatorProgram/ornavel-sim.exe" "$stage/"
  cp -r "$root/examples" "$stage/examples"
  cp "$root/README.md" "$stage/"
  (cd "$tree" && cmake -E tar cf ornavel-windows.zip --format=zip ornavel-windows)
  echo "windows.sh: $tree/ornavel-windows.zip"
}

case $what in
  test)
    build
    start_wine
    ctest --test-dir "$tree" --output-on-failure -j "$(nproc)" --timeout 900
    pack
    ;;
  zip)
    build --target ornavel ornavel-sim
    pack
    ;;
  hold)
    build --target ornavel ornavel-sim
    start_wine
    sim=$tree/app/SimulatorProgram/ornavel-sim.exe
    truth=$tree/hold-truth.csv
    rm -f "$truth"
    wine "$sim" --register
    wine "$sim" --truth "$(winepath -w "$truth")" "${ORNAVEL_SIM_OPTIONS[@]:-}" &
    simulator=$!
    sleep 5
    status=0
    wine "$tree/app/ornavel.exe" hold --google-earth --truth "$(winepath -w "$truth")" "$@" || status=$?
    kill $simulator 2>/dev/null || true
    exit $status
    ;;
  *)
    echo "windows.sh: unknown '$what' (test, hold or zip)" >&2
    exit 2
    ;;
esac
