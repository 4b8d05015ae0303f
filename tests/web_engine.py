#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""One visit to the web page, the same in every browser engine (Chromium,
Firefox, WebKit): the window drawn whole and pixel for pixel as the desktop
program draws it, the program downloaded once, a computation, a switch,
typed values, Shift+Tab staying in the window, 选配标准电阻 filling the
branches, a re-fit when the page's size changes, and a start with the server
gone after one visit.

usage: web_engine.py ENGINE BROWSER SITE DESKTOP_PROGRAM   (under Xvfb)
ENGINE is chromium, firefox or webkit; BROWSER is the engine's executable
(chromium, firefox-esr, WebKitWebDriver). The suite runs it in Firefox and
WebKit: web.py is its visit in Chromium.
"""
import json
import re
import sys

from devtools import Server, write_mirrored
from engines import InChromium, InFirefox, InWebKit
from in_page import KEPT, PLACES, against_desktop, at
from scenario import Scenarios, main

ENGINE, BROWSER, SITE, DESKTOP = sys.argv[1:5]
ENGINES = {'chromium': InChromium, 'firefox': InFirefox, 'webkit': InWebKit}
RESULT = 'pralvixProbe.mirrored("计算结果", "textbox")?.value'
# The window, once it lies whole in the page as it is now.
WHOLE = ('(w => w && w.x >= 0 && w.y >= 0 && w.x + w.width <= innerWidth + 0.5'
         ' && w.y + w.height <= innerHeight + 0.5 && w)(pralvixProbe.main())')


def started(browser, url):
    browser.open(url)
    return browser.wait_for('window.pralvixProbe && pralvixProbe.main()', 90)


class AVisit(Scenarios):
    """Visits in one engine, each scenario a new one in the same tab."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.browser = ENGINES[ENGINE](BROWSER, 800, 700)
        first = started(cls.browser, cls.server.url)
        cls.downloads = cls.server.fetched['/pralvix.wasm']
        if first is None:
            text = cls.browser.evaluate('document.body.innerText')
            cls.tearDownClass()
            raise RuntimeError(f'the window does not appear in {ENGINE}; the page says: {text!r}')

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def setUp(self):
        # The program as it starts: the page loaded again.
        self.window = started(self.browser, self.server.url)
        if self.window is None:
            self.fail(f'the window does not appear again in {ENGINE}')

    def result_after(self, *steps):
        """The result box's text once the steps (calls on the browser) ran and
        it changed."""
        before = self.browser.evaluate(RESULT)
        for step in steps:
            step()
        changed = f'({RESULT} !== {json.dumps(before)}) && {RESULT}'
        return self.browser.wait_for(changed, 10) or before

    def test_appears_whole_and_as_drawn(self):
        window = self.window
        self.check('the window lies whole in the page, one canvas pixel a CSS pixel',
                   (*PLACES['window'][2:], 1.0, True),
                   (round(window['width']), round(window['height']), window['ratio'],
                    bool(self.browser.evaluate(WHOLE))))
        self.check('the first visit downloaded the program once', 1, self.downloads)
        size, differ, faint = against_desktop(self.browser, DESKTOP)
        self.check(f'the drawing ({size} pixels) equals the desktop program\'s', 0, differ)
        self.check('every text is drawn whole, as the desktop program draws it', [], faint)

    def test_computes_switches_and_takes_keys(self):
        browser, window = self.browser, self.window
        self.check('计算 gives 9.09Ω', '9.09Ω',
                   self.result_after(lambda: browser.click(*at(window, 'CAL'))))
        # R3 (2700) switched in: 10 // 100 // 2700.
        self.check('a branch switches in', '9.06Ω', self.result_after(
            lambda: browser.click(*at(window, 'Label3(2)')),
            lambda: browser.click(*at(window, 'CAL'))))
        # Typed, and Enter: 4k7 // 100 // 2700.
        self.check('a typed value and Enter', '94.49Ω', self.result_after(
            lambda: browser.click(*at(window, 'Text1(0)')),
            lambda: browser.press('a', ctrl=True),
            lambda: browser.type_text('4k7'),
            lambda: browser.press('Enter')))
        # Shift+Tab from R2 goes back to R1, and the keys after it reach
        # R1, not the page: 47 // 100 // 2700.
        self.check('Shift+Tab stays in the window', '31.60Ω', self.result_after(
            lambda: browser.click(*at(window, 'Text1(1)')),
            lambda: browser.press('Tab', shift=True),
            lambda: browser.press('a', ctrl=True),
            lambda: browser.type_text('47'),
            lambda: browser.press('Enter')))

    def test_standard_values(self):
        # F2 in a value box opens 选配标准电阻 over the window; a target
        # written, Enter takes the best set: R1 ... R5 hold it, and 计算
        # shows the value its row showed.
        browser, window = self.browser, self.window
        browser.click(*at(window, 'Text1(1)'))
        browser.press('F2')
        self.check('F2 opens the dialog, a window of its own', True, bool(browser.wait_for(
            "pralvixProbe.windows().length === 2 && document.querySelector('#mirror [role=dialog]')"
            " && 1", 10)))
        write_mirrored(browser, '目标阻值(T)：', '2718')
        best = browser.wait_for("document.querySelectorAll('#mirror [role=option]')[4]?.textContent",
                                10)
        chosen = re.match(r'5 个，电阻 (.*?)，并联值 (\S+)，', best or '')
        self.check('its five rows, the best of five values last', True, bool(chosen))
        browser.press('Enter')
        self.check('Enter takes it, and the dialog closes', True,
                   bool(browser.wait_for('pralvixProbe.windows().length === 1 && 1', 10)))
        values = ("[1, 2, 3, 4, 5].map(n => pralvixProbe.mirrored(`R${n}`, 'textbox')?.value)")
        wanted = chosen.group(1).split(' // ') if chosen else []
        browser.wait_for(f'JSON.stringify({values}) === {json.dumps(json.dumps(wanted))}', 10)
        self.check('R1 to R5 hold the set', wanted, browser.evaluate(values))
        self.check('计算 shows the value its row showed', chosen and chosen.group(2),
                   self.result_after(lambda: browser.click(*at(window, 'CAL'))))

    def test_refits_in_the_same_page(self):
        # A landscape phone's height: the window shrinks to fit, and grows
        # back, without a reload.
        browser = self.browser
        browser.evaluate('(window.sameDocument = true)')
        browser.resize(640, 420)
        smaller = browser.wait_for(f'(w => w && w.height < {PLACES["window"][3] - 1} && w)'
                                   f'({WHOLE})', 20)
        self.check('a lower page gets the whole window, smaller', True, bool(smaller))
        browser.resize(800, 700)
        self.check('and it takes its own size again, in the same page', (True, True),
                   (bool(browser.wait_for(f'(w => w && Math.round(w.height) === '
                                          f'{PLACES["window"][3]} && w)({WHOLE})', 20)),
                    browser.evaluate('window.sameDocument === true')))

    def test_starts_offline_after_one_visit(self):
        # A first visit to a server of its own (another port, another
        # origin), in the same browser: a second WebKit MiniBrowser beside
        # the first now and then lost its session on a loaded machine.
        kept = Server(SITE)
        browser = self.browser
        try:
            self.check('the page starts', True, started(browser, kept.url) is not None)
            self.check('its service worker keeps it', True, browser.evaluate(KEPT))
            kept.close()
            self.check('with the server gone, the page starts again', True,
                       started(browser, kept.url) is not None)
        finally:
            kept.close()


if __name__ == '__main__':
    main()
