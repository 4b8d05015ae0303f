#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The web page as a visitor gets it: served by a local static server, in a
real headless Chromium driven through the DevTools protocol. The window
appears, its drawing matches the desktop program's pixel for pixel, it
computes, switches, takes typed values and shows the error box; links open
new pages; "-" leaves a way back, "x" a new start; a narrow screen gets the
whole window, drawn sharp at device pixel ratios 1 to 3; a browser without
WebAssembly gets a reason.

usage: web.py SITE DESKTOP_PROGRAM CHROMIUM   (under Xvfb, for the desktop one)
"""
import base64
import os
import subprocess
import sys
import time

from desktop import Tally, places
from devtools import PROBE, Chromium, Server

SITE, DESKTOP, CHROMIUM = sys.argv[1:4]
PLACES = places()
tally = Tally()



def start(browser, url=None):
    browser.call('Page.addScriptToEvaluateOnNewDocument', source=PROBE)
    browser.navigate(url or server.url)
    return browser.wait_for('window.pralvixProbe && pralvixProbe.main()', timeout=90)


def at(window, name, dx=0, dy=0):
    """The page point at the centre of an element of the window."""
    left, top, width, height = PLACES[name]
    scale = window['width'] / PLACES['window'][2]
    return window['x'] + (left + width / 2 + dx) * scale, window['y'] + (top + height / 2 + dy) * scale


def copied_result(browser, window):
    """The result box's text, as the user copies it: a click into it, select
    all, copy (the test's page may read the clipboard)."""
    browser.evaluate("navigator.clipboard.writeText('')", await_promise=True)
    browser.click(*at(window, 'Text2'))
    browser.key('a', 'KeyA', 65, modifiers=2)
    browser.key('c', 'KeyC', 67, modifiers=2)
    deadline = time.monotonic() + 10
    while True:
        text = browser.evaluate('navigator.clipboard.readText()', await_promise=True)
        if text or time.monotonic() > deadline:
            return text
        time.sleep(0.05)


def close_page(browser, url_part, timeout=10):
    """Whether a page for that address had opened beside this one: closes it
    and comes back to this one, as its visitor would."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pages = browser.call('Target.getTargets')['targetInfos']
        opened = [p for p in pages if p['type'] == 'page' and url_part in p['url']]
        if opened:
            for page in opened:
                browser.call('Target.closeTarget', targetId=page['targetId'])
            browser.call('Page.bringToFront')
            return True
        time.sleep(0.1)
    return False


def drawing(rgb, width, height, skip):
    """The drawing's pixels: the picture's box without the elements over it."""
    left, top, w, h = PLACES['Image1']
    kept = []
    for y in range(top, top + h):
        for x in range(left, left + w):
            if not any(l <= x < l + ww and t <= y < t + hh for l, t, ww, hh in skip):
                i = 3 * (y * width + x)
                kept.append(rgb[i:i + 3])
    return kept


def desktop_drawing():
    """The desktop program's own window under Xvfb, at scale 1, as it starts."""
    env = dict(os.environ, QT_QPA_PLATFORM='xcb', QT_SCALE_FACTOR='1')
    program = subprocess.Popen([DESKTOP], env=env)
    try:
        wid = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name',
                              '^Pralvix'], capture_output=True, text=True, timeout=30,
                             check=True).stdout.split()[0]
        time.sleep(0.5) # the first frame after mapping
        shots = []
        while len(shots) < 2 or shots[-1] != shots[-2]: # settled
            shots.append(subprocess.run(['import', '-window', wid, '-depth', '8', 'rgb:-'],
                                        capture_output=True, check=True).stdout)
            time.sleep(0.2)
        return shots[-1]
    finally:
        program.terminate()
        program.wait()


server = Server(SITE)
browser = Chromium(CHROMIUM, 800, 700)
try:
    browser.call('Browser.grantPermissions', origin=server.url.rstrip('/'),
                 permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
    window = start(browser)
    tally.check('the window appears', True, window is not None)
    if window is None:
        print(browser.evaluate('document.body.innerText'))
        sys.exit(tally.summary())
    tally.check('at its size, one canvas pixel a CSS pixel',
                (*PLACES['window'][2:], 1.0),
                (round(window['width']), round(window['height']), window['ratio']))

    # The drawing: what lies on the picture besides texts and boxes.
    w, h = PLACES['window'][2:]
    web = base64.b64decode(browser.evaluate(f'pralvixProbe.pixels(0, 0, {w}, {h})'))
    texts = [box for name, box in PLACES.items() if name not in ('window', 'rolledup', 'Image1')]
    ours = drawing(web, w, h, texts)
    theirs = drawing(desktop_drawing(), w, h, texts)
    differ = sum(a != b for a, b in zip(ours, theirs))
    tally.check(f'the drawing ({len(ours)} pixels) equals the desktop program\'s', 0, differ)

    # Hover: the status line says what 计算 does.
    status = 'pralvixProbe.pixels({}, {}, {}, {})'.format(*PLACES['lblinfo'])
    before = browser.evaluate(status)
    browser.mouse('mouseMoved', *at(window, 'CAL'))
    tally.check('hovering over 计算 writes the status line', True,
                bool(browser.wait_for(f'{status} !== {before!r}', 10)))

    browser.click(*at(window, 'CAL'))
    tally.check('计算 gives 9.09Ω', '9.09Ω', copied_result(browser, window))

    # R3 (2700) switched in: 10 // 100 // 2700.
    browser.click(*at(window, 'Label3(2)'))
    browser.click(*at(window, 'CAL'))
    tally.check('a branch switches in', '9.06Ω', copied_result(browser, window))

    # A typed value, and Enter from the keyboard: 4k7 // 100 // 2700.
    browser.click(*at(window, 'Text1(0)'))
    browser.key('a', 'KeyA', 65, modifiers=2)
    browser.type_text('4k7')
    browser.key('Enter', 'Enter', 13, text='\r')
    tally.check('a typed value changes the result', '94.49Ω', copied_result(browser, window))

    # Tab from the result to the first box; full-width digits, as an input
    # method types them; a tap on 计算.
    browser.key('Tab', 'Tab', 9)
    browser.key('a', 'KeyA', 65, modifiers=2)
    browser.type_text('４７０')
    browser.tap(*at(window, 'CAL'))
    tally.check('Tab, full-width digits, and a tap computes', '80.01Ω', copied_result(browser, window))

    # A bad value raises the error box, a window of its own; Enter closes it.
    browser.click(*at(window, 'Text1(0)'))
    browser.key('a', 'KeyA', 65, modifiers=2)
    browser.type_text('abc')
    browser.click(*at(window, 'CAL'))
    titles = browser.wait_for('pralvixProbe.windows().length === 2 && pralvixProbe.titles()')
    tally.check('a bad value raises the error box', True, bool(titles) and '错误' in ''.join(titles))
    browser.key('Enter', 'Enter', 13, text='\r')
    tally.check('Enter closes it', True,
                browser.wait_for('pralvixProbe.windows().length === 1', timeout=10))

    # A link opens a new page (whose load fails here, on a closed network).
    browser.click(*at(window, 'Label8'))
    tally.check('《Morvane》 opens its page in a new tab', True,
                close_page(browser, 'searchname=Morvane'))
    tally.check('the program stays in its page', True, browser.evaluate('pralvixProbe.main() !== null'))

    # The title strip drags the window; "+" rolls it up to the strip and down.
    x, y = window['x'] + 100, window['y'] + 18
    browser.mouse('mouseMoved', x, y)
    browser.mouse('mousePressed', x, y, buttons=1, button='left', count=1)
    for step in range(1, 11):
        browser.mouse('mouseMoved', x + 4 * step, y + 3 * step, buttons=1)
    browser.mouse('mouseReleased', x + 40, y + 30, button='left', count=1)
    moved = browser.wait_for('pralvixProbe.main()', 10)
    tally.check('the title strip drags the window', (40, 30),
                moved and (round(moved['x'] - window['x']), round(moved['y'] - window['y'])))
    window = moved or window
    height = 'pralvixProbe.windows()[0].getBoundingClientRect().height'
    browser.click(*at(window, 'Label1'))
    tally.check('"+" rolls it up to its strip', PLACES['rolledup'][3],
                browser.wait_for(f'{height} < 100 && {height}', 10))
    browser.click(*at(window, 'Label1'))
    tally.check('and down again', PLACES['window'][3], browser.wait_for(f'{height} > 100 && {height}', 10))

    # Qt's mirror of the window for screen readers (switched on by its hidden
    # button) takes names and values as HTML: what the user types must stay
    # text there, never become markup (nor, with an onerror, script). A value
    # box takes 12 characters.
    browser.evaluate("""pralvixProbe.windows()[0]
        .querySelector('button.hidden-visually-read-by-screen-reader').click()""")
    typed = '<img src=x>'
    browser.click(*at(window, 'Text1(0)'))
    browser.key('a', 'KeyA', 65, modifiers=2)
    browser.type_text(typed)
    mirrored = browser.wait_for(f"""[...pralvixProbe.windows()[0]
        .querySelectorAll('.qt-window-a11y-container *')]
        .some(e => e.textContent.includes({typed!r}))""", 10)
    tally.check('typed markup reaches a screen reader as the text typed', (True, 0),
                (mirrored, browser.evaluate('pralvixProbe.windows()[0].querySelectorAll('
                                            '".qt-window-a11y-container img").length')))

    # What the page gives in place of a task bar and an end of the process:
    # "-" hides the window behind a button at the bottom of the page; "x" ends
    # the program, and the page says so and starts it anew.
    for name, element, after, button, again in (
            ('"-"', 'Label9', '!pralvixProbe.main() && pralvixProbe.shown("taskbar")', 'restore',
             'pralvixProbe.main() && !pralvixProbe.shown("taskbar")'),
            ('"x"', 'Label10', 'pralvixProbe.shown("ended") && !pralvixProbe.shown("screen")',
             'restart', 'window.pralvixProbe && pralvixProbe.main()')):
        browser.click(*at(window, element))
        tally.check(f'{name} leaves the page its button "{button}"', True,
                    browser.wait_for(after, 10))
        browser.evaluate(f'document.getElementById("{button}").click()')
        tally.check(f'"{button}" brings the window back', True, bool(browser.wait_for(again, 90)))
finally:
    browser.close()

# A phone: narrower than the window, at device pixel ratios 1 to 3. The whole
# window fits, and its canvas has a pixel for every device pixel (Qt drew it
# at that size; nothing was stretched).
for ratio in (1, 2, 3):
    browser = Chromium(CHROMIUM, 800, 700)
    try:
        browser.call('Emulation.setDeviceMetricsOverride', width=320, height=640,
                     deviceScaleFactor=ratio, mobile=True)
        phone = start(browser)
        tally.check(f'a 320-pixel screen at ratio {ratio} gets the whole window, drawn sharp',
                    (True, True, float(ratio)),
                    (phone is not None and phone['x'] >= 0 and phone['x'] + phone['width'] <= 320,
                     phone is not None and phone['y'] >= 0 and phone['y'] + phone['height'] <= 640,
                     phone and round(phone['ratio'], 2)))
    finally:
        browser.close()

# A browser without WebAssembly (or with it switched off) is told so.
browser = Chromium(CHROMIUM, 800, 700)
try:
    browser.call('Page.addScriptToEvaluateOnNewDocument', source='delete globalThis.WebAssembly;')
    browser.call('Page.addScriptToEvaluateOnNewDocument', source=PROBE)
    browser.navigate(server.url)
    tally.check('a browser without WebAssembly is told why', True,
                bool(browser.wait_for('window.pralvixProbe && pralvixProbe.shown("unsupported")', 30)))
finally:
    browser.close()
    server.close()
sys.exit(tally.summary())
