# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""Firefox and WebKitGTK beside Chromium (devtools.py) behind the same calls,
for a test that runs the same visit in each: Firefox through the WebDriver
BiDi it serves itself, WebKitGTK's MiniBrowser through Debian's
WebKitWebDriver. No driver is downloaded.

What it offers: open(url) loads a page; evaluate() and wait_for() read it;
click(), press() and type_text() are a user's mouse and keys; resize()
changes the page's size as a turned phone or a resized window does; close()
ends the browser and its profile."""
import base64
import contextlib
import glob
import inspect
import json
import re
import shutil
import subprocess
import tempfile
import time
import warnings

from selenium import webdriver  # Debian's python3-selenium
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.webkitgtk.service import Service as WebKitService
import websocket  # Debian's python3-websocket, which Selenium itself uses

from devtools import Driven, ProtocolError
from processes import end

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


class _BiDi:
    """A WebDriver BiDi connection: each command waits for its own answer;
    events (none are asked for) are passed over. Selenium's own connection
    came only in its 4.11 (Debian 12 has 4.8)."""

    def __init__(self, url):
        # Firefox turns away a connection that names an origin.
        self.socket = websocket.create_connection(url, timeout=120, suppress_origin=True)
        self.last = 0

    def execute(self, method, params):
        self.last += 1
        self.socket.send(json.dumps({'id': self.last, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == self.last:
                if message.get('type') == 'error' or 'error' in message:
                    raise ProtocolError(f"{method}: {message.get('error')}: "
                                        f"{message.get('message', '')}")
                return message.get('result')

    def close(self):
        self.socket.close()


class InFirefox(Driven):
    """A Firefox (ESR) and its one tab, through WebDriver BiDi, which Firefox
    itself serves (Debian has no geckodriver)."""

    name = 'Firefox'

    def __init__(self, executable, width=800, height=700, headless=True, env=None):
        self.profile = tempfile.mkdtemp(prefix='pralvix-firefox-')
        self.process = subprocess.Popen(
            [executable, *(['--headless'] if headless else []), '--no-remote',
             '--profile', self.profile, '--remote-debugging-port=0', f'--width={width}',
             f'--height={height}', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env)
        self.connection = None
        try:
            self.connection = _BiDi(self._listening() + '/session')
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
        return self.connection.execute(method, params) or {}

    def open(self, url):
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
        if self.connection:
            with contextlib.suppress(ProtocolError):
                self.call('browser.close')
            with contextlib.suppress(Exception):
                self.connection.close()
        end(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)


def minibrowser():
    """WebKitGTK's own small browser, which its WebDriver drives."""
    found = sorted(glob.glob('/usr/lib/*/webkit2gtk-4.1/MiniBrowser')
                   + glob.glob('/usr/lib/*/webkitgtk-6.0/MiniBrowser'))
    return found[0] if found else None


class InWebKit(Driven):
    """WebKitGTK's MiniBrowser in a window of the X server (its scale is
    GDK_SCALE's), through WebKitWebDriver and Selenium."""

    name = 'WebKit'

    def __init__(self, driver, width=800, height=700):
        options = webdriver.WebKitGTKOptions()
        options.binary_location = minibrowser()
        options.add_argument('--automation')
        if 'service' in inspect.signature(webdriver.WebKitGTK).parameters:
            self.driver = webdriver.WebKitGTK(options=options, service=WebKitService(driver))
        else:
            # Selenium 4.8 (Debian 12) takes the driver's path, and warns.
            with warnings.catch_warnings():
                warnings.simplefilter('ignore', DeprecationWarning)
                self.driver = webdriver.WebKitGTK(executable_path=driver, options=options)
        try:
            self.driver.set_window_size(width, height)
        except BaseException:
            self.close()
            raise

    def _session(self, step):
        try:
            return step()
        except WebDriverException as error:
            raise ProtocolError(error.msg) from None

    def open(self, url):
        self._session(lambda: self.driver.get(url))

    def evaluate(self, expression, await_promise=True):
        return json.loads(self._session(
            lambda: self.driver.execute_script(f'return {_json_value(expression)};')))

    def screenshot(self):
        return base64.b64decode(self._session(self.driver.get_screenshot_as_base64))

    def close(self):
        with contextlib.suppress(WebDriverException):
            self.driver.quit()
