# Fails the build when a source includes a header of a layer above its own, or when a source
# outside the platform layer (src/base/platform) includes a header of the operating system. The
# layers link downward only:
#   base <- db <- app (error translation) ; db <- reports/layer
#   db, reports/layer <- export/engine <- export/monthly, export/planning, export/ (kinds' tables)
#   <- config, registers, reports <- cli <- */ui
# Run as: cmake -DSOURCE_DIR=... -DSTAMP=... -P check_layers.cmake
set(allowed_base "base")
set(allowed_db "base;db")
set(allowed_app "base;db;app")
set(allowed_reports_layer "base;db;reports/layer")
set(allowed_engine "base;db;reports/layer;export/engine")
set(allowed_generators "base;db;reports/layer;export/engine;export/monthly;export/planning;export")
set(allowed_subsystems "base;db;app;reports/layer;export/engine;config;registers;reports")

function(layer_of file out)
  file(RELATIVE_PATH rel "${SOURCE_DIR}/src" "${file}")
  if(rel MATCHES "/ui/")
    set(${out} "" PARENT_SCOPE)  # the windows may use every layer
  elseif(rel MATCHES "^base/")
    set(${out} base PARENT_SCOPE)
  elseif(rel MATCHES "^db/")
    set(${out} db PARENT_SCOPE)
  elseif(rel MATCHES "^app/")
    set(${out} app PARENT_SCOPE)
  elseif(rel MATCHES "^reports/layer/")
    set(${out} reports_layer PARENT_SCOPE)
  elseif(rel MATCHES "^export/engine/")
    set(${out} engine PARENT_SCOPE)
  elseif(rel MATCHES "^export/")
    set(${out} generators PARENT_SCOPE)
  elseif(rel MATCHES "^(config|registers|reports)/")
    set(${out} subsystems PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)  # cli and main: the top
  endif()
endfunction()

file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(violations "")
foreach(file IN LISTS sources)
  layer_of("${file}" layer)
  if(layer STREQUAL "")
    continue()
  endif()
  file(STRINGS "${file}" includes REGEX "^#include \"[a-z_]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    set(ok FALSE)
    get_filename_component(dir "${header}" DIRECTORY)
    string(REGEX REPLACE "^base/platform$" "base" dir "${dir}")  # the platform layer is part of base
    foreach(prefix IN LISTS allowed_${layer})
      if(dir STREQUAL prefix)
        set(ok TRUE)
      endif()
    endforeach()
    if(NOT ok)
      file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
      list(APPEND violations "${rel}: ${header} is above its layer (${layer})")
    endif()
  endforeach()
endforeach()

# The headers of POSIX and of Windows that the platform layer keeps to itself.
set(system_header_pattern
    "^#include <(unistd|fcntl|signal|pthread|langinfo|strings|pwd|grp|dirent|dlfcn|termios|poll|spawn|io|direct|process|windows|winsock2|ws2tcpip|shlobj|shellapi)\\.h>|^#include <sys/|^#include <csignal>")
file(GLOB_RECURSE every_source "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tests/*.h"
     "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/tavudb/*.h" "${SOURCE_DIR}/tavudb/*.cpp")
foreach(file IN LISTS every_source)
  if(file MATCHES "/src/base/platform/")
    continue()
  endif()
  file(STRINGS "${file}" system_includes REGEX "${system_header_pattern}")
  if(system_includes)
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
    list(APPEND violations "${rel}: ${system_includes} belongs in src/base/platform")
  endif()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes out of place:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
