#!/usr/bin/env bash
# Installs into a scratch folder and checks what a desktop needs is in place.
# Usage: install.sh BUILD_DIR
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null

passed=0
failed=0
expect() { # expect NAME COMMAND...
    local name=$1
    shift
    if "$@" >/dev/null 2>&1; then
        passed=$((passed + 1)); echo "PASS   : $name"
    else
        failed=$((failed + 1)); echo "FAIL!  : $name"
    fi
}

expect "program installed and executable" test -x "$dest/usr/bin/pralvix"
id=net.pralvix.Pralvix
expect "desktop entry installed" test -f "$dest/usr/share/applications/$id.desktop"
expect "desktop entry is valid" desktop-file-validate "$dest/usr/share/applications/$id.desktop"
expect "metainfo installed" test -f "$dest/usr/share/metainfo/$id.metainfo.xml"
for size in 16 24 32 48 64; do
    expect "hicolor icon ${size}x${size}" test -s "$dest/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
