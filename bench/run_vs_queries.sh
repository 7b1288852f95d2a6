#!/usr/bin/env bash
# Times a monthly generation against its own database queries executed alone (run_vs_queries).
#
#   bench/run_vs_queries.sh [ESCALA] [REPETICOES] [MES]
#
# ESCALA (default 100, a large town's year) sizes the demo installation, built once into
# DEMOS/escalaN (DEMOS defaults to a folder under the temporary directory) and built again
# when tavudb-demo is newer than it. REPETICOES (default 5) counted repetitions of the run of
# MES (default 03) for entity 1 follow one that only warms the cache. Environment: BUILD
# (default build) is the build folder; it is configured with -DLURPA_BUILD_BENCH=ON and the
# two programs are built in it. The load average is printed before and after: wall times
# depend on what else the machine runs, CPU times much less.
set -euo pipefail
cd "$(dirname "$0")/.."

escala=${1:-100}
repeticoes=${2:-5}
mes=${3:-03}
build=${BUILD:-build}
demos=${DEMOS:-${TMPDIR:-/tmp}/lurpa-bench-demos}
demo="$demos/escala$escala"

cmake -S . -B "$build" -DLURPA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target run_vs_queries tavudb-demo >/dev/null

if [[ ! -f "$demo/TAVU.INI" || "$build/tavudb/tavudb-demo" -nt "$demo/TAVU.INI" ]]; then
    rm -rf "$demo"
    mkdir -p "$demos"
    inicio=$(date +%s)
    "$build/tavudb/tavudb-demo" "$demo" --escala "$escala" >/dev/null
    echo "demo construída em $(($(date +%s) - inicio)) s"
fi
echo "demo: escala $escala, base $(du -h "$demo/ARQ2018/TAVU2018.FDB" | cut -f1)"
echo "máquina: $(nproc) núcleos; carga antes: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/run_vs_queries" "$demo/TAVU.INI" "$repeticoes" "$mes"
echo "carga depois: $(cut -d' ' -f1-3 /proc/loadavg)"
