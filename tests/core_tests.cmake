# The unit tests of the core (LURPA_CORE_ONLY): those that open no database. In the Windows
# cross build ctest runs them under Wine (CMAKE_CROSSCOMPILING_EMULATOR), all in one process:
# Wine starts a program in about a second.
add_subdirectory(${LURPA_GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)

set(dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB LURPA_CORE_TEST_SOURCES CONFIGURE_DEPENDS ${dir}/base/*.cpp)
list(APPEND LURPA_CORE_TEST_SOURCES
  ${dir}/cli/interruption_test.cpp ${CMAKE_SOURCE_DIR}/src/cli/interruption.cpp
  ${dir}/db/ini_test.cpp ${dir}/db/paths_test.cpp ${dir}/db/tavu_ini_windows_test.cpp ${dir}/db/whole_file_test.cpp
  ${dir}/export/engine/archive_test.cpp ${dir}/export/engine/encoder_test.cpp
  ${dir}/export/engine/file_writer_test.cpp ${dir}/export/engine/previous_delivery_test.cpp
  ${dir}/export/layouts_test.cpp ${dir}/export/verification_test.cpp)
add_executable(lurpa_tests ${LURPA_CORE_TEST_SOURCES})
target_link_libraries(lurpa_tests PRIVATE lurpa_generators GTest::gtest GTest::gmock GTest::gtest_main)
target_include_directories(lurpa_tests PRIVATE ${dir})
target_compile_definitions(lurpa_tests PRIVATE LURPA_TEST_SOURCE_DIR="${dir}" LURPA_BINARY_DIR="${CMAKE_BINARY_DIR}")

# Making and reading an archive needs libzip.dll, which is not packaged for MinGW here.
add_test(NAME core_unit_tests COMMAND lurpa_tests --gtest_filter=-ArchiveTest.*:VerificacaoDeZip.*)
set_tests_properties(core_unit_tests PROPERTIES TIMEOUT 600)

# The installer script (packaging/windows/lurpago.nsi) built around the cross-built core, then
# installed and removed under Wine.
find_program(LURPA_MAKENSIS makensis)
if(LURPA_MAKENSIS)
  add_test(NAME windows_installer
           COMMAND bash ${dir}/packaging/windows_installer_test.sh $<TARGET_FILE:lurpa_tests> ${CMAKE_CXX_COMPILER}
                   ${CMAKE_STRIP} ${PROJECT_VERSION} ${CMAKE_SOURCE_DIR})
  set_tests_properties(windows_installer PROPERTIES TIMEOUT 300)
endif()

# Wine keeps its own Windows in a folder of the build (scripts/test_windows.sh prepares it).
get_property(core_tests DIRECTORY PROPERTY TESTS)
set_tests_properties(${core_tests} PROPERTIES ENVIRONMENT
  "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=")
