# Run by CPack after the .deb is written (CPACK_POST_BUILD_SCRIPTS): takes out
# the postinst and postrm that CPack generates only to call ldconfig. The
# package ships no public library (the engine plugin is loaded by path), so
# those calls are needless work on every install and Debian's policy forbids
# them. A maintainer script that does anything else is kept.
find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND ${DPKG_DEB} -R "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  set(dropped FALSE)
  foreach(script postinst postrm)
    set(path "${tree}/DEBIAN/${script}")
    if(NOT EXISTS "${path}")
      continue()
    endif()
    file(STRINGS "${path}" lines)
    list(FILTER lines EXCLUDE REGEX "^(#.*|[ \t]*|set -e|ldconfig|exit 0)$")
    list(FILTER lines EXCLUDE REGEX "^[ \t]*(if|then|fi|ldconfig)( .*)?$")
    if(lines STREQUAL "")
      file(REMOVE "${path}")
      set(dropped TRUE)
    endif()
  endforeach()
  if(dropped)
    execute_process(COMMAND ${DPKG_DEB} --root-owner-group -b "${tree}" "${deb}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE "${tree}")
endforeach()
