#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Every shell script of the tree through shellcheck, warnings and errors:
# the scripts that build, test and package the program are code too.
# Usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"
scripts=()
while IFS= read -r -d '' file; do
    case $file in
    *.sh | ./.ci/run | ./cmake/wine-run.in) scripts+=("$file") ;;
    *) head -n 1 "$file" | grep -q '^#!.*bash' && scripts+=("$file") ;;
    esac
done < <(find . \( -path './build-*' -o -path ./.git \) -prune -o -type f \
    \( -path './scripts/*' -o -path './tests/*' -o -path './bench/*' -o -path './.ci/*' \
    -o -path ./cmake/wine-run.in \) -print0 | sort -z)
echo "shellcheck -x -S warning on ${#scripts[@]} scripts"
shellcheck -x -S warning "${scripts[@]}"
echo "${#scripts[@]} passed, 0 failed"
