#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The window starts inside the work area, not under a panel: a real window
# manager (openbox) in an X server of 1024x768, a panel window reserving the
# top 200 pixels (_NET_WM_STRUT), and the program started beside it. Centred
# on the whole screen it would start at y 136, under the panel; centred in
# the work area it starts at y 236.
# Usage (in an X server, with openbox, xprop, xwininfo, xdotool and xmessage):
#   workarea.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
# shellcheck source=tests/xwindow.sh
source "$here/xwindow.sh"
panel_height=200
pids=()
openbox_log=$(mktemp)
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -f "$openbox_log"' EXIT

wait_until() { # wait_until SECONDS COMMAND...: polls COMMAND until it succeeds
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wm_settled() { ! kill -0 "$1" 2>/dev/null || wm_ready; } # holds the screen, or has ended
# Now and then openbox never takes the screen (with many X servers starting
# at once it may find no display): a second one is started before giving up.
for attempt in 1 2; do
    openbox >"$openbox_log" 2>&1 &
    wm=$!
    wait_until 20 wm_settled "$wm" || true
    if kill -0 "$wm" 2>/dev/null && wm_ready; then
        pids+=("$wm")
        break
    fi
    echo "openbox did not take the screen; it said: $(cat "$openbox_log")"
    # Gone before the next starts, or that one finds the screen still taken.
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    if [ "$attempt" = 2 ]; then
        echo "FAIL!  : openbox never took the screen"
        exit 1
    fi
done
xmessage -geometry 1024x${panel_height}+0+0 -title pralvix-panel panel >/dev/null 2>&1 &
pids+=($!)
wait_until 20 sh -c 'xdotool search --name "^pralvix-panel$" >/dev/null' \
    || { echo "FAIL!  : the panel never appeared"; exit 1; }
panel=$(xdotool search --name "^pralvix-panel$" | head -1)
# The strut once openbox manages the panel (it has framed it), and again
# where a change went unseen: set on a window not mapped yet, openbox on a
# loaded machine now and then never counted it.
wait_until 20 sh -c "xprop -id $panel _NET_FRAME_EXTENTS | grep -q '='" || true
work_area() { xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | cut -d, -f1-4 | tr -d ' '; }
reserved() { xprop -root _NET_WORKAREA | grep -q "= 0, $panel_height,"; }
for _ in 1 2 3; do # (set again where a change went unseen)
    xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, $panel_height, 0"
    wait_until 10 reserved && break
done
check "the window manager reserves the panel's strip" "0,$panel_height,1024,$((768 - panel_height))" \
    "$(work_area)"

"$program" &
pid=$!
pids+=("$pid")
wait_until 20 sh -c "xdotool search --onlyvisible --name '^$caption' >/dev/null"
wid=$(xdotool search --onlyvisible --name "^$caption" | head -1)
read -r width height < <(window_size full)
read -r left top < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
check "the window starts centred in the work area" \
    "$(((1024 - width) / 2)) $((panel_height + (768 - panel_height - height) / 2))" "$left $top"

summary
