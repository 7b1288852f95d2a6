#!/usr/bin/env bash
# The client/server path for real: a Firebird server on a free loopback port serves the demo
# installation; `lurpago info` must start through it with the product's default credentials,
# and must refuse a wrong password with the connection failure message. Two runs of one delivery
# at once both succeed; a run waits for payment orders another workstation holds only so long.
# Usage: client_server_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1
tavudb_demo=$2

fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/firebird_server.sh"
begin_server_test "$tavudb_demo"
sysdba_password=$(tr -dc 'a-z0-9' </dev/urandom | head -c 8)
start_server "$work" "$sysdba_password"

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

# Two runs of March's delivery (its payment orders are annulled and numbered) at once through
# the server: they write the same numbers, both succeed and write the same files.
gerar() {
    env -u ISC_USER -u ISC_PASSWORD "$lurpago" gerar --ini "$work/TAVU.INI" --tipo MENSAL --mes 03 --entidade 1 \
        --pasta "$1"
}
mkdir "$work/a" "$work/b"
gerar "$work/a" >"$work/a.out" 2>&1 &
pa=$!
gerar "$work/b" >"$work/b.out" 2>&1 &
pb=$!
wait "$pa" || fail "the first of two runs at once: $(tail -3 "$work/a.out")"
wait "$pb" || fail "the second of two runs at once: $(tail -3 "$work/b.out")"
diff -r -x '*.zip' "$work/a" "$work/b" >/dev/null || fail "two runs at once wrote different files"

# Payment orders another workstation is changing and keeps: the run waits
# Tempo_Limite_Servidor for them, then ends saying so.
echo "Tempo_Limite_Servidor=2" >>"$work/TAVU.INI"
database="127.0.0.1/$port:$work/demo/ARQ2018/TAVU2018.FDB"
echo "update subord set ordpgtce = null; commit;" |
    isql-fb -q -user SYSDBA -password "$sysdba_password" "$database" >/dev/null || fail "numbers not cleared"
mkfifo "$work/outra.sql"
isql-fb -q -user SYSDBA -password "$sysdba_password" "$database" <"$work/outra.sql" >/dev/null 2>&1 &
outra=$!
exec 5>"$work/outra.sql"
echo "update subord set ordpgtce = -1;" >&5
sleep 1
rm -rf "$work/a" && mkdir "$work/a"
inicio=$SECONDS
gerar "$work/a" >"$work/a.out" 2>&1
status=$?
exec 5>&-
wait "$outra"
[ "$status" -eq 2 ] || fail "a run waiting for held rows ended with $status: $(tail -3 "$work/a.out")"
grep -q "Outra estação de trabalho está alterando as ordens de pagamento" "$work/a.out" ||
    fail "held rows' message: $(tail -3 "$work/a.out")"
[ $((SECONDS - inicio)) -lt 30 ] || fail "the run waited $((SECONDS - inicio)) s for held rows"

echo "client/server path: ok"
