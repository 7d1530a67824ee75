#!/usr/bin/env bash
# Measures, under Xvfb, the CPU time Dravolin and the X server spend on each
# pointer move of a stroke, beside a Scribble-style reference window in the same
# run, with moves about 1 ms apart (a 1000 Hz mouse) and 8 ms apart (125 Hz), and
# checks that the stroke the program shows has no gap.
# Usage: scripts/measure-drawing.sh [rounds]
#
# Each round starts both programs afresh for each interval (in turns, which one
# first alternating); bench/stroke_replay holds the left button and sends 1500
# moves 1 ms apart, or 375 moves 8 ms apart, on a steady schedule, along a zigzag
# with the 20-pixel pen: chosen in the program's size box as a person would, the
# reference's own. The CPU time of each process across the drag (the scheduler's
# count in nanoseconds, summed over its threads) is divided by the moves sent.
# The load that other work puts on the machine drifts from second to second, so the
# runs are short, many and paired: the ratio printed is the median of the rounds'
# ratios, each between two runs a few seconds apart.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb-session.sh

program=./build/src/dravolin
reference=./build/bench/scribble_reference
replay=./build/bench/stroke_replay
rounds=${1:-6}
require_built "$program" "$reference" "$replay"
work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
start_xvfb
server=${CLEANUP_PIDS[0]}
unset QT_QPA_PLATFORM

# The zigzag in board pixels, one "x y" a line, the press point first: rows of
# teeth 10 pixels high and 3 pixels apart across the board, each row running back
# the way the last one came, rows 34 pixels apart so that 20-pixel strokes leave
# a strip of board between them.
make_path() { # moves
    awk -v n="$1" 'BEGIN {
    per = 260
    for (i = 0; i <= n; i++) {
        r = int(i / per); k = i % per
        x = 12 + 3 * (r % 2 ? per - 1 - k : k)
        print x, 12 + 34 * r + (k % 2) * 10
    }
}' >"$work/path"
}

# The CPU time the process has used so far, in nanoseconds: far finer than the
# clock ticks of /proc/PID/stat.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f\n", ns }'; }

# Waits until the process has used no CPU for a while: it has handled every event.
wait_until_idle() {
    local last now tries
    now=$(cpu_ns "$1")
    for tries in $(seq 100); do
        last=$now
        sleep 0.3
        now=$(cpu_ns "$1")
        # Under a millisecond in 0.3 s: a timer or two, no work.
        ((now - last < 1000000)) && return 0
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

# Runs one program through one drag; leaves its CPU time per move, and the X
# server's, in microseconds, in `per_move` and `server_per_move`, and how late the
# moves were sent on average in `late`.
measure() { # name executable interval-µs moves
    local name=$1 pid X Y before after server_before server_after
    make_path "$4"
    start_drawing_window "$name" "$2" "$work/out" "$work/err"
    wait_until_idle "$pid" # done with the size box
    before=$(cpu_ns "$pid")
    server_before=$(cpu_ns "$server")
    "$replay" $((X + 24)) $((Y + 24)) "$3" <"$work/path" >"$work/replay"
    late=$(awk '/^late/ { print $2 }' "$work/replay")
    wait_until_idle "$pid"
    after=$(cpu_ns "$pid")
    server_after=$(cpu_ns "$server")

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
        [ "$received" = "$4" ] || { echo "reference received ${received:-no} moves of $4" >&2; gaps=1; }
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    per_move=$(awk -v t=$((after - before)) -v n="$4" 'BEGIN { printf "%.0f", t / 1000 / n }')
    server_per_move=$(awk -v t=$((server_after - server_before)) -v n="$4" 'BEGIN { printf "%.0f", t / 1000 / n }')
}

median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

gaps=0
# "NAME INTERVAL", "server NAME INTERVAL", "ratio INTERVAL" and "server ratio
# INTERVAL": one figure a round, space-separated.
declare -A results figure server_figure
for round in $(seq "$rounds"); do
    for interval in 1000 8000; do
        moves=$((interval == 1000 ? 1500 : 375))
        order=(dravolin reference)
        ((round % 2)) || order=(reference dravolin)
        line="round $round, moves $((interval / 1000)) ms apart:"
        for name in "${order[@]}"; do
            executable=$program
            [ "$name" = reference ] && executable=$reference
            measure "$name" "$executable" "$interval" "$moves"
            results["$name $interval"]+=" $per_move"
            results["server $name $interval"]+=" $server_per_move"
            figure[$name]=$per_move
            server_figure[$name]=$server_per_move
            line+=" $name $per_move µs a move (X server $server_per_move µs, moves $late µs late);"
        done
        results["ratio $interval"]+=" $(awk -v p="${figure[dravolin]}" -v r="${figure[reference]}" 'BEGIN { print p / r }')"
        results["server ratio $interval"]+=" $(awk -v p="${server_figure[dravolin]}" -v r="${server_figure[reference]}" 'BEGIN { print p / r }')"
        echo "$line load average $(cut -d' ' -f1 /proc/loadavg)"
    done
done

echo "CPU per move at width 20, medians of $rounds rounds (the ratios: medians of the rounds' own):"
for interval in 1000 8000; do
    # shellcheck disable=SC2086 # the figures' words
    awk -v i="$interval" -v p="$(median ${results["dravolin $interval"]})" -v r="$(median ${results["reference $interval"]})" \
        -v ps="$(median ${results["server dravolin $interval"]})" -v rs="$(median ${results["server reference $interval"]})" \
        -v ratio="$(median ${results["ratio $interval"]})" -v server_ratio="$(median ${results["server ratio $interval"]})" 'BEGIN {
        printf "  moves %d ms apart: dravolin %d µs, Scribble-style reference %d µs, ratio %.2f;", i / 1000, p, r, ratio
        printf " X server %d µs against %d µs, ratio %.2f\n", ps, rs, server_ratio }'
done
if ((gaps)); then
    echo "FAILED: see above" >&2
    exit 1
fi
echo "every stroke shown whole, with no gap"
