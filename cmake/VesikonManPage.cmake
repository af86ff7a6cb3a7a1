# Manual pages written at build time from the programs' own --help and
# --version (help2man), so that they never drift from what the programs say.
find_program(HELP2MAN_EXECUTABLE help2man)
if(NOT HELP2MAN_EXECUTABLE)
  message(WARNING "help2man not found (scripts/install-deps.sh installs it): "
                  "no manual pages are built or installed")
endif()

# vesikon_man_page(TARGET description): <TARGET>.1.gz, built with the program
# and installed into section 1 (compressed as Debian's policy asks).
function(vesikon_man_page target description)
  if(NOT HELP2MAN_EXECUTABLE)
    return()
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  find_program(GZIP_EXECUTABLE gzip REQUIRED)
  # A home of its own: asking for help must not touch a real one.
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E env VESIKON_HOME=${CMAKE_CURRENT_BINARY_DIR}/man-home
            QT_QPA_PLATFORM=offscreen
            ${HELP2MAN_EXECUTABLE} --no-info --section=1 --name=${description}
            --output=${page} $<TARGET_FILE:${target}>
    COMMAND ${GZIP_EXECUTABLE} -9nf ${page}
    DEPENDS ${target}
    COMMENT "Writing the manual page of ${target}"
    VERBATIM)
  add_custom_target(${target}-man ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
