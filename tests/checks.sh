# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The shell tests' tally: one PASS or FAIL line a check, and the closing line
# CTest's readers know.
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

summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
