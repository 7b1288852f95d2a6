#!/usr/bin/env bash
# The client/server path for real: a Firebird server on a free loopback port serves the demo
# installation; `lurpago info` must start through it with the product's default credentials,
# and must refuse a wrong password with the connection failure message.
# Usage: client_server_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1
tavudb_demo=$2

work=$(mktemp -d)
source "$(dirname "$0")/firebird_server.sh"
cleanup() {
    stop_server
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tavudb_demo" "$work/demo" >/dev/null || fail "demo database not built"
start_server "$work" "$(tr -dc 'a-z0-9' </dev/urandom | head -c 8)"

cat >"$work/TAVU.INI" <<INI
[TAVU]
Ano=2018
Servidor=127.0.0.1/$port
SO_Servidor=LINUX
Caminho_Base_Dados=$work/demo/
Diretorio_Servidor=$work/demo/
INI

out=$(env -u ISC_USER -u ISC_PASSWORD "$lurpago" info --ini "$work/TAVU.INI" 2>&1) || fail "info through the server: $out"
echo "$out"
grep -q "Base de dados: 127.0.0.1/$port:$work/demo/ARQ2018/TAVU2018.FDB" <<<"$out" || fail "not through the server"
grep -q "Exercício: 2018" <<<"$out" || fail "fiscal year"
grep -q "Estado: GO" <<<"$out" || fail "state"

out=$(ISC_USER=TAVUUSER ISC_PASSWORD=errada "$lurpago" info --ini "$work/TAVU.INI" 2>&1) && fail "wrong password accepted"
grep -q "Erro ao Conectar!!!" <<<"$out" || fail "wrong password message: $out"

echo "client/server path: ok"
