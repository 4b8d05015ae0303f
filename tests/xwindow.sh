# What the real-window scripts share: a PASS/FAIL tally and the geometry of
# the program's X window ($wid), read with xdotool.
# shellcheck shell=bash
passed=0
failed=0

check() { # check NAME EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then
        passed=$((passed + 1))
        echo "PASS   : $1"
    else
        failed=$((failed + 1))
        echo "FAIL!  : $1: expected '$2', got '$3'"
    fi
}

geometry() { # prints "X Y WIDTH HEIGHT" of the window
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

summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

drag_and_roll() { # drag_and_roll DX DY: drags the window at (x, y) by its strip, then
    # rolls it up and down with "+"; x and y follow the window.
    local dx=$1 dy=$2
    xdotool mousemove $((x + 100)) $((y + 15)) mousedown 1 \
        mousemove $((x + 100 + dx / 3)) $((y + 15 + dy / 3)) sleep 0.2 \
        mousemove $((x + 100 + dx)) $((y + 15 + dy)) sleep 0.2 mouseup 1
    x=$((x + dx))
    y=$((y + dy))
    check "a drag moves the window by the pointer's travel" "$x $y 381 496" \
        "$(wait_geometry "$x $y 381 496")"
    # "+" at (333, 17); the second click a few pixels away, as a hand would.
    xdotool mousemove $((x + 333)) $((y + 17)) click 1
    check "+ rolls up" "$x $y 381 30" "$(wait_geometry "$x $y 381 30")"
    xdotool mousemove $((x + 341)) $((y + 19)) click 1
    check "+ rolls down" "$x $y 381 496" "$(wait_geometry "$x $y 381 496")"
}
