#!/usr/bin/env bash
# Configures and builds Vesikon into ./build (Release with debug info).
# Arguments go to the configure step (e.g. -DVESIKON_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build build -j"$(nproc)"
