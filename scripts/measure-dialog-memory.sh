#!/usr/bin/env bash
# Opens Dravolin's save dialog again and again under Xvfb, as a person would (the
# save button, then Escape), and prints the program's resident memory after the
# first opening, half way and at the end. Usage: scripts/measure-dialog-memory.sh [openings]
# (1000 by default); DRAVOLIN=path measures another build of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb-session.sh

program=$(realpath "${DRAVOLIN:-./build/src/dravolin}")
openings=${1:-1000}
[ -x "$program" ] || { echo "build first: cmake --build build" >&2; exit 1; }
[ "$openings" -ge 2 ] || { echo "at least 2 openings" >&2; exit 1; }
start_xvfb
unset QT_QPA_PLATFORM

# The dialog starts in the working folder: an empty one lists the same each time.
folder=$(mktemp -d)
trap 'cleanup; rm -rf "$folder"' EXIT
(cd "$folder" && exec "$program") 2>/dev/null &
pid=$!
CLEANUP_PIDS+=("$pid")
until window=$(xdotool search --onlyvisible --pid "$pid" --name Dravolin 2>/dev/null | head -1) && [ -n "$window" ]; do
    sleep 0.02
done
sleep 0.5

shown_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
wait_for_windows() { # count; fails after 10 s
    local tries=0
    until [ "$(shown_windows)" -eq "$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 1000 ] || { echo "the dialog did not come or go (opening $i)" >&2; exit 1; }
        sleep 0.01
    done
}
rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }

for i in $(seq "$openings"); do
    xdotool mousemove --window "$window" 908 292 click 1 # the save button's middle
    wait_for_windows 2
    xdotool key Escape
    wait_for_windows 1
    [ "$i" -ne 1 ] || first=$(rss_kib)
    [ "$i" -ne $((openings / 2)) ] || half=$(rss_kib)
done
sleep 0.3
last=$(rss_kib)

echo "resident memory after the 1st opening: $first KiB"
echo "after $((openings / 2)) openings: $half KiB"
echo "after $openings openings: $last KiB"
growth=$((last - first))
verdict="flat: within 1 MiB of the first opening"
[ "$growth" -le 1024 ] || verdict="grows by more than 1 MiB"
echo "growth after the first: $growth KiB ($((growth * 1024 / (openings - 1))) bytes an opening); $verdict"
