#!/usr/bin/env bash
# Sets everything up, builds the demo installation of a fictitious municipality in demo/
# and runs the monthly generation of January for the prefeitura (entity 1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
rm -rf demo
./build/tavudb/tavudb-demo demo
./build/lurpago info --ini demo/TAVU.INI
