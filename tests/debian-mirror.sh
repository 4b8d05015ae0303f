#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Which mirror the Debian systems are made from, for apt sources as machines
# have them: one row a case, each a folder of sources, the archives apt has
# fetched (what their Release files say), and the mirror expected ("none": a
# clear failure); then the sources each release is made with.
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

# fetched URI SUITE ORIGIN LABEL: what apt keeps of an archive after apt-get
# update, a Release file and the index of main.
fetched() {
    local lists=$1 base
    base=$(printf '%s/dists/%s' "${2%/}" "$3" | sed 's|^[a-z]*://||; s|/|_|g')
    printf 'Origin: %s\nLabel: %s\nCodename: %s\nComponents: main\nArchitectures: amd64\n' \
        "$4" "$5" "$3" >"$lists/${base}_InRelease"
    : >"$lists/${base}_main_binary-amd64_Packages"
}

# case_ NAME EXPECTED ENTRY...: the mirror chosen. An ENTRY is FILE=CONTENT
# of the apt folder, or fetched=URI SUITE ORIGIN LABEL.
case_() {
    local name=$1 expected=$2 dir="$work/$1" entry actual
    shift 2
    mkdir -p "$dir/etc/sources.list.d" "$dir/etc/apt.conf.d" "$dir/lists/partial"
    printf 'Dir::Etc "%s/etc"; Dir::State::Lists "%s/lists";\n' "$dir" "$dir" >"$dir/apt.conf"
    printf 'APT::Architecture "amd64"; APT::Architectures { "amd64"; };\n' >>"$dir/apt.conf"
    for entry in "$@"; do
        case $entry in
            fetched=*) # shellcheck disable=SC2086 # the fields, split
                fetched "$dir/lists" ${entry#fetched=} ;;
            *) printf '%s\n' "${entry#*=}" >"$dir/etc/${entry%%=*}" ;;
        esac
    done
    actual=$(APT_CONFIG=$dir/apt.conf ${ASK:-debian_mirror} 2>"$dir/said") || actual=none
    if [ "$actual" = "$expected" ] && { [ "$actual" != none ] || grep -q PRALVIX_DEBIAN_MIRROR "$dir/said"; }; then
        passed=$((passed + 1))
        echo "PASS   : $name"
    else
        failed=$((failed + 1))
        echo "FAIL!  : $name: expected '$expected', got '$actual' ($(cat "$dir/said"))"
    fi
}

mirror='fetched=http://mirror.example/debian/ bookworm Debian Debian'
updates='fetched=http://mirror.example/debian/ bookworm-updates Debian Debian'
fetched_security='fetched=http://security.example/debian-security bookworm-security Debian Debian-Security'
fetched_example='fetched=https://repo.example.com/apt bookworm Example Example'
fetched_ubuntu='fetched=http://archive.ubuntu.com/ubuntu/ noble Ubuntu Ubuntu'

case_ "Debian 12's own deb822 file" http://mirror.example/debian \
    "sources.list.d/debian.sources=$security

$debian" "$mirror" "$updates" "$fetched_security"
case_ "a third-party repository that sorts first" http://mirror.example/debian \
    "sources.list.d/00-example.sources=$third_party" "sources.list.d/debian.sources=$debian" \
    "$fetched_example" "$mirror"
case_ "a disabled stanza" none \
    "sources.list.d/debian.sources=$debian
Enabled: no" "$mirror"
case_ "Ubuntu's archive alone" none "sources.list.d/ubuntu.sources=$ubuntu" "$fetched_ubuntu"
case_ "the security archive alone" none "sources.list.d/debian.sources=$security" \
    "$fetched_security"
case_ "one-line sources.list" http://ftp.example.org/debian \
    "sources.list=deb http://security.example/debian-security trixie-security main
deb [arch=amd64 signed-by=/usr/share/keyrings/example.gpg] https://repo.example.com/apt trixie main
# deb http://commented.example/debian trixie main
deb [arch=amd64] http://ftp.example.org/debian/ trixie main contrib" \
    'fetched=http://security.example/debian-security trixie-security Debian Debian-Security' \
    'fetched=https://repo.example.com/apt trixie Example Example' \
    'fetched=http://commented.example/debian trixie Debian Debian' \
    'fetched=http://ftp.example.org/debian/ trixie Debian Debian'
case_ "two Debian stanzas: the first" http://mirror.example/debian \
    "sources.list.d/debian.sources=$debian

${debian//mirror.example/second.example}" "$mirror" "${mirror//mirror.example/second.example}"
case_ "a Debian archive apt never fetched" none "sources.list.d/debian.sources=$debian"
case_ "a third-party archive that calls its suite bookworm" none \
    "sources.list.d/00-example.sources=$third_party" "$fetched_example"
case_ "no sources at all" none
PRALVIX_DEBIAN_MIRROR=http://override.example/debian/ \
    case_ "PRALVIX_DEBIAN_MIRROR wins" http://override.example/debian \
    "sources.list.d/ubuntu.sources=$ubuntu" "$fetched_ubuntu"

# A machine that never ran apt-get update: the systems' mirror is found
# once apt has fetched its archives (apt-get update, a stand-in here that
# fetches what the case's UPDATE names), or not at all, clearly.
mkdir -p "$work/bin"
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
if [ "$1" = update ]; then
    # shellcheck disable=SC2086 # the fields, split
    [ -z "${UPDATE:-}" ] || fetched "$LISTS" $UPDATE
    exit 0
fi
exec /usr/bin/apt-get "$@"
EOF
chmod +x "$work/bin/apt-get"
export -f fetched
PATH="$work/bin:$PATH" ASK=systems_mirror LISTS="$work/never updated/lists" \
    UPDATE="${mirror#fetched=}" case_ "never updated" http://mirror.example/debian \
    "sources.list.d/debian.sources=$debian"
PATH="$work/bin:$PATH" ASK=systems_mirror LISTS="$work/nothing after the update/lists" \
    UPDATE='' case_ "nothing after the update" none "sources.list.d/debian.sources=$debian"

# The sources a system is made with: deb and deb-src from that mirror, the
# archive's key; unstable's Release file may be past its Valid-Until on a
# mirror that lags, the others' never.
sources_case() {
    local suite=$1 expected=$2 actual
    actual=$(release_sources "$suite" http://mirror.example/debian)
    if [ "$actual" = "$expected" ]; then
        passed=$((passed + 1))
        echo "PASS   : sources of $suite"
    else
        failed=$((failed + 1))
        echo "FAIL!  : sources of $suite: expected
$expected
got
$actual"
    fi
}
key='signed-by=/usr/share/keyrings/debian-archive-keyring.gpg'
for suite in bookworm trixie; do
    sources_case "$suite" "deb [$key] http://mirror.example/debian $suite main
deb-src [$key] http://mirror.example/debian $suite main"
done
sources_case sid "deb [$key check-valid-until=no] http://mirror.example/debian sid main
deb-src [$key check-valid-until=no] http://mirror.example/debian sid main"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
