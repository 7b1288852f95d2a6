#!/usr/bin/env bash
# The core cross-built for Windows with MinGW-w64 into build-windows/ (cmake/core_only.cmake),
# its unit tests run under Wine and the installer script built and tried there. Needs
# `scripts/setup.sh --windows`; scripts/test.sh runs it when those tools are installed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DLURPA_CORE_ONLY=ON
# A Windows of our own for Wine, made once (about half a minute), without the .NET and HTML
# runtimes Wine would offer to download.
export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true' EXIT
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
cd build-windows
ctest --output-on-failure
