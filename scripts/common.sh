# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Shared by scripts/run and scripts/test: install what is missing, then build.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the named Debian packages that are not installed yet; no apt call
# at all when everything is present. PRALVIX_NO_INSTALL=1 (or a system without
# dpkg) skips this, for Qt and tools from elsewhere.
ensure_packages() {
    if [ "${PRALVIX_NO_INSTALL:-0}" = 1 ] || ! command -v dpkg-query >/dev/null; then
        return 0
    fi
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ -n "${PRALVIX_ROOTLESS:-}" ]; then
        # The namespace's root is the user: this machine's apt is not theirs.
        echo "missing on this machine: ${missing[*]} (install them, then run this again)" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"
}

# Where the scripts keep what outlives a build (the Debian systems, the Qt
# builds and the archives of them): one folder, whether a script runs as
# the user or as root through sudo, so that what root made is what the
# user's next run finds. PRALVIX_STATE chooses another.
state_dir() {
    if [ -n "${PRALVIX_STATE:-}" ]; then
        echo "$PRALVIX_STATE"
        return
    fi
    local home=$HOME
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        home=$(getent passwd "$SUDO_USER" | cut -d: -f6)
    fi
    echo "${XDG_CACHE_HOME:-$home/.cache}/pralvix"
}

# make_state_dir: makes the state folder where it is missing. What root makes
# of it for a user through sudo (~/.cache too, on a new account) is the
# user's, so that the user's own steps can write there; the Debian systems
# inside stay root's.
make_state_dir() {
    local dir top
    dir=$(state_dir)
    [ -d "$dir" ] && return 0
    top=$dir
    while [ ! -d "$(dirname "$top")" ]; do top=$(dirname "$top"); done
    mkdir -p "$dir"
    if [ -n "${SUDO_UID:-}" ] && [ "$(id -u)" -eq 0 ]; then
        while :; do
            chown "$SUDO_UID:$SUDO_GID" "$dir"
            [ "$dir" = "$top" ] && break
            dir=$(dirname "$dir")
        done
    fi
}

# as_root COMMAND...: runs COMMAND as root, through sudo where this is not
# root, with the variables that steer the scripts kept.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo --preserve-env="$(kept_variables)" "$@"
    fi
}

# The variables that steer the scripts (every one the README offers), kept
# through sudo.
kept_variables() {
    local names=(CMAKE_BUILD_PARALLEL_LEVEL SOURCE_DATE_EPOCH CI XDG_CACHE_HOME) ours
    mapfile -t ours < <(compgen -v PRALVIX_ || true)
    names+=("${ours[@]}")
    local IFS=,
    echo "${names[*]}"
}

# Why this user cannot be root of the Debian systems in a user namespace of
# their own here; nothing where they can.
no_user_namespace() {
    local made_by_root
    if ! command -v rootlesskit >/dev/null; then
        echo "rootlesskit is not installed"
    elif ! grep -qs "^$(id -un):" /etc/subuid || ! grep -qs "^$(id -un):" /etc/subgid; then
        echo "/etc/subuid and /etc/subgid give $(id -un) no ids of their own"
    elif ! rootlesskit --pidns true >/dev/null 2>&1; then
        echo "this kernel lets no user make a user namespace"
    else
        made_by_root=$(find "$(state_dir)" -maxdepth 1 -name 'debian-*' ! -user "$(id -u)" \
            -printf '%f ' 2>/dev/null || true)
        [ -z "$made_by_root" ] || echo "the systems ${made_by_root% } were made through sudo"
    fi
}

# become_root "$@": a script whose steps all need root (making and entering
# the systems, their mounts) runs itself again, once, where it is not root:
# as root of a user namespace of the user's own (rootlesskit, over the ids
# /etc/subuid gives them), where the user's files are root's and what root
# writes is the user's; else through sudo.
become_root() {
    [ "$(id -u)" -eq 0 ] && return 0
    local why
    why=$(no_user_namespace)
    if [ -z "$why" ]; then
        echo "== $(basename "$0") makes and enters Debian systems as you, root of a user namespace (rootlesskit)"
        exec env PATH="/usr/sbin:/sbin:$PATH" PRALVIX_ROOTLESS=1 rootlesskit --pidns bash "$0" "$@"
    fi
    echo "== $(basename "$0") makes and enters Debian systems, which needs root, and no user namespace here: $why; asking sudo"
    as_root bash "$0" "$@"
    exit 0 # (a failure above has ended the script already)
}

# give_back PATH...: what a script that sudo ran wrote into the tree goes to
# the user who ran it, so that their next build can write there.
give_back() {
    if [ -n "${SUDO_UID:-}" ] && [ "$(id -u)" -eq 0 ]; then
        local path
        for path in "$@"; do
            [ -e "$path" ] && chown -R "$SUDO_UID:$SUDO_GID" "$path"
        done
    fi
    return 0
}

# give_back_on_exit PATH...: the same on every way out, a failed build's
# included (a root-owned build folder would stop the user's next build).
give_back_on_exit() {
    # shellcheck disable=SC2064 # the paths are fixed now
    trap "give_back $(printf '%q ' "$@")" EXIT
}

# qt6-wayland: on a Wayland desktop Qt draws natively instead of through XWayland;
# qt6-translations-l10n: Qt's own texts (menus, buttons) in Chinese.
# shellcheck disable=SC2034 # for the scripts that source this
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-wayland qt6-translations-l10n fonts-noto-cjk)

# What the web page is made with: its engine's compiler, and what cuts its faces.
PAGE_PACKAGES=(emscripten python3-fonttools python3-brotli)

# What the test suites drive the program with, on every Debian release.
TEST_PACKAGES=(xvfb xauth xdotool desktop-file-utils dbus-daemon at-spi2-core python3-pyatspi
    valgrind clang weston xwayland imagemagick qt6ct dpkg-dev appstream lintian
    orca openbox x11-utils shellcheck git
    "${PAGE_PACKAGES[@]}"
    chromium chromium-driver firefox-esr python3-selenium python3-websocket)

# WebKitGTK's WebDriver, under its name in this release (renamed after
# Debian 12).
webkit_driver_package() {
    if (. /etc/os-release && [ "${VERSION_CODENAME:-}" = bookworm ]); then
        echo webkit2gtk-driver
    else
        echo webkitgtk-webdriver
    fi
}

ensure_test_packages() {
    ensure_packages "${TEST_PACKAGES[@]}" "$(webkit_driver_package)"
    # The page's engine runs in node in its test, and npm brings axe-core:
    # Debian's, unless a node of another origin (which carries its own npm,
    # and which Debian's npm would remove) is already there.
    command -v node >/dev/null || ensure_packages nodejs
    command -v npm >/dev/null || ensure_packages npm
    # The sanitizer runtime that goes with the release's clang (14 on Debian 12,
    # 19 on Debian 13): its package name carries the version.
    local clang_major
    clang_major=$(clang -dumpversion 2>/dev/null | cut -d. -f1 || true)
    if [ -n "$clang_major" ]; then
        ensure_packages "libclang-rt-$clang_major-dev"
    fi
}

# Packages are reproducible: every file time in them is the last commit's
# (or the SOURCE_DATE_EPOCH already set), so two builds of one commit, in any
# folder and at any time, give the same bytes.
use_commit_time() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null || date +%s)
    fi
    export SOURCE_DATE_EPOCH
}

# How many jobs a build or a test run takes: CMAKE_BUILD_PARALLEL_LEVEL where
# it is set, else one a core.
build_jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# preset_build PRESET [CMAKE-OPTION...]: configures and builds with a preset
# of CMakePresets.json, where each build's flags are said once.
preset_build() {
    local preset=$1
    shift
    (cd "$ROOT" && cmake --preset "$preset" "$@" \
        && cmake --build --preset "$preset" --parallel "$(build_jobs)")
}

# preset_test PRESET: runs a preset's tests.
preset_test() {
    (cd "$ROOT" && ctest --preset "$1" --parallel "$(build_jobs)")
}

# install_page_test_tools DIR: what the page's tests take from npm into
# DIR/node_modules: axe-core at the version tests/npm/package-lock.json pins,
# and Lighthouse at its own. Lighthouse stays out of the lock: its trace
# engine asks for a dependency at "latest", which npm 11's ci holds against
# any lock, and which npm 9 (Debian 13's) cannot override.
LIGHTHOUSE_VERSION=12.8.2
install_page_test_tools() {
    local dir=$1
    mkdir -p "$dir"
    cp "$ROOT/tests/npm/package.json" "$ROOT/tests/npm/package-lock.json" "$dir/"
    (
        cd "$dir" || exit
        # What the host trusts, where this runs in a system of scripts/releases.
        local ca=/etc/ssl/certs/host-ca-certificates.crt
        [ ! -f "$ca" ] || export NPM_CONFIG_CAFILE=$ca
        npm ci --no-audit --no-fund --loglevel=error
        npm install --no-save --no-audit --no-fund --loglevel=error "lighthouse@$LIGHTHOUSE_VERSION"
    )
}
