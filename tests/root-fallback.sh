#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# How a script that needs root gets it as a user who is not root: root of a
# user namespace of their own (rootlesskit) where one can be had, else sudo,
# with the reason said. One row a case: what the machine has (rootlesskit,
# subordinate ids, a kernel that lets a user make a namespace, systems made
# through sudo earlier), and the way the rest of the script then runs, with
# a user's PATH and with root's. rootlesskit, sudo and id are stand-ins on
# PATH; /etc/subuid and /etc/subgid are the case's, in a mount namespace of
# the case's own over a copy of /etc.
# Run as root (it becomes nobody for each case); skipped otherwise.
# Usage: root-fallback.sh SOURCE_DIR
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null || ! command -v unshare >/dev/null; then
    echo "skipped: needs root, setpriv and unshare, to be nobody with /etc/subuid of its own"
    exit 77
fi
# (In a chroot whose root is no mount point, as the Debian systems are
# entered, no mount can be made private: the bind over /etc could reach
# the machine's own.)
if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "skipped: no private mount namespace here (a chroot whose root is no mount point)"
    exit 77
fi
source_dir=$(cd "$1" && pwd)
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp -r "$source_dir/scripts" "$work/"

# The script under test: it needs root for all its steps, then says how it runs.
cat >"$work/scripts/needs-root" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
source "$(dirname "$0")/common.sh"
become_root "$@"
echo "ran as $(id -u)${PRALVIX_ROOTLESS:+ in its own namespace}; sbin on PATH: $(case :$PATH: in *:/usr/sbin:*) echo yes ;; *) echo no ;; esac)"
EOF
mkdir -p "$work/bin" "$work/bin-no-rootlesskit"
cat >"$work/bin/rootlesskit" <<'EOF'
#!/usr/bin/env bash
[ "$1" = --pidns ] && shift
[ "$1" = true ] && exit "${KERNEL_REFUSES:-0}"
exec env AS_ROOT=1 "$@"
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/usr/bin/env bash
case "$1" in --preserve-env=*) shift ;; esac
echo "(through sudo)"
exec env AS_ROOT=1 "$@"
EOF
cat >"$work/bin/id" <<'EOF'
#!/usr/bin/env bash
[ "${AS_ROOT:-}" = 1 ] && [ "$*" = -u ] && echo 0 && exit
exec /usr/bin/id "$@"
EOF
chmod +x "$work/bin/"* "$work/scripts/needs-root"
for tool in sudo id; do ln -s "$work/bin/$tool" "$work/bin-no-rootlesskit/$tool"; done

# case_ NAME IDS STAND_INS OLD_SYSTEM KERNEL_REFUSES PATH_KIND EXPECTED
case_() {
    local name=$1 ids=$2 stand_ins=$3 old=$4 refuses=$5 path_kind=$6 expected=$7 home etc path said
    home="$work/home-$RANDOM"
    etc="$work/etc-$RANDOM"
    mkdir -p "$home/.cache/pralvix"
    [ "$old" = yes ] && mkdir "$home/.cache/pralvix/debian-trixie" # root's, as sudo made it
    chown nobody "$home" "$home/.cache" "$home/.cache/pralvix"
    cp -a /etc "$etc"
    : >"$etc/subuid"
    : >"$etc/subgid"
    if [ "$ids" = yes ]; then
        echo "nobody:100000:65536" >"$etc/subuid"
        echo "nobody:100000:65536" >"$etc/subgid"
    fi
    path="$stand_ins:/usr/local/bin:/usr/bin:/bin"
    [ "$path_kind" = root ] && path="$stand_ins:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
    said=$(unshare --mount --propagation private bash -c '
        mount --bind "$1" /etc
        exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
            env -i HOME="$2" PATH="$3" KERNEL_REFUSES="$4" bash "$5/scripts/needs-root"' \
        _ "$etc" "$home" "$path" "$refuses" "$work" 2>&1 | tr '\n' ' ')
    rm -rf "$etc"
    check "$name ($path_kind's PATH)" "$expected" "${said% }"
}

namespace="== needs-root makes and enters Debian systems as you, root of a user namespace (rootlesskit) ran as 0 in its own namespace; sbin on PATH: yes"
fallback() {
    echo "== needs-root makes and enters Debian systems, which needs root, and no user namespace here: $1; asking sudo (through sudo) ran as 0; sbin on PATH: $2"
}
for kind in user root; do
    sbin=no
    [ $kind = root ] && sbin=yes
    case_ "a namespace of one's own" yes "$work/bin" no 0 $kind "$namespace"
    case_ "no rootlesskit: sudo" yes "$work/bin-no-rootlesskit" no 0 $kind \
        "$(fallback "rootlesskit is not installed" $sbin)"
    case_ "no subordinate ids: sudo" no "$work/bin" no 0 $kind \
        "$(fallback "/etc/subuid and /etc/subgid give nobody no ids of their own" $sbin)"
    case_ "a kernel that refuses: sudo" yes "$work/bin" no 1 $kind \
        "$(fallback "this kernel lets no user make a user namespace" $sbin)"
    case_ "systems made through sudo earlier: sudo" yes "$work/bin" yes 0 $kind \
        "$(fallback "the systems debian-trixie were made through sudo" $sbin)"
done

summary
