#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The web page's source archive holds what git lists for the tree and
nothing else (no ignored file, however private), every entry with the last
commit's time; a copy of the tree without its history gives the same
archive from the list it carries; a tree with neither fails the build.

usage: source_archive.py MAKE_SOURCE_ARCHIVE
"""
import os
import subprocess
import sys
import tarfile
import tempfile

from scenario import Scenarios, main

SCRIPT = sys.argv[1]
COMMIT_TIME = 1700000000


def run(*args, cwd):
    env = dict(os.environ, GIT_AUTHOR_DATE=f'@{COMMIT_TIME} +0000',
               GIT_COMMITTER_DATE=f'@{COMMIT_TIME} +0000', GIT_AUTHOR_NAME='t',
               GIT_AUTHOR_EMAIL='t@t', GIT_COMMITTER_NAME='t', GIT_COMMITTER_EMAIL='t@t')
    return subprocess.run(args, cwd=cwd, env=env, check=True, capture_output=True)


def write(root, path, text='x'):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8') as f:
        f.write(text)


def archive(source, out):
    """(exit status, {name: mtime}) of the script on that tree."""
    target = os.path.join(out, 'source.tar.gz')
    done = subprocess.run([sys.executable, SCRIPT, source, target, 'pralvix-9.9'],
                          capture_output=True, text=True)
    if done.returncode:
        return done.returncode, {}
    with tarfile.open(target) as tar:
        return 0, {entry.name: entry.mtime for entry in tar.getmembers()}


class SourceArchive(Scenarios):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        work = cls.work.name
        cls.tree = tree = os.path.join(work, 'tree')
        os.makedirs(tree)
        run('git', 'init', '-q', cwd=tree)
        write(tree, '.gitignore', '/build*/\n/.cache/\n*.user\nsecret.txt\n')
        write(tree, 'core/calc.cpp')
        write(tree, 'gone.txt')
        write(tree, 'name with spaces.md')
        run('git', 'add', '.', cwd=tree)
        run('git', 'commit', '-q', '-m', 'c', cwd=tree)
        os.remove(os.path.join(tree, 'gone.txt'))      # deleted, not yet committed
        write(tree, 'web/new.js')                       # new, not ignored
        for ignored in ('build-web/site/x.wasm', '.cache/clangd/index', 'CMakeLists.txt.user',
                        'docs/secret.txt'):
            write(tree, ignored)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_git_tree(self):
        expected = {f'pralvix-9.9/{name}' for name in
                    ('.gitignore', 'core/calc.cpp', 'name with spaces.md', 'web/new.js')}
        status, entries = archive(self.tree, self.work.name)
        self.check('what git lists, no ignored file, nothing deleted',
                   (0, sorted(expected)), (status, sorted(entries)))
        self.check('every entry has the commit\'s time', {COMMIT_TIME},
                   set(entries.values()) or None)

    def test_copy_without_history(self):
        # A copy without .git, as the Debian systems get it, with its list.
        work = self.work.name
        copy = os.path.join(work, 'copy')
        listed = run('git', 'ls-files', '-z', '-co', '--exclude-standard', cwd=self.tree).stdout
        run('cp', '-r', self.tree, copy, cwd=work)
        run('rm', '-rf', os.path.join(copy, '.git'), cwd=work)
        with open(os.path.join(copy, '.pralvix-files'), 'wb') as f:
            f.write(f'{COMMIT_TIME}'.encode() + b'\0' + listed)
        self.check('a copy with its list gives the same archive',
                   archive(self.tree, work), archive(copy, work))

        os.remove(os.path.join(copy, '.pralvix-files'))
        self.check('a tree with neither history nor list fails', True,
                   archive(copy, work)[0] != 0)


if __name__ == '__main__':
    main()
