# Sourced by the measuring scripts: starts a private Xvfb on a free display and
# stops it (and anything registered in CLEANUP_PIDS) when the script exits.
CLEANUP_PIDS=()
cleanup() {
    for pid in "${CLEANUP_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Ends the script unless every file named is a built executable.
require_built() {
    local f
    for f in "$@"; do
        [ -x "$f" ] || { echo "build first: cmake --build build ($f is missing)" >&2; exit 1; }
    done
}

start_xvfb() {
    # Xvfb picks the display itself and names it once it listens: choosing a free
    # number here would race with other X servers started at the same moment.
    local fifo n
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # -noreset: reset whenever its last client leaves, as between two programs
    # measured in turn, the server would turn the next one away for a moment.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    CLEANUP_PIDS+=($!)
    read -r -t 10 n <"$fifo" || true
    rm -f "$fifo"
    [ -n "$n" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$n"
    # Having named its display, the server may still turn clients away for a moment.
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}

# Starts a drawing window and waits for it: NAME EXECUTABLE OUT ERR, its standard
# output and error going to the files OUT and ERR. Sets `pid`, and `X` and `Y`, the
# client area's place (with no window manager). Dravolin gets the 20-pixel pen,
# chosen in its size box as a person would: the box's arrow, then the last size.
start_drawing_window() {
    local window
    "$2" >"$3" 2>"$4" &
    pid=$!
    CLEANUP_PIDS+=("$pid")
    until window=$(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null | head -n1) && [ -n "$window" ]; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing its window:" >&2; cat "$4" >&2; exit 1; }
        sleep 0.02
    done
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 0.5
    if [ "$1" = dravolin ]; then
        xdotool mousemove $((X + 872)) $((Y + 26)) click 1
        sleep 0.5
        xdotool mousemove $((X + 904)) $((Y + 121)) click 1
        sleep 0.5
    fi
}
