#!/usr/bin/env bash
# The manual pages written at build time name every command and option the
# programs' own help names.
# Usage: man_page_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
export VESIKON_HOME
VESIKON_HOME=$(mktemp -d /tmp/vesikon-man-test.XXXXXX)
trap 'rm -rf "$VESIKON_HOME"' EXIT

for page in "$build/src/cli/vesikon-cli.1.gz" "$build/src/app/vesikon.1.gz"; do
  [ -f "$page" ] || fail "no $page"
  gzip -t "$page" || fail "$page is not gzip"
done
# The page as man shows it, without hyphenation or line breaks in the way.
text=$(zcat "$build/src/cli/vesikon-cli.1.gz" | MANWIDTH=1000 man -l - 2>/dev/null | tr -s ' ')
commands=$(QT_QPA_PLATFORM=offscreen "$build/bin/vesikon-cli" --help |
  sed -n '/^Commands:/,$p' | sed -n 's/^  \([a-z][a-z-]*\).*/\1/p')
[ "$(wc -l <<<"$commands")" -ge 10 ] || fail "too few commands in --help: $commands"
while read -r name; do
  usage=$(QT_QPA_PLATFORM=offscreen "$build/bin/vesikon-cli" "$name" --help | head -n 1 |
    sed 's/^Usage: vesikon-cli //' | tr -s ' ')
  grep -qF -- "$usage" <<<"$text" || fail "vesikon-cli.1 lacks \"$usage\""
done <<<"$commands"

text=$(zcat "$build/src/app/vesikon.1.gz" | MANWIDTH=1000 man -l - 2>/dev/null)
for needed in "vesikon [OPTIONS] [IMAGE]" "--version" "--help" "VESIKON_HOME"; do
  grep -qF -- "$needed" <<<"$text" || fail "vesikon.1 lacks \"$needed\""
done
echo "manual pages complete"
