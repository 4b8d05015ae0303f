# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The Qt for WebAssembly that the web build links: Debian 13's own qtbase 6.8
# source, built with Debian 13's emscripten package (cross-qt.sh).
# shellcheck shell=bash
# Needs common.sh, releases.sh and cross-qt.sh sourced first.

# shellcheck disable=SC2034 # for the scripts that source this
WEB_PACKAGES=(emscripten nodejs ninja-build cmake dpkg-dev qt6-base-dev qt6-base-dev-tools
    qt6-translations-l10n fonts-noto-cjk python3-fonttools python3-brotli)

# What the browser test and bench/run --web drive the page with.
# shellcheck disable=SC2034
WEB_TEST_PACKAGES=(chromium chromium-driver firefox-esr webkit2gtk-driver python3-selenium xvfb
    xauth xdotool imagemagick npm)

# Debian's emscripten ships its libraries prebuilt and frozen; this is its
# CMake toolchain.
EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Only what the program uses, single-threaded, so that the page needs no
# cross-origin isolation headers and any static server can serve it.
WEB_QT_OPTIONS=(-platform wasm-emscripten -release -static -nomake examples -nomake tests
    -no-feature-thread -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype
    -qt-doubleconversion -no-icu -no-dbus -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-printsupport -no-feature-concurrent -no-feature-jpeg -no-feature-gif
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-feature-testlib
    -no-warnings-are-errors -optimize-size)

# What the program never uses, left out of its Qt for a smaller download. Each
# with its reason; kept because the program needs them: regular expressions
# (the value parser), shortcuts (Alt+1 ... Alt+5), desktop services (the
# links), translation (Qt's own texts in Chinese), accessibility (the page's mirror), OpenGL (the window's backing
# store), the message box and what it is made of, and XPM (Qt's drag and drop,
# which the web platform plugin needs, does not build without it). Tried and
# kept: the 64-bit and floating-point raster paths (without them the page
# drew its texts with glyphs missing, for 27 KB less; the browser tests
# compare each text's ink with the desktop's) and the CBOR stream classes
# (Qt 6.8's Core does not build without them).
WEB_QT_LEFT_OUT=(
    # Qt's own list of what a WebAssembly build can do without:
    style-stylesheet  # no widget is styled by a style sheet
    datetimeedit datetimeparser calendarwidget  # no date or time is edited or parsed
    dockwidget mainwindow  # one frameless window, no docks, menus or tool bars
    gestures  # taps arrive as mouse and touch events
    mimetype  # no file's type is looked up
    tableview  # no tables, nor the views built on them
    texthtmlparser textmarkdownreader textmarkdownwriter textodfwriter  # plain texts only
    # Hardening that costs code size and start-up for a page whose
    # WebAssembly is memory-safe against its host anyway:
    trivial_auto_var_init_pattern  # fills every local with a pattern
    libcpp_hardening  # checks every container access in libc++
    # Parts of Qt the window does not have:
    completer  # the value boxes complete nothing
    graphicsview  # the drawing is widgets and one picture
    colordialog filedialog fontdialog inputdialog progressdialog wizard errormessage
    mdiarea  # one window
    pdf  # nothing is printed or written as PDF
    imageformat_bmp  # the pictures are compiled in as indexed images
    sha3-fast  # no hashing at all
    # Widgets the window, its error box and the standard-value dialog are
    # not made of (line edits, labels, check boxes, push buttons, a combo
    # box, a spin box, a tree of results that scrolls, the dialogs, their
    # button boxes and grid layouts), and what only they need:
    textedit  # the error box has no details text; every text is a label
    dial  # nothing turns
    tabbar tabwidget stackedwidget splitter splashscreen lcdnumber progressbar
    statusbar sizegrip commandlinkbutton radiobutton groupbox formlayout
    keysequenceedit menubar undoview scroller effects
    # Gui and Core parts nothing calls:
    undocommand undostack undogroup  # the boxes keep their own undo
    filesystemmodel proxymodel sortfilterproxymodel identityproxymodel
    transposeproxymodel concatenatetablesproxymodel stringlistmodel  # only the combo box's model
    filesystemwatcher  # no file is watched
    movie picture image_heuristic_mask image_text  # no animations, recordings or image texts
    systemtrayicon whatsthis sessionmanager  # a page has none of them
    cssparser  # no style sheets, no HTML
    timezone jalalicalendar hijricalendar islamiccivilcalendar  # no dates at all
    xmlstream commandlineparser  # no XML, no command line
    animation  # nothing moves; the styles then draw their end states
)
for feature in "${WEB_QT_LEFT_OUT[@]}"; do
    WEB_QT_OPTIONS+=("-no-feature-$feature")
done

# Qt links two DejaVu faces into every page as its fallback (1 MB, a fifth of
# the download); the page carries the faces the program shows, so they go.
# Qt skips a face it cannot read.
WEB_QT_SOURCE_CHANGE="DejaVu fallback faces emptied"
prepare_web_qt_source() {
    : >"$1/src/3rdparty/wasm/DejaVuSans.ttf"
    : >"$1/src/3rdparty/wasm/DejaVuSansMono.ttf"
}

web_qt_prefix() {
    if [ -n "${PRALVIX_WEB_QT:-}" ]; then
        echo "$PRALVIX_WEB_QT"
        return
    fi
    cross_qt_prefix wasm "${WEB_QT_OPTIONS[@]}" "$WEB_QT_SOURCE_CHANGE"
}

web_qt_ready() {
    [ -f "$(web_qt_prefix)/lib/cmake/Qt6/qt.toolchain.cmake" ]
}

# Qt finds emscripten through an emsdk folder (EMSDK), both when it is built
# and when a program is built with it. This one is emsdk-shaped but holds
# only a link to Debian's emscripten.
web_emsdk() {
    local dir
    dir="$(state_dir)/emsdk-debian"
    if [ ! -f "$dir/.emscripten" ]; then
        mkdir -p "$dir/upstream"
        ln -sfn /usr/share/emscripten "$dir/upstream/emscripten"
        echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$dir/.emscripten"
    fi
    echo "$dir"
}

build_web_qt() {
    EMSDK=$(web_emsdk)
    export EMSDK
    build_cross_qt Web "$(web_qt_prefix)" prepare_web_qt_source "${WEB_QT_OPTIONS[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
}

# build_web_site: the page and the bare window's page, into build-web/site
# and build-web/bare (the build puts the program's source beside the page).
build_web_site() {
    local dir="$ROOT/build-web" version
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    EMSDK=$(web_emsdk)
    PRALVIX_WEB_QT=$(web_qt_prefix)
    export EMSDK PRALVIX_WEB_QT
    use_commit_time
    # A build against another Qt starts afresh: CMake keeps the Qt it found.
    if [ -f "$dir/CMakeCache.txt" ] \
        && ! grep -qx "Qt6_DIR:PATH=$PRALVIX_WEB_QT/lib/cmake/Qt6" "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    (cd "$ROOT" && cmake --preset web \
        -DPRALVIX_QT_SOURCE="https://snapshot.debian.org/package/qt6-base/${version//+/%2B}/" \
        && cmake --build --preset web --parallel "$(build_jobs)")
}

