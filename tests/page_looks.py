#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The page made from the window's rows looks as the desktop window does,
in one browser engine: at one device pixel per CSS pixel everything but the
texts on the desktop's pixels and each text's ink within a pixel of the
desktop's; at two and three device pixels the drawing on the same pixels,
scaled, and the texts drawn at that resolution, not scaled up. In Chromium
also a phone's screen: the window whole on it, its boxes' text at least
16 px (a phone zooms into a box with smaller text).

A text's ink is what the text adds to the window: the page drawn once as it
is and once with every text transparent; the desktop's, its own picture
against the page's without texts.

usage: page_looks.py SITE DESKTOP_PROGRAM ENGINE BROWSER   (under Xvfb)
ENGINE is chromium, firefox or webkit; BROWSER its executable (WebKit's:
WebKitWebDriver)."""
import json
import os
import subprocess
import sys
import time

from desktop import places
from devtools import Server
from engines import InWebKit
from page_scenarios import ChromiumPage, FirefoxPage
from scenario import Scenarios, main

SITE, DESKTOP, ENGINE, BROWSER = sys.argv[1:5]
PLACES = places()
WIDTH, HEIGHT = PLACES['window'][2:]
# The elements that show a text (the switches' areas show the drawing).
TEXTS = [name for name in PLACES
         if name not in ('window', 'rolledup', 'Image1') and not name.startswith('Label3(')]
NO_TEXT = """(() => { const style = document.createElement('style'); style.id = 'no-text';
    style.textContent = '#f_Pralvix, #f_Pralvix * { color: transparent !important;'
        + ' text-decoration-color: transparent !important; }';
    document.head.append(style); return 1; })()"""
FRAMES = 'new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => done(1))))'


def rgb(png, crop=None):
    """A PNG's pixels as 8-bit RGB, cropped to (left, top, width, height)."""
    area = ['-crop', '{2}x{3}+{0}+{1}'.format(*crop), '+repage'] if crop else []
    return subprocess.run(['convert', 'png:-', *area, '-depth', '8', 'rgb:-'], input=png,
                          capture_output=True, check=True).stdout


class Picture:
    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return self.data[i:i + 3]

    def scaled(self, k):
        """Each pixel a k × k square, as a picture scaled up without smoothing."""
        rows = []
        for y in range(self.height):
            row = b''.join(self.pixel(x, y) * k for x in range(self.width))
            rows.extend([row] * k)
        return Picture(b''.join(rows), self.width * k, self.height * k)


def ink(picture, background, box):
    """The pixels of a box where the picture differs from its background by
    more than a third of the whole range in some channel (the glyphs'
    strokes: two font engines differ most in the faint edges they smooth):
    their bounding box (left, top, right, bottom) and how many, or None."""
    left, top, w, h = box
    found = []
    for y in range(top, min(top + h, picture.height)):
        for x in range(left, min(left + w, picture.width)):
            ours, theirs = picture.pixel(x, y), background.pixel(x, y)
            if max(abs(a - b) for a, b in zip(ours, theirs)) > 85:
                found.append((x, y))
    if not found:
        return None
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return (min(xs), min(ys), max(xs), max(ys)), len(found)


def outside_texts(a, b, boxes, k):
    """The pixels outside the texts' boxes where two pictures differ."""
    boxes = [tuple(n * k for n in box) for box in boxes.values()]
    return [(x, y) for y in range(a.height) for x in range(a.width)
            if a.pixel(x, y) != b.pixel(x, y)
            and not any(l <= x < l + w and t <= y < t + h for l, t, w, h in boxes)]


def desktop_picture():
    """The desktop program's window as it starts, at scale 1, under this X
    server; its caret (in R1) off."""
    env = dict(os.environ, QT_QPA_PLATFORM='xcb', QT_SCALE_FACTOR='1')
    program = subprocess.Popen([DESKTOP], env=env)
    try:
        window = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name',
                                 '^Pralvix'], capture_output=True, text=True, timeout=30,
                                check=True).stdout.split()[0]
        time.sleep(0.5)  # its first frame
        shots = []
        for _ in range(5):  # over more than one blink of the caret
            shot = subprocess.run(['import', '-window', window, 'png:-'], capture_output=True,
                                  check=True).stdout
            shots.append(Picture(rgb(shot), WIDTH, HEIGHT))
            time.sleep(0.3)
        caret = PLACES['Text1(0)']
        return min(shots, key=lambda shot: sum(
            shot.pixel(x, y) != b'\xc0\xc0\xc0' for y in range(caret[1], caret[1] + caret[3])
            for x in range(caret[0], caret[0] + caret[2])))
    finally:
        program.terminate()
        program.wait()


def uniform_share(picture, background, box, k):
    """Of the k × k squares of a box (at scale k) that hold ink, the share
    whose pixels are all one colour: 1.0 for a text scaled up from one
    device pixel per CSS pixel."""
    left, top, w, h = (n * k for n in box)
    inked = uniform = 0
    for y in range(top, top + h - k + 1, k):
        for x in range(left, left + w - k + 1, k):
            square = {picture.pixel(x + i, y + j) for i in range(k) for j in range(k)}
            if any(picture.pixel(x + i, y + j) != background.pixel(x + i, y + j)
                   for i in range(k) for j in range(k)):
                inked += 1
                uniform += len(square) == 1
    return uniform / inked if inked else 1.0


class ThePageLooks(Scenarios):
    @classmethod
    def setUpClass(cls):
        cls.desktop = desktop_picture()
        cls.server = Server(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def browser(self, ratio=1):
        if ENGINE == 'chromium':
            browser = ChromiumPage(BROWSER, width=800, height=700)
            browser.call('Emulation.setDeviceMetricsOverride', width=800, height=640,
                         deviceScaleFactor=ratio, mobile=False)
        elif ENGINE == 'firefox':
            browser = FirefoxPage(BROWSER, width=800, height=700)
            browser.call('browsingContext.setViewport', context=browser.context,
                         viewport={'width': 800, 'height': 640}, devicePixelRatio=ratio)
        else:
            # WebKitGTK takes its scale from GDK's, when it starts.
            os.environ['GDK_SCALE'] = str(ratio)
            browser = InWebKit(BROWSER, width=800, height=700)
        self.addCleanup(browser.close)
        return browser

    def pictures(self, browser):
        """The window in the page as it starts, its fonts loaded and its
        caret gone: with its texts, and without."""
        browser.open(self.server.url + 'index.html')
        self.assertTrue(browser.wait_for(
            "document.documentElement.dataset.ready === '1' && document.readyState === 'complete'"
            " && document.fonts.status === 'loaded'", 60), 'the page did not get ready')
        browser.evaluate('document.activeElement.blur(), 1')
        ratio = browser.evaluate('devicePixelRatio')
        box = json.loads(browser.evaluate(
            "JSON.stringify(document.getElementById('f_Pralvix').getBoundingClientRect())"))
        # The device pixels the window was drawn on.
        crop = (round(box['x'] * ratio), round(box['y'] * ratio), round(WIDTH * ratio),
                round(HEIGHT * ratio))
        browser.evaluate(FRAMES)
        shown = Picture(rgb(browser.screenshot(), crop), *crop[2:])
        browser.evaluate(NO_TEXT)
        browser.evaluate(FRAMES)
        bare = Picture(rgb(browser.screenshot(), crop), *crop[2:])
        # Where the texts lie, in the window's pixels: as the window fits a
        # label to its caption, not always as the rows have it.
        boxes = json.loads(browser.evaluate(f"""JSON.stringify(Object.fromEntries(
            {json.dumps(TEXTS)}.map((id) => [id, document.getElementById(id)])
            .filter(([, e]) => e.getClientRects().length).map(([id, e]) => {{
                const r = e.getBoundingClientRect();
                return [id, [r.x - {box['x']}, r.y - {box['y']}, r.width, r.height]
                    .map(Math.round)]; }})))"""))
        return ratio, shown, bare, boxes

    def test_as_the_desktop(self):
        ratio, shown, bare, boxes = self.pictures(self.browser())
        self.check('one device pixel a CSS pixel', 1, ratio)
        self.check('everything but the texts on the desktop window\'s pixels', [],
                   outside_texts(bare, self.desktop, boxes, 1)[:10])
        if ENGINE == 'webkit':
            self.skip_check('each text\'s ink as on the desktop', 'WebKitGTK smooths and '
                            'places glyphs by rules of its own (a pixel or two apart, half '
                            'the strokes\' ink); the texts are compared in Chromium and Firefox')
            return
        for name, box in boxes.items():
            ours, theirs = ink(shown, bare, box), ink(self.desktop, bare, box)
            with self.subTest(name):
                self.check(f'{name}: shown, as on the desktop', theirs is not None,
                           ours is not None)
                if ours is None or theirs is None:
                    continue
                self.check(f'{name}: its ink {ours[0]} within a pixel of the desktop\'s '
                           f'{theirs[0]}', True,
                           all(abs(a - b) <= 1 for a, b in zip(ours[0], theirs[0])))
                # Glyphs left out, or another face: another amount of ink.
                # (Qt and the browsers smooth the same glyphs apart by up to
                # a quarter.)
                self.check(f'{name}: as much ink ({ours[1]}) as on the desktop ({theirs[1]}) '
                           'within a half', True, 2 / 3 <= ours[1] / theirs[1] <= 1.5)

    def test_sharp_when_denser(self):
        for k in (2, 3):
            with self.subTest(ratio=k):
                ratio, shown, bare, boxes = self.pictures(self.browser(k))
                self.check(f'{k} device pixels a CSS pixel', k, ratio)
                self.check(f'at {k}×, the drawing and all but the texts on the desktop\'s '
                           'pixels, scaled', [],
                           outside_texts(bare, self.desktop.scaled(k), boxes, k)[:10])
                blurred = []
                for name, box in boxes.items():
                    found = ink(shown, bare, tuple(n * k for n in box))
                    if found and uniform_share(shown, bare, box, k) > 0.9:
                        blurred.append(name)
                self.check(f'at {k}×, every text drawn at that resolution', [], blurred)

    def test_on_a_phone(self):
        if ENGINE != 'chromium':
            self.skipTest("a phone's screen is Chromium's device emulation")
        for width in (390, 320):
            with self.subTest(width=width):
                browser = ChromiumPage(BROWSER, width=800, height=700)
                self.addCleanup(browser.close)
                browser.call('Emulation.setDeviceMetricsOverride', width=width, height=844,
                             deviceScaleFactor=3, mobile=True)
                browser.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
                browser.open(self.server.url + 'index.html')
                self.assertTrue(browser.wait_for("document.documentElement.dataset.ready === '1'"))
                fit = json.loads(browser.evaluate("""JSON.stringify((() => {
                    const r = document.getElementById('f_Pralvix').getBoundingClientRect();
                    return { whole: r.left >= 0 && r.right <= innerWidth,
                        scroll: document.documentElement.scrollWidth <= innerWidth,
                        smallest: Math.min(...[...document.querySelectorAll('input')].map(
                            (e) => parseFloat(getComputedStyle(e).fontSize))) };
                })())"""))
                self.check(f'{width} px wide: the window whole on the screen, nothing to '
                           'scroll sideways', (True, True), (fit['whole'], fit['scroll']))
                self.check(f'{width} px wide: the boxes\' text at least 16 px', True,
                           fit['smallest'] >= 16)


if __name__ == '__main__':
    main()
