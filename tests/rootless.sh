#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# A Debian system made, entered and removed by a user who is not root, as
# root of a namespace of their own: in a private state folder (a home is
# 0700), with the tree copied in, apt working inside, what root wrote there
# the user's outside, and nothing left once removed. A minimal system of
# this machine's own release, from its mirror (about a minute).
# Usage: rootless.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$source_dir/scripts/common.sh"
source "$source_dir/scripts/releases.sh"

if [ "${2:-}" = --inside ]; then
    # As the namespace's root: the steps the scripts take there.
    suite=$(host_release)
    make_minimal_system "$suite" >"$PRALVIX_STATE/made.log" 2>&1 \
        || { tail -5 "$PRALVIX_STATE/made.log"; exit 1; }
    copy_source "$suite"
    in_release "$suite" bash -c 'mkdir -p /root/pralvix/build-test && id -u >/root/pralvix/build-test/inside
        apt-get -qq update && apt-get -qq install -y --no-install-recommends hello >/dev/null 2>&1
        hello >>/root/pralvix/build-test/inside'
    exit
fi
if [ "${2:-}" = --remove ]; then
    release_remove "$(host_release)"
    exit
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "skipped: as root, the systems are made as root; this is the way of a user who is not"
    exit 77
fi
why=$(no_user_namespace)
if [ -n "$why" ]; then
    echo "skipped: no user namespace for $(id -un) here: $why"
    exit 77
fi
if ! debian_mirror >/dev/null 2>&1; then
    echo "skipped: apt knows no Debian mirror here to make a system from"
    exit 77
fi
# shellcheck source=tests/checks.sh
source "$here/checks.sh"
work=$(mktemp -d)
cleanup() {
    # What the namespace's root made stays the namespace's to remove.
    [ -e "$work/state/debian-$(host_release)" ] && (become_root "$source_dir" --remove) >/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
chmod 700 "$work"
export PRALVIX_STATE="$work/state"
mkdir -p "$PRALVIX_STATE"
system="$PRALVIX_STATE/debian-$(host_release)"

(cd "$source_dir" && become_root "$source_dir" --inside) >"$work/log" 2>&1 || cat "$work/log"
check "said at the start that it goes without sudo, as root of the user's namespace" 1 \
    "$(grep -c 'as you, root of a user namespace' "$work/log")"
check "inside, the command is root, and apt installs and runs a package" "0 Hello, world!" \
    "$(cat "$system/root/pralvix/build-test/inside" 2>/dev/null | tr '\n' ' ' | sed 's/ $//')"
check "the tree is copied in from the private folder" "$(cat "$source_dir/scripts/common.sh")" \
    "$(cat "$system/root/pralvix/scripts/common.sh" 2>/dev/null)"
check "what root wrote in the system is the user's, outside" "$(id -u)" \
    "$(stat -c %u "$system/root/pralvix/build-test/inside" 2>/dev/null)"
check "no file of the system is root's, outside" "" \
    "$(find "$system" -user 0 -print -quit 2>/dev/null)"

(become_root "$source_dir" --remove) >/dev/null 2>&1 || true
check "removed, nothing of it is left" "gone" "$([ -e "$system" ] && echo there || echo gone)"
summary
