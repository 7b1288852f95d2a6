# A virtual X server for the desktop program's tests, sourced by them.
#   inicia_xvfb DIR   starts one on a free display: sets xvfb (its pid) and display (":N");
#                     false when it did not start
inicia_xvfb() {
    local dir=$1
    # Xvfb picks a free display and writes its number on the descriptor given.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$dir/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
    [ -s "$dir/display" ] || return 1
    display=":$(head -1 "$dir/display")"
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
