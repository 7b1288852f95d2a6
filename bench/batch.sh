#!/usr/bin/env bash
# Times a batch — the demo's four entities × March, `lurpago gerar --entidade todas` — through a
# Firebird server on a loopback port (started as the server tests start it), one connection
# (Geracoes_Simultaneas=1, one delivery after another) against two at once.
#
#   bench/batch.sh [ESCALA] [MES]
#
# ESCALA (default 100) sizes the demo year; MES (default 03). Environment: BUILD (default
# build) holds lurpago and tavudb/tavudb-demo. Prints each batch's wall time, its exit status
# and the ratio; checks that both wrote the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."

escala=${1:-100}
mes=${2:-03}
build=${BUILD:-build}
lurpago=$build/lurpago
demo=$build/tavudb/tavudb-demo

work=$(mktemp -d)
fail() { echo "bench/batch.sh: $*" >&2; exit 1; }
source tests/server/firebird_server.sh
trap 'stop_server; rm -rf "$work"' EXIT

"$demo" "$work/demo" --escala "$escala" >/dev/null
echo "demo: escala $escala, base $(du -h "$work/demo/ARQ2018/TAVU2018.FDB" | cut -f1)"
start_server "$work"

lote() {  # CONNECTIONS
    local saida="$work/saida$1"
    mkdir "$saida"
    server_ini "$work/TAVU$1.INI" "$work/demo" "Geracoes_Simultaneas=$1"
    local inicio fim status=0
    inicio=$(date +%s%N)
    env -u ISC_USER -u ISC_PASSWORD "$lurpago" gerar --ini "$work/TAVU$1.INI" --tipo MENSAL --mes "$mes" \
        --entidade todas --pasta "$saida" >"$saida.out" 2>&1 || status=$?
    fim=$(date +%s%N)
    ((status <= 1)) || { tail -20 "$saida.out" >&2; fail "the batch failed (exit $status)"; }
    echo $(((fim - inicio) / 1000000))
}

um=$(lote 1)
echo "uma conexão:   ${um} ms"
dois=$(lote 2)
echo "duas conexões: ${dois} ms"
diff -r -x '*.zip' -x '.lurpago.lock' "$work/saida1" "$work/saida2" >/dev/null || fail "the two batches wrote other bytes"
echo "razão (uma / duas): $(awk "BEGIN { printf \"%.2f\", $um / $dois }")"
