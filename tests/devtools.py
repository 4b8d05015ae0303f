# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""A real headless Chromium driven through its DevTools protocol, and a local
web server for the page: what the browser test and bench/run --web share."""
import collections
import contextlib
import functools
import http.server
import itertools
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import websocket  # Debian's python3-websocket

# Without the background-networking flags Chromium keeps trying hosts a
# closed network refuses; as root it needs --no-sandbox.
FLAGS = ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--disable-default-apps', '--disable-extensions', '--mute-audio',
         '--remote-debugging-port=0']


# Looks into a page of the program: Qt puts its windows into a shadow root of the
# screen element, one canvas each.
PROBE = r"""
window.pralvixProbe = {
    windows() {
        const host = document.querySelector('#screen #qt-shadow-container');
        if (!host || !host.shadowRoot)
            return [];
        return [...host.shadowRoot.querySelectorAll('.qt-window')]
            .filter(w => w.style.display !== 'none');
    },
    canvasOf(w) { return w.querySelector('canvas.qt-window-content'); },
    // The program's window's canvas: the largest shown (an error box is
    // smaller; a hidden window has none).
    mainCanvas() {
        const area = canvas => canvas.width * canvas.height;
        return this.windows().map(w => this.canvasOf(w)).filter(canvas => canvas && area(canvas) > 0)
            .reduce((largest, canvas) => (!largest || area(canvas) > area(largest) ? canvas : largest),
                    undefined);
    },
    // The program's window once it has drawn: where it lies in the page (CSS
    // pixels), and its canvas's pixels per CSS pixel.
    main() {
        const canvas = this.mainCanvas();
        if (!canvas)
            return null;
        const centre = canvas.getContext('2d')
            .getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
        if (centre[3] === 0)
            return null; // not drawn yet
        const box = canvas.getBoundingClientRect();
        return { x: box.left, y: box.top, width: box.width, height: box.height,
                 ratio: canvas.width / box.width, dpr: window.devicePixelRatio };
    },
    // Pixels of the main window's canvas, as base64 RGB.
    pixels(x, y, w, h) {
        const data = this.mainCanvas().getContext('2d').getImageData(x, y, w, h).data;
        let out = '';
        for (let i = 0; i < data.length; i += 4)
            out += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
        return btoa(out);
    },
    titles() {
        return this.windows().map(w => (w.querySelector('.window-name') || {}).textContent || '');
    },
    shown(id) { const e = document.getElementById(id); return !!e && !e.hidden; },
    // The page's mirror element for a control, by the name a screen reader
    // gives it (and its role: a branch's check box and its value box are
    // both R1).
    mirrored(name, role) {
        return [...document.querySelectorAll('#mirror *')].find(
            e => (e.getAttribute('aria-label') ?? e.textContent) === name
                 && (!role || e.dataset.role === role));
    },
};
"""


class Server:
    """Serves a folder on 127.0.0.1, as any static web server would, and
    counts the files it sent whole (fetched: each path, without its query;
    an answer that the browser's copy is still good is not counted)."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.httpd.fetched = collections.Counter()
        self.fetched = self.httpd.fetched
        self.url = f'http://127.0.0.1:{self.httpd.server_address[1]}/'
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript'}

    def send_response(self, code, message=None):
        if self.command == 'GET' and code == http.HTTPStatus.OK:
            self.server.fetched[urllib.parse.urlsplit(self.path).path] += 1
        super().send_response(code, message)

    def log_message(self, *args):
        pass


class ProtocolError(RuntimeError):
    pass


class Driven:
    """What every driven browser offers on top of its own evaluate()."""

    def wait_for(self, expression, timeout=30):
        """Waits until the expression is truthy in the page; returns its value.
        A page still loading may fail to answer (WebKit's driver: "Could not
        parse script result", on a loaded machine): that is asked again, and
        only the last failure, at the deadline, is raised."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except ProtocolError:
                if time.monotonic() > deadline:
                    raise
                value = None
            if value or time.monotonic() > deadline:
                return value
            time.sleep(0.05)


class Chromium(Driven):
    """One Chromium with one page, torn down by close(): headless, or in a
    window of the X server (what a screen reader reads)."""

    def __init__(self, executable, width=800, height=700, extra_flags=(), headless=True,
                 env=None, profile=None):
        # A profile given is the caller's, kept after close() for the next
        # browser (a returning visitor); its last browser's port is stale.
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix='pralvix-chromium-')
        if not self.own_profile:
            with contextlib.suppress(FileNotFoundError):
                os.remove(os.path.join(profile, 'DevToolsActivePort'))
        self.trace = None
        flags = FLAGS if headless else [f for f in FLAGS if not f.startswith('--headless')]
        self.process = subprocess.Popen(
            [executable, *flags, *extra_flags, f'--user-data-dir={self.profile}',
             f'--window-size={width},{height}', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        self.ids = itertools.count(1)
        port = self._port()
        targets = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list', timeout=10))
        page = next(t for t in targets if t['type'] == 'page')
        self.socket = websocket.create_connection(page['webSocketDebuggerUrl'],
                                                  suppress_origin=True, timeout=60)
        self.call('Page.enable')
        self.call('Runtime.enable')

    def _port(self):
        active = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f'Chromium ended at start with status {self.process.returncode}')
            try:
                with open(active, encoding='ascii') as f:
                    return int(f.readline())
            except (OSError, ValueError):
                time.sleep(0.05)
        raise RuntimeError('Chromium wrote no DevToolsActivePort within 30 s')

    def call(self, method, **params):
        ident = next(self.ids)
        self.socket.send(json.dumps({'id': ident, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == ident:
                if 'error' in message:
                    raise ProtocolError(f'{method}: {message["error"]}')
                return message.get('result', {})
            # Of the events only a trace's are kept; answers to calls given
            # up on are of no interest.
            if message.get('method') == 'Tracing.dataCollected' and self.trace is not None:
                self.trace.extend(message['params']['value'])
            elif message.get('method') == 'Tracing.tracingComplete':
                self.trace_complete = True

    def start_trace(self, categories):
        self.trace = []
        self.call('Tracing.start', traceConfig={'includedCategories': categories},
                  transferMode='ReportEvents')

    def end_trace(self):
        """The names of the events recorded since start_trace()."""
        self.trace_complete = False
        self.call('Tracing.end')
        deadline = time.monotonic() + 30
        while not self.trace_complete:
            if time.monotonic() > deadline:
                raise ProtocolError('Tracing.end: the trace never completed')
            self.call('Runtime.evaluate', expression='0')  # takes the events in
            time.sleep(0.05)
        names, self.trace = [event.get('name') for event in self.trace], None
        return names

    def evaluate(self, expression, await_promise=False):
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if 'exceptionDetails' in result:
            raise ProtocolError(f'{expression[:60]}...: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def navigate(self, url):
        self.call('Page.navigate', url=url)

    def mouse(self, kind, x, y, buttons=0, button='none', count=0, pointer='mouse'):
        self.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button=button,
                  buttons=buttons, clickCount=count, pointerType=pointer)

    def click(self, x, y):
        self.mouse('mouseMoved', x, y)
        self.mouse('mousePressed', x, y, buttons=1, button='left', count=1)
        self.mouse('mouseReleased', x, y, button='left', count=1)

    def tap(self, x, y):
        point = [{'x': x, 'y': y}]
        self.call('Input.dispatchTouchEvent', type='touchStart', touchPoints=point)
        self.call('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    def key(self, key, code, virtual_key, text='', modifiers=0):
        common = dict(key=key, code=code, windowsVirtualKeyCode=virtual_key, modifiers=modifiers)
        self.call('Input.dispatchKeyEvent', type='keyDown' if text else 'rawKeyDown', text=text,
                  unmodifiedText=text, **common)
        self.call('Input.dispatchKeyEvent', type='keyUp', **common)

    def type_text(self, text):
        for char in text:
            if char.isascii() and char.isalnum():
                code = ('Digit' if char.isdigit() else 'Key') + char.upper()
                self.key(char, code, ord(char.upper()), text=char)
            else:
                self.call('Input.insertText', text=char)

    def close(self):
        try:
            self.socket.close()
        except OSError:
            pass
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


# Writes a text into a mirrored box as a screen reader does (its value, then
# an input event): the box's value then, and how long the page took, in
# milliseconds (what the program does with a typed key runs within it).
WRITE = """((box, text) => { const begun = performance.now();
    box.value = text;
    box.dispatchEvent(new Event('input'));
    return [box.value, performance.now() - begun]; })"""


def write_mirrored(browser, name, text):
    """Writes text into the mirrored box of that name: [value, milliseconds]."""
    return browser.evaluate(f"({WRITE})(pralvixProbe.mirrored({name!r}, 'textbox'), {text!r})")


def open_standard_values(browser):
    """选配标准电阻 opened by F2 in R1, as a screen reader user opens it in
    the page: whether the page shows it as a dialog, the window behind made
    inert (a moment after the focus has gone into it)."""
    browser.evaluate("pralvixProbe.mirrored('R1', 'textbox').focus()")
    browser.key('F2', 'F2', 113)
    return bool(browser.wait_for("document.querySelector('#mirror [role=dialog] > [data-role=title]')"
                                 "?.textContent === '选配标准电阻'"
                                 " && document.querySelector('#mirror [role=group]').inert", 10))


def choose_series(browser, series):
    """A series chosen in the dialog's combo box, as a screen reader does."""
    browser.evaluate(f"""(box => {{
        box.selectedIndex = [...box.options].findIndex(o => o.textContent === {series!r});
        box.dispatchEvent(new Event('change')); }})(pralvixProbe.mirrored('标准系列(S)：', 'combobox'))""")
