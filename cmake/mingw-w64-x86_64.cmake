# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: the
# POSIX threading model, which std::thread needs). Programs are linked statically, so they run
# without the compiler's DLLs; ctest runs them through Wine.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DLURPA_CORE_ONLY=ON
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LURPA_MINGW_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${LURPA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LURPA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${LURPA_MINGW_PREFIX}-windres)
set(CMAKE_DLLTOOL ${LURPA_MINGW_PREFIX}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${LURPA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
