#!/usr/bin/env bash
# Installs what is missing, builds, starts the services the tests use (a
# throwaway PostgreSQL cluster on loopback, a virtual X display) and runs
# every test. Arguments go to ctest (e.g. -L unit).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Warnings fail the build here, so none slip in unseen.
scripts/build.sh -DVESIKON_WERROR=ON

pg_env=$(scripts/start-test-postgres.sh)
eval "export $(echo "$pg_env" | grep '^VESIKON_TEST_PG_DIR=')"
export VESIKON_TEST_PG="$(echo "$pg_env" | sed -n 's/^VESIKON_TEST_PG=//p')"
trap 'scripts/start-test-postgres.sh --stop "$VESIKON_TEST_PG_DIR"' EXIT

# Desktop tests need a display and a session bus; the rest run offscreen.
xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- \
  bash -c 'cd build && ctest --output-on-failure --timeout 900 -j"$(nproc)" "$@"' _ "$@"
