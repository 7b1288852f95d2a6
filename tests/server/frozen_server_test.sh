#!/usr/bin/env bash
# A database server that stops answering (SIGSTOP) neither hangs a connection nor a run: the
# connection gives up after the INI's Tempo_Limite_Servidor, and the run's watch ends the run
# with its own message; a SIGINT then interrupts the run as on a live server. A Firebird server
# on a free loopback port serves the demo installation.
# Usage: frozen_server_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1
tavudb_demo=$2

work=$(mktemp -d)
source "$(dirname "$0")/firebird_server.sh"
run_pid=""
cleanup() {
    [ -n "$run_pid" ] && kill -9 "$run_pid" 2>/dev/null
    stop_server
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Waits up to $2 seconds for process $1 to end; answers its exit status, or fails.
ends_within() {
    local pid=$1 limit=$2
    for _ in $(seq $((limit * 10))); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; return; }
        sleep 0.1
    done
    fail "still running after ${limit}s with the server frozen"
}

"$tavudb_demo" "$work/demo" >/dev/null || fail "demo database not built"
start_server "$work"
cat >"$work/TAVU.INI" <<INI
[TAVU]
Ano=2018
Servidor=127.0.0.1/$port
SO_Servidor=LINUX
Caminho_Base_Dados=$work/demo/
Diretorio_Servidor=$work/demo/
Tempo_Limite_Servidor=2
INI
export -n ISC_USER ISC_PASSWORD

# Starts a run into an empty folder and stops the server once the run has written its first
# file; sets run_pid.
run_then_freeze() {
    rm -rf "$work/saida" && mkdir "$work/saida"
    stdbuf -oL "$lurpago" gerar --tipo MENSAL --mes 01 --entidade 1 --pasta "$work/saida" --ini "$work/TAVU.INI" \
        >"$work/run.out" 2>&1 &
    run_pid=$!
    for _ in $(seq 300); do
        grep -q "IDE" "$work/run.out" 2>/dev/null && break
        sleep 0.05
    done
    kill -STOP "$server_pid"
}

# A run frozen in the middle.
run_then_freeze
ends_within "$run_pid" 20
status=$?
run_pid=""
[ "$status" -eq 2 ] || fail "run ended with $status: $(tail -5 "$work/run.out")"
grep -q "não respondeu por 2 segundos" "$work/run.out" || fail "run's message: $(tail -5 "$work/run.out")"
ls "$work/saida"/*.zip >/dev/null 2>&1 && fail "an archive was made"

# A connection to the frozen server.
"$lurpago" info --ini "$work/TAVU.INI" >"$work/info.out" 2>&1 &
run_pid=$!
ends_within "$run_pid" 15
status=$?
run_pid=""
[ "$status" -eq 2 ] || fail "info ended with $status: $(cat "$work/info.out")"
grep -q "Erro ao Conectar!!!" "$work/info.out" || fail "info's message: $(cat "$work/info.out")"

# SIGINT while the server is frozen: the run is interrupted, as on a live server.
kill -CONT "$server_pid"
run_then_freeze
kill -INT "$run_pid"
ends_within "$run_pid" 20
status=$?
run_pid=""
[ "$status" -eq 130 ] || fail "SIGINT with the server frozen ended with $status: $(tail -5 "$work/run.out")"
grep -q "Geração interrompida" "$work/run.out" || fail "SIGINT's message: $(tail -5 "$work/run.out")"
ls "$work/saida"/*.zip >/dev/null 2>&1 && fail "an archive was made"

echo "frozen server: ok"
