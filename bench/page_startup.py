#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The page made from the window's rows on a slow phone: Slow 4G (150 ms
round trip, 1.6 Mbit/s down, 750 kbit/s up), its processor four times
slower, 390 x 844 at 3x, with no Chinese face on the device (Chromium sees
only DejaVu), served gzip-compressed as a web server sends it. On a first
visit (a fresh profile) and a returning one: the bytes transferred, the
first paint, the window drawn in its own faces, and 计算's first result;
beside a plain HTML calculator of a few lines, and the bytes over the
bandwidth (the limit no page of that weight passes).

usage: page_startup.py RUNS CHROMIUM SITE
"""
import functools
import gzip
import http.server
import json
import os
import statistics
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests'))
from devtools import Chromium  # noqa: E402

LATENCY_MS = 150
DOWN = 1_600_000 / 8  # bytes a second
UP = 750_000 / 8

# A calculator as small as a page gets: the floor.
PLAIN = """<!DOCTYPE html><html lang="zh-CN"><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>并联电阻</title>
<form id="f"><input id="a" value="10"> <input id="b" value="100">
<button id="CAL">计算</button> <output id="Text2"></output></form>
<script>f.onsubmit = e => { e.preventDefault();
Text2.value = (1 / (1 / a.value + 1 / b.value)).toFixed(2) + 'Ω'; };</script></html>
"""

# Timestamps since navigation, kept by the page under test: the first paint,
# the window drawn with its faces loaded, and the first result of 计算,
# asked for as soon as the page can answer.
PROBE = r"""
window.pralvixTimes = {};
new PerformanceObserver(list => {
    for (const entry of list.getEntries())
        if (entry.name === 'first-contentful-paint') pralvixTimes.paint = entry.startTime;
}).observe({type: 'paint', buffered: true});
document.addEventListener('DOMContentLoaded', () => {
    document.fonts.ready.then(() => requestAnimationFrame(() => {
        if (document.getElementById('CAL')) pralvixTimes.drawn = performance.now();
    }));
    (function ask() {
        const button = document.getElementById('CAL');
        const ready = document.documentElement.dataset.ready === '1' || !document.querySelector('main');
        if (button && ready) {
            if (document.getElementById('f')) document.getElementById('f').requestSubmit();
            else button.click();
            requestAnimationFrame(() => { pralvixTimes.result = performance.now(); });
        } else {
            setTimeout(ask, 5);
        }
    })();
});
"""


class GzipHandler(http.server.SimpleHTTPRequestHandler):
    """Every file gzip-compressed, with a week's caching, as a server sends it."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.mjs': 'text/javascript', '.woff2': 'font/woff2'}

    def do_GET(self):
        path = self.translate_path(self.path.split('?')[0])
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        try:
            with open(path, 'rb') as f:
                body = gzip.compress(f.read(), 9)
        except OSError:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Cache-Control', 'max-age=604800')
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def serve(folder):
    httpd = http.server.ThreadingHTTPServer(
        ('127.0.0.1', 0), functools.partial(GzipHandler, directory=folder))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd, f'http://127.0.0.1:{httpd.server_address[1]}/'


def no_chinese_faces():
    """A fontconfig that offers Chromium DejaVu alone, as a phone with no
    Chinese face has none; the environment that hands it over."""
    folder = tempfile.mkdtemp(prefix='pralvix-fonts-')
    config = os.path.join(folder, 'fonts.conf')
    with open(config, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
                '<dir>/usr/share/fonts/truetype/dejavu</dir>'
                f'<cachedir>{folder}/cache</cachedir></fontconfig>')
    return {**os.environ, 'FONTCONFIG_FILE': config}


def visit(chromium, url, env):
    """(first, returning): each {paint, drawn, result, bytes} in ms and bytes."""
    browser = Chromium(chromium, 390, 844, env=env)
    try:
        browser.call('Network.enable')
        browser.call('Network.emulateNetworkConditions', offline=False, latency=LATENCY_MS,
                     downloadThroughput=DOWN, uploadThroughput=UP)
        browser.call('Emulation.setCPUThrottlingRate', rate=4)
        browser.call('Emulation.setDeviceMetricsOverride', width=390, height=844,
                     deviceScaleFactor=3, mobile=True)
        browser.call('Page.addScriptToEvaluateOnNewDocument', source=PROBE)
        visits = []
        for _ in range(2):
            browser.evaluate('window.pralvixLeft = true')
            browser.navigate(url)
            browser.wait_for('!window.pralvixLeft && window.pralvixTimes && '
                             'pralvixTimes.result && pralvixTimes.drawn && pralvixTimes.paint',
                             timeout=120)
            times = browser.evaluate('JSON.stringify(pralvixTimes)')
            sizes = browser.evaluate(
                "performance.getEntriesByType('navigation').concat("
                "performance.getEntriesByType('resource')).reduce((n, e) => n + e.transferSize, 0)")
            times = json.loads(times)
            times['bytes'] = sizes
            visits.append(times)
        return visits
    finally:
        browser.close()


def main():
    runs, chromium, site = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    env = no_chinese_faces()
    plain_dir = tempfile.mkdtemp(prefix='pralvix-plain-')
    with open(os.path.join(plain_dir, 'index.html'), 'w', encoding='utf-8') as f:
        f.write(PLAIN)
    page, page_url = serve(site)
    plain, plain_url = serve(plain_dir)
    try:
        results = {'page': [], 'plain': []}
        for _ in range(runs):
            results['page'].append(visit(chromium, page_url, env))
            results['plain'].append(visit(chromium, plain_url, env))
    finally:
        page.shutdown()
        plain.shutdown()
    print(f'Slow 4G ({LATENCY_MS} ms, {DOWN * 8 / 1e6:.1f} Mbit/s), CPU 4x slower, 390x844 at 3x, '
          f'no Chinese face on the device; median of {runs} runs, ms from navigation')
    for name, label in (('page', 'the page'), ('plain', 'plain HTML')):
        for index, when in ((0, 'first visit'), (1, 'returning')):
            def median(key):
                return statistics.median(r[index][key] for r in results[name])
            line = (f'  {label:10} {when:11}: {median("bytes") / 1000:6.1f} KB, painted '
                    f'{median("paint"):6.0f}, drawn in its faces {median("drawn"):6.0f}, '
                    f'first result {median("result"):6.0f}')
            if index == 0:
                limit = median('bytes') / DOWN * 1000 + 2 * LATENCY_MS
                line += f'  (bytes / bandwidth + 2 round trips: {limit:.0f})'
            print(line)


if __name__ == '__main__':
    main()
