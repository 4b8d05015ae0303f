#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Where the scripts keep what outlives a build, and who owns what root makes
# of it: through sudo the invoking user's folder, and the folders root made
# there the user's (a root-owned ~/.cache stops the user's own programs).
# Needs root, to make folders for another user; exits 77 (skipped) otherwise.
# Usage: state-dir.sh SOURCE_DIR
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: making folders for another user needs root"
    exit 77
fi
# shellcheck source=scripts/common.sh
source "$1/scripts/common.sh"
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
user=nobody
uid=$(id -u "$user") gid=$(id -g "$user")

owners() { stat -c %u "$@" | tr '\n' ' '; }

check "through sudo, the invoking user's folder" \
    "$(getent passwd "$user" | cut -d: -f6)/.cache/pralvix" \
    "$(unset PRALVIX_STATE XDG_CACHE_HOME; SUDO_USER=$user state_dir)"
check "as root itself, root's" "$HOME/.cache/pralvix" \
    "$(unset PRALVIX_STATE XDG_CACHE_HOME SUDO_USER; state_dir)"

mkdir "$work/home"
(PRALVIX_STATE="$work/home/.cache/pralvix" SUDO_UID=$uid SUDO_GID=$gid make_state_dir)
check "through sudo, the folders root made are the user's, no others" "0 $uid $uid " \
    "$(owners "$work/home" "$work/home/.cache" "$work/home/.cache/pralvix")"

mkdir -p "$work/old/pralvix"
(PRALVIX_STATE="$work/old/pralvix" SUDO_UID=$uid SUDO_GID=$gid make_state_dir)
check "a folder that was there keeps its owner" "0 " "$(owners "$work/old/pralvix")"

(PRALVIX_STATE="$work/root/pralvix" make_state_dir)
check "made by root for itself, root's" "0 0 " "$(owners "$work/root" "$work/root/pralvix")"

summary
