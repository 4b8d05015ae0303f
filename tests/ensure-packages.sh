#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# What the scripts install, and how: one row a case, the packages asked for
# and those installed, who runs it (root, a user, the root of a user's
# namespace), and what apt is asked (through sudo for a user; never inside
# the namespace, whose root cannot use the machine's apt: there the missing
# packages are named and the step fails). dpkg-query, apt-get, sudo and id
# are stand-ins on PATH.
# Usage: ensure-packages.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
# dpkg-query -W -f=... PACKAGE: installed where INSTALLED names it
for pkg in $INSTALLED; do
    [ "$pkg" = "${!#}" ] && printf 'install ok installed' && exit 0
done
exit 1
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get as $(id -u): $*" >>"$APT_LOG"
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/usr/bin/env bash
case "$1" in --preserve-env=*) shift ;; esac
exec env AS_ROOT=1 "$@"
EOF
cat >"$work/bin/id" <<'EOF'
#!/usr/bin/env bash
[ "$*" = -u ] && { [ "${AS_ROOT:-}" = 1 ] && echo 0 || echo "$RUN_AS"; } && exit
exec /usr/bin/id "$@"
EOF
chmod +x "$work/bin/"*

# case_ NAME RUN_AS ROOTLESS INSTALLED STEP EXPECTED: STEP's status, what it
# said on stderr and what apt was asked, one line.
case_() {
    local name=$1 run_as=$2 rootless=$3 installed=$4 step=$5 expected=$6 said status
    : >"$work/apt.log"
    said=$(env PATH="$work/bin:$PATH" APT_LOG="$work/apt.log" RUN_AS="$run_as" \
        INSTALLED="$installed" PRALVIX_ROOTLESS="$rootless" \
        bash -c 'source "$1/scripts/common.sh"; source "$1/scripts/releases.sh"; '"$step" \
        _ "$source_dir" 2>&1 >/dev/null) && status=0 || status=$?
    check "$name" "$expected" "$status | $said | $(tr '\n' ';' <"$work/apt.log")"
}

case_ "all installed: no apt at all" 0 "" "cmake g++" "ensure_packages cmake g++" "0 |  | "
case_ "as root: apt installs what is missing" 0 "" "cmake" "ensure_packages cmake g++" \
    "0 |  | apt-get as 0: update -qq;apt-get as 0: install -y -qq --no-install-recommends g++;"
case_ "as a user: apt through sudo" 1000 "" "cmake" "ensure_packages cmake g++" \
    "0 |  | apt-get as 0: update -qq;apt-get as 0: install -y -qq --no-install-recommends g++;"
case_ "inside the namespace: named as missing, a failure, no apt" 0 1 "cmake" \
    "ensure_packages cmake g++ xvfb" \
    "1 | missing on this machine: g++ xvfb (install them, then run this again) | "
case_ "inside the namespace, a script step stops at it" 0 1 "" \
    "set -e; ensure_packages g++; echo went-on >&2" \
    "1 | missing on this machine: g++ (install them, then run this again) | "
case_ "the system tools for a user: rootlesskit too" 1000 "" "" "ensure_system_tools" \
    "0 |  | apt-get as 0: update -qq;apt-get as 0: install -y -qq --no-install-recommends mmdebstrap debian-archive-keyring;apt-get as 0: update -qq;apt-get as 0: install -y -qq --no-install-recommends rootlesskit;"
case_ "the system tools for root: no rootlesskit" 0 "" "" "ensure_system_tools" \
    "0 |  | apt-get as 0: update -qq;apt-get as 0: install -y -qq --no-install-recommends mmdebstrap debian-archive-keyring;"

summary
