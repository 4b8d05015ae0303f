# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The Qt for Windows that the cross build links: Debian 13's own qtbase 6.8
# source (a long-term release), built with Debian 13's MinGW-w64 and cached
# outside the source tree. A cross build of Qt needs a host Qt of the same
# version, so all of it happens inside a Debian 13 system (releases.sh), or
# on Debian 13 itself.
# shellcheck shell=bash
# Needs common.sh and releases.sh sourced first.

WINDOWS_RELEASE=trixie

WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb xauth xdotool
    ninja-build cmake nsis dpkg-dev qt6-base-dev qt6-base-dev-tools fonts-noto-cjk zip unzip
    xclip)

# Only what the program and its tests use. direct2d stays on: without it
# qwindows.dll fails to link (QWindowsDirectWriteFontDatabase). The Debian
# source drops wintab, hence no tablet events.
WINDOWS_QT_OPTIONS=(-release -shared -nomake examples -nomake tests
    -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-doubleconversion -no-freetype -no-icu
    -no-opengl -no-dbus -no-feature-vulkan -no-feature-tabletevent -no-feature-jpeg
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -no-feature-imageformat_ppm -no-feature-imageformat_xbm)

# Whether this system builds for Windows itself, or hands it to its Debian 13
# system.
windows_here() {
    [ "${PRALVIX_IN_RELEASE:-$(host_release)}" = "$WINDOWS_RELEASE" ]
}

# Where the Qt for this Qt version and these options lives (PRALVIX_WINDOWS_QT
# overrides it), as seen from the system that builds it. The key names both,
# so a Qt of another version or other options is never taken for it.
windows_qt_prefix() {
    if [ -n "${PRALVIX_WINDOWS_QT:-}" ]; then
        echo "$PRALVIX_WINDOWS_QT"
        return
    fi
    local version key
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)
    key=$( (echo "$version"; printf '%s\n' "${WINDOWS_QT_OPTIONS[@]}") | sha256sum | cut -c1-12)
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/pralvix/qt-${version%%+*}-mingw-$key"
}

windows_qt_ready() {
    [ -f "$(windows_qt_prefix)/lib/cmake/Qt6/qt.toolchain.cmake" ]
}

# Builds Debian's qt6-base source of the installed host Qt into
# windows_qt_prefix. An interrupted build goes on where it stopped.
build_windows_qt() {
    local prefix work version
    prefix=$(windows_qt_prefix)
    work="$prefix.work"
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    mkdir -p "$work/src" "$prefix"
    # The toolchain file lives with the Qt that names it, never in the clone
    # that built it.
    cp "$ROOT/cmake/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"
    if [ ! -d "$work/src/qtbase" ]; then
        echo "== Windows Qt: fetching the qt6-base $version source"
        rm -rf "$work/src"
        mkdir -p "$work/src"
        fetch_qt_source "$work/src" "$version"
    fi
    mkdir -p "$work/build"
    if [ ! -f "$work/build/build.ninja" ]; then
        echo "== Windows Qt: configuring into $prefix"
        (cd "$work/build" && "$work/src/qtbase/configure" -prefix "$prefix" -xplatform win32-g++ \
            -qt-host-path /usr "${WINDOWS_QT_OPTIONS[@]}" \
            -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    fi
    echo "== Windows Qt: building (about 50 minutes on 2 cores; an interrupted build goes on)"
    cmake --build "$work/build" --parallel "$(jobs)"
    cmake --install "$work/build"
    rm -rf "$work"
}

# fetch_qt_source DIR VERSION: Debian's qt6-base source of that version,
# through an apt configuration of our own with the machine's mirror.
fetch_qt_source() {
    local dir=$1 version=$2 aptdir="$1/apt"
    mkdir -p "$aptdir/lists/partial" "$aptdir/archives/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) $WINDOWS_RELEASE main" \
        >"$aptdir/sources.list"
    local apt=(apt-get -q -o "Dir::Etc::SourceList=$aptdir/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir" -o APT::Sandbox::User=root)
    "${apt[@]}" update
    (cd "$dir" && "${apt[@]}" source --download-only "qt6-base=$version")
    (cd "$dir" && dpkg-source -x ./*.dsc qtbase)
}

# configure_windows BUILD_DIR: the program, its tests and the bare window that
# bench/run times it against, for Windows, warnings as errors, against the
# cached Qt.
configure_windows() {
    (cd "$ROOT" && PRALVIX_WINDOWS_QT=$(windows_qt_prefix) cmake --preset windows -B "$1")
}

# run_windows_tests BUILD_DIR: every Windows suite under Wine.
run_windows_tests() {
    (cd "$1" && ctest --output-on-failure --parallel "$(jobs)")
}
