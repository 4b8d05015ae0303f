#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# The committed pictures are the generator's: it draws them again into a
# temporary folder, and each must come out byte for byte as committed (a
# picture edited by hand, or a generator changed and not run, fails here).
# Usage: pictures.sh SOURCE_DIR PYTHON
set -euo pipefail
resources=$1/resources
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$2" "$resources/tools/make_pictures.py" "$out"
passed=0 failed=0
while IFS= read -r -d '' made; do
    name=${made#"$out"/}
    if cmp -s "$made" "$resources/$name"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL!  : resources/$name is not what make_pictures.py draws"
    fi
done < <(find "$out" -type f -print0 | sort -z)
echo "$passed passed, $failed failed"
[ "$passed" -gt 0 ] && [ "$failed" -eq 0 ]
