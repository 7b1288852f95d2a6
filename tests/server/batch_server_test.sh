#!/usr/bin/env bash
# A batch through a real Firebird server: its deliveries run on two connections at once
# (Geracoes_Simultaneas=2) and write the same bytes as on one.
#   batch_server_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1
tavudb_demo=$2

fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/firebird_server.sh"
begin_server_test "$tavudb_demo"
start_server "$work"

lote() {  # CONNECTIONS FOLDER
    server_ini "$work/TAVU$1.INI" "$work/demo" "Geracoes_Simultaneas=$1"
    mkdir "$2"
    env -u ISC_USER -u ISC_PASSWORD "$lurpago" gerar --ini "$work/TAVU$1.INI" --tipo MENSAL --entidade todas \
        --mes 01,03 --pasta "$2" >"$2.out" 2>&1
}
lote 1 "$work/uma"
uma=$?
lote 2 "$work/duas"
duas=$?
[ "$uma" -eq "$duas" ] || fail "exit $uma on one connection, $duas on two: $(tail -12 "$work/duas.out")"
[ "$uma" -le 1 ] || fail "the batch failed: $(tail -12 "$work/uma.out")"
[ "$(ls -d "$work/uma"/ENTIDADE_* | wc -l)" -eq 8 ] || fail "deliveries: $(ls "$work/uma")"
diff -r -x '*.zip' -x '.lurpago.lock' "$work/uma" "$work/duas" >/dev/null ||
    fail "two connections wrote other bytes: $(diff -rq -x '*.zip' "$work/uma" "$work/duas" | head -5)"
for z in "$work/uma"/*/*.zip; do
    outro="$work/duas/${z#"$work/uma/"}"
    diff <(unzip -p "$z") <(unzip -p "$outro") >/dev/null || fail "archive $z differs"
done
echo "batch through the server: ok"
