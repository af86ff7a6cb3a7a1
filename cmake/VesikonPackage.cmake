# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh)
# makes vesikon_<version>_amd64.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesikon)
set(CPACK_PACKAGE_VENDOR Vesikon)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scan and read guests' identity documents at the front desk")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vesikon)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)

set(VESIKON_PACKAGE_MAINTAINER "Vesikon maintainers <maintainers@vesikon.invalid>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VESIKON_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_PACKAGE_DESCRIPTION
    "Vesikon scans a passport or an identity card through SANE, reads it with
Tesseract, fills the identity form, keeps the records in its own database
(SQLite, PostgreSQL or SQL Server) and hands the identity on to the hotel's
system. The package holds the program, the command-line tool vesikon-cli and
the OCR engine plugin with its profiles and the zone glyph model.")

# Libraries the programs link are found by dpkg-shlibdeps. What is loaded by
# name at run time is not, so it is listed: the OCR languages, Qt's window
# system, the SQLite driver of the default store, and the image formats the
# desktop entry offers (TIFF).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "tesseract-ocr-tur, tesseract-ocr-eng, qt6-qpa-plugins, libqt6sql6-sqlite, qt6-image-formats-plugins")
# Server stores, typing into other windows, Turkish Qt dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libqt6sql6-psql, libqt6sql6-odbc, tdsodbc, at-spi2-core, qt6-translations-l10n")
# A keyring keeps database passwords out of the settings file.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "sane-utils, gnome-keyring | libkf5wallet-bin")

include(CPack)
