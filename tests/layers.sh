#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The program's layers depend one way: the engine on Qt Core alone, platform/
# on no other layer, window/ on the engine and platform/, screenreader/ on
# window/. An include line that runs the other way fails here.
# Usage: layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
passed=0 failed=0
# forbids FOLDER PATTERN WHAT: no file in FOLDER has an include line matching PATTERN.
forbids() {
    local found
    found=$(grep -rnE "^#include [<\"]($2)" "$1" || true)
    if [ -z "$found" ]; then
        passed=$((passed + 1))
        echo "PASS   : $1 includes no $3"
    else
        failed=$((failed + 1))
        echo "FAIL!  : $1 includes $3:"
        echo "$found"
    fi
}
forbids core 'Qt(Gui|Widgets)|Q(Widget|Painter|Font|Color|Application|GuiApplication)\b|window/|platform/|screenreader/' "GUI code"
forbids ui/platform 'window/|screenreader/' "window or screen-reader code"
forbids ui/window 'screenreader/' "screen-reader code"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
