#!/usr/bin/env bash
# Measures, under Xvfb, the time from starting Dravolin to its window being shown
# and its resident memory once shown, beside a bare Qt window of the same size that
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
runs=${1:-15}
for p in "$program" "$reference"; do
    [ -x "$p" ] || { echo "build first: cmake --build build ($p is missing)" >&2; exit 1; }
done
declare -A command=([program]="$program" [bare]="$reference" [text]="$reference --with-text")
names=(program bare text)
start_xvfb
unset QT_QPA_PLATFORM
errors=$(mktemp)
trap 'cleanup; rm -f "$errors"' EXIT

# Starts one program, waits for its window and prints "milliseconds KiB threads".
measure() {
    local begin end pid
    begin=$(date +%s%N)
    # shellcheck disable=SC2086 # the command's words
    $1 2>"$errors" &
    pid=$!
    CLEANUP_PIDS+=("$pid")
    # xdotool's own --sync polls only twice a second; poll faster.
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            echo "$1 ended (status $status) before showing its window:" >&2
            cat "$errors" >&2
            exit 1
        fi
        sleep 0.005
    done
    end=$(date +%s%N)
    sleep 0.3 # let the first paint settle before reading memory
    echo "$(((end - begin) / 1000000)) $(awk '/^VmRSS/ {print $2}' "/proc/$pid/status") $(ls "/proc/$pid/task" | wc -l)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

declare -A ms kib threads
for name in "${names[@]}"; do ms[$name]=""; kib[$name]=""; threads[$name]=""; done
for run in $(seq "$runs"); do
    for i in 0 1 2; do
        name=${names[$(((run + i) % 3))]}
        read -r t m n < <(measure "${command[$name]}")
        ms[$name]+=" $t"; kib[$name]+=" $m"; threads[$name]+=" $n"
    done
done

median() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
report() { # what, unit, divisor, array name, target
    local -n values=$4
    awk -v what="$1" -v unit="$2" -v d="$3" -v target="$5" \
        -v p="$(median "${values[program]}")" -v b="$(median "${values[bare]}")" -v t="$(median "${values[text]}")" 'BEGIN {
        printf "%s: dravolin %.1f %s; bare window %.1f %s, ratio %.2f (target at most %s); bare window with text %.1f %s, ratio %.2f\n",
            what, p / d, unit, b / d, unit, p / b, target, t / d, unit, p / t }'
}
echo "medians of $runs runs each, interleaved"
report "start-up to window shown" ms 1 ms 1.3
report "resident memory once shown" MiB 1024 kib 1.2
echo "threads once shown: dravolin $(median "${threads[program]}"), bare window $(median "${threads[bare]}"), with text $(median "${threads[text]}")"
echo "all start-up times (ms): dravolin${ms[program]}; bare window${ms[bare]}; with text${ms[text]}"
