#!/usr/bin/env bash
# The Windows build as its users get it, under Wine in a real X server: the
# zip's program used with the mouse, then the installer run silently and the
# program it installed started.
# Usage: windows-window.sh BUILD_DIR   (run it under xvfb-run -a)
set -euo pipefail
build=$1
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
source "$(dirname "$0")/xwindow.sh"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start() { # start EXE: waits for its window; sets pid, wid, x y w h
    wine "$1" &
    pid=$!
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pralvix1\.6' | head -n 1)
    sleep 1
    read -r x y w h < <(geometry)
}

# The program opens links through Windows, which Wine hands to xdg-open:
# this one records the address and opens nothing.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$1" >> "%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
wineboot --init >/dev/null 2>&1

(cd "$build" && rm -f pralvix-*-windows-x64* && cpack -G "ZIP;NSIS" >/dev/null)
unzip -q "$build"/pralvix-*-windows-x64.zip -d "$work"
start "$work"/pralvix-*-windows-x64/pralvix.exe
check "the zip's program starts, frameless at 381 x 496" "381 496" "$w $h"
read -r sw sh < <(xdotool getdisplaygeometry)
check "centred on the screen" "$(((sw - 381) / 2)) $(((sh - 496) / 2))" "$x $y"

# 计算 at (284, 240); the result box takes its place and can be copied.
xdotool mousemove $((x + 284)) $((y + 240)) click 1 sleep 0.5 click 1 key ctrl+a ctrl+c
sleep 0.5
check "计算 gives 9.09Ω" "9.09Ω" "$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)"

drag_and_roll 37 23

# 《Morvane》 at (140, 467) goes to the system's URL handler.
xdotool mousemove $((x + 140)) $((y + 467)) click 1
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
check "a link goes to the URL handler" "yes" "$(grep -q Morvane "$work/opened" 2>/dev/null && echo yes || echo no)"

xdotool mousemove $((x + 361)) $((y + 17)) click 1
finish
pid=""
check "x ends the program with status 0" 0 "$status"

# The installer, silently, then the program it installed.
wine "$build"/pralvix-*-windows-x64-setup.exe /S '/D=C:\Pralvix'
installed="$WINEPREFIX/drive_c/Pralvix"
check "the installer puts the program in place" yes "$([ -f "$installed/pralvix.exe" ] && echo yes || echo no)"
check "with its uninstaller" yes "$([ -f "$installed/Uninstall.exe" ] && echo yes || echo no)"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Pralvix.lnk' | head -n 1)
check "and a Start-menu shortcut" yes "$([ -n "$shortcut" ] && echo yes || echo no)"
start "$installed/pralvix.exe"
check "the installed program starts" "381 496" "$w $h"
xdotool mousemove $((x + 361)) $((y + 17)) click 1
finish
pid=""
check "and closes with status 0" 0 "$status"

summary
