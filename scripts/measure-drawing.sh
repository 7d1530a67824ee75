#!/usr/bin/env bash
# Measures, under Xvfb, the CPU time Dravolin spends on each pointer move of a fast
# stroke, beside a Scribble-style reference window in the same run, and checks
# that the stroke the program shows has no gap.
# Usage: scripts/measure-drawing.sh [rounds]
#
# Each round starts both programs afresh (in turns, which one first alternating),
# holds the left button and sends 3000 moves about 1 ms apart along a zigzag
# with the 20-pixel pen: chosen in the program's size box as a person would, the
# reference's own. The CPU time of each process (user and system, from
# /proc/PID/stat) across the drag is divided by the moves sent.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb-session.sh

program=./build/src/dravolin
reference=./build/bench/scribble_reference
rounds=${1:-3}
moves=3000
for f in "$program" "$reference"; do
    [ -x "$f" ] || { echo "build first: cmake --build build ($f is missing)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
start_xvfb
unset QT_QPA_PLATFORM
ticks_per_second=$(getconf CLK_TCK)

# The zigzag in board pixels, one "x y" a line, the press point first: rows of
# teeth 10 pixels high and 3 pixels apart across the board, each row running back
# the way the last one came, rows 34 pixels apart so that 20-pixel strokes leave
# a strip of board between them.
awk -v n="$moves" 'BEGIN {
    per = 260
    for (i = 0; i <= n; i++) {
        r = int(i / per); k = i % per
        x = 12 + 3 * (r % 2 ? per - 1 - k : k)
        print x, 12 + 34 * r + (k % 2) * 10
    }
}' >"$work/path"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Waits until the process has used no CPU for a while: it has handled every event.
wait_until_idle() {
    local last now tries
    now=$(cpu_ticks "$1")
    for tries in $(seq 100); do
        last=$now
        sleep 0.3
        now=$(cpu_ticks "$1")
        [ "$now" = "$last" ] && return 0
    done
    echo "process $1 stayed busy for $((tries * 3 / 10)) s" >&2
    exit 1
}

# Lists the path's board points that the board at (left, top) on the screen
# does not show as chalk, and fails if there are any. Also fails when the strip
# between rows shows chalk (the check would prove nothing) or when the pen is
# narrower than 20 pixels.
check_stroke() { # left top
    awk '
        NR == FNR { px[FNR] = $1; py[FNR] = $2; n = FNR; next }
        /^#/ { next }
        { split($1, at, /[,:]/); colour[at[1], at[2]] = $3 }
        function chalk(x, y) { return colour[int(x), int(y)] == "#FFFFFF" }
        function miss(x, y, why) { if (++missed <= 5) printf "  (%d, %d) %s\n", x, y, why }
        END {
            for (i = 1; i <= n; i++) {
                if (!chalk(px[i], py[i])) miss(px[i], py[i], "on the path is not chalk")
                if (i > 1 && !chalk((px[i - 1] + px[i]) / 2, (py[i - 1] + py[i]) / 2))
                    miss((px[i - 1] + px[i]) / 2, (py[i - 1] + py[i]) / 2, "on the path is not chalk")
            }
            for (i = 101; i <= n; i += 260) {
                if (!chalk(px[i], py[i] - 7)) miss(px[i], py[i] - 7, "beside the path is not chalk: pen under 20")
                if (chalk(400, py[i] + 22)) miss(400, py[i] + 22, "between rows is chalk")
            }
            if (missed) { print "  " missed " points wrong"; exit 1 }
        }' "$work/path" <(import -window root -crop "802x421+$1+$2" -depth 8 txt:- 2>/dev/null)
}

# Runs one program through one drag; leaves its CPU time per move, in microseconds,
# in `per_move`.
measure() { # name executable
    local name=$1 pid window X Y x0 y0 x y before after commands=()
    "$2" >"$work/out" 2>"$work/err" &
    pid=$!
    CLEANUP_PIDS+=("$pid")
    until window=$(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null | head -n1) && [ -n "$window" ]; do
        kill -0 "$pid" 2>/dev/null || { echo "$name ended before showing its window:" >&2; cat "$work/err" >&2; exit 1; }
        sleep 0.02
    done
    eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area, with no window manager
    sleep 0.5
    if [ "$name" = dravolin ]; then
        # The size box's arrow, then the last of its four sizes.
        xdotool mousemove $((X + 872)) $((Y + 26)) click 1
        sleep 0.5
        xdotool mousemove $((X + 904)) $((Y + 121)) click 1
        sleep 0.5
    fi
    read -r x0 y0 <"$work/path"
    while read -r x y; do
        commands+=(mousemove $((X + 24 + x)) $((Y + 24 + y)) sleep 0.001)
    done < <(tail -n +2 "$work/path")

    xdotool mousemove $((X + 24 + x0)) $((Y + 24 + y0)) mousedown 1
    sleep 0.3
    before=$(cpu_ticks "$pid")
    xdotool "${commands[@]}"
    xdotool mouseup 1
    wait_until_idle "$pid"
    after=$(cpu_ticks "$pid")

    xdotool mousemove 1279 799 # off the window before the screenshot
    wait_until_idle "$pid"
    if ! check_stroke $((X + 24)) $((Y + 24)) >"$work/gaps"; then
        echo "$name: the stroke shown has gaps:" >&2
        cat "$work/gaps" >&2
        gaps=1
    fi
    if [ "$name" = reference ]; then
        local received
        received=$(awk '/^moves/ { print $2 }' "$work/out")
        [ "$received" = "$moves" ] || { echo "reference received ${received:-no} moves of $moves" >&2; gaps=1; }
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    per_move=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v n="$moves" 'BEGIN { printf "%.0f", t * 1e6 / hz / n }')
}

ratio() { awk -v p="$1" -v r="$2" 'BEGIN { printf "%.2f", p / r }'; }

gaps=0
program_us=()
reference_us=()
for round in $(seq "$rounds"); do
    if ((round % 2)); then
        measure dravolin "$program" && program_us+=("$per_move")
        measure reference "$reference" && reference_us+=("$per_move")
    else
        measure reference "$reference" && reference_us+=("$per_move")
        measure dravolin "$program" && program_us+=("$per_move")
    fi
    echo "round $round: dravolin ${program_us[-1]} µs a move, reference ${reference_us[-1]} µs a move," \
        "ratio $(ratio "${program_us[-1]}" "${reference_us[-1]}")"
done

median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
p=$(median "${program_us[@]}")
r=$(median "${reference_us[@]}")
echo "CPU per move, $moves moves at width 20, median of $rounds rounds:" \
    "dravolin $p µs, Scribble-style reference $r µs, ratio $(ratio "$p" "$r")"
if ((gaps)); then
    echo "FAILED: see above" >&2
    exit 1
fi
echo "every stroke shown whole, with no gap"
