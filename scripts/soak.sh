#!/usr/bin/env bash
# A long headless run: `ornavel circuits` (or any flight command given after
# --) flown for hours of virtual time, watched from outside. Prints the
# resident size early and late in the run, the peak, the wall time, and
# checks that the flight data recorder wrote one line per status record.
#   scripts/soak.sh [HOURS] [-- COMMAND ARGUMENTS...]
# Builds nothing: run scripts/build.sh first. Not part of CI (minutes long).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${ORNAVEL:-$root/build/app/ornavel}
hours=${1:-10}
shift || true
[[ ${1:-} == -- ]] && shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if (($# == 0)); then
  # About nine virtual minutes a circuit.
  count=$(((hours * 60 + 8) / 9))
  set -- circuits --count "$count"
fi
"$program" "$@" --record "$work/record.csv" --summary-json "$work/summary.json" >"$work/out.txt" &
pid=$!
start=$SECONDS
samples="$work/rss.txt"
# Resident and peak resident size (kB) every two seconds while it runs.
while kill -0 "$pid" 2>/dev/null; do
  awk '/^VmRSS/ {r=$2} /^VmHWM/ {h=$2} END {if (r) print r, h}' "/proc/$pid/status" 2>/dev/null >>"$samples" || true
  sleep 2
done
status=0
wait "$pid" || status=$?
wall=$((SECONDS - start))

grep -c '^Landing' "$work/out.txt" | sed 's/^/landings: /'
grep -c 'to a stop on the runway' "$work/out.txt" | sed 's/^/  stopped on the runway: /' || true
grep '^Landing' "$work/out.txt" | grep -v 'to a stop on the runway' || true
tail -n 6 "$work/out.txt"
echo "exit status $status after $wall s of wall time"
if [[ -s $samples ]]; then
  # The first samples are the start-up; the second is the flight begun.
  early=$(sed -n '2p;2q' "$samples")
  [[ -n $early ]] || early=$(head -n 1 "$samples")
  late=$(tail -n 1 "$samples")
  echo "resident size early: ${early% *} kB (peak ${early#* } kB); late: ${late% *} kB (peak ${late#* } kB)"
fi
lines=$(($(wc -l <"$work/record.csv") - 1))
steps=$(grep -o '"controlSteps": *[0-9]*' "$work/summary.json" | grep -o '[0-9]*$')
echo "recorder lines $lines, status records $steps"
[[ $lines == "$steps" ]] || { echo "the recorder lost lines" >&2; exit 1; }
exit "$status"
