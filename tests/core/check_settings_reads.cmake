# Every read and write of the settings file goes through the catalogue
# (Settings and Setting:: keys): outside the settings store itself no source
# file calls the store by section and key strings. Run with -DSRC_DIR=...
file(GLOB_RECURSE sources "${SRC_DIR}/*.h" "${SRC_DIR}/*.cpp")
set(problems "")
foreach(path IN LISTS sources)
  if(path MATCHES "/core/Settings(Store)?\\.(h|cpp)$")
    continue()
  endif()
  file(STRINGS "${path}" lines REGEX "ReadSetting|WriteSetting|SettingsStore::(read|write)|kSettingsBase,")
  foreach(line IN LISTS lines)
    # Another INI file named by its path (the templates) is no setting.
    if(line MATCHES "SettingsStore::write\\(m_path")
      continue()
    endif()
    string(APPEND problems "\n  ${path}: ${line}")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "settings read or written past the catalogue (core/Settings.h):${problems}")
endif()
