#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (-DLURPA_SANITIZE=ON) into build-asan/: any report of either ends the test that caused it.
# Leaks of the libraries the program loads (the Firebird engine, Qt, fonts) are theirs and
# left out (tests/sanitizers/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build-asan -DLURPA_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
