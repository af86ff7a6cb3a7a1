#!/usr/bin/env bash
# Builds Vesikon and its Debian package: build/package/vesikon_<version>-<revision>_amd64.deb.
# Install it with: sudo apt install ./build/package/vesikon_<version>-<revision>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
cpack -G DEB -B package
ls -1 "$PWD"/package/vesikon_*.deb
