#!/usr/bin/env bash
# Sets everything up, builds the demo installation of a fictitious municipality in demo/
# and runs the monthly generation of January for the prefeitura (entity 1) into demo/saida.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
rm -rf demo
./build/tavudb/tavudb-demo demo
./build/lurpago info --ini demo/TAVU.INI
mkdir -p demo/saida
# Exit status 1 here means the delivery is incomplete: some of its files are not built yet.
./build/lurpago gerar --ini demo/TAVU.INI --tipo MENSAL --mes 01 --entidade 1 --pasta demo/saida || [ $? -eq 1 ]
echo "Arquivos em demo/saida:"
ls -l demo/saida
