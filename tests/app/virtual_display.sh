# What the desktop program's tests share, sourced by them with their arguments LURPAGO
# TAVUDB_DEMO: without Xvfb the test is skipped; otherwise a demo installation in $dir/demo
# and a virtual X server on $display, both removed — with the program in $programa, if any —
# when the test ends.
lurpago=$1
demo=$2
if ! command -v Xvfb >/dev/null; then
    echo "no Xvfb here: $(basename "$0") skipped"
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

# Xvfb picks a free display and writes its number on the descriptor given.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "Xvfb did not start"; exit 1; }
display=":$(head -1 "$dir/display")"

# The desktop program on the demo, in the background ($programa), given the time to show its
# main window and open the databases; false (with its output) when it ended before.
inicia_programa() {
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$lurpago" --ini "$dir/demo/TAVU.INI" >"$dir/out" 2>&1 &
    programa=$!
    sleep 5
    kill -0 "$programa" 2>/dev/null && return 0
    echo "the program ended by itself:"; cat "$dir/out"
    return 1
}

# Until the process ends or the seconds pass; false when it still runs.
espera_fim() {
    local pid=$1 segundos=$2
    for _ in $(seq $((segundos * 10))); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$pid" 2>/dev/null
}
