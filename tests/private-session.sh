#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Runs a command in a D-Bus session of its own, with a runtime folder of its
# own: the accessibility bus launcher puts its socket there (in ~/.cache
# where XDG_RUNTIME_DIR is unset, at one path for every session), so tests
# that run side by side would otherwise share one socket, and the first to
# end would take the other's bus away.   Usage: private-session.sh COMMAND...
set -euo pipefail
runtime=$(mktemp -d "${TMPDIR:-/tmp}/pralvix-runtime.XXXXXX")
cleanup() {
    # Where a desktop's document portal is installed, the browser starts it
    # and it mounts its folder here; ending with the session, it may leave
    # the mount behind, even with its process gone (so no stat sees it).
    if grep -qsF " $runtime/doc " /proc/self/mountinfo; then
        fusermount3 -u -z "$runtime/doc" 2>/dev/null || fusermount -u -z "$runtime/doc" 2>/dev/null \
            || umount -l "$runtime/doc" 2>/dev/null || true
    fi
    # The accessibility bus that the session started outlives it: it goes
    # too (found by its socket in this runtime folder, no one else's).
    local cmdline pid
    for cmdline in /proc/[0-9]*/cmdline; do
        if tr '\0' ' ' <"$cmdline" 2>/dev/null | grep -qF -- "unix:path=$runtime/"; then
            pid=${cmdline#/proc/}
            kill "${pid%/cmdline}" 2>/dev/null || true
        fi
    done
    # What the test found stands, whatever is left here.
    rm -rf "$runtime" || echo "private-session.sh: could not remove $runtime" >&2
}
trap cleanup EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
dbus-run-session -- "$@"
