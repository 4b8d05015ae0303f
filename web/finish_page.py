#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""Finishes a page folder once every other file is in it: writes into its
service worker (where it has one) the list of files to keep and a build name made from their
contents, and, where PROGRAM is named, into its index.html the size of the
program's .wasm (for the progress shown while it loads; a server may
compress it, so the size on the wire says nothing). Last, beside each file that compression makes smaller,
a gzip and a brotli copy (NAME.gz, NAME.br) for a server that sends those
as they are; the service worker does not keep them.

usage: finish_page.py DIR [PROGRAM]
"""
import gzip
import hashlib
import json
import os
import sys
import urllib.parse


def main():
    folder = sys.argv[1]
    worker = os.path.join(folder, 'sw.js')
    if len(sys.argv) > 2:
        mark_program_size(folder, sys.argv[2])

    files = sorted(urllib.parse.quote(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, '/'))
                   for root, _, names in os.walk(folder) for name in names
                   if os.path.join(root, name) != worker)
    build = hashlib.sha256()
    for name in files:
        with open(os.path.join(folder, urllib.parse.unquote(name)), 'rb') as f:
            build.update(name.encode() + b'\0' + hashlib.sha256(f.read()).digest())
    # Not the source archive, four times the page's size: fetched when asked
    # for, not on every first visit.
    kept = [name for name in files if not name.endswith('-source.tar.gz')]
    if os.path.exists(worker):  # a page that is kept offline
        # The page's own address ('./') is how a visitor asks for index.html.
        with open(worker, encoding='utf-8') as f:
            text = f.read()
        for mark, value in (("'@BUILD@'", json.dumps(build.hexdigest()[:16])),
                            ("'@FILES@'", json.dumps(['./', *kept]))):
            if mark not in text:
                sys.exit(f'{worker}: {mark} is missing')
            text = text.replace(mark, value)
        with open(worker, 'w', encoding='utf-8') as f:
            f.write(text)
    compress_copies(folder, [urllib.parse.unquote(name) for name in files] + ['sw.js'])


def mark_program_size(folder, program):
    index = os.path.join(folder, 'index.html')
    with open(index, encoding='utf-8') as f:
        text = f.read()
    size = os.path.getsize(os.path.join(folder, program + '.wasm'))
    if '%WASM_BYTES%' not in text:
        sys.exit(f'{index}: %WASM_BYTES% is missing')
    with open(index, 'w', encoding='utf-8') as f:
        f.write(text.replace('%WASM_BYTES%', str(size)))


def compress_copies(folder, names):
    """NAME.gz and NAME.br beside each file of over 1 KB that they make at
    least a tenth smaller (not the fonts' or icons' own compressed formats).
    The same bytes from every build of the same files: no time, no name."""
    try:
        import brotli
    except ImportError:
        brotli = None
        print('finish_page.py: no brotli module (python3-brotli): no .br copies')
    for name in names:
        path = os.path.join(folder, name)
        if not os.path.exists(path) or os.path.getsize(path) <= 1024:
            continue
        with open(path, 'rb') as f:
            data = f.read()
        copies = {'.gz': gzip.compress(data, compresslevel=9, mtime=0)}
        if brotli:
            copies['.br'] = brotli.compress(data, quality=11)
        for suffix, packed in copies.items():
            if len(packed) <= 0.9 * len(data):
                with open(path + suffix, 'wb') as f:
                    f.write(packed)


if __name__ == '__main__':
    main()
