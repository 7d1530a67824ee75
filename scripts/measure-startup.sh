#!/usr/bin/env bash
# Measures, under Xvfb, the time from starting Dravolin to its window being mapped
# and to its picture first being painted on the screen, and its resident memory
# once shown, beside a bare Qt window of the same size that
# shows a picture of the frame's size (bench/bare_window.cpp), and beside the same
# bare window showing one word in the program's font, which tells what showing any
# text costs. The three are started in turn, in rotating order, and the medians and
# the ratios are printed.
# Usage: scripts/measure-startup.sh [runs of each]; DRAVOLIN=path measures another
# build of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb-session.sh

program=${DRAVOLIN:-./build/src/dravolin}
reference=./build/bench/bare_window
watch=./build/bench/first_paint
runs=${1:-15}
require_built "$program" "$reference" "$watch"
declare -A command=([program]="$program" [bare]="$reference" [text]="$reference --with-text")
names=(program bare text)
start_xvfb
unset QT_QPA_PLATFORM
errors=$(mktemp)
painted=$(mktemp)
trap 'cleanup; rm -f "$errors" "$painted"' EXIT
# Every window is centred on the screen, and at its centre each paints a picture.
read -r width height < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

# Starts one program, waits for its window and its first painting and prints
# "milliseconds-to-mapped milliseconds-to-painted KiB threads".
measure() {
    local begin pid watcher mapped_at painted_at
    "$watch" $((width / 2)) $((height / 2)) >"$painted" &
    watcher=$!
    CLEANUP_PIDS+=("$watcher")
    sleep 0.05 # it reads the screen before the window is there
    begin=$(date +%s%N)
    # shellcheck disable=SC2086 # the command's words
    $1 2>"$errors" &
    pid=$!
    CLEANUP_PIDS+=("$pid")
    # Waits for the window only to see that the program has not ended; the watcher
    # times the mapping far finer than xdotool's polling could.
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            echo "$1 ended (status $status) before showing its window:" >&2
            cat "$errors" >&2
            exit 1
        fi
        sleep 0.005
    done
    wait "$watcher" || { echo "$1 painted nothing at the centre of the screen" >&2; exit 1; }
    read -r mapped_at painted_at <"$painted"
    echo "$(((mapped_at - begin) / 1000000)) $(((painted_at - begin) / 1000000))" \
        "$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status") $(ls "/proc/$pid/task" | wc -l)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

declare -A ms painted_ms kib threads
for name in "${names[@]}"; do ms[$name]=""; painted_ms[$name]=""; kib[$name]=""; threads[$name]=""; done
for run in $(seq "$runs"); do
    for i in 0 1 2; do
        name=${names[$(((run + i) % 3))]}
        read -r t p m n < <(measure "${command[$name]}")
        ms[$name]+=" $t"; painted_ms[$name]+=" $p"; kib[$name]+=" $m"; threads[$name]+=" $n"
    done
done

median() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
report() { # what, unit, divisor, array name, target
    local -n values=$4
    awk -v what="$1" -v unit="$2" -v d="$3" -v target="$5" \
        -v p="$(median "${values[program]}")" -v b="$(median "${values[bare]}")" -v t="$(median "${values[text]}")" 'BEGIN {
        printf "%s: dravolin %.1f %s; bare window %.1f %s, ratio %.2f%s; bare window with text %.1f %s, ratio %.2f\n",
            what, p / d, unit, b / d, unit, p / b, target ? " (target at most " target ")" : "", t / d, unit, p / t }'
}
echo "medians of $runs runs each, interleaved"
report "start-up to window mapped" ms 1 ms 1.3
report "start-up to its picture first painted" ms 1 painted_ms ""
report "resident memory once shown" MiB 1024 kib 1.2
echo "threads once shown: dravolin $(median "${threads[program]}"), bare window $(median "${threads[bare]}"), with text $(median "${threads[text]}")"
echo "all start-up times to mapped (ms): dravolin${ms[program]}; bare window${ms[bare]}; with text${ms[text]}"
echo "all start-up times to painted (ms): dravolin${painted_ms[program]}; bare window${painted_ms[bare]}; with text${painted_ms[text]}"
