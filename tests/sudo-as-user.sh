#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The scripts' way through sudo, as a user who is not root runs them: which
# state folder they take, which variables reach root, and that what root wrote
# into the tree is handed back, whole, however the step ends. sudo, id and
# chown are stand-ins on PATH: sudo runs the command as this user with the
# environment the real one gives root (what --preserve-env names, comma
# separated, and SUDO_USER, SUDO_UID, SUDO_GID, HOME of root), id answers 0
# for it, and chown notes what it was asked.
# Run as root, it runs itself again as nobody (setpriv), so that it is never
# root that is tested.
# Usage: sudo-as-user.sh SOURCE_DIR
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "skipped: no setpriv to become a user"; exit 77; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp -r "$1/scripts" "$0" "$(dirname "$0")/checks.sh" "$work/"
    chown -R nobody "$work"
    setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env \
        bash "$work/$(basename "$0")" "$work"
    exit
fi
source_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/checks.sh
source "$here/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME" "$work/bin" "$work/root"
unset PRALVIX_STATE XDG_CACHE_HOME SUDO_USER SUDO_UID SUDO_GID

cat >"$work/bin/sudo" <<EOF
#!/usr/bin/env bash
keep=()
case "\$1" in
--preserve-env=*)
    IFS=, read -ra names <<<"\${1#--preserve-env=}"
    for name in "\${names[@]}"; do
        [ -n "\${!name+set}" ] && keep+=("\$name=\${!name}")
    done
    shift ;;
esac
exec env -i PATH="\$PATH" HOME="$work/root" SUDO_USER="\$(/usr/bin/id -un)" \\
    SUDO_UID="\$(/usr/bin/id -u)" SUDO_GID="\$(/usr/bin/id -g)" AS_ROOT=1 "\${keep[@]}" "\$@"
EOF
cat >"$work/bin/id" <<'EOF'
#!/usr/bin/env bash
[ "${AS_ROOT:-}" = 1 ] && [ "$*" = -u ] && echo 0 && exit
exec /usr/bin/id "$@"
EOF
cat >"$work/bin/chown" <<EOF
#!/usr/bin/env bash
echo "\$*" >>"$work/chowned"
EOF
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

# run_as_root SHELL_CODE: the code, with the scripts' functions, through
# as_root and so through the stand-in sudo.
run_as_root() {
    # shellcheck disable=SC2016 # expanded by the inner shell
    bash -c 'source "$1/scripts/common.sh"; as_root bash -c "source $1/scripts/common.sh; $2"' \
        _ "$source_dir" "$1"
}
in_scripts() { bash -c 'source "$1/scripts/common.sh"; eval "$2"' _ "$source_dir" "$1"; }

check "as the user: the state folder is in the user's cache" "$HOME/.cache/pralvix" \
    "$(in_scripts state_dir)"
check "as the user: XDG_CACHE_HOME chooses the cache" "$work/cache/pralvix" \
    "$(XDG_CACHE_HOME="$work/cache" in_scripts state_dir)"
check "as the user: a SUDO_USER left in the environment is not taken for the user" \
    "$HOME/.cache/pralvix" "$(SUDO_USER=daemon in_scripts state_dir)"
# (sudo gives root its own HOME: the user's home is what the system says.)
check "through sudo: the state folder is still the user's" \
    "$(getent passwd "$(id -un)" | cut -d: -f6)/.cache/pralvix" "$(run_as_root state_dir)"
check "through sudo: the user's XDG_CACHE_HOME is kept" "$work/cache/pralvix" \
    "$(XDG_CACHE_HOME="$work/cache" run_as_root state_dir)"
# shellcheck disable=SC2016 # expanded as root
check "through sudo: every PRALVIX_ variable and SOURCE_DATE_EPOCH are kept" "a b 7" \
    "$(PRALVIX_A=a PRALVIX_B=b SOURCE_DATE_EPOCH=7 \
        run_as_root 'echo "$PRALVIX_A $PRALVIX_B $SOURCE_DATE_EPOCH"')"

# What root wrote into the tree goes back to the user, folders and all, on
# success and on failure alike.
mkdir -p "$work/tree/site"
for outcome in 0 1; do
    rm -f "$work/chowned"
    run_as_root "give_back_on_exit $work/tree/site; exit $outcome" || true
    check "a step that ends with status $outcome hands the tree back, whole" \
        "-R $(id -u):$(id -g) $work/tree/site" "$(cat "$work/chowned" 2>/dev/null)"
done
rm -f "$work/chowned"
in_scripts "give_back $work/tree/site"
check "as the user, nothing is handed back: it is the user's already" "" \
    "$(cat "$work/chowned" 2>/dev/null)"

summary
