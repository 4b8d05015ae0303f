#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The scenario table against the page made from the window's rows, in a real
headless Chromium: each step as a visitor does it (the pointer, the keys),
and what the page shows after it must be what the table says, as for the
desktop window and its model.

Also audited with axe-core (npm), where it is given: the page ready, with
the error box open and with 选配标准电阻 open, no violation.

usage: page_scenarios.py SITE SCENARIOS.txt CHROMIUM [SCREENSHOT.png [AXE_JS]]
"""
import base64
import json
import os
import re
import sys

from devtools import Chromium, Server
from engines import InFirefox
from scenario import Scenarios, main

SITE, TABLE, CHROMIUM = sys.argv[1:4]  # the browser: Chromium or Firefox
SCREENSHOT = sys.argv[4] if len(sys.argv) > 4 else None
AXE = sys.argv[5] if len(sys.argv) > 5 and os.path.isfile(sys.argv[5]) else None
AUDIT = """axe.run(document, { resultTypes: ['violations'] }).then(result => JSON.stringify(
    result.violations.map(v => `${v.id} (${v.impact}): ${v.nodes.map(n => n.target.join(' '))
        .join(', ')}`)))"""
server = None
# True once the page's service worker has kept it (false after 20 s).
KEPT = """Promise.race([(async () => {
    const registration = await navigator.serviceWorker.ready;
    while (registration.active.state !== 'activated')
        await new Promise(done => setTimeout(done, 50));
    return true; })(), new Promise(done => setTimeout(() => done(false), 20000))])"""

# What the page cannot be asked, with the reason.
NOT_ON_THE_PAGE = {
    'flag': 'the page has no hidden flag to switch by itself',
}
NOT_SHOWN = {
    'undo': 'whether Ctrl+Z takes a set back shows only in what it does',
}

# What the page shows, under the table's keys.
SHOWN = r"""(() => {
    const byId = (id) => document.getElementById(id);
    const slots = [0, 1, 2, 3, 4];
    const names = (has) => slots.filter(has).map((i) => `R${i + 1}`).join(' ');
    const frame = byId('Shape2');
    // Drawn, as the browser lays it out: an SVG element has no hidden
    // property of its own, and one set by a script hides nothing.
    const drawn = (id) => getComputedStyle(byId(id)).display !== 'none';
    const shown = {
        on: names((i) => byId(`Label3(${i})`).getAttribute('aria-pressed') === 'true'),
        boxes: names((i) => drawn(`Text1(${i})`)),
        crosses: names((i) => drawn(`Line1(${i})`) && drawn(`Line2(${i})`)),
        formula: byId('Label2').textContent,
        answer: drawn('Text2') && !drawn('CAL') ? byId('Text2').value
            : !drawn('Text2') && drawn('CAL') ? byId('CAL').textContent
            : '(the result and 计算 both shown or both hidden)',
        status: byId('lblinfo').textContent,
        red: [...document.querySelectorAll('#f_Pralvix .red')].map((e) => e.id).sort().join(' '),
        frame: !drawn('Shape2') ? 'none' : ['left', 'top', 'width', 'height']
            .map((p) => parseFloat(frame.style[p])).join(' '),
        rolled: byId('f_Pralvix').getBoundingClientRect().height === 30 ? 'yes' : 'no',
        error: byId('errorbox').open ? byId('errortext').textContent : '',
    };
    slots.forEach((i) => { shown[`R${i + 1}`] = byId(`Text1(${i})`).value; });
    return JSON.stringify(shown);
})()"""


# A key's name: (key, code, Windows key code, text it types), for DevTools;
# WebDriver's value for it.
KEYS = {'Enter': ('Enter', 'Enter', 13, '\r', '\uE007'), 'Tab': ('Tab', 'Tab', 9, '', '\uE004'),
        'Escape': ('Escape', 'Escape', 27, '', '\uE00C'), 'F2': ('F2', 'F2', 113, '', '\uE032'),
        'Delete': ('Delete', 'Delete', 46, '', '\uE017'), 'Home': ('Home', 'Home', 36, '', '\uE011'),
        'End': ('End', 'End', 35, '', '\uE010'),
        'ArrowUp': ('ArrowUp', 'ArrowUp', 38, '', '\uE013'),
        'ArrowDown': ('ArrowDown', 'ArrowDown', 40, '', '\uE015')}
MODIFIERS = {'alt': (1, '\uE00A'), 'ctrl': (2, '\uE009'), 'shift': (8, '\uE008')}


class ChromiumPage(Chromium):
    """Chromium, its input through DevTools."""

    def open(self, url):
        self.navigate(url)

    def press(self, name, *held):
        modifiers = sum(MODIFIERS[m][0] for m in held)
        if name in KEYS:
            key, code, virtual, text, _ = KEYS[name]
        else:
            key, code, virtual, text = (name, ('Digit' if name.isdigit() else 'Key') + name.upper(),
                                        ord(name.upper()), name)
        self.key(key, code, virtual, text='' if held else text, modifiers=modifiers)

    def move(self, x, y):
        self.mouse('mouseMoved', x, y)

    def double_click(self, x, y):
        self.mouse('mouseMoved', x, y)
        for count in (1, 2):
            self.mouse('mousePressed', x, y, buttons=1, button='left', count=count)
            self.mouse('mouseReleased', x, y, button='left', count=count)

    def insert(self, text):
        self.call('Input.insertText', text=text)

    def right_click(self, x, y):
        self.mouse('mouseMoved', x, y)
        self.mouse('mousePressed', x, y, buttons=2, button='right', count=1)
        self.mouse('mouseReleased', x, y, button='right', count=1)

    def double_tap(self, x, y):
        for _ in range(2):
            self.tap(x, y)

    def screenshot(self):
        return base64.b64decode(self.call('Page.captureScreenshot', format='png')['data'])


class FirefoxPage(InFirefox):
    """Firefox, its input through WebDriver BiDi."""

    def press(self, name, *held):
        value = KEYS[name][4] if name in KEYS else name
        keys = [MODIFIERS[m][1] for m in held] + [value]
        actions = ([{'type': 'keyDown', 'value': k} for k in keys]
                   + [{'type': 'keyUp', 'value': k} for k in reversed(keys)])
        self.call('input.performActions', context=self.context,
                  actions=[{'type': 'key', 'id': 'keys', 'actions': actions}])

    def pointer(self, *steps):
        self.call('input.performActions', context=self.context, actions=[{
            'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
            'actions': list(steps)}])

    def move(self, x, y):
        self.pointer({'type': 'pointerMove', 'x': round(x), 'y': round(y)})
        # Firefox hands a move to the page at its next frame, after the
        # action has returned.
        self.evaluate('new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))')

    def double_click(self, x, y):
        click = [{'type': 'pointerDown', 'button': 0}, {'type': 'pointerUp', 'button': 0}]
        self.pointer({'type': 'pointerMove', 'x': round(x), 'y': round(y)}, *click, *click)

    def insert(self, text):
        self.type_text(text)

    def right_click(self, x, y):
        self.pointer({'type': 'pointerMove', 'x': round(x), 'y': round(y)},
                     {'type': 'pointerDown', 'button': 2}, {'type': 'pointerUp', 'button': 2})

    def double_tap(self, x, y):
        tap = [{'type': 'pointerMove', 'x': round(x), 'y': round(y)},
               {'type': 'pointerDown', 'button': 0}, {'type': 'pointerUp', 'button': 0}]
        self.call('input.performActions', context=self.context, actions=[{
            'type': 'pointer', 'id': 'finger', 'parameters': {'pointerType': 'touch'},
            'actions': tap + tap}])

    def screenshot(self):
        shot = self.call('browsingContext.captureScreenshot', context=self.context)
        return base64.b64decode(shot['data'])


def read_table(path):
    token = re.compile(r'(\w+)="([^"]*)"|"([^"]*)"|(\S+)')
    scenarios = []
    with open(path, encoding='utf-8') as table:
        for number, line in enumerate(table.read().split('\n'), 1):
            if not line.strip() or line.startswith('#'):
                continue
            if line.startswith('== '):
                scenarios.append((line[3:].strip(), []))
                continue
            action, expected = [], {'error': ''}
            for key, value, quoted, word in token.findall(line):
                if key:
                    expected[key] = value
                else:
                    action.append(word if word else quoted)
            scenarios[-1][1].append((number, action, expected))
    return scenarios


def slot_of(name):
    match = re.fullmatch(r'R([1-5])', name)
    if not match:
        raise ValueError(f'"{name}" is no branch')
    return int(match.group(1)) - 1


def in_pixels(text):
    """The table's twips as the page rounds them to its pixels."""
    values = text.split(' ')
    if len(values) != 4:
        return text
    return ' '.join(str(round(float(v) / 15)) for v in values)


def setUpModule():
    global server
    server = Server(SITE)


def tearDownModule():
    server.close()


class ThePageShows(Scenarios):
    @classmethod
    def setUpClass(cls):
        engine = FirefoxPage if 'firefox' in os.path.basename(CHROMIUM) else ChromiumPage
        cls.browser = engine(CHROMIUM, width=800, height=700)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def open_page(self, url=None):
        self.browser.open((url or server.url) + 'index.html')
        self.assertTrue(self.browser.wait_for(
            "document.documentElement.dataset.ready === '1' && document.readyState === 'complete'"),
            'the page did not get ready')
        self.origin = self.browser.evaluate(
            "JSON.stringify(document.getElementById('f_Pralvix').getBoundingClientRect())")
        self.origin = json.loads(self.origin)

    def centre(self, element_id, dx=0, dy=0):
        box = json.loads(self.browser.evaluate(
            f"JSON.stringify(document.getElementById({json.dumps(element_id)})"
            ".getBoundingClientRect())"))
        # Whole pixels: WebDriver's pointer takes no others, and a move
        # rounded onto the point it left moves nothing.
        return (int(box['x'] + box['width'] / 2 + dx + 0.5),
                int(box['y'] + box['height'] / 2 + dy + 0.5))

    def at(self, x, y):
        """A point of the window, in its own pixels."""
        return int(self.origin['x'] + x + 0.5), int(self.origin['y'] + y + 0.5)

    def do(self, action):
        browser = self.browser
        verb, words = action[0], action[1:]
        if verb == 'start':
            pass
        elif verb == 'type':
            box = f'Text1({slot_of(words[0])})'
            browser.click(*self.centre(box))
            browser.press('a', 'ctrl')  # Ctrl+A: the whole text
            if words[1]:
                browser.insert(words[1])
            else:
                browser.press('Delete')
        elif verb == 'click':
            browser.click(*self.centre(f'Label3({slot_of(words[0])})'))
        elif verb == 'alt':
            n = slot_of(words[0]) + 1
            browser.press(str(n), 'alt')
        elif verb == 'calc':
            browser.click(*self.centre('CAL'))
        elif verb == 'enter':
            browser.click(*self.centre(f'Text1({slot_of(words[0])})'))
            browser.press('Enter')
        elif verb == 'fill':
            browser.evaluate(f'pralvixPage.fill({json.dumps(words)})')
        elif verb == 'undo':
            browser.press('z', 'ctrl')
        elif verb == 'roll':
            browser.click(*self.centre('Label1'))
        elif verb == 'hover':
            what = words[0]
            if what == 'window':
                x, y = self.at(3, 490)
            elif what == 'picture':
                x, y = self.at(16 + 150, 40 + 3)
            elif what == 'branch':
                x, y = self.centre(f'Label3({slot_of(words[1])})')
            elif what == 'box':
                x, y = self.centre(f'Text1({slot_of(words[1])})')
            else:
                x, y = self.centre(what)
            browser.move(x, y + 1)
            browser.move(x, y)
        else:
            raise ValueError(f'no step "{verb}"')

    def close_error_box(self):
        if self.browser.evaluate("document.getElementById('errorbox').open"):
            self.browser.click(*self.centre('errorok'))

    def test_scenarios(self):
        for name, steps in read_table(TABLE):
            left_out = [NOT_ON_THE_PAGE[a[0]] for _, a, _ in steps if a[0] in NOT_ON_THE_PAGE]
            if left_out:
                self.skip_check(name, left_out[0])
                continue
            with self.subTest(name):
                self.open_page()
                for number, action, expected in steps:
                    self.do(action)
                    shown = json.loads(self.browser.evaluate(SHOWN))
                    self.close_error_box()
                    for key, want in expected.items():
                        if key in NOT_SHOWN:
                            continue
                        want = (' '.join(sorted(want.split())) if key == 'red'
                                else in_pixels(want) if key == 'frame' else want)
                        self.assertEqual(want, shown.get(key),
                                         f'line {number} ({" ".join(action)}): {key}')

    def test_window_commands(self):
        """"-" leaves a task bar button that brings the window back; "x" and
        关闭 end the program with a new start offered, which is a new page."""
        focused = "document.activeElement && document.activeElement.id"
        for closer in ('Label10', 'Label11'):
            with self.subTest(closer):
                self.open_page()
                self.browser.click(*self.centre('Label9'))
                self.assertTrue(self.browser.evaluate("document.getElementById('f_Pralvix').hidden"))
                self.assertEqual('restore', self.browser.evaluate(focused))
                self.browser.click(*self.centre('restore'))
                self.assertFalse(self.browser.evaluate("document.getElementById('f_Pralvix').hidden"))
                self.assertTrue(self.browser.evaluate("document.getElementById('taskbar').hidden"))
                self.browser.click(*self.centre(closer))
                self.assertIsNone(self.browser.evaluate("document.getElementById('f_Pralvix')"))
                self.assertEqual('restart', self.browser.evaluate(focused))
                self.browser.evaluate("window.pralvixBefore = true")
                self.browser.click(*self.centre('restart'))
                self.assertTrue(self.browser.wait_for(
                    "!window.pralvixBefore && document.documentElement.dataset.ready === '1'"),
                    'no new start')

    def enter_on_button(self, name, instead):
        """Enter on the focused button; in Firefox, whose WebDriver BiDi keys
        press no button (计算 neither), instead() with the check skipped."""
        if isinstance(self.browser, FirefoxPage):
            self.skip_check(name, "WebDriver BiDi's keys in Firefox press no button")
            instead()
        else:
            self.browser.press('Enter')

    def focused(self):
        return self.browser.evaluate('document.activeElement && document.activeElement.id')

    def open_standard_values(self, box):
        self.browser.click(*self.centre(box))
        self.browser.press('F2')
        self.assertTrue(self.browser.evaluate("document.getElementById('standard').open"))

    def answered(self, text):
        """Types text into the target and waits for the answer to it."""
        before = self.browser.evaluate("document.getElementById('standard').dataset.answered || ''")
        self.browser.press('a', 'ctrl')
        self.browser.insert(text)
        self.assertTrue(self.browser.wait_for(
            "(document.getElementById('standard').dataset.answered || '') !== "
            f"{json.dumps(before)}"), 'no answer')
        return json.loads(self.browser.evaluate(
            "JSON.stringify([...document.querySelectorAll('#sv-results [role=option]')]"
            ".map(o => [o.getAttribute('aria-selected'), [...o.children].map(c => c.textContent)]))"))

    def selected(self):
        return self.browser.evaluate(
            "[...document.querySelectorAll('#sv-results [role=option]')]"
            ".findIndex(o => o.getAttribute('aria-selected') === 'true')")

    def values(self):
        return self.browser.evaluate(
            "[0, 1, 2, 3, 4].map(i => document.getElementById(`Text1(${i})`).value).join('|')")

    def test_standard_values(self):
        """选配标准电阻 as the desktop has it: F2 opens it on the result or
        nothing, the closest set of the most values is current, the keys move
        through the rows, Enter fills the current set, Ctrl+Z takes it back,
        Escape goes back to the box it was opened from."""
        self.open_page()
        self.open_standard_values('Text1(0)')
        self.assertEqual('sv-target', self.focused())
        self.assertEqual('', self.browser.evaluate("document.getElementById('sv-target').value"))
        rows = self.answered('2718')
        self.assertEqual(5, len(rows))
        self.assertEqual([f'{n} 个' for n in range(1, 6)], [cells[0] for _, cells in rows])
        self.assertEqual(4, self.selected(), 'the closest set, of the most values, is current')

        self.browser.press('Tab')  # to the series
        self.browser.evaluate("document.getElementById('sv-results').focus()")
        self.browser.press('End')
        self.browser.press('ArrowUp')
        self.assertEqual(3, self.selected(), 'End then Up: row 4')
        self.browser.press('Home')
        self.assertEqual(0, self.selected())

        # Tab stays inside the dialog, from its last button round to the first field.
        self.browser.evaluate("document.getElementById('sv-close').focus()")
        for _ in range(12):
            self.browser.press('Tab')
            self.assertTrue(self.browser.evaluate(
                "document.getElementById('standard').contains(document.activeElement)"),
                'Tab left the dialog')

        # Enter in 最多个数 fills the current set: the best, once typed afresh.
        best = rows[4][1][1].split(' // ')
        self.browser.evaluate("document.getElementById('sv-target').focus()")
        self.answered('2718')
        self.browser.evaluate("document.getElementById('sv-count').focus()")
        self.browser.press('Enter')
        self.assertFalse(self.browser.evaluate("document.getElementById('standard').open"))
        self.assertEqual('|'.join(best), self.values())
        self.assertEqual('Text1(0)', self.focused())
        self.browser.press('z', 'ctrl')
        self.assertEqual('10|100|2700|3900|150,000', self.values(), 'Ctrl+Z gives the branches back')

        # Escape: nothing filled, the focus back in the box F2 was pressed in.
        self.open_standard_values('Text1(1)')
        self.browser.press('Escape')
        self.assertFalse(self.browser.evaluate("document.getElementById('standard').open"))
        self.assertEqual('Text1(1)', self.focused())
        self.assertEqual('10|100|2700|3900|150,000', self.values())

        # A double click on a row fills it; a result shown is the target asked.
        self.browser.click(*self.centre('CAL'))
        self.open_standard_values('Text1(0)')
        self.assertEqual('9.09Ω', self.browser.evaluate("document.getElementById('sv-target').value"))
        self.assertTrue(self.browser.wait_for(
            "document.querySelectorAll('#sv-results [role=option]').length > 1"))
        x, y = self.centre('sv-row-1')
        self.browser.double_click(x, y)
        self.assertFalse(self.browser.evaluate("document.getElementById('standard').open"))
        self.assertEqual(2, len([v for v in self.values().split('|')[:2] if v]))

        # A double tap on a row fills it too, once.
        self.browser.press('z', 'ctrl')
        self.open_standard_values('Text1(0)')
        self.assertLess(2, len(self.answered('2718')))
        x, y = self.centre('sv-row-2')
        self.browser.double_tap(x, y)
        self.check('a double tap on the set of three fills it', (False, 3),
                   (self.browser.evaluate("document.getElementById('standard').open"),
                    len([v for v in self.values().split('|')[:3] if v])))

    def test_box_menu(self):
        """A value box's right-click menu, as the desktop's: the box's own
        edits, which do what they say, then 选配标准电阻…, which opens the
        dialog for that box; Escape goes back to the box."""
        self.open_page()
        menu = "document.getElementById('boxmenu')"
        items = f"[...{menu}.querySelectorAll('[role=menuitem]')]"

        def choose(box, command):
            self.browser.right_click(*self.centre(box))
            self.assertTrue(self.browser.wait_for(f'!{menu}.hidden', 5), 'no menu')
            self.browser.evaluate(
                f"{items}.find((e) => e.dataset.command === {json.dumps(command)}).click()")

        self.browser.right_click(*self.centre('Text1(1)'))
        self.assertTrue(self.browser.wait_for(f'!{menu}.hidden', 5), 'no menu on R2')
        texts = self.browser.evaluate(f"JSON.stringify({items}.map((e) => e.firstChild.data))")
        self.check('its last entry opens 选配标准电阻', '选配标准电阻…', json.loads(texts)[-1])
        self.check('nothing selected: nothing to cut, copy or delete', ['cut', 'copy', 'delete'],
                   json.loads(self.browser.evaluate(
                       f"JSON.stringify({items}.filter((e) => e.getAttribute('aria-disabled')"
                       " === 'true').map((e) => e.dataset.command))")))
        self.check('the focus on its first entry', True, self.browser.evaluate(
            f"document.activeElement === {items}[0]"))
        self.browser.press('Escape')
        self.check('Escape closes it, back in R2', (True, 'Text1(1)'),
                   (self.browser.evaluate(f'{menu}.hidden'), self.focused()))

        choose('Text1(1)', 'selectAll')
        choose('Text1(1)', 'delete')
        self.check('全选, then 删除: R2 empty', '', self.browser.evaluate(
            "document.getElementById('Text1(1)').value"))
        choose('Text1(1)', 'undo')
        self.check('撤消: R2 as it was, and the window knows it', ('100', '10// 100'),
                   (self.browser.evaluate("document.getElementById('Text1(1)').value"),
                    self.browser.evaluate("document.getElementById('Label2').textContent")))

        self.browser.right_click(*self.centre('Text1(1)'))
        self.assertTrue(self.browser.wait_for(f'!{menu}.hidden', 5), 'no menu')
        self.browser.press('ArrowUp')  # round to the last entry
        self.check('Up from the first entry: the last', 'standard', self.browser.evaluate(
            'document.activeElement.dataset.command'))
        self.enter_on_button('Enter on an entry',
                             lambda: self.browser.evaluate('document.activeElement.click()'))
        self.check('选配标准电阻… opens the dialog', True,
                   self.browser.evaluate("document.getElementById('standard').open"))
        self.browser.press('Escape')
        self.check('and Escape gives the focus back to R2', 'Text1(1)', self.focused())

    def test_focus(self):
        """The page starts with the focus in R1; 计算 pressed from the keys
        hides, and gives the focus back to the box that had it last."""
        self.open_page()
        self.assertEqual('Text1(0)', self.focused())
        self.browser.click(*self.centre('Text1(1)'))
        self.browser.press('Tab')
        self.browser.evaluate("document.getElementById('CAL').focus()")
        self.browser.press('Enter' if not isinstance(self.browser, FirefoxPage) else ' ')
        if isinstance(self.browser, FirefoxPage):
            self.browser.evaluate("document.getElementById('CAL').click()")
        self.assertEqual('9.09Ω', self.browser.evaluate("document.getElementById('Text2').value"))
        self.assertEqual('Text1(1)', self.focused())

    def test_error_box(self):
        """The error box says its title and text once, its button reads 确定,
        and the focus goes back where it was."""
        self.open_page()
        self.browser.click(*self.centre('Text1(0)'))
        self.browser.press('a', 'ctrl')
        self.browser.insert('abc')
        self.browser.press('Enter')
        self.assertTrue(self.browser.evaluate("document.getElementById('errorbox').open"))
        self.assertEqual('确定', self.browser.evaluate(
            "document.getElementById('errorok').textContent"))
        self.assertEqual('errorok', self.focused())
        self.assertEqual('错误', self.browser.evaluate(
            "document.getElementById('errortitle').textContent"))
        self.enter_on_button('Enter on 确定', lambda: self.browser.press('Escape'))
        self.assertFalse(self.browser.evaluate("document.getElementById('errorbox').open"))
        self.assertEqual('Text1(0)', self.focused())

    def test_audit(self):
        """axe-core over the page ready, with the error box and with
        选配标准电阻 open: no violation."""
        if not AXE:
            self.skipTest('no axe-core given (scripts/test installs it with the web build)')
        with open(AXE, encoding='utf-8') as f:
            axe = f.read()

        def audit():
            self.browser.evaluate(axe)
            return json.loads(self.browser.evaluate(AUDIT, await_promise=True))

        self.open_page()
        self.check('ready: no violation', [], audit())
        self.browser.click(*self.centre('Text1(0)'))
        self.browser.press('a', 'ctrl')
        self.browser.insert('abc')
        self.browser.click(*self.centre('CAL'))
        self.check('with the error box: no violation', [], audit())
        self.browser.press('Escape')
        self.open_standard_values('Text1(1)')
        self.answered('2718')
        self.check('with 选配标准电阻: no violation', [], audit())

    def test_kept_offline(self):
        """Installable, and after one visit it starts and computes with its
        server gone, from what its service worker kept."""
        kept = Server(SITE)
        try:
            self.open_page(kept.url)
            if isinstance(self.browser, ChromiumPage):
                errors = self.browser.call('Page.getInstallabilityErrors')['installabilityErrors']
                self.check('Chromium finds nothing missing to install it', [],
                           [e['errorId'] for e in errors])
            self.check('the service worker has kept the page', True,
                       self.browser.evaluate(KEPT, await_promise=True))
            kept.close()
            if isinstance(self.browser, ChromiumPage):
                # Not from the browser's own cache.
                self.browser.call('Network.enable')
                self.browser.call('Network.setCacheDisabled', cacheDisabled=True)
            self.open_page(kept.url)
            self.browser.press('Enter')
            self.check('with the server gone, it starts from what it kept and computes',
                       (True, '9.09Ω'),
                       (self.browser.evaluate('navigator.serviceWorker.controller !== null'),
                        self.browser.evaluate("document.getElementById('Text2').value")))
        finally:
            kept.close()
            if isinstance(self.browser, ChromiumPage):
                self.browser.call('Network.setCacheDisabled', cacheDisabled=False)

    def test_picture(self):
        """The page as it starts, for a person to look at (and kept)."""
        if not SCREENSHOT:
            self.skipTest('no file named for the picture')
        self.open_page()
        with open(SCREENSHOT, 'wb') as out:
            out.write(self.browser.screenshot())


if __name__ == '__main__':
    main()
