#!/usr/bin/env bash
# Drives the real program in a real X server, as a person would with the
# mouse: drag the title strip, roll the window up and down, close it.
# Usage: realwindow.sh PROGRAM   (run it under xvfb-run -a)
set -euo pipefail
app=$1
source "$(dirname "$0")/xwindow.sh"

start_app() { # start_app WIDTH HEIGHT: waits for the window at that size; sets pid, wid, x..h
    "$app" &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --name '^Pralvix1\.6' | head -n 1)
    for _ in $(seq 50); do
        read -r x y w h < <(geometry)
        [ "$w $h" = "$1 $2" ] && break
        sleep 0.1
    done
}

trap 'kill $pid 2>/dev/null || true' EXIT
start_app 381 496
check "window size" "381 496" "$w $h"

# Drag the strip 37 pixels right and 23 up, then roll up and down.
drag_and_roll 37 -23

# "x" at (361, 17) ends the program with status 0.
xdotool mousemove $((x + 361)) $((y + 17)) click 1
finish
check "x ends the program with status 0" 0 "$status"

# At twice the scale the window is twice as large in device pixels.
QT_SCALE_FACTOR=2 start_app 762 992
check "window at scale 2" "762 992" "$w $h"
kill $pid
wait $pid 2>/dev/null || true

summary
