#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite (the client/server test starts
# its own Firebird server on a loopback port).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
