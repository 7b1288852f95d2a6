#!/usr/bin/env bash
# A headless run interrupted by SIGINT or SIGTERM, again and again at different moments: it
# always ends with exit status 130 and no archive, never a crash, and leaves in the folder
# neither an empty file nor a file of the earlier delivery it replaces. And `lurpago` with no
# subcommand where there is no display prints its usage and exits 2.
#   interrupt_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1 demo=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$demo" "$dir/demo" --escala 20 >/dev/null || exit 1
mkdir "$dir/anterior"
"$lurpago" gerar --ini "$dir/demo/TAVU.INI" --tipo MENSAL --mes 03 --entidade 1 --pasta "$dir/anterior" \
    >"$dir/out" 2>&1 || { echo "the earlier delivery failed"; tail -5 "$dir/out"; exit 1; }
touch -d 2000-01-01 "$dir/anterior"/*  # older than anything an interrupted run writes

falhas=0
for i in 1 2 3 4 5 6 7 8; do
    sinal=$([ $((i % 2)) -eq 0 ] && echo INT || echo TERM)
    atraso=$(awk "BEGIN { print 0.3 + 0.1 * $i }")  # 0.4 s to 1.1 s: the run has started
    rm -rf "$dir/saida" && cp -a "$dir/anterior" "$dir/saida" && touch "$dir/inicio"
    "$lurpago" gerar --ini "$dir/demo/TAVU.INI" --tipo MENSAL --mes 03 --entidade 1 --pasta "$dir/saida" \
        >"$dir/out" 2>&1 &
    pid=$!
    sleep "$atraso"
    kill -s "$sinal" "$pid" 2>/dev/null
    sleep 0.05
    kill -s "$sinal" "$pid" 2>/dev/null  # a second signal changes nothing
    wait "$pid"
    status=$?
    # The earlier delivery kept in .anterior is old by design; a run that finished before the
    # signal came is a complete delivery (exit 0 with its archive).
    restos=$(find "$dir/saida" -path "$dir/saida/.anterior" -prune -o -type f \( -size 0 -o ! -newer "$dir/inicio" \) \
        ! -name .lurpago.lock -print)
    terminou=$([ "$status" -eq 0 ] && ls "$dir/saida"/*.zip >/dev/null 2>&1 && echo sim)
    # A signal before the run replaced anything (a loaded machine may not have started the
    # engine yet) leaves the earlier delivery as it was: that is no left-over.
    if [ "$status" -eq 130 ] && [ ! -e "$dir/saida/.anterior" ] &&
        diff -rq -x .lurpago.lock "$dir/anterior" "$dir/saida" >/dev/null; then
        continue
    fi
    if { [ "$status" -ne 130 ] || ls "$dir/saida"/*.zip >/dev/null 2>&1; } && [ -z "$terminou" ] || [ -n "$restos" ]; then
        echo "SIG$sinal after ${atraso}s: exit $status, files: $(ls "$dir/saida" | tr '\n' ' ')"
        [ -n "$restos" ] && echo "left over: $restos"
        tail -5 "$dir/out"
        falhas=$((falhas + 1))
    fi
done

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$lurpago" >"$dir/out" 2>&1
status=$?
if [ "$status" -ne 2 ] || ! grep -q "uso: lurpago" "$dir/out"; then
    echo "without a display: exit $status"; cat "$dir/out"; falhas=$((falhas + 1))
fi

[ "$falhas" -eq 0 ] && echo "interrupted runs: passed"
exit "$falhas"
