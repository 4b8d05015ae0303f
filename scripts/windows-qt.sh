# The Qt for Windows that the cross build links: Debian's own qtbase source,
# built with MinGW-w64 and cached outside the source tree.
# shellcheck shell=bash
# Needs common.sh sourced first.

WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb xauth xdotool
    ninja-build cmake nsis dpkg-dev qt6-base-dev qt6-base-dev-tools fonts-noto-cjk zip unzip
    xclip)

# Only what the program and its tests use. direct2d stays on: without it
# qwindows.dll fails to link in 6.4 (QWindowsDirectWriteFontDatabase). The
# Debian source drops wintab, hence no tablet events.
WINDOWS_QT_OPTIONS=(-release -shared -nomake examples -nomake tests
    -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-doubleconversion -no-freetype -no-icu
    -no-opengl -no-dbus -no-feature-vulkan -no-feature-tabletevent -no-feature-jpeg
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -no-feature-imageformat_ppm -no-feature-imageformat_xbm)

# Where the Qt for this version and these options lives (PRALVIX_WINDOWS_QT
# overrides it).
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

# Fetches Debian's qt6-base source through an apt configuration of our own
# (never the machine's sources) and builds it into windows_qt_prefix.
build_windows_qt() {
    local prefix work aptdir version
    prefix=$(windows_qt_prefix)
    work="$prefix.work"
    aptdir="$work/apt"
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    rm -rf "$work"
    mkdir -p "$aptdir/lists/partial" "$aptdir/archives/partial" "$work/src"
    cat >"$aptdir/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
    local apt=(apt-get -q -o "Dir::Etc::SourceList=$aptdir/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir" -o APT::Sandbox::User=root)
    echo "== Windows Qt: fetching the qt6-base $version source"
    "${apt[@]}" update
    (cd "$work/src" && "${apt[@]}" source --download-only "qt6-base=$version")
    (cd "$work/src" && dpkg-source -x ./*.dsc qtbase)

    echo "== Windows Qt: configuring and building into $prefix (30-45 minutes on 2 cores)"
    mkdir -p "$work/build"
    (cd "$work/build" && "$work/src/qtbase/configure" -prefix "$prefix" -xplatform win32-g++ \
        -qt-host-path /usr "${WINDOWS_QT_OPTIONS[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    cmake --build "$work/build" --parallel "$(nproc)"
    cmake --install "$work/build"
    rm -rf "$work"
}

# configure_windows BUILD_DIR: the program and its tests for Windows, warnings
# as errors, against the cached Qt.
configure_windows() {
    local qt
    qt=$(windows_qt_prefix)
    configure "$1" -DCMAKE_BUILD_TYPE=Release -DPRALVIX_WERROR=ON \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}

# run_windows_tests BUILD_DIR: every Windows suite under Wine.
run_windows_tests() {
    (cd "$1" && ctest --output-on-failure --parallel "$(nproc)")
}
