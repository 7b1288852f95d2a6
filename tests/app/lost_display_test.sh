#!/usr/bin/env bash
# The desktop program whose display goes away ends within ten seconds, never spinning in the
# database engine's shutdown while holding its lock. A virtual X server is killed under it.
#   lost_display_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
. "$(dirname "$0")/virtual_display.sh" "$@"

inicia_programa || exit 1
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
