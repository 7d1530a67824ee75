#!/usr/bin/env bash
# Measures, under Xvfb, the time from starting Dravolin to its window being shown,
# and its resident memory once shown. Usage: scripts/measure-startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb-session.sh

program=./build/src/dravolin
runs=${1:-10}
[ -x "$program" ] || { echo "build first: cmake --build build" >&2; exit 1; }
start_xvfb
unset QT_QPA_PLATFORM

times=()
rss=()
for _ in $(seq "$runs"); do
    begin=$(date +%s%N)
    "$program" 2>/dev/null &
    pid=$!
    CLEANUP_PIDS+=("$pid")
    # xdotool's own --sync polls only twice a second; poll faster.
    until xdotool search --onlyvisible --pid "$pid" --name Dravolin >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    sleep 0.3 # let the first paint settle before reading memory
    times+=($(( (end - begin) / 1000000 )))
    rss+=($(awk '/VmRSS/ {print $2}' "/proc/$pid/status"))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "start-up to window shown: median $(median "${times[@]}") ms over $runs runs (all: ${times[*]})"
echo "resident memory once shown: median $(( $(median "${rss[@]}") / 1024 )) MiB"
