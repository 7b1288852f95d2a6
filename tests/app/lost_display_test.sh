#!/usr/bin/env bash
# The desktop program whose display goes away ends within ten seconds, never spinning in the
# database engine's shutdown while holding its lock. A virtual X server is killed under it.
#   lost_display_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1
demo=$2
if ! command -v Xvfb >/dev/null; then
    echo "no Xvfb here: lost-display test skipped"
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

DISPLAY=$display QT_QPA_PLATFORM=xcb "$lurpago" --ini "$dir/demo/TAVU.INI" >"$dir/out" 2>&1 &
programa=$!
sleep 5  # the main window is up and the databases are open
if ! kill -0 "$programa" 2>/dev/null; then
    echo "the program ended before its display was taken away:"; cat "$dir/out"; exit 1
fi

kill -9 "$xvfb"
wait "$xvfb" 2>/dev/null
xvfb=""
inicio=$SECONDS
if ! espera_fim "$programa" 10; then
    echo "the program still runs 10 s after losing its display"
    exit 1
fi
wait "$programa" 2>/dev/null
echo "lost display: passed (exit $?, after $((SECONDS - inicio)) s)"
programa=""
