#!/usr/bin/env bash
# The desktop program with no run in progress ends on SIGTERM (the end of the user's session)
# and on SIGINT (Ctrl+C in the terminal that started it), with exit status 130, under a
# virtual X server. (A signal during a run: the widget test FimPorSinal*.)
#   desktop_signals_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1
demo=$2
if ! command -v Xvfb >/dev/null; then
    echo "no Xvfb here: desktop signals test skipped"
    exit 0
fi
dir=$(mktemp -d)
xvfb=""
programa=""
cleanup() {
    [ -n "$programa" ] && kill -9 "$programa" 2>/dev/null
    [ -n "$xvfb" ] && kill -9 "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

"$demo" "$dir/demo" >/dev/null || { echo "demo failed"; exit 1; }
. "$(dirname "$0")/virtual_display.sh"
inicia_xvfb "$dir" || { echo "Xvfb did not start"; exit 1; }

falhas=0
for sinal in TERM INT; do
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$lurpago" --ini "$dir/demo/TAVU.INI" >"$dir/out" 2>&1 &
    programa=$!
    sleep 5  # the main window is up and the databases are open
    if ! kill -0 "$programa" 2>/dev/null; then
        echo "SIG$sinal: the program ended before the signal:"; cat "$dir/out"; exit 1
    fi
    kill -s "$sinal" "$programa"
    if ! espera_fim "$programa" 10; then
        echo "SIG$sinal: the program still runs 10 s after the signal"
        kill -9 "$programa"
        falhas=$((falhas + 1))
    fi
    wait "$programa" 2>/dev/null
    status=$?
    programa=""
    if [ "$status" -ne 130 ]; then
        echo "SIG$sinal: exit $status, not 130"; cat "$dir/out"
        falhas=$((falhas + 1))
    fi
done
[ "$falhas" -eq 0 ] && echo "desktop signals: passed"
exit "$falhas"
