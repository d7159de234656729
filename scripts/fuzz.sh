#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, Address- and
# UndefinedBehaviorSanitizer) in build-fuzz and runs each for SECONDS
# (default 20), one after the other.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Targets: flightplan_line waypoint_conversion flightplan_file bitmap_read
# command_line (default: all). Each starts from the committed seeds in
# fuzz/corpus/<target>/; what it finds besides goes to build-fuzz/corpus/<target>/,
# a failing input to build-fuzz/crashes/<target>/. Replay one with
# build-fuzz/fuzz/fuzz_<target> <file>. Exits non-zero when any target failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
all=(flightplan_line waypoint_conversion flightplan_file bitmap_read command_line)

seconds=20
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all[@]}")
for target in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $target "* ]] || { echo "fuzz.sh: unknown target \"$target\" (${all[*]})" >&2; exit 2; }
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DORNAVEL_FUZZ=ON \
  >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

# A replay picture larger than the default 4 KiB input.
declare -A max_len=([bitmap_read]=20000)
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
summary=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  log="$build/fuzz-$target.log"
  mkdir -p "$corpus" "$crashes"
  echo "== fuzz_$target for ${seconds} s"
  status=0
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
    ${max_len[$target]:+-max_len=${max_len[$target]}} "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1 ||
    status=$?
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  coverage=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
  summary+=("fuzz_$target: ${runs:-?} executions, ${coverage:-no coverage reported}")
  if [[ $status -ne 0 ]]; then
    failed+=("$target")
    tail -n 60 "$log"
    echo "fuzz_$target failed; the input is in $crashes/, the whole log in $log" >&2
  fi
done
printf '%s\n' "${summary[@]}"
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
