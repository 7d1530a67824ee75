#!/usr/bin/env bash
# Measures, under Xvfb, how long Dravolin takes to show each move of a stroke on
# the screen, beside the Scribble-style reference window in the same run, with
# moves 8 ms apart (a 125 Hz mouse) and 1 ms apart (a 1000 Hz mouse).
# Usage: scripts/measure-latency.sh [rounds]
#
# Each round starts both programs afresh, in turns, which one first alternating.
# In each, bench/stroke_latency draws twelve rows with the 20-pixel pen, the
# intervals taking turns from row to row, and reads the screen back until the
# chalk reaches each new point. Medians and 95th percentiles over all rounds are
# printed in milliseconds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb-session.sh

program=./build/src/dravolin
reference=./build/bench/scribble_reference
client=./build/bench/stroke_latency
rounds=${1:-4}
require_built "$program" "$reference" "$client"
work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
start_xvfb
unset QT_QPA_PLATFORM

rows=()
for k in $(seq 0 11); do rows+=("$((k % 2 ? 1000 : 8000)):$((17 + 34 * k))"); done

# Runs one program through the twelve rows; appends "interval latency" lines, in
# microseconds, to $work/NAME.
measure() { # name executable
    local name=$1 pid X Y
    start_drawing_window "$name" "$2" /dev/null "$work/err"
    if ! "$client" $((X + 24)) $((Y + 24)) "${rows[@]}" >>"$work/$name"; then
        echo "$name: a move was not shown" >&2
        exit 1
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

: >"$work/dravolin"
: >"$work/reference"
for round in $(seq "$rounds"); do
    if ((round % 2)); then
        measure dravolin "$program"
        measure reference "$reference"
    else
        measure reference "$reference"
        measure dravolin "$program"
    fi
    echo "round $round of $rounds done (load average $(cut -d' ' -f1 /proc/loadavg))"
done

# Prints "median p95" in milliseconds of the latencies at the given interval.
stats() { # file interval-us
    awk -v i="$2" '$1 == i { print $2 }' "$1" | sort -n | awk '
        { a[NR] = $1 }
        END { printf "%.1f / %.1f ms (%d moves)", a[int((NR + 1) / 2)] / 1000, a[int(NR * 0.95 + 0.999)] / 1000, NR }'
}
echo "latency from a move to its chalk on the screen, median / 95th percentile, $rounds rounds:"
for interval in 8000 1000; do
    echo "  moves $((interval / 1000)) ms apart: dravolin $(stats "$work/dravolin" "$interval")," \
        "Scribble-style reference $(stats "$work/reference" "$interval")"
done
