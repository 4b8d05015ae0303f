#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""How heavy and how quick the web page is, against a bare Qt window built
the same way: the weight of each folder with every file gzip-compressed (as a
server sends it), and the time from navigation to the first drawn window in
headless Chromium, on a first visit (a fresh profile, no cache) and on a
returning one in the same browser; and how long 选配标准电阻 takes in the
page to answer a target typed, for E192 and up to five values.

usage: web_startup.py RUNS CHROMIUM SITE BARE
"""
import gzip
import os
import random
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests'))
from devtools import PROBE, Chromium, Server, choose_series, open_standard_values, \
    write_mirrored  # noqa: E402

# Every frame until the window has drawn, then the time since navigation.
TIMER = PROBE + r"""
(function watch() {
    if (window.pralvixProbe.main())
        window.pralvixFirstDrawn = performance.now();
    else
        requestAnimationFrame(watch);
})();
"""


def weight(folder, skip=()):
    """The folder's files gzip-compressed, as a server sends them; the
    compressed copies beside them (NAME.gz, NAME.br) are what a server may
    send instead of a file, never as well."""
    total = 0
    for root, _, files in os.walk(folder):
        for name in files:
            if name in skip or (name.endswith(('.gz', '.br')) and name[:-3] in files):
                continue
            with open(os.path.join(root, name), 'rb') as f:
                total += len(gzip.compress(f.read(), 9))
    return total


def first_drawn(chromium, url):
    """Navigation to the first drawn window on a first visit (a fresh
    profile) and on a returning one in the same browser, which may take the
    program from its caches (HTTP, the service worker's, compiled code)."""
    browser = Chromium(chromium, 800, 700)
    try:
        browser.call('Page.addScriptToEvaluateOnNewDocument', source=TIMER)
        browser.navigate(url)
        first = browser.wait_for('window.pralvixFirstDrawn', timeout=120)
        browser.evaluate('window.pralvixLeft = true')  # the visit before: not to be read again
        browser.navigate(url)
        returning = browser.wait_for('!window.pralvixLeft && window.pralvixFirstDrawn',
                                     timeout=120)
        return first, returning
    finally:
        browser.close()


def search_times(chromium, url, count):
    """How long the page takes to answer a target written into 选配标准电阻
    (E192 from 1 Ω to 10 MΩ, up to five values): [(target, milliseconds)]
    for the slowest targets the desktop's benchmark knows, then for count
    random ones."""
    browser = Chromium(chromium, 800, 700)
    try:
        browser.call('Page.addScriptToEvaluateOnNewDocument', source=PROBE)
        browser.navigate(url)
        browser.wait_for('window.pralvixProbe && pralvixProbe.main()', timeout=120)
        browser.wait_for("[...document.querySelectorAll('[aria-live]')].some("
                         "region => region.textContent.includes('已就绪'))", timeout=30)
        if not open_standard_values(browser):
            raise RuntimeError('the dialog did not open')
        choose_series(browser, 'E192')
        picked = random.Random(1)
        targets = ['635430.7', '222671', '3000'] + [
            f'{10 ** picked.uniform(0, 7):.1f}' for _ in range(count)]
        return [(target, write_mirrored(browser, '目标阻值(T)：', target)[1]) for target in targets]
    finally:
        browser.close()


def main():
    runs, chromium, site, bare = int(sys.argv[1]), *sys.argv[2:5]
    source = [n for n in os.listdir(site) if n.endswith('-source.tar.gz')]
    page, floor = weight(site, source), weight(bare)
    print(f'weight, gzip-compressed: page {page / 1e6:.2f} MB (what a visit loads; '
          f'with the source archive {weight(site) / 1e6:.2f} MB), '
          f'bare window {floor / 1e6:.2f} MB, ratio {page / floor:.3f}')
    servers = {'pralvix': Server(site), 'bare window': Server(bare)}
    times = {(name, visit): [] for name in servers for visit in ('first', 'returning')}
    try:
        for server in servers.values():
            first_drawn(chromium, server.url)  # warms the disk cache, not the browser's
        for _ in range(runs):  # in turns, so that a slower spell of the machine hits both
            for name, server in servers.items():
                first, returning = first_drawn(chromium, server.url)
                times[name, 'first'].append(first)
                times[name, 'returning'].append(returning)
    finally:
        for server in servers.values():
            server.close()
    for (name, visit), t in times.items():
        print(f'{name:12} {visit:9} visit, navigation to first drawn window: median '
              f'{statistics.median(t):.0f} ms (min {min(t):.0f}, max {max(t):.0f}, {runs} runs)')
    for visit in ('first', 'returning'):
        ratio = (statistics.median(times['pralvix', visit])
                 / statistics.median(times['bare window', visit]))
        print(f'start-up ratio, {visit} visit: {ratio:.3f} (goal: at most 1.10)')
    print('weight goal: at most 3.0 MB')
    server = Server(site)
    try:
        answers = search_times(chromium, server.url, 100)
    finally:
        server.close()
    known, drawn = answers[:3], answers[3:]
    slowest = max(drawn, key=lambda answer: answer[1])
    print('选配标准电阻 in the page, E192 up to five values: '
          + ', '.join(f'{target} Ω {ms:.0f} ms' for target, ms in known)
          + f'; {len(drawn)} random targets: median '
          f'{statistics.median(ms for _, ms in drawn):.0f} ms, slowest {slowest[1]:.0f} ms '
          f'({slowest[0]} Ω) (goal: at most 500 ms)')

if __name__ == '__main__':
    main()
