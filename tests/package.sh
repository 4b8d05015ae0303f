#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Makes the Debian package of a build, checks its fields and files with the
# validators a distribution uses and against a plain install, unpacks it into
# a scratch root and starts the installed program there.   Usage: package.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0
expect() { # expect NAME COMMAND...
    local name=$1
    shift
    if "$@" >"$scratch/out" 2>&1; then
        passed=$((passed + 1)); echo "PASS   : $name"
    else
        failed=$((failed + 1)); echo "FAIL!  : $name"; sed 's/^/    /' "$scratch/out"
    fi
}
field() { dpkg-deb -f "$deb" "$1"; }

(cd "$build" && rm -f pralvix_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/pralvix_*.deb)
id=net.pralvix.Pralvix

expect "package name and version" test "$(field Package) $(field Version)" \
    = "pralvix ${PRALVIX_VERSION:?CTest sets the version}-1"
expect "depends on the Qt it links" grep -q "libqt6widgets6" <<<"$(field Depends)"
expect "depends on Qt's Chinese texts" grep -q "qt6-translations-l10n" <<<"$(field Depends)"
expect "depends on a CJK font with both faces" grep -q "fonts-noto-cjk" <<<"$(field Depends)"
expect "recommends native Wayland" test "$(field Recommends)" = "qt6-wayland"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/files"
for file in /usr/bin/pralvix /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/doc/pralvix/copyright \
    /usr/share/doc/pralvix/changelog.Debian.gz; do
    expect "holds $file" grep -qx "$file" "$scratch/files"
done
for size in 16 24 32 48 64; do
    expect "holds the ${size}px icon" grep -qx "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" "$scratch/files"
done
expect "holds nothing outside /usr" test -z "$(grep -v '^/usr' "$scratch/files" | grep -v '^/$')"

# A plain install holds the same files, less Debian's own documents.
DESTDIR="$scratch/install" cmake --install "$build" --prefix /usr >/dev/null
(cd "$scratch/install" && find . ! -type d | sed 's|^\.||' | sort) >"$scratch/installed"
grep -v '^/usr/share/doc/pralvix/' "$scratch/files" | grep -v '/$' | sort >"$scratch/expected"
expect "a plain install holds the package's files but Debian's documents" \
    diff "$scratch/expected" "$scratch/installed"

dpkg-deb -x "$deb" "$scratch/root"
expect "desktop entry is valid" desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop"
expect "AppStream metainfo is valid" appstreamcli validate --no-net \
    "$scratch/root/usr/share/metainfo/$id.metainfo.xml"
expect "metainfo launches the desktop entry" grep -q ">$id.desktop</launchable>" \
    "$scratch/root/usr/share/metainfo/$id.metainfo.xml"
if command -v lintian >/dev/null; then
    expect "lintian finds no error" bash -c "! lintian --tag-display-limit 0 '$deb' | grep '^E:'"
fi
shows_its_window() { # the installed program, in a real X server: its window appears
    xvfb-run -a sh -c '"$1" & pid=$!
        timeout 20 xdotool search --sync --name "^Pralvix$2" >/dev/null; found=$?
        kill $pid; exit $found' run "$scratch/root/usr/bin/pralvix" "$PRALVIX_VERSION"
}
expect "the installed program starts and shows its window" shows_its_window
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
