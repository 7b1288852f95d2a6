# Sourced by the server tests: a Firebird server on a free loopback port, with the accounting
# product's default user set in its security database (and SYSDBA's password when one is given).
#   start_server WORK_DIR [SYSDBA_PASSWORD]   sets server_pid and port, or fails
#   stop_server                               ends it, frozen or not
#   server_ini FILE DEMO_DIR [KEY=VALUE...]   a TAVU.INI for the demo in DEMO_DIR through it
#   begin_server_test TAVUDB_DEMO            the work folder and the demo (below)
# The caller defines fail().
server_pid=""
port=""

# What a server test starts with: a work folder, removed with the server when the test ends,
# and the demo installation in WORK/demo.
#   begin_server_test TAVUDB_DEMO            sets work
begin_server_test() {
    work=$(mktemp -d)
    trap 'stop_server; rm -rf "$work"' EXIT
    "$1" "$work/demo" >/dev/null || fail "demo database not built"
}

start_server() {
    local work=$1 sysdba_password=${2:-}
    local security
    security=$(find /var/lib/firebird -name 'security3.fdb' | head -n 1)
    [ -n "$security" ] || fail "no Firebird security database"
    {
        [ -n "$sysdba_password" ] && echo "create or alter user SYSDBA password '$sysdba_password' using plugin Srp;"
        echo "create or alter user TAVUUSER password 'tavu' using plugin Srp;"
        echo "commit;"
    } | isql-fb -q -user SYSDBA "$security" >/dev/null || fail "users not set"

    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    /usr/sbin/firebird -p "$port" >"$work/server.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 50); do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && return 0
        sleep 0.1
    done
}

stop_server() {
    [ -n "$server_pid" ] || return 0
    kill -CONT "$server_pid" 2>/dev/null
    kill "$server_pid" 2>/dev/null
    for _ in $(seq 30); do
        kill -0 "$server_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$server_pid" 2>/dev/null  # the server may linger over its attachments
}

server_ini() {
    local file=$1 demo_dir=$2
    shift 2
    {
        echo "[TAVU]"
        echo "Ano=2018"
        echo "Servidor=127.0.0.1/$port"
        echo "SO_Servidor=LINUX"
        echo "Caminho_Base_Dados=$demo_dir/"
        echo "Diretorio_Servidor=$demo_dir/"
        printf '%s\n' "$@"
    } >"$file"
}
