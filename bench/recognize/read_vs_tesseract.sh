#!/usr/bin/env bash
# End-to-end `vesikon-cli read` of one 300 dpi passport page against the plain
# `tesseract` command on the same image: wall seconds per run (median of N
# runs, each a fresh process, so both pay their start-up and model loading)
# and peak memory. Targets for a passport read from its zone alone: read
# ≤ 0.4 × tesseract (a desk capture ≤ 0.5 ×), peak < 150 MB.
# Usage: bench/recognize/read_vs_tesseract.sh BUILD_DIR [N]
# SEED=N draws another holder (seed 4 an Italian passport, whose zone alone
# gives the fields); VARIANT=captured times a desk capture instead of a scan.
set -euo pipefail
build=${1:-build}
n=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VESIKON_HOME="$work/home" OMP_THREAD_LIMIT=${OMP_THREAD_LIMIT:-1}
mkdir -p "$VESIKON_HOME"
# A clean passport page of the fixture set: the same layout the accuracy
# measurement reads, so that the time is that of a read that finds the
# passport, not of one that gives up.
variant=${VARIANT:-clean}
"$build/bin/vesikon-fixtures" --out "$work/set" --kinds PASS --variants "$variant" \
  --count 1 --no-turns --seed "${SEED:-1}" >/dev/null 2>&1
page=$(ls "$work"/set/pass-*-"$variant".* | head -1)
"$build/bin/vesikon-cli" read --json --no-save "$page" 2>/dev/null | grep -q '"type":"PASAPORT"' ||
  { echo "read_vs_tesseract: $page is not read as a passport" >&2; exit 1; }

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
wall() { # command... → wall seconds
  /usr/bin/time -o "$work/time" -f '%e %M' "$@" >/dev/null 2>&1
  cat "$work/time"
}
# The three commands take turns, run after run, so that a busy moment of a
# shared machine falls on all of them alike; the ratio is taken per round.
plain=(tesseract "$page" - -l tur)
speed=(tesseract "$page" - -l tur "$build/bin/ocr-profiles/DocumentArchiving_Speed")
ours=("$build/bin/vesikon-cli" read --json --no-save "$page")
: > "$work/plain"; : > "$work/speed"; : > "$work/ours"
for _ in $(seq 1 "$n"); do
  wall "${plain[@]}" >> "$work/plain"
  wall "${speed[@]}" >> "$work/speed"
  wall "${ours[@]}" >> "$work/ours"
done
report() { # label file
  printf '%-34s median %5.2f s   peak %6d KiB\n' "$1" \
    "$(awk '{ print $1 }' "$2" | median)" "$(awk '{ print $2 }' "$2" | sort -n | tail -1)"
}
report "tesseract PAGE - -l tur" "$work/plain"
report "tesseract (Speed profile)" "$work/speed"
report "vesikon-cli read --json --no-save" "$work/ours"
printf '%-34s median %5.2f\n' "read / tesseract, per round" \
  "$(paste "$work/ours" "$work/plain" | awk '{ printf "%.3f\n", $1 / $3 }' | median)"
