#!/usr/bin/env bash
# Draws a small lesson on the board under Xvfb and saves a picture of the window
# to docs/screenshot.png, for the README. Usage: scripts/screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb-session.sh

program=./build/src/dravolin
[ -x "$program" ] || { echo "build first: cmake --build build" >&2; exit 1; }
start_xvfb
unset QT_QPA_PLATFORM
"$program" 2>/dev/null &
CLEANUP_PIDS+=($!)
window=$(xdotool search --sync --onlyvisible --name Dravolin | head -n1)
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area, with no window manager
sleep 0.5

at() { echo $((X + $1)) $((Y + $2)); }
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.1; }
# A stroke through board points given as x y pairs.
stroke() {
    xdotool mousemove $(at $((24 + $1)) $((24 + $2))) mousedown 1
    shift 2
    while [ $# -ge 2 ]; do
        xdotool mousemove $(at $((24 + $1)) $((24 + $2)))
        shift 2
    done
    xdotool mouseup 1
}
size() { click 872 26; click 904 $((46 + 25 * $1)); } # open the size box by its arrow, pick item n (0-3)
circle() { # cx cy r
    local points=() a
    for a in $(seq 0 10 360); do
        points+=($(awk -v c="$1" -v d="$2" -v r="$3" -v a="$a" \
            'BEGIN { printf "%d %d", c + r * cos(a * 3.14159 / 180), d + r * sin(a * 3.14159 / 180) }'))
    done
    stroke "${points[@]}"
}

size 1
click 893 154 # yellow
circle 120 90 40
for a in 0 45 90 135 180 225 270 315; do
    stroke $(awk -v a="$a" 'BEGIN { r = a * 3.14159 / 180; printf "%d %d %d %d", 120 + 55 * cos(r), 90 + 55 * sin(r), 120 + 75 * cos(r), 90 + 75 * sin(r) }')
done
click 939 154 # white
stroke 480 330 480 200 640 200 640 330 480 330
stroke 460 210 560 120 660 210
stroke 545 330 545 270 580 270 580 330
click 916 154 # pink
size 2
stroke 300 330 300 300 320 280 340 300 340 330
circle 320 262 14
click 870 154 # blue
size 0
stroke 40 380 120 360 200 380 280 360 360 380 440 360 520 380 600 360 680 380 760 360
xdotool mousemove $(at 950 480)
sleep 0.3

mkdir -p docs
import -window root -crop "964x500+$X+$Y" +repage docs/screenshot.png
echo "wrote docs/screenshot.png"
