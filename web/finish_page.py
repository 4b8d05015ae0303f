#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""Finishes a page folder once every other file is in it: writes into its
service worker (where it has one) the list of files to keep and a build name made from their
contents, and into its index.html the size of the program's .wasm (for the
progress shown while it loads; a server may compress it, so the size on the
wire says nothing).

usage: finish_page.py DIR PROGRAM
"""
import hashlib
import json
import os
import sys
import urllib.parse


def main():
    folder, program = sys.argv[1:3]
    worker = os.path.join(folder, 'sw.js')
    index = os.path.join(folder, 'index.html')
    with open(index, encoding='utf-8') as f:
        text = f.read()
    size = os.path.getsize(os.path.join(folder, program + '.wasm'))
    if '%WASM_BYTES%' not in text:
        sys.exit(f'{index}: %WASM_BYTES% is missing')
    with open(index, 'w', encoding='utf-8') as f:
        f.write(text.replace('%WASM_BYTES%', str(size)))

    files = sorted(urllib.parse.quote(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, '/'))
                   for root, _, names in os.walk(folder) for name in names
                   if os.path.join(root, name) != worker)
    build = hashlib.sha256()
    for name in files:
        with open(os.path.join(folder, urllib.parse.unquote(name)), 'rb') as f:
            build.update(name.encode() + b'\0' + hashlib.sha256(f.read()).digest())
    if not os.path.exists(worker):
        return  # a page that is not kept offline
    # The page's own address ('./') is how a visitor asks for index.html.
    with open(worker, encoding='utf-8') as f:
        text = f.read()
    for mark, value in (("'@BUILD@'", json.dumps(build.hexdigest()[:16])),
                        ("'@FILES@'", json.dumps(['./', *files]))):
        if mark not in text:
            sys.exit(f'{worker}: {mark} is missing')
        text = text.replace(mark, value)
    with open(worker, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
