#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite (the client/server test starts
# its own Firebird server on a loopback port). When `scripts/setup.sh --windows` installed the
# cross compiler, Wine and NSIS, the core built for Windows is tested too (scripts/test_windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null && command -v makensis >/dev/null; then
    bash scripts/test_windows.sh
fi
