#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch root
# outside the build tree and runs the packaged programs from there: the
# packaged plugin, profiles and glyph model must be found beside an install
# in any prefix, never the build tree's.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d /tmp/vesikon-package-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The package, written into the scratch folder (not the build's own package).
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
revision=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_RELEASE "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$revision" ] || fail "the package version has no Debian revision"
deb="$scratch/cpack/vesikon_${version}-${revision}_amd64.deb"
[ -f "$deb" ] || { ls "$scratch/cpack" >&2; fail "no $deb"; }

# Debian's own checks of a package: no error and no warning (the overrides
# the package ships say why each one that does not apply is left).
lintian --fail-on error,warning "$deb" ||
  fail "lintian"

# Run-time dependencies: computed from the linked libraries, plus those
# loaded by name.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libtesseract5 libsane1 libqt6widgets6 libqt6sql6-sqlite tesseract-ocr-tur qt6-qpa-plugins; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
# The plugin's folder is lib/vesikon, or lib/<triplet>/vesikon when the build
# was configured for the /usr prefix.
plugin=$(cd "$root" && find usr/lib -name vesikon-ocr-tesseract.so | head -n 1)
[ -n "$plugin" ] || fail "package lacks the engine plugin"
plugins=$(dirname "$plugin")
for f in usr/bin/vesikon usr/bin/vesikon-cli \
         "$plugins/ocr-profiles/DocumentArchiving_Accuracy" \
         "$plugins/ocr-profiles/DocumentArchiving_Speed" \
         "$plugins/ocr-models/ocrb-zone.glyphs" \
         usr/share/applications/tr.vesikon.vesikon.desktop \
         usr/share/icons/hicolor/scalable/apps/vesikon.svg \
         usr/share/metainfo/tr.vesikon.vesikon.metainfo.xml \
         usr/share/vesikon/translations/vesikon_en.qm \
         usr/share/man/man1/vesikon.1.gz usr/share/man/man1/vesikon-cli.1.gz; do
  [ -e "$root/$f" ] || fail "package lacks /$f"
done
# The desktop entry and the metainfo without a single hint: a software
# centre shows the program as its metainfo describes it.
entry="$root/usr/share/applications/tr.vesikon.vesikon.desktop"
checked=$(desktop-file-validate "$entry" 2>&1) || fail "desktop entry: $checked"
[ -z "$checked" ] || fail "desktop entry: $checked"
metainfo="$root/usr/share/metainfo/tr.vesikon.vesikon.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "metainfo"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks the release $version"
# Every bitmap size a desktop asks for, drawn at its size from the SVG.
for size in 16 22 24 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/vesikon.png"
  [ -f "$png" ] || fail "package lacks the ${size}x${size} icon"
  file "$png" | grep -qF "PNG image data, $size x $size" || fail "$(file "$png")"
done

# Every library the programs and the plugin link is one the Depends bring.
for elf in usr/bin/vesikon usr/bin/vesikon-cli "$plugin"; do
  if ldd "$root/$elf" | grep -q "not found"; then
    fail "/$elf: $(ldd "$root/$elf" | grep "not found")"
  fi
done

cli="$root/usr/bin/vesikon-cli"
[ "$("$cli" --version)" = "vesikon-cli $version" ] || fail "--version says: $("$cli" --version)"

# A rendered passport read by the packaged programs, in a home of its own.
"$build/bin/vesikon-fixtures" --out "$scratch/doc" --count 1 --kinds PASS \
  --variants clean --no-turns >/dev/null
image=$(find "$scratch/doc" -name '*.png' -o -name '*.jpg' | head -n 1)
[ -n "$image" ] || fail "no rendered image"
export VESIKON_HOME="$scratch/home"
mkdir -p "$VESIKON_HOME"
"$cli" read --json --no-save "$image" >"$scratch/read.json" || fail "read: $(cat "$scratch/read.json")"

# The packaged program outside the build tree can only have found the packaged
# plugin; the settings do not pin its place, so a moved install keeps working.
grep -qxF "FREngine.DLL Path=" "$VESIKON_HOME/Vesikon.Ini" ||
  fail "the plugin's place was pinned: $(grep FREngine "$VESIKON_HOME/Vesikon.Ini")"
python3 - "$scratch/doc/truth.jsonl" "$scratch/read.json" <<'PY' || fail "read fields"
import json, sys
truth = json.loads(open(sys.argv[1]).readline())
read = json.loads(open(sys.argv[2]).readline())
# A Turkish passport's names come with the letters the page prints (SÜLEYMAN
# where the zone holds SULEYMAN); the truth holds the zone's spelling.
plain = str.maketrans("ÇĞİÖŞÜ", "CGIOSU")
def same(k, want, got):
    if k in ("SOYADI", "ADI") and got is not None:
        return got.translate(plain) == want
    return got == want
wrong = {k: (v, read["fields"].get(k)) for k, v in truth["fields"].items()
         if not same(k, v, read["fields"].get(k))}
if read["type"] != truth["type"] or wrong:
    print("type", read["type"], "expected", truth["type"], "wrong fields", wrong)
    sys.exit(1)
PY
echo "package $deb: installs and reads"
