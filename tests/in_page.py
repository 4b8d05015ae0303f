# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""What the web page's test does in the page: start the program, find its
elements, read its pixels and what a screen reader finds, and the desktop
program's drawing to compare with."""
import base64
import collections
import os
import subprocess
import time

from desktop import places
from devtools import PROBE

PLACES = places()
WINDOW_GREY = 0xC0C0C0  # the window's background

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


# True once the page's service worker has kept it (false after 20 s).
KEPT = """Promise.race([(async () => {
    const registration = await navigator.serviceWorker.ready;
    while (registration.active.state !== 'activated')
        await new Promise(done => setTimeout(done, 50));
    return true; })(), new Promise(done => setTimeout(() => done(false), 20000))])"""


# The page has said that the program is ready (after its window shows).
READY = ("[...document.querySelectorAll('[aria-live]')]"
         ".some(e => e.textContent.includes('已就绪')) && pralvixProbe.main()")


def start(browser, url):
    """The program's window in the page at that address, once it is shown:
    its place, size and pixel ratios, or None."""
    if not getattr(browser, 'probed', False):
        browser.call('Page.addScriptToEvaluateOnNewDocument', source=PROBE)
        browser.probed = True
    browser.navigate(url)
    return browser.wait_for('window.pralvixProbe && pralvixProbe.main()', timeout=90)


def at(window, name, dx=0, dy=0):
    """The page point at the centre of an element of the window."""
    left, top, width, height = PLACES[name]
    scale = window['width'] / PLACES['window'][2]
    return window['x'] + (left + width / 2 + dx) * scale, window['y'] + (top + height / 2 + dy) * scale


def retype(browser, text):
    """Replaces what the focused box holds with text, as typed: select all,
    then one key a character."""
    browser.key('a', 'KeyA', 65, modifiers=2)
    browser.type_text(text)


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


def ink(rgb, width, box):
    """How many pixels of a box differ from its commonest colour (its
    background): the ink of the text drawn there."""
    left, top, w, h = box
    pixels = [rgb[3 * (y * width + x):3 * (y * width + x) + 3]
              for y in range(top, top + h) for x in range(left, left + w)]
    background = collections.Counter(pixels).most_common(1)[0][0]
    return sum(pixel != background for pixel in pixels)


def faint_texts(page, desktop):
    """The elements whose texts the page draws with a fifth less or a
    quarter more ink than the desktop program (a glyph left out, a face not
    found). The two draw the same faces with FreeType, and agree to a tenth
    or so; they are not compared pixel for pixel, as the desktop's font
    settings place some glyphs a pixel apart."""
    width = PLACES['window'][2]
    off = []
    for name, box in PLACES.items():
        if name in ('window', 'rolledup', 'Image1'):
            continue
        ours, theirs = ink(page, width, box), ink(desktop, width, box)
        if not 0.8 * theirs <= ours <= 1.25 * theirs:
            off.append(f'{name}: {ours} against {theirs}')
    return off


def against_desktop(browser, desktop):
    """The page's window at scale 1 against the desktop program's: how many
    pixels the drawing has, how many of them differ, and the texts drawn with
    another ink (faint_texts)."""
    w, h = PLACES['window'][2:]
    page = base64.b64decode(browser.evaluate(f'pralvixProbe.pixels(0, 0, {w}, {h})'))
    theirs = desktop_drawing(desktop)
    texts = [box for name, box in PLACES.items() if name not in ('window', 'rolledup', 'Image1')]
    ours, other = drawing(page, w, h, texts), drawing(theirs, w, h, texts)
    return len(ours), sum(a != b for a, b in zip(ours, other)), faint_texts(page, theirs)


def desktop_drawing(desktop):
    """The desktop program's own window under Xvfb, at scale 1, as it starts."""
    env = dict(os.environ, QT_QPA_PLATFORM='xcb', QT_SCALE_FACTOR='1')
    program = subprocess.Popen([desktop], env=env)
    try:
        wid = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name',
                              '^Pralvix'], capture_output=True, text=True, timeout=30,
                             check=True).stdout.split()[0]
        time.sleep(0.5)  # the first frame after mapping
        shots = []
        while len(shots) < 2 or shots[-1] != shots[-2]:  # settled
            shots.append(subprocess.run(['import', '-window', wid, '-depth', '8', 'rgb:-'],
                                        capture_output=True, check=True).stdout)
            time.sleep(0.2)
        return shots[-1]
    finally:
        program.terminate()
        program.wait()


# Taps that switch a branch in and out again and move between boxes leave
# the drawing as it was: nothing that was lit or repainted at that scale
# stays behind (the boxes' insides, with the caret and the selection, aside).
def stray_pixels(browser, before):
    """How many canvas pixels outside the boxes differ from before."""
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
    # The canvas read and the screenshot must show one frame: a repaint
    # still on its way (a box taking the focus) changes which pixels are
    # unpainted, and the browser shows a changed canvas a frame or more
    # later, so the canvas must have held still for a while before the
    # screenshot and through it; else both are taken again.
    deadline = time.monotonic() + 10
    width, clear = browser.evaluate(CLEAR_PIXELS)
    while True:
        if not clear:
            return 0
        time.sleep(0.3)
        now = browser.evaluate(CLEAR_PIXELS)
        if now == [width, clear] or time.monotonic() > deadline:
            png = browser.call('Page.captureScreenshot', format='png')['data']
            now = browser.evaluate(CLEAR_PIXELS)
            if now == [width, clear] or time.monotonic() > deadline:
                break
        width, clear = now
    dpr = window['dpr']
    seen = browser.evaluate(f'({SEEN_AT})({png!r}, {round(window["x"] * dpr)}, '
                            f'{round(window["y"] * dpr)}, {width}, {clear})', await_promise=True)
    return sum(1 for colour in seen if colour != WINDOW_GREY)


CANVAS_PIXELS = '(c => pralvixProbe.pixels(0, 0, c.width, c.height))(pralvixProbe.mainCanvas())'
