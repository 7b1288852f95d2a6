#!/usr/bin/env bash
# The client/server path for real: a Firebird server on a free loopback port serves the demo
# installation; `lurpago info` must start through it with the product's default credentials,
# and must refuse a wrong password with the connection failure message.
# Usage: client_server_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1
tavudb_demo=$2

work=$(mktemp -d)
server_pid=""
stop_server() {
    [ -n "$server_pid" ] || return 0
    kill "$server_pid" 2>/dev/null
    for _ in $(seq 30); do
        kill -0 "$server_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$server_pid" 2>/dev/null  # the server may linger over its attachments
}
cleanup() {
    stop_server
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tavudb_demo" "$work/demo" >/dev/null || fail "demo database not built"

# The server's users live in its security database: set them there through the embedded
# engine before the server starts (SYSDBA, and the product's default user).
security=$(find /var/lib/firebird -name 'security3.fdb' | head -n 1)
[ -n "$security" ] || fail "no Firebird security database"
sysdba_password=$(tr -dc 'a-z0-9' </dev/urandom | head -c 8)
isql-fb -q -user SYSDBA "$security" >/dev/null <<SQL || fail "users not set"
create or alter user SYSDBA password '$sysdba_password' using plugin Srp;
create or alter user TAVUUSER password 'tavu' using plugin Srp;
commit;
SQL

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/sbin/firebird -p "$port" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done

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
