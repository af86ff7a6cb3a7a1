#!/usr/bin/env bash
# Fails when a text the clerk sees has no translation: every text the code
# passes through Qt's translation system (tr, QT_TRANSLATE_NOOP, ...) must
# have a finished translation in each translations/vesikon_*.ts.
# Usage: check-translations.sh [LUPDATE]   (default: Qt 6's lupdate)
# To add the new texts to the .ts files: cmake --build build --target vesikon_update_translations
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${1:-/usr/lib/qt6/bin/lupdate}"
scratch=$(mktemp -d /tmp/vesikon-ts-check.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in translations/vesikon_*.ts; do
  # The committed file brought up to date with the code, in a scratch copy:
  # a new text arrives unfinished, a text gone from the code is dropped.
  cp "$ts" "$scratch/check.ts"
  "$lupdate" -silent -locations none -no-obsolete src -ts "$scratch/check.ts" >/dev/null
  python3 - "$scratch/check.ts" "$ts" <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET
checked, committed = sys.argv[1:]
lacking = []
for context in ET.parse(checked).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") == "unfinished" or not (translation.text or "").strip():
            lacking.append(f"{name}: {message.findtext('source')!r}")
for line in lacking:
    print(f"{committed}: no translation for {line}", file=sys.stderr)
sys.exit(1 if lacking else 0)
PY
done
exit $status
