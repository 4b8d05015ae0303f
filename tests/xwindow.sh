# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# What the real-window scripts share: a PASS/FAIL tally, the places of the
# window's elements (from the layout tables, through PRALVIX_PLACES) and the
# geometry of the program's X window, read with xdotool.
# shellcheck shell=bash
# shellcheck source=tests/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# The state these functions share with the script that sources this file
# (status and caption are read there):
# shellcheck disable=SC2034
wid=""    # the program's X window, set by the script once it appears
pid=""    # the program's process
x=0 y=0   # the window's top-left corner on the screen, kept up to date by drag_and_roll
status="" # the program's exit status, set by finish
# shellcheck disable=SC2034
caption="Pralvix${PRALVIX_VERSION:?CTest sets the version}" # how the window's title starts

place() { # place NAME: the element's "LEFT TOP WIDTH HEIGHT" in the window, in pixels
    local found
    # A Windows build's places program writes its lines with CR LF.
    found=$(awk -v n="$1" '{ sub(/\r$/, "") } $1 == n { print $2, $3, $4, $5 }' \
        "${PRALVIX_PLACES:?CTest sets it}")
    [ -n "$found" ] || { echo "no place for $1 in $PRALVIX_PLACES" >&2; return 1; }
    echo "$found"
}

centre() { # centre NAME [DX DY]: a point on the screen at the element's centre (moved by DX, DY)
    local left top width height
    read -r left top width height < <(place "$1")
    echo $((x + left + width / 2 + ${2:-0})) $((y + top + height / 2 + ${3:-0}))
}

click_on() { # click_on NAME [DX DY]: a left click at the element's centre (moved by DX, DY)
    local px py
    read -r px py < <(centre "$@")
    xdotool mousemove "$px" "$py" click 1
}

window_size() { # window_size full|rolledup: "WIDTH HEIGHT" the window has then
    local name=window
    [ "$1" = rolledup ] && name=rolledup
    place "$name" | awk '{ print $3, $4 }'
}

geometry() { # prints "X Y WIDTH HEIGHT" of the window
    # shellcheck disable=SC2153 # X, Y, WIDTH and HEIGHT come from xdotool
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "$X $Y $WIDTH $HEIGHT"
}

wait_geometry() { # wait_geometry EXPECTED: polls until the window settles there
    local now
    for _ in $(seq 50); do
        now=$(geometry)
        [ "$now" = "$1" ] && break
        sleep 0.1
    done
    echo "$now"
}

# shellcheck disable=SC2034 # status is read by the caller
finish() { # waits up to ten seconds for the program ($pid) to end; sets status
    status=timeout
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            break
        fi
        sleep 0.1
    done
}

drag_and_roll() { # drag_and_roll DX DY: drags the window at (x, y) by its strip, then
    # rolls it up and down with "+"; x and y follow the window.
    local dx=$1 dy=$2 gx gy full rolled
    full=$(window_size full)
    rolled=$(window_size rolledup)
    read -r gx gy < <(centre Label12 -90 0) # on the strip, clear of its buttons
    xdotool mousemove "$gx" "$gy" mousedown 1 \
        mousemove $((gx + dx / 3)) $((gy + dy / 3)) sleep 0.2 \
        mousemove $((gx + dx)) $((gy + dy)) sleep 0.2 mouseup 1
    x=$((x + dx))
    y=$((y + dy))
    check "a drag moves the window by the pointer's travel" "$x $y $full" \
        "$(wait_geometry "$x $y $full")"
    # The second click on "+" a few pixels away from the first, as a hand would.
    click_on Label1 -4 0
    check "+ rolls up" "$x $y $rolled" "$(wait_geometry "$x $y $rolled")"
    click_on Label1 4 2
    check "+ rolls down" "$x $y $full" "$(wait_geometry "$x $y $full")"
}
