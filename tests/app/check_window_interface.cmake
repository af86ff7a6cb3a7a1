# The subsystems' window wiring speaks to the main window only through
# DeskWindow: no file of a feature's ui/ folder includes the window's own
# header, so none can reach its buttons, menus, check boxes or tabs.
# Run with -DSRC_DIR=<the repository's src>.
file(GLOB feature_files "${SRC_DIR}/*/ui/*.h" "${SRC_DIR}/*/ui/*.cpp")
list(FILTER feature_files EXCLUDE REGEX "^${SRC_DIR}/app/ui/")
if(NOT feature_files)
  message(FATAL_ERROR "no feature ui files found under ${SRC_DIR}")
endif()
set(problems "")
foreach(path IN LISTS feature_files)
  file(STRINGS "${path}" lines REGEX "TFKimlikTara2")
  foreach(line IN LISTS lines)
    string(APPEND problems "\n  ${path}: ${line}")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "feature wiring reaches past DeskWindow into the main window:${problems}")
endif()
