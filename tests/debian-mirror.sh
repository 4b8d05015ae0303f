#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Which mirror the debootstrap systems are made from, for apt sources as
# machines have them: one row a case, each a folder of sources and the mirror
# expected ("none": a clear failure).
# Usage: debian-mirror.sh SOURCE_DIR
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$1/scripts/common.sh"
# shellcheck source=scripts/releases.sh
source "$1/scripts/releases.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

debian='Types: deb
URIs: http://mirror.example/debian/
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
security='Types: deb
URIs: http://security.example/debian-security
Suites: bookworm-security
Components: main'
third_party='Types: deb
URIs: https://repo.example.com/apt
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/example.gpg'
ubuntu='Types: deb
URIs: http://archive.ubuntu.com/ubuntu/
Suites: noble noble-updates
Components: main universe'

# case NAME EXPECTED FILE=CONTENT...: the mirror chosen from those sources.
case_() {
    local name=$1 expected=$2 etc="$work/$1" entry actual
    shift 2
    mkdir -p "$etc/sources.list.d"
    for entry in "$@"; do
        printf '%s\n' "${entry#*=}" >"$etc/${entry%%=*}"
    done
    actual=$(APT_ETC=$etc debian_mirror 2>"$etc/said") || actual=none
    if [ "$actual" = "$expected" ] && { [ "$actual" != none ] || grep -q PRALVIX_DEBIAN_MIRROR "$etc/said"; }; then
        passed=$((passed + 1))
        echo "PASS   : $name"
    else
        failed=$((failed + 1))
        echo "FAIL!  : $name: expected '$expected', got '$actual' ($(cat "$etc/said"))"
    fi
}

case_ "Debian 12's own deb822 file" http://mirror.example/debian \
    "sources.list.d/debian.sources=$security

$debian"
case_ "a third-party repository that sorts first" http://mirror.example/debian \
    "sources.list.d/00-example.sources=$third_party" "sources.list.d/debian.sources=$debian"
case_ "a disabled stanza" none \
    "sources.list.d/debian.sources=$debian
Enabled: no"
case_ "Ubuntu's archive alone" none "sources.list.d/ubuntu.sources=$ubuntu"
case_ "the security archive alone" none "sources.list.d/debian.sources=$security"
case_ "one-line sources.list" http://ftp.example.org/debian \
    "sources.list=deb http://security.example/debian-security trixie-security main
deb [arch=amd64 signed-by=/usr/share/keyrings/example.gpg] https://repo.example.com/apt trixie main
# deb http://commented.example/debian trixie main
deb [arch=amd64] http://ftp.example.org/debian/ trixie main contrib"
case_ "two Debian stanzas: the first" http://mirror.example/debian \
    "sources.list.d/debian.sources=$debian

${debian//mirror.example/second.example}"
case_ "two Debian lines: the first" http://ftp.example.org/debian \
    "sources.list=deb http://ftp.example.org/debian/ trixie main
deb http://second.example.org/debian/ trixie main"
case_ "a third-party suite without main that sorts first" http://mirror.example/debian \
    "sources.list.d/00-example.sources=Types: deb
URIs: https://repo.example.com/debian
Suites: bookworm
Components: contrib" "sources.list.d/debian.sources=$debian"
case_ "no sources at all" none
PRALVIX_DEBIAN_MIRROR=http://override.example/debian/ \
    case_ "PRALVIX_DEBIAN_MIRROR wins" http://override.example/debian \
    "sources.list.d/ubuntu.sources=$ubuntu"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
