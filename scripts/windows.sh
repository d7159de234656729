#!/usr/bin/env bash
# windows.sh [test | hold [hold options] | zip]: the Windows programs, cross-built with MinGW-w64
# and run under Wine on a display of their own (Xvfb).
#   test (the default)  build, run every Windows test under Wine, and make the zip
#   hold [options]      start ornavel-sim.exe (where --air, --runway, --wind and --aircraft say) and fly
#                       it from ornavel.exe hold --google-earth in a second process, through its automation
#                       interface, screen capture and posted input, judged by the truth it writes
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
    # The start and the world are the simulator's; the autopilot is told the aircraft and the targets.
    simulator_options=() autopilot_options=() minutes=2
    while (($#)); do
      case $1 in
        --air)
          IFS=, read -r altitude speed heading <<<"$2"
          simulator_options+=(--air "51.4775,-0.4617,$altitude,$heading,$speed")
          shift 2 ;;
        --runway | --wind)
          simulator_options+=("$1" "$2")
          shift 2 ;;
        --aircraft)
          simulator_options+=("$1" "$2")
          autopilot_options+=("$1" "$2")
          shift 2 ;;
        --minutes)
          minutes=$2
          autopilot_options+=("$1" "$2")
          shift 2 ;;
        *)
          autopilot_options+=("$1")
          shift ;;
      esac
    done
    sim=$tree/app/SimulatorProgram/ornavel-sim.exe
    truth=$tree/hold-truth.csv
    rm -f "$truth"
    wine "$sim" --register >/dev/null
    # Wine's COM starts no server from a user's registration: the simulator runs first.
    wine "$sim" --truth "$(winepath -w "$truth")" --minutes "$(awk -v m="$minutes" 'BEGIN { print m + 1 }')" \
      "${simulator_options[@]}" &
    simulator=$!
    for _ in $(seq 50); do [[ -s $truth ]] && break; sleep 0.2; done
    status=0
    wine "$tree/app/ornavel.exe" hold --google-earth --truth "$(winepath -w "$truth")" "${autopilot_options[@]}" ||
      status=$?
    kill $simulator 2>/dev/null || true
    exit $status
    ;;
  *)
    echo "windows.sh: unknown '$what' (test, hold or zip)" >&2
    exit 2
    ;;
esac
