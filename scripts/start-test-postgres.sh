#!/usr/bin/env bash
# Starts a throwaway PostgreSQL cluster on loopback for the tests and prints
# the connection string to use as VESIKON_TEST_PG. Stop it with
#   scripts/start-test-postgres.sh --stop DIR
set -euo pipefail

if [ "${1:-}" = "--stop" ]; then
  dir="$2"
  bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
  runuser -u postgres -- "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
  exit 0
fi

bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
# The first free port from 55432 on, unless one is asked for: another
# cluster (a second checkout's tests) may hold the usual one.
port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
port="${VESIKON_TEST_PG_PORT:-}"
if [ -z "$port" ]; then
  port=55432
  while ! port_free "$port"; do port=$((port + 1)); done
fi
dir=$(mktemp -d /tmp/vesikon-pg.XXXXXX)
chown postgres:postgres "$dir"
chmod 700 "$dir"
password="vesikon-test-$RANDOM$RANDOM"
printf '%s\n' "$password" > "$dir/pwfile"
chown postgres:postgres "$dir/pwfile"

runuser -u postgres -- "$bin/initdb" -D "$dir/data" -U vesikon --pwfile="$dir/pwfile" \
  -A scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1
runuser -u postgres -- "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
  -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$dir -c fsync=off" \
  start >/dev/null
PGPASSWORD="$password" "$bin/psql" -h 127.0.0.1 -p "$port" -U vesikon -d postgres -q \
  -c "CREATE DATABASE vesikon_test" >/dev/null

echo "VESIKON_TEST_PG_DIR=$dir"
echo "VESIKON_TEST_PG=Provider=PostgreSQL;Server=127.0.0.1;Port=$port;Database=vesikon_test;User ID=vesikon;Password=$password"
