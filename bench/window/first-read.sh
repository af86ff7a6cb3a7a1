#!/bin/bash
# The window's first read against a later one, both handed over by a second
# start as "Open with Vesikon" does. Needs an X display (Xvfb) in DISPLAY.
#   [FIXTURES_BIN=.../vesikon-fixtures] bench/window/first-read.sh BIN_DIR [IDLE_SECONDS | start]
# IDLE_SECONDS: how long the window stands before the first image comes;
# "start": the first image is the program's argument (the time includes
# opening the window).
set -eu
: "${DISPLAY:?an X display is needed, e.g. Xvfb :97 and DISPLAY=:97}"
BIN=$1/vesikon
IDLE=${2:-4}
WORK=$(mktemp -d)
export VESIKON_HOME=$WORK/home
mkdir -p $VESIKON_HOME
printf '[Yedekleme]\nAc\xc4\xb1l\xc4\xb1sta Otomatik Yedekleme Atif=0\n' > $VESIKON_HOME/Vesikon.Ini
${FIXTURES_BIN:-$1/vesikon-fixtures} --out $WORK/cards --count 2 --kinds TC --variants clean --no-turns >/dev/null 2>&1
rows() { sqlite3 $VESIKON_HOME/db/NOVRAKIMLIK.db "select count(*) from KIMLIK" 2>/dev/null || echo 0; }
waitRows() {
  for _ in $(seq 3000); do [ "$(rows)" -ge $1 ] && return; sleep 0.02; done
  echo "no record after 60 s" >&2; kill $running; exit 1
}
now() { date +%s.%N; }
if [ "$IDLE" = start ]; then
  t0=$(now); $BIN $WORK/cards/tc-0001-front-clean.png >/dev/null 2>&1 &
  running=$!
else
  $BIN >/dev/null 2>&1 &
  running=$!
  sleep $IDLE
  t0=$(now); $BIN $WORK/cards/tc-0001-front-clean.png >/dev/null 2>&1
fi
waitRows 1; t1=$(now)
sleep 2
t2=$(now); $BIN $WORK/cards/tc-0002-front-clean.png >/dev/null 2>&1; waitRows 2; t3=$(now)
echo "first read $(echo "$t1 - $t0" | bc) s, later read $(echo "$t3 - $t2" | bc) s"
kill $running
rm -rf $WORK
