#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Drives the real program in a real X server, as a person would with the
# mouse: drag the title strip, roll the window up and down, close it.
# Usage: realwindow.sh PROGRAM   (run it under xvfb-run -a)
set -euo pipefail
app=$1
# shellcheck source=tests/xwindow.sh
source "$(dirname "$0")/xwindow.sh"

start_app() { # start_app WIDTH HEIGHT [ARGS...]: waits for the window at that size; sets
    # pid, wid, x..h
    local size="$1 $2"
    shift 2
    "$app" "$@" &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --name "^${caption//./\\.}" | head -n 1) || true
    if [ -z "$wid" ]; then
        check "a window titled $caption appears" yes no
        summary
    fi
    for _ in $(seq 50); do
        read -r x y w h < <(geometry)
        [ "$w $h" = "$size" ] && break
        sleep 0.1
    done
}

shot() { # the window's pixels, as a digest, once they have settled: a slow
    # start (a sanitized build, a busy machine) can still be painting
    local now previous=""
    for _ in $(seq 50); do
        now=$(import -window "$wid" rgb:- | md5sum | cut -d' ' -f1)
        [ "$now" = "$previous" ] && break
        previous=$now
        sleep 0.1
    done
    echo "$now"
}

trap 'kill $pid 2>/dev/null || true' EXIT
read -r width height < <(window_size full)
xdotool mousemove 0 1199 # the pointer away from where the window shows
start_app "$width" "$height"
check "window size" "$width $height" "$w $h"
plain="$x $y $w $h $(shot)"
kill $pid
wait $pid 2>/dev/null || true

# The program reads no arguments: Qt's own options change nothing either
# (no mirrored text, same place, size and title).
start_app "$width" "$height" -reverse -qwindowgeometry 200x150+10+10 -qwindowtitle Hello -style Windows
check "Qt's options change nothing" "$plain" "$x $y $w $h $(shot)"

# Drag the strip 37 pixels right and 23 up, then roll up and down.
drag_and_roll 37 -23

# "x" ends the program with status 0.
click_on Label10
finish
check "x ends the program with status 0" 0 "$status"

# At twice the scale the window is twice as large in device pixels.
QT_SCALE_FACTOR=2 start_app $((2 * width)) $((2 * height))
check "window at scale 2" "$((2 * width)) $((2 * height))" "$w $h"
kill $pid
wait $pid 2>/dev/null || true

summary
