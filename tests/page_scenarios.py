#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The scenario table against the page made from the window's rows, in a real
headless Chromium: each step as a visitor does it (the pointer, the keys),
and what the page shows after it must be what the table says, as for the
desktop window and its model.

usage: page_scenarios.py SITE SCENARIOS.txt CHROMIUM [SCREENSHOT.png]
"""
import base64
import json
import re
import sys

from devtools import Chromium, Server
from scenario import Scenarios, main

SITE, TABLE, CHROMIUM = sys.argv[1:4]
SCREENSHOT = sys.argv[4] if len(sys.argv) > 4 else None
server = None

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
    const shown = {
        on: names((i) => byId(`Label3(${i})`).getAttribute('aria-pressed') === 'true'),
        boxes: names((i) => !byId(`Text1(${i})`).hidden),
        crosses: names((i) => !byId(`Line1(${i})`).hidden && !byId(`Line2(${i})`).hidden),
        formula: byId('Label2').textContent,
        answer: !byId('Text2').hidden && byId('CAL').hidden ? byId('Text2').value
            : byId('Text2').hidden && !byId('CAL').hidden ? byId('CAL').textContent
            : '(the result and 计算 both shown or both hidden)',
        status: byId('lblinfo').textContent,
        red: [...document.querySelectorAll('#f_Pralvix .red')].map((e) => e.id).sort().join(' '),
        frame: frame.hidden ? 'none' : ['left', 'top', 'width', 'height']
            .map((p) => parseFloat(frame.style[p])).join(' '),
        rolled: byId('f_Pralvix').getBoundingClientRect().height === 30 ? 'yes' : 'no',
        error: byId('errorbox').open ? byId('errortext').textContent : '',
    };
    slots.forEach((i) => { shown[`R${i + 1}`] = byId(`Text1(${i})`).value; });
    return JSON.stringify(shown);
})()"""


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
        cls.browser = Chromium(CHROMIUM, width=800, height=700)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def open_page(self):
        self.browser.navigate(server.url + 'index.html')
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
        return box['x'] + box['width'] / 2 + dx, box['y'] + box['height'] / 2 + dy

    def at(self, x, y):
        """A point of the window, in its own pixels."""
        return self.origin['x'] + x, self.origin['y'] + y

    def do(self, action):
        browser = self.browser
        verb, words = action[0], action[1:]
        if verb == 'start':
            pass
        elif verb == 'type':
            box = f'Text1({slot_of(words[0])})'
            browser.click(*self.centre(box))
            browser.key('a', 'KeyA', 65, modifiers=2)  # Ctrl+A: the whole text
            if words[1]:
                browser.call('Input.insertText', text=words[1])
            else:
                browser.key('Delete', 'Delete', 46)
        elif verb == 'click':
            browser.click(*self.centre(f'Label3({slot_of(words[0])})'))
        elif verb == 'alt':
            n = slot_of(words[0]) + 1
            browser.key(str(n), f'Digit{n}', 48 + n, modifiers=1)
        elif verb == 'calc':
            browser.click(*self.centre('CAL'))
        elif verb == 'enter':
            browser.click(*self.centre(f'Text1({slot_of(words[0])})'))
            browser.key('Enter', 'Enter', 13, text='\r')
        elif verb == 'fill':
            browser.evaluate(f'pralvixPage.fill({json.dumps(words)})')
        elif verb == 'undo':
            browser.key('z', 'KeyZ', 90, modifiers=2)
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
            browser.mouse('mouseMoved', x, y + 1)
            browser.mouse('mouseMoved', x, y)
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

    def test_picture(self):
        """The page as it starts, for a person to look at (and kept)."""
        if not SCREENSHOT:
            self.skipTest('no file named for the picture')
        self.open_page()
        shot = self.browser.call('Page.captureScreenshot', format='png')
        with open(SCREENSHOT, 'wb') as out:
            out.write(base64.b64decode(shot['data']))


if __name__ == '__main__':
    main()
