#!/usr/bin/env bash
# build.sh <build dir> [targets...] [-- extra cmake arguments...]: configures a Release tree
# (through ccache when it is installed) and builds the targets, or everything. fly.sh and
# test.sh share one tree, so running both builds each file once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
targets=()
while [[ $# -gt 0 && $1 != -- ]]; do
  targets+=(--target "$1")
  shift
done
[[ $# -gt 0 ]] && shift
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
