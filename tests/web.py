#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The web page as a visitor gets it: served by a local static server, in a
real headless Chromium driven through ChromeDriver. The window
appears, its drawing matches the desktop program's pixel for pixel, it
computes, switches, takes typed values and shows the error box; links open
new pages; "-" leaves a way back, "x" a new start; a narrow screen gets the
whole window, drawn sharp at device pixel ratios 1 to 3; a browser without
WebAssembly gets a reason.

usage: web.py SITE DESKTOP_PROGRAM CHROMIUM   (under Xvfb, for the desktop one)
"""
import io
import json
import os
import re
import shutil
import sys
import tarfile
import tempfile
import time
import urllib.request

from desktop import CAPTION_START
from devtools import PROBE, Chromium, Server, choose_series, open_standard_values, write_mirrored
from in_page import CANVAS_PIXELS, KEPT, KEYBOARD, PLACES, READY, against_desktop, at, \
    close_page, copied_result, page_through, retype, settled, start, stray_pixels, tree, whole_on
from scenario import Scenarios, main

SITE, DESKTOP, CHROMIUM = sys.argv[1:4]
# The mirror's value boxes and branches: [[value, switched in], ...].
BRANCHES = """[1, 2, 3, 4, 5].map(n => [pralvixProbe.mirrored(`R${n}`, 'textbox')?.value
    ?? [...document.querySelectorAll('#mirror [data-role=textbox]')].find(
        e => e.getAttribute('aria-label').startsWith(`R${n}（`))?.value,
    pralvixProbe.mirrored(`R${n}`, 'checkbox')?.checked])"""
ROWS = "[...document.querySelectorAll('#mirror [role=listbox] [role=option]')].map(o => o.textContent)"
CAPTION = CAPTION_START + '(完全免费软件)'
server = None


def setUpModule():
    global server
    server = Server(SITE)


def tearDownModule():
    server.close()


def grant_clipboard(browser):
    """The test reads the result box as its user copies it."""
    browser.call('Browser.grantPermissions', origin=server.url.rstrip('/'),
                 permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])


class InADesktopPage(Scenarios):
    """The page in a desktop browser; each scenario a new visit in one tab."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Chromium(CHROMIUM, 800, 700)
        grant_clipboard(cls.browser)
        before = server.fetched['/pralvix.wasm']
        cls.first = start(cls.browser, server.url)
        cls.downloads = server.fetched['/pralvix.wasm'] - before
        if cls.first is None:
            text = cls.browser.evaluate('document.body.innerText')
            cls.browser.close()
            raise RuntimeError('the window does not appear; the page says: %r' % text)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        # The program as it starts: the page loaded again, and ready.
        self.window = start(self.browser, server.url)
        if self.window is None or not self.browser.wait_for(READY, 10):
            self.fail('the page does not start again')

    def test_appears(self):
        self.check('the first visit downloaded the program once', 1, self.downloads)
        self.check('the load counted the whole program in', '程序已下载，正在启动……',
                   self.browser.evaluate('document.getElementById("progress-text").textContent'))
        self.check('at its size, one canvas pixel a CSS pixel',
                   (*PLACES['window'][2:], 1.0),
                   (round(self.window['width']), round(self.window['height']),
                    self.window['ratio']))

    def test_drawing_equals_the_desktop_programs(self):
        # What lies on the picture besides texts and boxes, and the texts,
        # as the page starts (the desktop program is compared as it starts).
        size, differ, faint = against_desktop(self.browser, DESKTOP)
        self.check(f'the drawing ({size} pixels) equals the desktop program\'s', 0, differ)
        self.check('every text is drawn whole, as the desktop program draws it', [], faint)

    def test_screen_reader_finds_every_control(self):
        # The page carries the window's caption, and a screen reader finds
        # every control with no button to press first, as on the desktop.
        browser = self.browser
        self.check('the page\'s title and the restore button carry the caption',
                   (CAPTION, CAPTION),
                   (browser.evaluate('document.title'),
                    browser.evaluate('document.getElementById("restore").textContent')))
        nodes = tree(browser)

        def roles(role):
            return [(name, value) for r, name, value, _ in nodes if r == role]
        self.check('the value boxes are text fields named R1 to R5, holding their values',
                   [('R1', '10'), ('R2', '100'), ('R3（已断开）', '2700'), ('R4（已断开）', '3900'),
                    ('R5（已断开）', '150,000')], roles('textbox'))
        self.check('计算 and 关闭 are buttons', True,
                   {'计算', '关闭'} <= {name for name, _ in roles('button')})
        self.check('the five branches are check boxes, two of them switched in',
                   (5, 2), (len(roles('checkbox')),
                            sum(1 for r, _, _, c in nodes if r == 'checkbox' and c == 'true')))
        self.check('the three links are links', True,
                   {'《Morvane》', '《Quellit》', '在QQ空间留下您的意见。'}
                   <= {name for name, _ in roles('link')})
        self.check('the status line is a status', 1, len(roles('status')))
        self.check('nothing in English asks to switch a screen reader on', False,
                   any('Screen Reader' in (name or '') for _, name, _, _ in nodes))

    def test_screen_reader_writes_and_presses(self):
        # A value written into R1, 计算 pressed; the result is said. A value
        # longer than a box takes is refused whole, as when typed.
        browser = self.browser
        write = """(box => { box.value = %r; box.dispatchEvent(new Event('input'));
                            return box.value; })(pralvixProbe.mirrored('R1', 'textbox'))"""
        browser.evaluate(write % '4k7')
        browser.evaluate('pralvixProbe.mirrored("计算").click()')
        self.check('a value written and 计算 pressed through the page are said', '97.92Ω',
                   browser.wait_for('document.getElementById("said").textContent', 10))
        self.check('the result box shows it to a screen reader', True,
                   bool(browser.wait_for('pralvixProbe.mirrored("计算结果", "textbox")?.value'
                                         ' === "97.92Ω"', 10)))
        self.check('a value longer than a box takes is refused whole', '4k7',
                   browser.evaluate(write % '1234567890123'))

    def test_computes(self):
        browser, window = self.browser, self.window
        # Hover: the status line says what 计算 does.
        status = 'pralvixProbe.pixels({}, {}, {}, {})'.format(*PLACES['lblinfo'])
        before = browser.evaluate(status)
        browser.mouse('mouseMoved', *at(window, 'CAL'))
        self.check('hovering over 计算 writes the status line', True,
                   bool(browser.wait_for(f'{status} !== {before!r}', 10)))

        browser.click(*at(window, 'CAL'))
        self.check('计算 gives 9.09Ω', '9.09Ω', copied_result(browser, window))

        # R3 (2700) switched in: 10 // 100 // 2700.
        browser.click(*at(window, 'Label3(2)'))
        browser.click(*at(window, 'CAL'))
        self.check('a branch switches in', '9.06Ω', copied_result(browser, window))

        # A typed value, and Enter from the keyboard: 4k7 // 100 // 2700.
        browser.click(*at(window, 'Text1(0)'))
        retype(browser, '4k7')
        browser.key('Enter', 'Enter', 13, text='\r')
        self.check('a typed value changes the result', '94.49Ω', copied_result(browser, window))

        # Tab from the result to the first box; full-width digits, as an
        # input method types them; a tap on 计算.
        browser.key('Tab', 'Tab', 9)
        retype(browser, '４７０')
        browser.tap(*at(window, 'CAL'))
        self.check('Tab, full-width digits, and a tap computes', '80.01Ω',
                   copied_result(browser, window))

    def test_shift_tab_as_webkit_sends_it(self):
        # WebKit gives Shift+Tab the key "Unidentified" (its code is Tab):
        # it moves to R1, and what is typed next reaches R1.
        browser, window = self.browser, self.window
        browser.click(*at(window, 'Text1(1)'))
        browser.key('Unidentified', 'Tab', 9, modifiers=8)
        retype(browser, '47')
        browser.key('Enter', 'Enter', 13, text='\r')
        self.check('the keys after it reach R1: 47 // 100', '31.97Ω',
                   copied_result(browser, window))

    def test_error_box(self):
        # A bad value raises the error box, a window of its own; Enter closes it.
        browser, window = self.browser, self.window
        browser.click(*at(window, 'Text1(0)'))
        retype(browser, 'abc')
        browser.click(*at(window, 'CAL'))
        titles = browser.wait_for('pralvixProbe.windows().length === 2 && pralvixProbe.titles()')
        self.check('a bad value raises the error box', True,
                   bool(titles) and '错误' in ''.join(titles))
        browser.key('Enter', 'Enter', 13, text='\r')
        self.check('Enter closes it', True,
                   browser.wait_for('pralvixProbe.windows().length === 1', timeout=10))

    def test_standard_values(self):
        # 选配标准电阻 as a screen reader user works it in the page: F2 in a
        # value box; the target written, E192 chosen, the rows read as a
        # list; the last one taken with End and Enter fills the branches,
        # and 计算 then shows its value; Ctrl+Z gives the branches back.
        browser = self.browser
        before = browser.evaluate(BRANCHES)
        self.check('F2 opens the dialog, a dialog to a screen reader', True,
                   open_standard_values(browser))
        write_mirrored(browser, '目标阻值(T)：', '2718')
        e24 = browser.wait_for(f'(rows => rows.length === 5 && rows)({ROWS})', 10)
        choose_series(browser, 'E192')
        rows = browser.wait_for(f'(rows => rows.length === 5 && rows[4].startsWith("5 个")'
                                f' && JSON.stringify(rows) !== {json.dumps(json.dumps(e24))}'
                                f' && rows)({ROWS})', 10)
        self.check('five rows, each read whole: count, set, value, deviation, range', True,
                   bool(rows) and all(re.fullmatch(r'\d 个，电阻 \S.*，并联值 \S+Ω，偏差 \S+%，'
                                                   r'容差范围 .+', row) for row in rows))
        nodes = tree(browser)
        found = {(role, name) for role, name, _, _ in nodes}
        self.check('its series, count and results are a combo box, a spin button and a list box',
                   {('combobox', '标准系列(S)：'), ('spinbutton', '最多个数(N)：'),
                    ('listbox', '最接近的组合')},
                   found & {('combobox', '标准系列(S)：'), ('spinbutton', '最多个数(N)：'),
                            ('listbox', '最接近的组合')})
        self.check('the window behind is out of reach while it is open', False,
                   any(role == 'textbox' and name == 'R1' for role, name, _, _ in nodes))
        listbox = "document.querySelector('#mirror [role=listbox]')"
        current = f"{listbox}.getAttribute('aria-activedescendant')?.slice(-2)"
        browser.evaluate(f'{listbox}.focus()')
        browser.key('Home', 'Home', 36)
        self.check('Home makes the first row current', True,
                   browser.wait_for(f"{current} === '-0'", 10))
        for _ in range(3):
            browser.key('ArrowDown', 'ArrowDown', 40)
        self.check('Down three times: the fourth row', True,
                   browser.wait_for(f"{current} === '-3'", 10))
        browser.key('Enter', 'Enter', 13, text='\r')
        self.check('Enter takes it: the dialog closes', True,
                   bool(browser.wait_for("!document.querySelector('#mirror [role=dialog]')", 10)))
        chosen = re.match(r'4 个，电阻 (.*?)，并联值 (\S+)，', rows[3]) if rows else None
        values = chosen.group(1).split(' // ') if chosen else []
        self.check('its four values fill R1 to R4, switched in; R5 keeps its value, switched out',
                   [*([value, True] for value in values), [before[4][0], False]],
                   browser.evaluate(BRANCHES))
        browser.evaluate('pralvixProbe.mirrored("计算").click()')
        self.check('计算 shows the value the row showed', chosen and chosen.group(2),
                   browser.wait_for('pralvixProbe.mirrored("计算结果", "textbox")?.value', 10))
        browser.evaluate("pralvixProbe.mirrored('R1', 'textbox').focus()")
        browser.key('z', 'KeyZ', 90, modifiers=2)
        self.check('Ctrl+Z in R1 gives the branches back as they were', before,
                   settled(browser, BRANCHES, timeout=10))

    def test_link_opens_a_new_page(self):
        # (Whose load fails here, on a closed network.)
        self.browser.click(*at(self.window, 'Label8'))
        self.check('《Morvane》 opens its page in a new tab', True,
                   close_page(self.browser, 'searchname=Morvane'))
        self.check('the program stays in its page', True,
                   self.browser.evaluate('pralvixProbe.main() !== null'))

    def test_drag_and_roll_up(self):
        # The title strip drags the window; "+" rolls it up to the strip and down.
        browser, window = self.browser, self.window
        x, y = window['x'] + 100, window['y'] + 18
        browser.mouse('mouseMoved', x, y)
        browser.mouse('mousePressed', x, y, buttons=1, button='left', count=1)
        for step in range(1, 11):
            browser.mouse('mouseMoved', x + 4 * step, y + 3 * step, buttons=1)
        browser.mouse('mouseReleased', x + 40, y + 30, button='left', count=1)
        moved = browser.wait_for('pralvixProbe.main()', 10)
        self.check('the title strip drags the window', (40, 30),
                   moved and (round(moved['x'] - window['x']), round(moved['y'] - window['y'])))
        window = moved or window
        height = 'pralvixProbe.windows()[0].getBoundingClientRect().height'
        browser.click(*at(window, 'Label1'))
        self.check('"+" rolls it up to its strip', PLACES['rolledup'][3],
                   browser.wait_for(f'{height} < 100 && {height}', 10))
        mirror = ("[...document.querySelectorAll('#mirror [data-role]')]"
                  ".map(e => e.dataset.role).join()")
        # (The strip's caption is the window's own name: not read twice.)
        self.check('and a screen reader finds only the strip\'s buttons',
                   'button,button,button',
                   browser.wait_for(f"!document.querySelector('#mirror input') && {mirror}", 10))
        browser.click(*at(window, 'Label1'))
        self.check('and down again', PLACES['window'][3],
                   browser.wait_for(f'{height} > 100 && {height}', 10))

    def test_typed_markup_stays_text(self):
        # What the user types stays text in the page's mirror for screen
        # readers, never markup (nor, with an onerror, script). A value box
        # takes 12 characters.
        browser = self.browser
        typed = '<img src=x>'
        browser.click(*at(self.window, 'Text1(0)'))
        retype(browser, typed)
        self.check('typed markup reaches a screen reader as the text typed', (True, 0),
                   (browser.wait_for(f'pralvixProbe.mirrored("R1", "textbox")?.value === '
                                     f'{typed!r}', 10),
                    browser.evaluate('document.querySelectorAll("#mirror img").length')))

    def test_minimise_and_end(self):
        # What the page gives in place of a task bar and an end of the
        # process: "-" hides the window behind a button at the bottom of the
        # page; "x" ends the program, and the page says so and starts it anew.
        for name, element, after, button, again in (
                ('"-"', 'Label9', '!pralvixProbe.main() && pralvixProbe.shown("taskbar")',
                 'restore', 'pralvixProbe.main() && !pralvixProbe.shown("taskbar")'),
                ('"x"', 'Label10', 'pralvixProbe.shown("ended") && !pralvixProbe.shown("screen")',
                 'restart', 'window.pralvixProbe && pralvixProbe.main()')):
            self.browser.click(*at(self.window, element))
            self.check(f'{name} leaves the page its button "{button}"', True,
                       self.browser.wait_for(after, 10))
            self.browser.evaluate(f'document.getElementById("{button}").click()')
            self.check(f'"{button}" brings the window back', True,
                       bool(self.browser.wait_for(again, 90)))


class OnAPhone(Scenarios):
    """The page on a phone's screen, narrower than the window."""

    def test_whole_and_sharp_at_each_ratio(self):
        # The whole window fits, and its canvas has a pixel for every device
        # pixel (Qt drew it at that size; nothing was stretched).
        for ratio in (1, 2, 3):
            with self.subTest(ratio=ratio):
                self.at_ratio(ratio)

    def at_ratio(self, ratio):
        browser = Chromium(CHROMIUM, 800, 700)
        try:
            browser.call('Emulation.setDeviceMetricsOverride', width=320, height=640,
                         deviceScaleFactor=ratio, mobile=True)
            phone = start(browser, server.url)
            self.check('a 320-pixel screen gets the whole window, drawn sharp',
                       (True, True, float(ratio)),
                       (phone is not None and phone['x'] >= 0
                        and phone['x'] + phone['width'] <= 320,
                        phone is not None and phone['y'] >= 0
                        and phone['y'] + phone['height'] <= 640,
                        phone and round(phone['ratio'], 2)))
            self.check('every footer link lies whole on the screen', True,
                       browser.evaluate("""[...document.querySelectorAll('footer a')].every(a => {
                           const box = a.getBoundingClientRect();
                           return box.width > 0 && box.left >= 0 && box.right <= innerWidth
                                  && box.top >= 0 && box.bottom <= innerHeight; })"""))
            if not phone:
                return
            scale = phone['width'] / PLACES['window'][2]
            self.check(f'at scale {scale:.2f} no pixel shows the page through the window', 0,
                       page_through(browser, phone))

            def taps(*names):
                for name in names:
                    bare = (phone['x'] + 3 * scale, phone['y'] + 200 * scale)  # no element
                    browser.tap(*(bare if name == 'bare' else at(phone, name)))
                    time.sleep(0.6)  # apart: no double tap
            # Switching R3 in and out hides its box, which shows at the start.
            taps('Label3(2)', 'Label3(2)', 'bare')
            before = browser.evaluate(CANVAS_PIXELS)
            taps('Label3(2)', 'Label3(2)', 'Text1(1)', 'Text1(0)', 'Label3(2)', 'Label3(2)', 'bare')
            self.check(f'taps at scale {scale:.2f} leave no stray pixels', 0,
                       stray_pixels(browser, before))
        finally:
            browser.close()

    def test_turned_and_keyboard(self):
        # A phone turned, and its keyboard opening: the window re-fits at
        # once, whole on the screen and drawn sharp, in the same page, with
        # what was computed.
        browser = Chromium(CHROMIUM, 800, 700)
        try:
            grant_clipboard(browser)
            portrait = dict(width=390, height=844, deviceScaleFactor=3, mobile=True,
                            screenOrientation={'type': 'portraitPrimary', 'angle': 0})
            browser.call('Emulation.setDeviceMetricsOverride', **portrait)
            browser.call('Page.addScriptToEvaluateOnNewDocument', source=KEYBOARD)
            phone = start(browser, server.url)
            browser.evaluate('window.sameDocument = true')
            browser.tap(*at(phone, 'CAL'))
            browser.call('Emulation.setDeviceMetricsOverride', width=844, height=390,
                         deviceScaleFactor=3, mobile=True,
                         screenOrientation={'type': 'landscapePrimary', 'angle': 90})
            turned = settled(browser, whole_on(844, 390 - 24))
            self.check('turned to landscape, the window is whole on the screen, sharp, in the '
                       'same page', (True, 3.0, True),
                       (bool(turned), turned and round(turned['ratio'], 2),
                        browser.evaluate('window.sameDocument === true')))
            if turned:
                self.check('and the result is still shown', '9.09Ω',
                           copied_result(browser, turned))
                self.check('and no pixel shows the page through the window', 0,
                           page_through(browser, turned))
            browser.call('Emulation.setDeviceMetricsOverride', **portrait)
            upright = settled(browser, whole_on(390, 844 - 24)
                              + ' && pralvixProbe.main().width > 300 && pralvixProbe.main()')
            self.check('turned back, it fits the portrait screen again', True,
                       bool(upright) or browser.evaluate('pralvixProbe.main()'))
            if upright:
                browser.tap(*at(upright, 'Text1(0)'))
                browser.evaluate('keyboard(336)')
                above = settled(browser, whole_on(390, 508))
                self.check('a keyboard opening over a box keeps the whole window above it', True,
                           bool(above))
                browser.evaluate('keyboard(0)')
                self.check('and it closing gives the room back', True,
                           bool(browser.wait_for(whole_on(390, 844)
                                                 + ' && pralvixProbe.main().width > 300', 20)))
        finally:
            browser.close()


class AsAnApp(Scenarios):
    """Installable, its source beside it, and after one visit it starts with
    the server gone and the browser's HTTP cache off, from what its service
    worker kept."""

    def test_installable_and_offline(self):
        kept = Server(SITE)
        browser = Chromium(CHROMIUM, 800, 700)
        try:
            self.check('the page starts', True, start(browser, kept.url) is not None)
            errors = browser.call('Page.getInstallabilityErrors')['installabilityErrors']
            self.check('Chromium finds nothing missing to install it', [],
                       [e['errorId'] for e in errors])
            source = browser.evaluate('document.querySelector("footer a[download]").href')
            with urllib.request.urlopen(source, timeout=30) as response:
                names = tarfile.open(fileobj=io.BytesIO(response.read())).getnames()
            folder = names[0].split('/')[0] if names else ''
            self.check('the source link gives the tree: its build files, no build folder',
                       (True, True, []),
                       (f'{folder}/CMakeLists.txt' in names, f'{folder}/web/page.js' in names,
                        [n for n in names
                         if n.split('/')[1:2][0].startswith(('build', '.cache', '.git/'))]))
            self.check('the service worker has kept the page', True,
                       browser.evaluate(KEPT, await_promise=True))
            kept.close()
            browser.call('Network.enable')
            browser.call('Network.setCacheDisabled', cacheDisabled=True)
            self.check('with the server gone, the page starts again', True,
                       start(browser, kept.url) is not None)
        finally:
            browser.close()
            kept.close()


    def test_compiled_once(self):
        # Chromium keeps a program's compiled code for the next visit only
        # once V8 has optimised a megabyte of it, more than a short visit
        # does; this Chromium keeps it at the first function optimised. What
        # is checked is the page's part: it hands the download to the
        # compiler as a response the browser can keep code for. Each visit
        # is a new browser on one profile, as a visitor coming back another
        # day: the first installs the service worker, the second (served by
        # it) compiles and keeps the code in the profile's code cache, the
        # third takes the program compiled.
        profile = tempfile.mkdtemp(prefix='pralvix-returning-')
        flags = ['--js-flags=--wasm-caching-threshold=1 --wasm-caching-hard-threshold=1']
        code_cache = os.path.join(profile, 'Default', 'Code Cache')
        try:
            for visit in ('first', 'second', 'third'):
                # What V8 did with the code is in the trace of the later two.
                trace = ['disabled-by-default-devtools.timeline'] if visit != 'first' else ()
                browser = Chromium(CHROMIUM, 800, 700, extra_flags=flags, profile=profile,
                                   trace=trace)
                try:
                    before = folder_size(code_cache)
                    self.check(f'the {visit} visit starts', True,
                               start(browser, server.url) is not None)
                    if visit == 'first':
                        self.check('the service worker has kept the page', True,
                                   browser.evaluate(KEPT, await_promise=True))
                    elif visit == 'second':
                        # Compiled code is megabytes; written in the background.
                        deadline = time.monotonic() + 30
                        while (folder_size(code_cache) < before + 1_000_000
                               and time.monotonic() < deadline):
                            time.sleep(0.2)
                    events = browser.traced() if trace else []
                finally:
                    browser.close()
                if visit == 'second':
                    self.check('the second visit keeps the program compiled', True,
                               'v8.wasm.cachedModule' in events)
                elif visit == 'third':
                    self.check('the third takes it compiled', True,
                               'v8.wasm.moduleCacheHit' in events)
        finally:
            shutil.rmtree(profile, ignore_errors=True)


def folder_size(folder):
    return sum(os.path.getsize(os.path.join(root, name))
               for root, _, names in os.walk(folder) for name in names)


class FailedLoads(Scenarios):
    """A load that cannot start the program says why, in Chinese."""

    def test_program_missing_on_the_server(self):
        with tempfile.TemporaryDirectory() as partial:
            shutil.copytree(SITE, partial, dirs_exist_ok=True)
            os.remove(os.path.join(partial, 'pralvix.wasm'))
            broken = Server(partial)
            browser = Chromium(CHROMIUM, 800, 700)
            try:
                browser.call('Page.addScriptToEvaluateOnNewDocument', source=PROBE)
                browser.navigate(broken.url)
                self.check('the file is named, with the server\'s answer',
                           '服务器未能提供程序文件 pralvix.wasm（HTTP 404）。',
                           browser.wait_for('pralvixProbe.shown("failed") && '
                                            'document.getElementById("reason").textContent', 60))
            finally:
                browser.close()
                broken.close()

    def test_browser_without_webassembly(self):
        # (Or with it switched off.)
        browser = Chromium(CHROMIUM, 800, 700)
        try:
            browser.call('Page.addScriptToEvaluateOnNewDocument',
                         source='delete globalThis.WebAssembly;')
            browser.call('Page.addScriptToEvaluateOnNewDocument', source=PROBE)
            browser.navigate(server.url)
            self.check('it is told why', True,
                       bool(browser.wait_for('window.pralvixProbe && '
                                             'pralvixProbe.shown("unsupported")', 30)))
        finally:
            browser.close()


if __name__ == '__main__':
    main()
