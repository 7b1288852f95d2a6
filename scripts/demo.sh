#!/usr/bin/env bash
# Sets everything up, builds the demo installation of a fictitious municipality in demo/,
# runs the monthly generation of January for the prefeitura (entity 1) into demo/saida and
# checks the delivery's archive as a clerk does before sending it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
rm -rf demo
./build/tavudb/tavudb-demo demo
./build/lurpago info --ini demo/TAVU.INI
mkdir -p demo/saida
./build/lurpago gerar --ini demo/TAVU.INI --tipo MENSAL --mes 01 --entidade 1 --pasta demo/saida
# The check a clerk runs before sending the delivery to the court.
./build/lurpago verificar demo/saida/NORVA_MENSAL_1_01.zip
echo "Arquivos em demo/saida:"
ls -l demo/saida
