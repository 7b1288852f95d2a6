#!/usr/bin/env bash
# The desktop program with no run in progress ends on SIGTERM (the end of the user's session)
# and on SIGINT (Ctrl+C in the terminal that started it), with exit status 130, under a
# virtual X server. (A signal during a run: the widget test FimPorSinalDeathTest.)
#   desktop_signals_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
. "$(dirname "$0")/virtual_display.sh" "$@"

falhas=0
for sinal in TERM INT; do
    inicia_programa || exit 1
    kill -s "$sinal" "$programa"
    if ! espera_fim "$programa" 10; then
        echo "SIG$sinal: the program still runs 10 s after the signal"
        kill -9 "$programa"
        wait "$programa" 2>/dev/null
        programa=""
        falhas=$((falhas + 1))
        continue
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
