# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The Qt for Windows that the cross build links: Debian 13's own qtbase 6.8
# source, built with Debian 13's MinGW-w64 (cross-qt.sh).
# shellcheck shell=bash
# Needs common.sh, releases.sh and cross-qt.sh sourced first.

# shellcheck disable=SC2034 # for the scripts that source this
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb xauth xdotool
    ninja-build cmake nsis dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    fonts-noto-cjk zip unzip xclip)

# Only what the program and its tests use. direct2d stays on: without it
# qwindows.dll fails to link (QWindowsDirectWriteFontDatabase). The Debian
# source drops wintab, hence no tablet events.
WINDOWS_QT_OPTIONS=(-release -shared -nomake examples -nomake tests
    -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-doubleconversion -no-freetype -no-icu
    -no-opengl -no-dbus -no-feature-vulkan -no-feature-tabletevent -no-feature-jpeg
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -no-feature-imageformat_ppm -no-feature-imageformat_xbm)

windows_qt_prefix() {
    if [ -n "${PRALVIX_WINDOWS_QT:-}" ]; then
        echo "$PRALVIX_WINDOWS_QT"
        return
    fi
    cross_qt_prefix mingw "${WINDOWS_QT_OPTIONS[@]}"
}

windows_qt_ready() {
    [ -f "$(windows_qt_prefix)/lib/cmake/Qt6/qt.toolchain.cmake" ]
}

build_windows_qt() {
    local prefix
    prefix=$(windows_qt_prefix)
    # The toolchain file lives with the Qt that names it, never in the clone
    # that built it.
    mkdir -p "$prefix"
    cp "$ROOT/cmake/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"
    build_cross_qt Windows "$prefix" : -xplatform win32-g++ "${WINDOWS_QT_OPTIONS[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
}

# configure_windows BUILD_DIR: the program, its tests and the bare window that
# bench/run times it against, for Windows, warnings as errors, against the
# cached Qt.
configure_windows() {
    (cd "$ROOT" && PRALVIX_WINDOWS_QT=$(windows_qt_prefix) cmake --preset windows -B "$1")
}

# run_windows_tests BUILD_DIR: every Windows suite under Wine. Wine on a
# loaded two-core machine has now and then left a suite hanging that passes in
# seconds elsewhere (even one that opens no window): a suite that runs out of
# time runs once more. A suite that fails is never run again.
run_windows_tests() {
    (cd "$1" && ctest --output-on-failure --parallel "$(build_jobs)" --repeat after-timeout:2)
}
