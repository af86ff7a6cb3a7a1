#!/usr/bin/env bash
# Tesseract alone on the benchmark pages: the plain tesseract command with the
# profiles' settings, one process over N copies of a page, so that starting
# Tesseract and loading its model are not counted per image. Times are CPU
# seconds (user + system, all threads), as ocr_bench's CPU column.
# Usage: bench/ocr/tesseract_baseline.sh BUILD_DIR [N]
set -euo pipefail
build=${1:-build}
n=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/ocr_render_samples" "$work" >/dev/null

cpu() { # command... → CPU seconds
  /usr/bin/time -o "$work/time" -f '%U %S' "$@" >/dev/null 2>&1
  awk '{ print $1 + $2 }' "$work/time"
}
per_image() { # seconds for N, seconds for 1 → ms per image
  echo "($1 - $2) * 1000 / ($n - 1)" | bc -l
}

for page in card passport; do
  for i in $(seq 1 "$n"); do echo "$work/$page.png"; done > "$work/list-$n.txt"
  echo "$work/$page.png" > "$work/list-1.txt"
  for profile in DocumentArchiving_Speed DocumentArchiving_Accuracy; do
    config="$build/bin/ocr-profiles/$profile"
    one=$(cpu tesseract "$work/list-1.txt" "$work/out" -l tur "$config")
    many=$(cpu tesseract "$work/list-$n.txt" "$work/out" -l tur "$config")
    printf '%-9s %-27s recognition %6.0f ms/image\n' "$page" "$profile" "$(per_image "$many" "$one")"
  done
  one=$(cpu tesseract "$work/list-1.txt" "$work/out" --psm 0)
  many=$(cpu tesseract "$work/list-$n.txt" "$work/out" --psm 0)
  printf '%-9s %-27s orientation %6.0f ms/image\n' "$page" "osd (--psm 0)" "$(per_image "$many" "$one")"
  /usr/bin/time -o "$work/time" -f '%M' tesseract "$work/$page.png" - -l tur >/dev/null 2>&1
  printf '%-9s peak memory of the plain tesseract command: %s KiB\n' "$page" "$(cat "$work/time")"
done
