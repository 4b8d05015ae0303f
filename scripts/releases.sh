# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Minimal systems of other Debian releases, made once with mmdebstrap and
# cached outside the source tree, for building and testing inside them.
# shellcheck shell=bash
# Needs common.sh sourced first. As root, or root of the user's namespace
# (become_root).

# The releases the suite is run in besides the machine's own.
# shellcheck disable=SC2034 # for the scripts that source this
OTHER_RELEASES=(trixie sid)

release_name() { # release_name SUITE: how people call it
    case $1 in
        bookworm) echo "Debian 12" ;;
        trixie) echo "Debian 13" ;;
        sid | unstable) echo "Debian unstable" ;;
        *) echo "Debian $1" ;;
    esac
}

release_dir() {
    echo "$(state_dir)/debian-$1"
}

release_ready() {
    [ -f "$(release_dir "$1")/.pralvix-ready" ]
}

# The Debian mirror this machine's apt uses: never a name of our own. apt
# reads its own sources, and each archive's Release file says whose it is:
# the first that serves Debian's main (the security archive's label is
# another). apt knows that only of archives it has fetched, so on a machine
# that never ran apt-get update it finds none. PRALVIX_DEBIAN_MIRROR
# overrides it.
debian_mirror() {
    if [ -n "${PRALVIX_DEBIAN_MIRROR:-}" ]; then
        echo "${PRALVIX_DEBIAN_MIRROR%/}"
        return
    fi
    local uri
    # shellcheck disable=SC2016 # apt's own $(FIELD)
    uri=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' \
        'Component: main' 'Origin: Debian' 'Label: Debian' | sed -n 1p)
    if [ -z "$uri" ]; then
        echo "apt knows no Debian archive with main among its sources (after apt-get update);" \
            "set PRALVIX_DEBIAN_MIRROR to one." >&2
        return 1
    fi
    echo "${uri%/}"
}

# The mirror the systems are made from: apt's, fetched first where this
# machine never ran apt-get update.
systems_mirror() {
    debian_mirror 2>/dev/null && return
    apt-get update -q >&2 && debian_mirror
}

# The apt sources of a release. Unstable is rebuilt constantly, and a mirror
# that lags can serve a Release file past its Valid-Until.
release_sources() { # release_sources SUITE MIRROR
    local options="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg"
    [ "$1" = sid ] && options+=" check-valid-until=no"
    echo "deb $options] $2 $1 main"
    echo "deb-src $options] $2 $1 main"
}

release_mounts() { # the mount points under DIR, deepest first
    awk -v dir="$1/" 'index($2, dir) == 1 { print $2 }' /proc/mounts | sort -r
}

release_unmount() {
    local dir=$1 point
    for point in $(release_mounts "$dir"); do
        umount -l "$point" 2>/dev/null || true
    done
    if [ -n "$(release_mounts "$dir")" ]; then
        echo "still mounted under $dir: $(release_mounts "$dir" | tr '\n' ' ')" >&2
        return 1
    fi
}

# Deletes a release's system; never through a mount of the host's /dev or /sys.
release_remove() {
    local dir
    dir=$(release_dir "$1")
    [ -e "$dir" ] || return 0
    release_unmount "$dir"
    rm -rf --one-file-system "$dir"
}

# in_release SUITE COMMAND...: runs COMMAND inside the release as root, with
# a clean environment. /proc, /dev and /sys are bound in a mount namespace of
# the command's own: the binds end with it, and no one outside ever sees
# them, so nothing can delete the host's devices through them.
in_release() {
    local dir
    dir=$(release_dir "$1")
    shift
    unshare --mount --propagation private bash -c '
        dir=$1
        shift
        mount -t proc proc "$dir/proc"
        mount --rbind /dev "$dir/dev"
        mount --rbind /sys "$dir/sys"
        exec chroot "$dir" "$@"' in_release "$dir" \
        /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# make_minimal_system SUITE: the release's essential packages and apt, its
# sources from this machine's mirror, and nothing started inside.
make_minimal_system() {
    local suite=$1 dir mirror
    dir=$(release_dir "$suite")
    mirror=$(systems_mirror)
    release_remove "$suite" # what an interrupted earlier try left
    echo "== $(release_name "$suite"): making a minimal system in $dir from $mirror"
    make_state_dir
    mkdir -p "$(dirname "$dir")"
    # The release's own sources, which mmdebstrap keeps: unstable's with
    # their expiry unchecked from the start.
    release_sources "$suite" "$mirror" | mmdebstrap --mode=root --variant=minbase "$suite" "$dir" -
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    # No services start inside.
    printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
    chmod 755 "$dir/usr/sbin/policy-rc.d"
}

# make_release SUITE: a minimal system with everything the build and the
# suite need.
make_release() {
    local suite=$1 dir
    dir=$(release_dir "$suite")
    make_minimal_system "$suite"
    copy_source "$suite"
    in_release "$suite" bash -c 'source /root/pralvix/scripts/common.sh && ensure_packages "${BUILD_PACKAGES[@]}" && ensure_test_packages'
    touch "$dir/.pralvix-ready"
}

# copy_source SUITE: this tree as it is (tracked and new files, not the
# ignored ones) into /root/pralvix of the release; its build folders stay.
copy_source() {
    local target staging file
    target="$(release_dir "$1")/root/pralvix"
    staging=$(mktemp -d)
    mkdir -p "$target"
    (cd "$ROOT" && git ls-files -co --exclude-standard -z \
        | tar --null --no-recursion --ignore-failed-read -T - -cf -) | tar -xf - -C "$staging"
    # What is gone from the tree goes from the copy; its build folders stay.
    while IFS= read -r -d '' file; do
        [ -e "$staging/$file" ] || rm -f "$target/$file"
    done < <(cd "$target" && find . -path './build-*' -prune -o -type f -print0)
    # A changed file gets the time of this copy, not its own: the builds kept
    # in the system can be newer than a file edited while they ran, and would
    # not rebuild it.
    while IFS= read -r -d '' file; do
        cmp -s "$staging/$file" "$target/$file" \
            || install -D -m "$(stat -c %a "$staging/$file")" "$staging/$file" "$target/$file"
    done < <(cd "$staging" && find . -type f -print0)
    rm -rf "$staging"
    # The copy has no history: what git lists, and when it was committed, for
    # the web page's source archive (web/make_source_archive.py).
    (cd "$ROOT" && { printf '%s\0' "$(git log -1 --format=%ct 2>/dev/null || date +%s)"
        git ls-files -co --exclude-standard -z; }) >"$target/.pralvix-files"
}

# test_in_release SUITE: the whole suite, warnings as errors, inside.
test_in_release() {
    local suite=$1
    copy_source "$suite"
    # The certificates this machine trusts, for npm inside: behind a proxy
    # that signs what it passes on, the system's own list is not enough.
    cp -L /etc/ssl/certs/ca-certificates.crt \
        "$(release_dir "$suite")/etc/ssl/certs/host-ca-certificates.crt" 2>/dev/null || true
    echo "== $(release_name "$suite")"
    in_release "$suite" env PRALVIX_IN_RELEASE="$suite" bash /root/pralvix/scripts/test --all
}

# ensure_system_tools: what makes the systems, and what lets a user be their
# root without sudo.
ensure_system_tools() {
    ensure_packages mmdebstrap debian-archive-keyring
    if [ "$(id -u)" -ne 0 ]; then
        ensure_packages rootlesskit
    fi
}

# The codename of the system this runs on (bookworm, trixie, ...).
host_release() {
    (. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
}
