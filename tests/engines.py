# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The three browser engines behind one small set of calls, for a test that
runs the same visit in each: Chromium through its DevTools protocol, Firefox
through WebDriver BiDi and WebKitGTK through W3C WebDriver, the protocols
each engine's own tools speak. No driver is downloaded; each is Debian's.

What every engine offers: open(url) loads a page with the probe in it;
evaluate() and wait_for() read it; click(), press() and type_text() are a
user's mouse and keys; resize() changes the page's size as a turned phone or
a resized window does; close() ends the browser and its profile."""
import glob
import json
import re
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

import websocket  # Debian's python3-websocket

from devtools import PROBE, Chromium, Driven, ProtocolError

# W3C WebDriver's key values for the keys the test presses.
KEYS = {'Enter': '\uE007', 'Tab': '\uE004', 'Escape': '\uE00C', 'F2': '\uE032',
        'Control': '\uE009', 'Shift': '\uE008'}


def _json_value(expression):
    """A page expression whose value comes back as JSON text, awaited where
    it is a promise: both WebDriver protocols would otherwise hand back
    their own encodings of objects."""
    return f'Promise.resolve({expression}).then(value => JSON.stringify(value ?? null))'


def _pointer_click(x, y):
    return [{'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
             'actions': [{'type': 'pointerMove', 'x': round(x), 'y': round(y)},
                         {'type': 'pointerDown', 'button': 0},
                         {'type': 'pointerUp', 'button': 0}]}]


def _key_presses(key, ctrl, shift):
    held = [KEYS[name] for name, down in (('Control', ctrl), ('Shift', shift)) if down]
    value = KEYS.get(key, key)
    downs = [{'type': 'keyDown', 'value': k} for k in held + [value]]
    ups = [{'type': 'keyUp', 'value': k} for k in reversed(held + [value])]
    return [{'type': 'key', 'id': 'keys', 'actions': downs + ups}]


def _typing(text):
    actions = []
    for char in text:
        actions += [{'type': 'keyDown', 'value': char}, {'type': 'keyUp', 'value': char}]
    return [{'type': 'key', 'id': 'keys', 'actions': actions}]


class InChromium(Chromium):
    """Chromium, with the calls the other two engines have."""

    name = 'Chromium'
    probed = False

    def open(self, url):
        if not self.probed:
            self.call('Page.addScriptToEvaluateOnNewDocument', source=PROBE)
            self.probed = True
        self.navigate(url)

    def evaluate(self, expression, await_promise=True):
        return super().evaluate(expression, await_promise)

    def press(self, key, ctrl=False, shift=False):
        modifiers = (2 if ctrl else 0) | (8 if shift else 0)
        named = {'Enter': ('Enter', 13, '\r'), 'Tab': ('Tab', 9, ''),
                 'Escape': ('Escape', 27, ''), 'F2': ('F2', 113, '')}
        if key in named:
            code, virtual_key, text = named[key]
            self.key(key, code, virtual_key, text='' if modifiers & 2 else text,
                     modifiers=modifiers)
        else:
            self.key(key, 'Key' + key.upper(), ord(key.upper()),
                     text='' if ctrl else key, modifiers=modifiers)

    def resize(self, width, height):
        self.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                  deviceScaleFactor=1, mobile=False)


class InFirefox(Driven):
    """A headless Firefox (ESR) and its one tab, through WebDriver BiDi,
    which Firefox itself serves: no geckodriver."""

    name = 'Firefox'
    probed = False

    def __init__(self, executable, width=800, height=700, headless=True, env=None):
        self.profile = tempfile.mkdtemp(prefix='pralvix-firefox-')
        self.process = subprocess.Popen(
            [executable, *(['--headless'] if headless else []), '--no-remote',
             '--profile', self.profile, '--remote-debugging-port=0', f'--width={width}',
             f'--height={height}', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env)
        self.ids = 0
        try:
            address = self._listening()
            self.socket = websocket.create_connection(address + '/session', timeout=60,
                                                      suppress_origin=True)
            self.call('session.new', capabilities={})
            self.context = self.call('browsingContext.getTree')['contexts'][0]['context']
            if headless:
                self.call('browsingContext.setViewport', context=self.context,
                          viewport={'width': width, 'height': height})
        except BaseException:
            self.close()
            raise

    def _listening(self):
        deadline = time.monotonic() + 60
        for line in self.process.stderr:
            found = re.search(r'WebDriver BiDi listening on (ws://\S+)', line)
            if found:
                # The rest of its output is of no interest, but must not
                # fill the pipe.
                subprocess.Popen(['cat'], stdin=self.process.stderr,
                                 stdout=subprocess.DEVNULL)
                return found.group(1)
            if time.monotonic() > deadline:
                break
        raise RuntimeError('Firefox named no WebDriver BiDi address')

    def call(self, method, **params):
        self.ids += 1
        self.socket.send(json.dumps({'id': self.ids, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == self.ids:
                if message.get('type') == 'error':
                    raise ProtocolError(f'{method}: {message.get("error")}: '
                                        f'{message.get("message")}')
                return message.get('result', {})

    def open(self, url):
        if not self.probed:
            self.call('script.addPreloadScript', functionDeclaration=f'() => {{ {PROBE} }}')
            self.probed = True
        self.call('browsingContext.navigate', context=self.context, url=url, wait='none')

    def evaluate(self, expression, await_promise=True):
        result = self.call('script.evaluate', expression=_json_value(expression),
                           target={'context': self.context}, awaitPromise=True)
        if result.get('type') == 'exception':
            raise ProtocolError(f'{expression[:60]}...: '
                                f'{result["exceptionDetails"].get("text")}')
        return json.loads(result['result']['value'])

    def click(self, x, y):
        self.call('input.performActions', context=self.context, actions=_pointer_click(x, y))

    def press(self, key, ctrl=False, shift=False):
        self.call('input.performActions', context=self.context,
                  actions=_key_presses(key, ctrl, shift))

    def type_text(self, text):
        self.call('input.performActions', context=self.context, actions=_typing(text))

    def resize(self, width, height):
        self.call('browsingContext.setViewport', context=self.context,
                  viewport={'width': width, 'height': height})

    def close(self):
        if getattr(self, 'socket', None):
            try:
                self.call('browser.close')
            except (OSError, ProtocolError, websocket.WebSocketException):
                pass
            self.socket.close()
        _end(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)


class SessionLost(RuntimeError):
    pass


def minibrowser():
    """WebKitGTK's own small browser, which its WebDriver drives."""
    found = sorted(glob.glob('/usr/lib/*/webkit2gtk-4.1/MiniBrowser'))
    return found[0] if found else None


class InWebKit(Driven):
    """WebKitGTK's MiniBrowser in a window of the X server, through
    WebKitWebDriver (plain W3C WebDriver over HTTP)."""

    name = 'WebKit'

    def __init__(self, driver, width=800, height=700):
        with socket.socket() as probe:
            probe.bind(('127.0.0.1', 0))
            port = probe.getsockname()[1]
        # What the driver and its browser say, for a session that is lost.
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([driver, f'--port={port}', '--host=127.0.0.1'],
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.base = f'http://127.0.0.1:{port}'
        self.session = None
        try:
            options = {'binary': minibrowser(), 'args': ['--automation']}
            deadline = time.monotonic() + 30
            while True:
                try:
                    answer = self._request('POST', '/session', {'capabilities': {'alwaysMatch': {
                        'webkitgtk:browserOptions': options}}})
                    break
                except (urllib.error.URLError, ConnectionError):
                    if time.monotonic() > deadline:
                        raise
                    time.sleep(0.1)
            self.session = f'/session/{answer["sessionId"]}'
            self.resize(width, height)
        except BaseException:
            self.close()
            raise

    def _request(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={'Content-Type': 'application/json'})
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                return json.load(response)['value']
        except urllib.error.HTTPError as error:
            value = json.load(error)['value']
            if value.get('error') == 'invalid session id':
                # The browser has gone: final, not a page still loading.
                self.log.seek(0)
                said = self.log.read().decode(errors='replace').splitlines()[-15:]
                raise SessionLost(f'{path}: the browser has gone; it said:\n'
                                  + '\n'.join(said)) from None
            raise ProtocolError(f'{path}: {value.get("error")}: {value.get("message")}') from None

    def open(self, url):
        # No script runs before a WebKit page's own: the probe goes in
        # once the page has loaded (it only reads).
        self._request('POST', self.session + '/url', {'url': url})
        self._request('POST', self.session + '/execute/sync', {'script': PROBE, 'args': []})

    def evaluate(self, expression, await_promise=True):
        text = self._request('POST', self.session + '/execute/sync',
                             {'script': f'return {_json_value(expression)};', 'args': []})
        return json.loads(text)

    def _act(self, actions):
        self._request('POST', self.session + '/actions', {'actions': actions})

    def click(self, x, y):
        self._act(_pointer_click(x, y))

    def press(self, key, ctrl=False, shift=False):
        self._act(_key_presses(key, ctrl, shift))

    def type_text(self, text):
        self._act(_typing(text))

    def resize(self, width, height):
        # The window's outer size: the page's is what the test reads back.
        self._request('POST', self.session + '/window/rect', {'width': width, 'height': height})

    def close(self):
        if self.session:
            try:
                self._request('DELETE', self.session)
            except (OSError, ProtocolError, SessionLost):
                pass
        _end(self.process)
        self.log.close()


def _end(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
