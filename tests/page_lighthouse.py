#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The page as Lighthouse (npm) audits it for a phone: accessibility, best
practices and SEO 100, performance at least 95, the page served
gzip-compressed by a local server as a web server sends it, in Debian's
Chromium headless.

usage: page_lighthouse.py SITE CHROMIUM LIGHTHOUSE_CLI
"""
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading

from devtools import flags
from scenario import Scenarios, main

SITE, CHROMIUM, LIGHTHOUSE = sys.argv[1:4]
# The least score of each category, out of 1.
LEAST = {'performance': 0.95, 'accessibility': 1, 'best-practices': 1, 'seo': 1}


class CompressedHandler(http.server.SimpleHTTPRequestHandler):
    """The build's gzip copy of a file where the browser takes gzip."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.mjs': 'text/javascript', '.wasm': 'application/wasm',
                      '.webmanifest': 'application/manifest+json'}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if 'gzip' not in self.headers.get('Accept-Encoding', '') or not os.path.isfile(path + '.gz'):
            return super().send_head()
        body = open(path + '.gz', 'rb')  # noqa: SIM115 (the server closes it)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body

    def log_message(self, *args):
        pass


class TheAudit(Scenarios):
    def test_scores(self):
        server = http.server.ThreadingHTTPServer(
            ('127.0.0.1', 0), functools.partial(CompressedHandler, directory=SITE))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        report = os.path.join(tempfile.mkdtemp(prefix='pralvix-lighthouse-'), 'report.json')
        try:
            run = subprocess.run(
                [LIGHTHOUSE, f'http://127.0.0.1:{server.server_address[1]}/', '--quiet',
                 '--output=json', f'--output-path={report}',
                 '--chrome-flags=' + ' '.join(flags(headless=True))],
                env=dict(os.environ, CHROME_PATH=CHROMIUM), capture_output=True, text=True,
                timeout=240)
        finally:
            server.shutdown()
            server.server_close()
        self.assertEqual(0, run.returncode, run.stderr[-2000:])
        with open(report, encoding='utf-8') as f:
            result = json.load(f)
        for category, least in LEAST.items():
            found = result['categories'][category]
            # What cost it points, so that a miss says where to look.
            lost = [f"{ref['id']} ({result['audits'][ref['id']].get('displayValue', '')})"
                    for ref in found['auditRefs'] if ref.get('weight')
                    and result['audits'][ref['id']].get('score') not in (None, 1)]
            print(f'    {category}: {round(found["score"] * 100)}'
                  + (f', points lost at {", ".join(lost)}' if lost else ''), flush=True)
            self.check(f'{category} at least {round(least * 100)}', True,
                       found['score'] is not None and found['score'] >= least)


if __name__ == '__main__':
    main()
