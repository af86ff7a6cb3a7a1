#!/usr/bin/env bash
# Tesseract alone on the benchmark pages: the plain tesseract command with the
# profiles' settings, one process over N copies of a page, so that starting
# Tesseract and loading its model are not counted per image.
# Usage: bench/ocr/tesseract_baseline.sh BUILD_DIR [N]
set -euo pipefail
build=${1:-build}
n=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/ocr_render_samples" "$work" >/dev/null

seconds() { # command... → elapsed seconds
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

for page in card passport; do
  for i in $(seq 1 "$n"); do echo "$work/$page.png"; done > "$work/list-$n.txt"
  echo "$work/$page.png" > "$work/list-1.txt"
  for profile in DocumentArchiving_Speed DocumentArchiving_Accuracy; do
    config="$build/bin/ocr-profiles/$profile"
    one=$(seconds tesseract "$work/list-1.txt" "$work/out" -l tur "$config")
    many=$(seconds tesseract "$work/list-$n.txt" "$work/out" -l tur "$config")
    per=$(echo "($many - $one) * 1000 / ($n - 1)" | bc -l)
    printf '%-9s %-27s recognition %6.0f ms/image (start-up and model %4.0f ms)\n' \
      "$page" "$profile" "$per" "$(echo "($one * 1000) - $per" | bc -l)"
  done
  osd_one=$(seconds tesseract "$work/list-1.txt" "$work/out" --psm 0)
  osd_many=$(seconds tesseract "$work/list-$n.txt" "$work/out" --psm 0)
  printf '%-9s %-27s orientation %6.0f ms/image\n' "$page" "osd (--psm 0)" \
    "$(echo "($osd_many - $osd_one) * 1000 / ($n - 1)" | bc -l)"
  mem=$( { /usr/bin/time -f '%M' tesseract "$work/$page.png" - -l tur >/dev/null 2>/dev/null; } 2>&1 | tail -1)
  printf '%-9s peak memory of the tesseract command: %s KiB\n' "$page" "$mem"
done
