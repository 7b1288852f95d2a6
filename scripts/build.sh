#!/usr/bin/env bash
# Installs what the project needs and builds it into build/, or into DIR with the CMake
# options given (the sanitizer and fuzzing builds).
#   scripts/build.sh [DIR [CMAKE_OPTION...]]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift $(($# > 0 ? 1 : 0))
bash scripts/setup.sh
# ccache, where the machine has it, makes a rebuild of the same sources in another folder fast.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
