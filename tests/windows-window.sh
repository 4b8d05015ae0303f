#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The Windows build as its users get it, under Wine in a real X server: the
# zip's program used with the mouse, then the installer run silently and the
# program it installed started.
# Usage: windows-window.sh BUILD_DIR LICENSE   (run it under xvfb-run -a)
set -euo pipefail
build=$1
licence=$2
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# shellcheck source=tests/xwindow.sh
source "$(dirname "$0")/xwindow.sh"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start() { # start EXE: waits for its window to settle at its size; sets pid, wid, x y w h
    wine "$1" &
    pid=$!
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name "^${caption//./\\.}" | head -n 1)
    for _ in $(seq 100); do
        read -r x y w h < <(geometry)
        [ "$w $h" = "$(window_size full)" ] && break
        sleep 0.1
    done
}

clipboard() { # waits up to five seconds for the clipboard to hold $1; prints what it holds
    local held=""
    for _ in $(seq 50); do
        held=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$held" = "$1" ] && break
        sleep 0.1
    done
    echo "$held"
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
same_as_licence() { cmp -s "$licence" "$1" && echo yes || echo no; }
check "the zip holds the licence" yes "$(same_as_licence "$work"/pralvix-*-windows-x64/LICENSE.txt)"
# The installer's licence page shows the file its script names.
page=$(sed -n 's/^ *!insertmacro MUI_PAGE_LICENSE "\(.*\)"\r*$/\1/p' \
    "$build"/_CPack_Packages/win64/NSIS/project.nsi)
check "the installer has a licence page, with the licence" yes \
    "$([ -n "$page" ] && same_as_licence "$page" || echo no)"
start "$work"/pralvix-*-windows-x64/pralvix.exe
read -r width height < <(window_size full)
check "the zip's program starts, frameless at its size" "$width $height" "$w $h"
read -r sw sh < <(xdotool getdisplaygeometry)
check "centred on the screen" "$(((sw - width) / 2)) $(((sh - height) / 2))" "$x $y"

# 计算; the result box takes its place and can be copied.
click_on CAL
for _ in $(seq 50); do
    xdotool click 1 key ctrl+a ctrl+c
    [ "$(clipboard 9.09Ω)" = 9.09Ω ] && break
done
check "计算 gives 9.09Ω" "9.09Ω" "$(clipboard 9.09Ω)"

drag_and_roll 37 23

# 《Morvane》 goes to the system's URL handler.
# Its caption is narrower than its box in the design: aim at the left of it.
click_on Label8 -44 0
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
check "a link goes to the URL handler" "yes" "$(grep -q Morvane "$work/opened" 2>/dev/null && echo yes || echo no)"

click_on Label10
finish
pid=""
check "x ends the program with status 0" 0 "$status"

# The installer, silently, then the program it installed.
wine "$build"/pralvix-*-windows-x64-setup.exe /S '/D=C:\Pralvix'
installed="$WINEPREFIX/drive_c/Pralvix"
check "the installer puts the program in place" yes "$([ -f "$installed/pralvix.exe" ] && echo yes || echo no)"
check "with its uninstaller" yes "$([ -f "$installed/Uninstall.exe" ] && echo yes || echo no)"
check "and the licence" yes "$(same_as_licence "$installed/LICENSE.txt")"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Pralvix.lnk' | head -n 1)
check "and a Start-menu shortcut" yes "$([ -n "$shortcut" ] && echo yes || echo no)"
start "$installed/pralvix.exe"
check "the installed program starts" "$width $height" "$w $h"
click_on Label10
finish
pid=""
check "and closes with status 0" 0 "$status"

summary
