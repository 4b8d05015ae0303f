#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""Writes the source archive that the web page offers under the GPL: exactly
the files git lists for the tree (tracked ones and new ones that are not
ignored), under one folder, with the last commit's time on every entry, so
that the same tree gives the same bytes.

A copy of the tree without its history (scripts/releases makes one inside
each Debian system) carries that list in .pralvix-files instead: the commit
time, then the paths, each ended by a NUL.

usage: make_source_archive.py SOURCE_DIR ARCHIVE FOLDER_NAME
"""
import gzip
import io
import os
import subprocess
import sys
import tarfile

LIST_FILE = '.pralvix-files'


def listed(source):
    """(commit time, paths) for the tree at source."""
    def git(*args):
        return subprocess.run(['git', '-C', source, *args], capture_output=True,
                              check=True).stdout
    try:
        if git('rev-parse', '--show-toplevel').strip() == os.fsencode(os.path.realpath(source)):
            paths = git('ls-files', '-z', '--cached', '--others', '--exclude-standard')
            return int(git('log', '-1', '--format=%ct')), sorted(set(paths.split(b'\0')) - {b''})
    except (OSError, subprocess.CalledProcessError):
        pass
    try:
        with open(os.path.join(source, LIST_FILE), 'rb') as f:
            time, *paths = f.read().split(b'\0')
        return int(time), sorted(set(paths) - {b''})
    except (OSError, ValueError):
        pass
    sys.exit(f'{source}: neither a git work tree with a commit nor a copy listing its files '
             f'({LIST_FILE}); the source archive cannot be made')


def main():
    source, archive, folder = sys.argv[1:4]
    time, paths = listed(source)
    data = io.BytesIO()
    # Plain tar in a gzip stream without a name or a time of its own.
    with tarfile.open(fileobj=data, mode='w', format=tarfile.PAX_FORMAT) as tar:
        for path in paths:
            name = os.fsdecode(path)
            full = os.path.join(source, name)
            if not os.path.lexists(full):
                continue  # deleted in the work tree, not yet in a commit
            entry = tar.gettarinfo(full, f'{folder}/{name}')
            entry.mtime = time
            entry.uid = entry.gid = 0
            entry.uname = entry.gname = ''
            if entry.isreg():
                with open(full, 'rb') as f:
                    tar.addfile(entry, f)
            else:
                tar.addfile(entry)
    partial = archive + '.part'
    with open(partial, 'wb') as out, \
            gzip.GzipFile(filename='', mode='wb', fileobj=out, compresslevel=9, mtime=0) as z:
        z.write(data.getvalue())
    os.replace(partial, archive)


if __name__ == '__main__':
    main()
