#!/usr/bin/env bash
# Sets up, builds the program and flies the built-in simulator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" ornavel
exec "$root/build/app/ornavel" "$@"
