# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The three browser engines behind one small set of calls, for a test that
runs the same visit in each, all through Selenium: Chromium through
ChromeDriver and its DevTools commands, Firefox through the WebDriver BiDi it
serves itself, WebKitGTK through its WebDriver. No driver is downloaded; each
is Debian's.

What every engine offers: open(url) loads a page with the probe in it;
evaluate() and wait_for() read it; click(), press() and type_text() are a
user's mouse and keys; resize() changes the page's size as a turned phone or
a resized window does; close() ends the browser and its profile."""
import contextlib
import glob
import json
import re
import shutil
import subprocess
import tempfile
import time

from selenium import webdriver  # Debian's python3-selenium
from selenium.common.exceptions import InvalidSessionIdException, WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
import websocket  # Debian's python3-websocket, which Selenium itself uses

from devtools import PROBE, Chromium, Driven, ProtocolError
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
    probed = False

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
        if self.connection:
            with contextlib.suppress(ProtocolError):
                self.call('browser.close')
            with contextlib.suppress(Exception):
                self.connection.close()
        end(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)


def minibrowser():
    """WebKitGTK's own small browser, which its WebDriver drives."""
    found = sorted(glob.glob('/usr/lib/*/webkit2gtk-4.1/MiniBrowser'))
    return found[0] if found else None


class InWebKit(Driven):
    """WebKitGTK's MiniBrowser in a window of the X server, through
    WebKitWebDriver and Selenium."""

    name = 'WebKit'

    def __init__(self, driver, width=800, height=700):
        options = webdriver.WebKitGTKOptions()
        options.binary_location = minibrowser()
        options.add_argument('--automation')
        self.driver = webdriver.WebKitGTK(
            options=options, service=webdriver.WebKitGTKService(executable_path=driver))
        try:
            self.resize(width, height)
        except BaseException:
            self.close()
            raise

    def _session(self, step):
        try:
            return step()
        except InvalidSessionIdException as error:
            # The browser has gone: final, not a page still loading.
            raise SessionLost(f'the browser has gone: {error.msg}') from None
        except WebDriverException as error:
            raise ProtocolError(error.msg) from None

    def open(self, url):
        # No script runs before a WebKit page's own: the probe goes in
        # once the page has loaded (it only reads).
        self._session(lambda: self.driver.get(url))
        self._session(lambda: self.driver.execute_script(PROBE))

    def evaluate(self, expression, await_promise=True):
        return json.loads(self._session(
            lambda: self.driver.execute_script(f'return {_json_value(expression)};')))

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y)).click()
        self._session(actions.perform)

    def press(self, key, ctrl=False, shift=False):
        held = [k for k, down in ((Keys.CONTROL, ctrl), (Keys.SHIFT, shift)) if down]
        chain = ActionChains(self.driver)
        for k in held:
            chain.key_down(k)
        chain.send_keys(KEYS.get(key, key))
        for k in reversed(held):
            chain.key_up(k)
        self._session(chain.perform)

    def type_text(self, text):
        self._session(ActionChains(self.driver).send_keys(text).perform)

    def resize(self, width, height):
        # The window's outer size: the page's is what the test reads back.
        self._session(lambda: self.driver.set_window_size(width, height))

    def close(self):
        with contextlib.suppress(WebDriverException):
            self.driver.quit()


class SessionLost(RuntimeError):
    pass
