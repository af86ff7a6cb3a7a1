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

# Who answers for the package and where its home page is: a distributor
# building its own package sets these (cmake -DVESIKON_PACKAGE_MAINTAINER=...).
set(VESIKON_PACKAGE_MAINTAINER "Vesikon Maintainers <paket@vesikon.tr>" CACHE STRING
    "Maintainer field of the Debian package")
set(VESIKON_HOMEPAGE "https://vesikon.tr" CACHE STRING
    "Home page of the program (Debian package, AppStream metainfo)")
# The package's own revision of the program's version: 1.5.0-1, -2 for a
# repackaging of the same program.
set(VESIKON_DEBIAN_REVISION 1 CACHE STRING "Debian revision of the package")
set(VESIKON_DEB_VERSION "${PROJECT_VERSION}-${VESIKON_DEBIAN_REVISION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VESIKON_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VESIKON_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${VESIKON_DEBIAN_REVISION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A graphical program: Debian's section for image acquisition and viewing.
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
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

# What Debian's policy asks of every package: the copyright file saying what
# the licence is, and the Debian changelog (compressed, with a fixed time
# stamp so that the package builds the same twice).
set(VESIKON_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vesikon)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in
               ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND ${GZIP_EXECUTABLE} -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  VERBATIM)
add_custom_target(vesikon-package-docs ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${VESIKON_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vesikon)

# CPack calls ldconfig from generated maintainer scripts whenever a shared
# object lies under /usr/lib, which the engine plugin does; but it is a
# private plugin loaded by path, not a public library, so the scripts are
# taken out of the built package.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/DropLdconfigScripts.cmake)

include(CPack)
