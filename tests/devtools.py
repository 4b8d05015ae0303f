# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""A real Chromium, started by ChromeDriver and driven through Selenium, and a
local web server for the page: what the browser test and bench/run --web
share."""
import collections
import contextlib
import functools
import http.server
import json
import os
import shutil
import tempfile
import threading
import time
import urllib.parse

from selenium import webdriver  # Debian's python3-selenium, with chromium-driver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service as ChromeService


def flags(headless=True):
    """Chromium's flags for a test. Without the background-networking ones it
    keeps trying hosts a closed network refuses; its sandbox goes off only
    where it cannot start with it, as root."""
    return [*(['--headless=new'] if headless else []),
            *(['--no-sandbox'] if hasattr(os, 'geteuid') and os.geteuid() == 0 else []),
            '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--disable-default-apps', '--disable-extensions', '--mute-audio']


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
    window of the X server (what a screen reader reads). Started by Debian's
    ChromeDriver through Selenium; the page is driven with DevTools commands
    (call()), which reach what WebDriver has no word for: touch, the
    accessibility tree, the device's metrics."""

    def __init__(self, executable, width=800, height=700, extra_flags=(), headless=True,
                 env=None, profile=None, trace=()):
        # A profile given is the caller's, kept after close() for the next
        # browser (a returning visitor).
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix='pralvix-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which(executable) or executable
        for flag in [*flags(headless), *extra_flags, f'--user-data-dir={self.profile}',
                     f'--window-size={width},{height}']:
            options.add_argument(flag)
        # No bar saying that software controls the browser: it would take a
        # screen reader's focus.
        options.add_experimental_option('excludeSwitches', ['enable-automation'])
        if trace:
            # ChromeDriver records the trace from the start (which costs it
            # some 10 s) and hands it over with the performance log, which
            # holds 100,000 events: only the categories asked for ("-*").
            options.set_capability('goog:loggingPrefs', {'performance': 'ALL'})
            options.add_experimental_option('perfLoggingPrefs', {
                'enableNetwork': False, 'enablePage': False,
                'traceCategories': ','.join(['-*', *trace])})
        service = ChromeService(executable_path=shutil.which('chromedriver') or 'chromedriver',
                                env=env)
        self.driver = webdriver.Chrome(options=options, service=service)

    def call(self, method, **params):
        try:
            return self.driver.execute_cdp_cmd(method, params)
        except WebDriverException as error:
            raise ProtocolError(f'{method}: {error.msg}') from None

    def traced(self):
        """The names of the trace's events since the start or the last call
        (a browser started with trace categories)."""
        names = []
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Tracing.dataCollected':
                names.append(message['params'].get('name'))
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
        with contextlib.suppress(WebDriverException):
            self.driver.quit()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)
