#!/usr/bin/env bash
# Fails when a C++ file differs from the committed .clang-format; `clang-format -i FILE` mends one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run -Werror
echo "check-format: every C++ file follows .clang-format"
