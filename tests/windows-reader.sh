#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The Windows program as a Windows screen reader gets it, under Wine in a real
# X server: uia_reader.exe, a UI Automation client in a process of its own,
# walks the window's children against the README's order and reports focus
# changes (a line each, which Wine ends with CR LF); the keys go to the window
# as a user types them. What Qt hands to UI Automation for a reader to say (a
# result, a switched branch) reaches UiaRaiseNotificationEvent, which Wine 10
# does not deliver but logs with its text (WINEDEBUG=fixme+uiautomation), and
# that log is read.
# Wine 8 and earlier have no UI Automation client to run (Wine 8's froze the
# program): the test is skipped there.
# Usage: windows-reader.sh BUILD_DIR   (run it under xvfb-run -a)
set -euo pipefail
build=$1
# shellcheck source=tests/xwindow.sh
source "$(dirname "$0")/xwindow.sh"
wine_major=$(wine --version | sed -n 's/^wine-\([0-9]*\).*/\1/p')
if [ "${wine_major:-0}" -lt 10 ]; then
    echo "SKIP   : $(wine --version) has no UI Automation client that works (Wine 10 has)"
    exit 77
fi
work=$(mktemp -d)
reader_pid="" keep_open=""
cleanup() { # (each step whatever the one before did)
    [ -z "$keep_open" ] || kill "$keep_open" 2>/dev/null || true
    [ -z "$reader_pid" ] || kill "$reader_pid" 2>/dev/null || true
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    # The program is Wine's process, not cmd's: the server ends what is left.
    "$build/wine-run" --stop
    rm -rf "$work"
}
trap cleanup EXIT

# A Wine session of its own, begun in this X server. In the build's session
# the Qt Test suites (no display) had begun Wine's desktop without one, and
# while it lived no window could be made ("no driver could be loaded").
export PRALVIX_WINEPREFIX="$work/prefix"
"$build/wine-run" --start

# Nothing of Wine's holds the test's output, or CTest waits for it to end.
WINEDEBUG=fixme+uiautomation "$build/wine-run" "$build/pralvix.exe" \
    >"$work/program.out" 2>"$work/program.log" &
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name "^${caption//./\\.}" | head -n 1) || true
if [ -z "$wid" ]; then
    echo "FAIL!  : the program's window did not appear within a minute; it said:"
    tail -n 20 "$work/program.log"
    exit 1
fi

# The reader lives, listening, as long as its input stays open.
mkfifo "$work/input"
sleep 600 >"$work/input" &
keep_open=$!
"$build/wine-run" "$build/uia_reader.exe" <"$work/input" >"$work/reader.out" 2>/dev/null &
reader_pid=$!
for _ in $(seq 300); do
    grep -q '^listening' "$work/reader.out" 2>/dev/null && break
    sleep 0.1
done
sed -n 's/^/    /; /^    \(window\|child\)/p' "$work/reader.out"
check "a reader finds the window's children in reading order" yes \
    "$(grep -q '^PASS   : the window' "$work/reader.out" && echo yes || echo no)"

# heard PATTERN FILE [SEEN]: waits up to ten seconds for a line of FILE to
# match, beyond the SEEN lines that matched before.
heard() {
    for _ in $(seq 100); do
        [ "$(grep -ac "$1" "$2")" -gt "${3:-0}" ] && echo yes && return
        sleep 0.1
    done
    echo no
}
# (Xvfb has no window manager to say the window is active: not waited for long.)
timeout 10 xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool key Tab
check "Tab: the reader hears the focus come to R2's box" yes \
    "$(heard '^focus 50004 R2[[:space:]]*$' "$work/reader.out")"
xdotool key Return
check "Enter: the result 9.09Ω goes out as a notification" yes \
    "$(heard 'UiaRaiseNotificationEvent.*L"9\.09\\03a9"' "$work/program.log")"
xdotool key alt+3
check "Alt+3: \"R3 已接通\" goes out as a notification" yes \
    "$(heard 'UiaRaiseNotificationEvent.*L"R3 \\5df2\\63a5\\901a"' "$work/program.log")"

# 选配标准电阻 by keyboard alone: F2, a target, Tab to the results (the
# focus on the best set), Enter fills it in and the focus is back in R2.
lines=$(wc -l <"$work/reader.out")
xdotool key F2
check "F2: the focus comes to the dialog's target field" yes \
    "$(heard '^focus 50004 目标阻值' "$work/reader.out")"
xdotool type 2718
for _ in 1 2 3 4 5; do xdotool key Tab; done
check "Tab to the results: the focus is on the best set, of five" yes \
    "$(heard '^focus [0-9]* 5 个' "$work/reader.out")"
seen=$(grep -ac '^focus 50004 R2[[:space:]]*$' "$work/reader.out")
xdotool key Return
check "Enter fills it in: the focus is back in R2" yes \
    "$(heard '^focus 50004 R2[[:space:]]*$' "$work/reader.out" "$seen")"
tail -n "+$((lines + 1))" "$work/reader.out" | sed -n 's/^/    /; /^    focus/p'

# The reader's input closed, it closes the window and ends.
kill "$keep_open"
keep_open=""
for _ in $(seq 100); do
    kill -0 "$reader_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$reader_pid" 2>/dev/null; then
    echo "    the reader had not ended 10 s after its input closed (Wine's client); ended here"
else
    reader_pid=""
fi
finish
pid=""
check "closed, the program ends with status 0" 0 "$status"
summary
