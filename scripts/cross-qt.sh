# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# What the Qt build for another platform (Windows) needs: Debian
# 13's own qtbase 6.8 source (a long-term release), built once per platform
# and cached outside the source tree. A cross build of Qt needs a host Qt of
# the same version, so all of it happens inside a Debian 13 system
# (releases.sh), or on Debian 13 itself.
# shellcheck shell=bash
# Needs common.sh and releases.sh sourced first.

CROSS_RELEASE=trixie

# Whether this system builds the other platforms itself, or hands them to its
# Debian 13 system.
cross_here() {
    [ "${PRALVIX_IN_RELEASE:-$(host_release)}" = "$CROSS_RELEASE" ]
}

# cross_qt_prefix NAME OPTION...: where the Qt for this host Qt version and
# these options lives, as seen from the system that builds it. The key names
# both, so a Qt of another version or other options is never taken for it.
cross_qt_prefix() {
    local name=$1 version key
    shift
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)
    key=$( (echo "$version"; printf '%s\n' "$@") | sha256sum | cut -c1-12)
    echo "$(state_dir)/qt-${version%%+*}-$name-$key"
}

# Qt builds that these scripts made once and that were kept as archives, one
# PREFIX-NAME.tar.xz each, unpacking to that folder: the machine architecture
# they were built on (their CMake files name its host tools) and the
# archives' sha256, as they were made. An archive with another name, for
# another architecture, or whose checksum differs, is never unpacked.
PREBUILT_QT_SHA256=(
    "qt-6.8.2-mingw-ad2013e9b5de amd64 395b75f5fa76c0a3ab7b3cded52b2fe78c37171bd1a9ad0b1d47e14dc7547a39"
)

# Where such archives are looked for: PRALVIX_PREBUILT_QT, the shared folder
# beside this clone, and the copy a Debian 13 system was given of them.
prebuilt_qt_dirs() {
    [ -z "${PRALVIX_PREBUILT_QT:-}" ] || echo "$PRALVIX_PREBUILT_QT"
    echo "$ROOT/../shared/prebuilt"
    echo "$(state_dir)/prebuilt"
}

# take_prebuilt_qt PREFIX: unpacks the archived Qt for PREFIX, when there is
# one with a known checksum; fails when there is none.
take_prebuilt_qt() {
    local prefix=$1 name dir archive entry fields expected="" actual
    name=$(basename "$prefix")
    for entry in "${PREBUILT_QT_SHA256[@]}"; do
        read -r -a fields <<<"$entry"
        [ "${fields[0]}" = "$name" ] && [ "${fields[1]}" = "$(dpkg --print-architecture)" ] \
            && expected=${fields[2]}
    done
    [ -n "$expected" ] || return 1
    while IFS= read -r dir; do
        archive="$dir/$name.tar.xz"
        [ -f "$archive" ] || continue
        actual=$(sha256sum "$archive" | cut -d' ' -f1)
        if [ "$actual" != "$expected" ]; then
            echo "== $archive is not the archive it claims to be (sha256 $actual): not used" >&2
            continue
        fi
        echo "== Unpacking the Qt built before: $archive"
        ensure_packages xz-utils
        mkdir -p "$(dirname "$prefix")"
        rm -rf "$prefix"
        tar -xJf "$archive" -C "$(dirname "$prefix")"
        return 0
    done < <(prebuilt_qt_dirs)
    return 1
}

# share_prebuilt_qt: gives the Debian 13 system a copy of the archives this
# machine has, for the builds that run inside it.
share_prebuilt_qt() {
    local target dir archive
    target="$(release_dir "$CROSS_RELEASE")/root/.cache/pralvix/prebuilt"
    while IFS= read -r dir; do
        for archive in "$dir"/qt-*.tar.xz; do
            [ -f "$archive" ] || continue
            [ "$(dirname "$(realpath "$archive")")" = "$(realpath -m "$target")" ] && continue
            mkdir -p "$target"
            cp -u "$archive" "$target/"
        done
    done < <(prebuilt_qt_dirs)
}

# build_cross_qt NAME PREFIX PREPARE CONFIGURE-ARGUMENT...: builds Debian's
# qt6-base source of the installed host Qt into PREFIX, after the function
# PREPARE (or : for none) has had the source folder. An interrupted build
# goes on where it stopped; the work folder goes once the Qt is installed.
build_cross_qt() {
    local name=$1 prefix=$2 prepare=$3 work version
    shift 3
    work="$prefix.work"
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    mkdir -p "$work/src" "$prefix"
    if [ ! -d "$work/src/qtbase" ]; then
        echo "== $name Qt: fetching the qt6-base $version source"
        rm -rf "$work/src"
        mkdir -p "$work/src"
        fetch_qt_source "$work/src" "$version"
        "$prepare" "$work/src/qtbase"
    fi
    mkdir -p "$work/build"
    if [ ! -f "$work/build/build.ninja" ]; then
        echo "== $name Qt: configuring into $prefix"
        (cd "$work/build" && "$work/src/qtbase/configure" -prefix "$prefix" \
            -qt-host-path /usr "$@")
    fi
    echo "== $name Qt: building (15 to 60 minutes on 2 cores; an interrupted build goes on)"
    cmake --build "$work/build" --parallel "$(build_jobs)"
    cmake --install "$work/build"
    rm -rf "$work"
}

# fetch_qt_source DIR VERSION: Debian's qt6-base source of that version,
# through an apt configuration of our own with the machine's mirror.
fetch_qt_source() {
    local dir=$1 version=$2 aptdir="$1/apt"
    mkdir -p "$aptdir/lists/partial" "$aptdir/archives/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) $CROSS_RELEASE main" \
        >"$aptdir/sources.list"
    local apt=(apt-get -q -o "Dir::Etc::SourceList=$aptdir/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir" -o APT::Sandbox::User=root)
    "${apt[@]}" update
    (cd "$dir" && "${apt[@]}" source --download-only "qt6-base=$version")
    (cd "$dir" && dpkg-source -x ./*.dsc qtbase)
}

# in_cross_release SCRIPT: runs this tree's SCRIPT inside the Debian 13
# system, made first where it is missing.
in_cross_release() {
    ensure_system_tools
    release_ready "$CROSS_RELEASE" || make_release "$CROSS_RELEASE"
    copy_source "$CROSS_RELEASE"
    share_prebuilt_qt
    use_commit_time # the system has the files, not their history
    in_release "$CROSS_RELEASE" env PRALVIX_IN_RELEASE="$CROSS_RELEASE" \
        CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-}" \
        SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" \
        bash "/root/pralvix/scripts/$1"
}
