#!/usr/bin/env bash
# Builds the Debian package of the program: build/lurpago_<version>_amd64.deb. Install it with
#   sudo apt install ./build/lurpago_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
cpack -G DEB
ls "$PWD"/lurpago_*.deb
