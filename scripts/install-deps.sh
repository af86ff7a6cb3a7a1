#!/usr/bin/env bash
# Installs every Debian 12 package Vesikon needs to build, run and test.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang-format
  # Qt 6 and its SQL drivers and image plugins
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc
  qt6-image-formats-plugins qtkeychain-qt6-dev libgl-dev qt6-translations-l10n
  # the interface's translations: lrelease at build time, lupdate for the check
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  # OCR engine plugin
  libtesseract-dev libleptonica-dev tesseract-ocr tesseract-ocr-tur tesseract-ocr-eng tesseract-ocr-osd
  # scanning
  libsane-dev libsane1 sane-utils
  # images of 16 bits a channel, read at 8
  libpng-dev
  # databases: PostgreSQL server for tests, FreeTDS ODBC for SQL Server
  postgresql postgresql-client tdsodbc unixodbc-dev sqlite3 libsqlite3-dev
  # desktop: accessibility bus for sending to other programs
  libatspi2.0-dev at-spi2-core dbus-x11
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick poppler-utils python3-gi gir1.2-gtk-3.0
  fonts-ocr-b fonts-dejavu-core fonts-liberation2 fonts-freefont-ttf time
  # the Debian package: dependencies computed, desktop entry and metainfo checked
  dpkg-dev file desktop-file-utils appstream lintian
  # bitmap icons drawn from the SVG
  librsvg2-bin
  # manual pages written from the programs' own --help
  help2man
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All packages are installed."
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
