#!/usr/bin/env bash
# Fails when a C++ file under src/ or tests/ is not formatted as .clang-format
# says; lists each place that would change. Changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' |
  xargs -0 clang-format --dry-run --Werror
