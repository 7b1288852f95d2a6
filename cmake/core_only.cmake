# The core without Qt (LURPA_CORE_ONLY): base, the database layer, the record layouts, encoder,
# writer and the check of court files, with their unit tests. Made for the Windows cross build
# (cmake/mingw-w64-x86_64.cmake), where no Firebird client or libzip is packaged: their headers
# come from the host's Debian packages (firebird-dev, libzip-dev), copied into the build folder
# so that no other host header reaches the cross compiler, and their DLLs are linked through
# delay-load import libraries made from cmake/windows/*.def. A DLL is then loaded only when one
# of its functions is first called: the tests that open no database and no archive run without
# either DLL.
set(LURPA_HOST_INCLUDE_DIR /usr/include CACHE PATH "The host's headers of the Firebird client, libzip and SimpleIni")
set(LURPA_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's googletest)")

set(foreign ${CMAKE_BINARY_DIR}/foreign)
file(COPY ${LURPA_HOST_INCLUDE_DIR}/firebird ${LURPA_HOST_INCLUDE_DIR}/ibase.h ${LURPA_HOST_INCLUDE_DIR}/zip.h
          ${LURPA_HOST_INCLUDE_DIR}/zipconf.h ${LURPA_HOST_INCLUDE_DIR}/SimpleIni.h
     DESTINATION ${foreign}/include)
set(FBCLIENT_INCLUDE_DIR ${foreign}/include)

if(NOT CMAKE_DLLTOOL)
  message(FATAL_ERROR "LURPA_CORE_ONLY needs dlltool (CMAKE_DLLTOOL, set by cmake/mingw-w64-x86_64.cmake)")
endif()
foreach(dll fbclient libzip)
  set(implib ${foreign}/lib/${dll}.delay.a)
  add_custom_command(
    OUTPUT ${implib}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${foreign}/lib
    COMMAND ${CMAKE_DLLTOOL} --input-def ${CMAKE_SOURCE_DIR}/cmake/windows/${dll}.def --output-delaylib ${implib}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/windows/${dll}.def
    COMMENT "Making the delay-load import library of ${dll}.dll"
    VERBATIM)
  add_custom_target(${dll}_implib DEPENDS ${implib})
  add_library(lurpa_${dll} INTERFACE)
  add_dependencies(lurpa_${dll} ${dll}_implib)
  target_link_libraries(lurpa_${dll} INTERFACE ${implib} delayimp)
  target_include_directories(lurpa_${dll} SYSTEM INTERFACE ${foreign}/include)
endforeach()
set(FBCLIENT_LIBRARY lurpa_fbclient)
set(LURPA_LIBZIP lurpa_libzip)
