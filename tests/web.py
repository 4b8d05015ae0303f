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
import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import time
import urllib.request

from desktop import CAPTION_START, Tally, places
from devtools import PROBE, Chromium, Server

SITE, DESKTOP, CHROMIUM = sys.argv[1:4]
PLACES = places()
CAPTION = CAPTION_START + '(完全免费软件)'
WINDOW_GREY = 0xC0C0C0  # the window's background
tally = Tally()

# A phone's keyboard as the page sees it: the visual viewport loses the
# keyboard's height from the bottom (Chromium on Android), nothing else
# changes. keyboard(px) opens it, keyboard(0) closes it.
KEYBOARD = r"""
(() => {
    const real = window.visualViewport;
    const stand = new EventTarget();
    let covered = 0;
    for (const key of ['width', 'offsetLeft', 'offsetTop', 'pageLeft', 'pageTop', 'scale'])
        Object.defineProperty(stand, key, { get: () => real[key] });
    Object.defineProperty(stand, 'height', { get: () => real.height - covered });
    Object.defineProperty(window, 'visualViewport', { value: stand });
    window.keyboard = px => { covered = px; stand.dispatchEvent(new Event('resize')); };
})();
"""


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


def tree(browser):
    """What a screen reader finds in the page: (role, name, value, checked)
    of each node of Chromium's accessibility tree that it does not ignore."""
    found = []
    for node in browser.call('Accessibility.getFullAXTree')['nodes']:
        if node.get('ignored'):
            continue
        field = lambda key: (node.get(key) or {}).get('value')
        checked = next((p['value'].get('value') for p in node.get('properties', [])
                        if p['name'] == 'checked'), None)
        found.append((field('role'), field('name'), field('value'), checked))
    return found


def settled(browser, expression, timeout=20):
    """The value of a page expression once it is truthy and has stayed the
    same for a few tenths of a second (a re-fit is a few steps)."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        value = browser.evaluate(expression)
        if value and value == last:
            return value
        last = value
        time.sleep(0.3)
    return None


def whole_on(width, height):
    """A page expression: the window, once it lies whole in a page of that size."""
    return (f'(w => w && w.x >= 0 && w.y >= 0 && w.x + w.width <= {width} + 0.5'
            f' && w.y + w.height <= {height} + 0.5 && w)(pralvixProbe.main())')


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
    tally.check('the load counted the whole program in', '程序已下载，正在启动……',
                browser.evaluate('document.getElementById("progress-text").textContent'))
    tally.check('at its size, one canvas pixel a CSS pixel',
                (*PLACES['window'][2:], 1.0),
                (round(window['width']), round(window['height']), window['ratio']))

    # The page carries the window's caption, and a screen reader finds every
    # control with no button to press first, as on the desktop.
    tally.check('the page\'s title and the restore button carry the caption', (CAPTION, CAPTION),
                (browser.evaluate('document.title'),
                 browser.evaluate('document.getElementById("restore").textContent')))
    browser.wait_for('pralvixProbe.mirrored("计算")', 10)
    nodes = tree(browser)
    roles = lambda role: [(name, value) for r, name, value, _ in nodes if r == role]
    tally.check('the value boxes are text fields named R1 to R5, holding their values',
                [('R1', '10'), ('R2', '100'), ('R3（已断开）', '2700'), ('R4（已断开）', '3900'),
                 ('R5（已断开）', '150,000')], roles('textbox'))
    tally.check('计算 and 关闭 are buttons', True,
                {'计算', '关闭'} <= {name for name, _ in roles('button')})
    tally.check('the five branches are check boxes, two of them switched in',
                (5, 2), (len(roles('checkbox')),
                         sum(1 for r, _, _, c in nodes if r == 'checkbox' and c == 'true')))
    tally.check('the three links are links', True,
                {'《Morvane》', '《Quellit》', '在QQ空间留下您的意见。'}
                <= {name for name, _ in roles('link')})
    tally.check('the status line is a status', 1, len(roles('status')))
    tally.check('nothing in English asks to switch a screen reader on', False,
                any('Screen Reader' in (name or '') for _, name, _, _ in nodes))

    # What a screen reader does in the page reaches the program: a value
    # written into R1, 计算 pressed; the result is said. A value longer than a
    # box takes is refused whole, as when typed.
    write = """(box => { box.value = %r; box.dispatchEvent(new Event('input'));
                        return box.value; })(pralvixProbe.mirrored('R1', 'textbox'))"""
    browser.evaluate(write % '4k7')
    browser.evaluate('pralvixProbe.mirrored("计算").click()')
    tally.check('a value written and 计算 pressed through the page are said', '97.92Ω',
                browser.wait_for('document.getElementById("said").textContent', 10))
    tally.check('the result box shows it to a screen reader', True,
                bool(browser.wait_for('pralvixProbe.mirrored("计算结果", "textbox")?.value'
                                      ' === "97.92Ω"', 10)))
    tally.check('a value longer than a box takes is refused whole', '4k7',
                browser.evaluate(write % '1234567890123'))
    browser.evaluate(write % '10')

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
    mirror = "[...document.querySelectorAll('#mirror [data-role]')].map(e => e.dataset.role).join()"
    tally.check('and a screen reader finds only the strip and its buttons', 'text,button,button,button',
                browser.wait_for(f"!document.querySelector('#mirror input') && {mirror}", 10))
    browser.click(*at(window, 'Label1'))
    tally.check('and down again', PLACES['window'][3], browser.wait_for(f'{height} > 100 && {height}', 10))

    # What the user types stays text in the page's mirror for screen readers,
    # never markup (nor, with an onerror, script). A value box takes 12
    # characters.
    typed = '<img src=x>'
    browser.click(*at(window, 'Text1(0)'))
    browser.key('a', 'KeyA', 65, modifiers=2)
    browser.type_text(typed)
    tally.check('typed markup reaches a screen reader as the text typed', (True, 0),
                (browser.wait_for(f'pralvixProbe.mirrored("R1", "textbox")?.value === {typed!r}', 10),
                 browser.evaluate('document.querySelectorAll("#mirror img").length')))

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
# at that size; nothing was stretched). Taps that switch a branch in and out
# again and move between boxes leave the drawing as it was: nothing that was
# lit or repainted at that scale stays behind (the boxes' insides, with the
# caret and the selection, aside).
def stray_pixels(browser, before):
    after = browser.evaluate(CANVAS_PIXELS)
    old, new = base64.b64decode(before), base64.b64decode(after)
    width = browser.evaluate('pralvixProbe.mainCanvas().width')
    scale = width / PLACES['window'][2]
    boxes = [(l * scale - 0.5, t * scale - 0.5, (l + w) * scale + 0.5, (t + h) * scale + 0.5)
             for name, (l, t, w, h) in PLACES.items() if name.startswith('Text')]
    return sum(1 for i in range(0, len(old), 3) if old[i:i + 3] != new[i:i + 3]
               and not any(l <= (i // 3) % width <= r and t <= (i // 3) // width <= b
                           for l, t, r, b in boxes))


# Where the widgets' edges, rounded to device pixels, leave canvas pixels
# unpainted (at a ratio that is not whole), the page shows what lies behind
# the canvas: that must be the window's own grey. A screenshot of the page is
# read at those pixels.
CLEAR_PIXELS = r"""(c => { const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const clear = [];
    for (let i = 3; i < d.length; i += 4)
        if (d[i] < 255) clear.push((i - 3) / 4);
    return [c.width, clear]; })(pralvixProbe.mainCanvas())"""
SEEN_AT = r"""(async (png, left, top, width, pixels) => {
    const picture = new Image();
    picture.src = 'data:image/png;base64,' + png;
    await picture.decode();
    const canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const d = context.getImageData(0, 0, canvas.width, canvas.height).data;
    return pixels.map(p => {
        const i = 4 * ((top + Math.floor(p / width)) * canvas.width + left + p % width);
        return (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
    });
})"""


def page_through(browser, window):
    """How many of the window's device pixels show the page's grey (or any
    colour but the window's) through its canvas."""
    width, clear = browser.evaluate(CLEAR_PIXELS)
    if not clear:
        return 0
    png = browser.call('Page.captureScreenshot', format='png')['data']
    dpr = window['dpr']
    seen = browser.evaluate(f'({SEEN_AT})({png!r}, {round(window["x"] * dpr)}, '
                            f'{round(window["y"] * dpr)}, {width}, {clear})', await_promise=True)
    return sum(1 for colour in seen if colour != WINDOW_GREY)


CANVAS_PIXELS = '(c => pralvixProbe.pixels(0, 0, c.width, c.height))(pralvixProbe.mainCanvas())'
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
        tally.check(f'every footer link lies whole on the 320-pixel screen at ratio {ratio}', True,
                    browser.evaluate("""[...document.querySelectorAll('footer a')].every(a => {
                        const box = a.getBoundingClientRect();
                        return box.width > 0 && box.left >= 0 && box.right <= innerWidth
                               && box.top >= 0 && box.bottom <= innerHeight; })"""))
        if phone:
            scale = phone['width'] / PLACES['window'][2]
            tally.check(f'at scale {scale:.2f}, ratio {ratio}, no pixel shows the page through '
                        'the window', 0, page_through(browser, phone))

            def taps(*names):
                for name in names:
                    bare = (phone['x'] + 3 * scale, phone['y'] + 200 * scale)  # no element
                    browser.tap(*(bare if name == 'bare' else at(phone, name)))
                    time.sleep(0.6)  # apart: no double tap
            # Switching R3 in and out hides its box, which shows at the start.
            taps('Label3(2)', 'Label3(2)', 'bare')
            before = browser.evaluate(CANVAS_PIXELS)
            taps('Label3(2)', 'Label3(2)', 'Text1(1)', 'Text1(0)', 'Label3(2)', 'Label3(2)', 'bare')
            tally.check(f'taps at scale {scale:.2f}, ratio {ratio}, leave no stray pixels', 0,
                        stray_pixels(browser, before))
    finally:
        browser.close()

# A phone turned, and its keyboard opening: the window re-fits at once, whole
# on the screen and drawn sharp, in the same page, with what was computed.
browser = Chromium(CHROMIUM, 800, 700)
try:
    browser.call('Browser.grantPermissions', origin=server.url.rstrip('/'),
                 permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
    portrait = dict(width=390, height=844, deviceScaleFactor=3, mobile=True,
                    screenOrientation={'type': 'portraitPrimary', 'angle': 0})
    browser.call('Emulation.setDeviceMetricsOverride', **portrait)
    browser.call('Page.addScriptToEvaluateOnNewDocument', source=KEYBOARD)
    phone = start(browser)
    browser.evaluate('window.sameDocument = true')
    browser.tap(*at(phone, 'CAL'))
    browser.call('Emulation.setDeviceMetricsOverride', width=844, height=390, deviceScaleFactor=3,
                 mobile=True, screenOrientation={'type': 'landscapePrimary', 'angle': 90})
    turned = settled(browser, whole_on(844, 390 - 24))
    tally.check('turned to landscape, the window is whole on the screen, sharp, in the same page',
                (True, 3.0, True),
                (bool(turned), turned and round(turned['ratio'], 2),
                 browser.evaluate('window.sameDocument === true')))
    if turned:
        tally.check('and the result is still shown', '9.09Ω', copied_result(browser, turned))
        tally.check('and no pixel shows the page through the window', 0,
                    page_through(browser, turned))
    browser.call('Emulation.setDeviceMetricsOverride', **portrait)
    upright = settled(browser, whole_on(390, 844 - 24)
                      + ' && pralvixProbe.main().width > 300 && pralvixProbe.main()')
    tally.check('turned back, it fits the portrait screen again', True,
                bool(upright) or browser.evaluate('pralvixProbe.main()'))
    if upright:
        browser.tap(*at(upright, 'Text1(0)'))
        browser.evaluate('keyboard(336)')
        above = settled(browser, whole_on(390, 508))
        tally.check('a keyboard opening over a box keeps the whole window above it', True,
                    bool(above))
        browser.evaluate('keyboard(0)')
        tally.check('and it closing gives the room back', True,
                    bool(browser.wait_for(whole_on(390, 844) + ' && pralvixProbe.main().width > 300',
                                          20)))
finally:
    browser.close()

# The page as an app: installable, its source beside it, and after one visit
# it starts with the server gone and the browser's HTTP cache off, from what
# its service worker kept.
kept = Server(SITE)
browser = Chromium(CHROMIUM, 800, 700)
try:
    tally.check('the page starts', True, start(browser, kept.url) is not None)
    errors = browser.call('Page.getInstallabilityErrors')['installabilityErrors']
    tally.check('Chromium finds nothing missing to install it', [], [e['errorId'] for e in errors])
    source = browser.evaluate('document.querySelector("footer a[download]").href')
    with urllib.request.urlopen(source, timeout=30) as response:
        names = tarfile.open(fileobj=io.BytesIO(response.read())).getnames()
    folder = names[0].split('/')[0] if names else ''
    tally.check('the source link gives the tree: its build files, no build folder',
                (True, True, []),
                (f'{folder}/CMakeLists.txt' in names, f'{folder}/web/page.js' in names,
                 [n for n in names if n.split('/')[1:2][0].startswith(('build', '.cache', '.git/'))]))
    tally.check('the service worker has kept the page', True, browser.evaluate("""(async () => {
        const registration = await navigator.serviceWorker.ready;
        while (registration.active.state !== 'activated')
            await new Promise(done => setTimeout(done, 50));
        return true; })()""", await_promise=True))
    kept.close()
    browser.call('Network.enable')
    browser.call('Network.setCacheDisabled', cacheDisabled=True)
    tally.check('with the server gone, the page starts again', True,
                start(browser, kept.url) is not None)
finally:
    browser.close()

# A load that fails says why, in Chinese: here the server lacks the program.
with tempfile.TemporaryDirectory() as partial:
    shutil.copytree(SITE, partial, dirs_exist_ok=True)
    os.remove(os.path.join(partial, 'pralvix.wasm'))
    broken = Server(partial)
    browser = Chromium(CHROMIUM, 800, 700)
    try:
        browser.call('Page.addScriptToEvaluateOnNewDocument', source=PROBE)
        browser.navigate(broken.url)
        tally.check('a program file missing on the server is named, with the server\'s answer',
                    '服务器未能提供程序文件 pralvix.wasm（HTTP 404）。',
                    browser.wait_for('pralvixProbe.shown("failed") && '
                                     'document.getElementById("reason").textContent', 60))
    finally:
        browser.close()
        broken.close()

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
