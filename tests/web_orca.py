#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The web page as a blind user meets it: the real Orca with a real Chromium
in a window of the test's X server, used with the keyboard alone (xdotool),
and what Orca says read from its log. The page says when it is ready and
puts the focus on R1; Tab walks the value boxes with their names and values;
Enter computes, Alt+3 switches; the status line is read by its text; the
error box is modal, said once, and gives the focus back to the box.
DevTools only look: where the page's focus is, and what the mirror holds.

Usage (a session bus and an X server are needed):
  private-session.sh xvfb-run -a python3 web_orca.py SITE CHROMIUM
"""
import os
import re
import sys

from desktop import Tally, wait_for
from devtools import Chromium, Server
from orca_session import OrcaSession, count, key, orca_major, said, xdotool

SITE, CHROMIUM = sys.argv[1:3]
tally = Tally()
ORCA = orca_major()

# Where the page's focus is: the mirror's element, by its role and name, or
# what else holds it.
FOCUS = r"""(() => {
    const node = document.activeElement;
    if (!node || node === document.body)
        return 'page';
    if (document.getElementById('screen').contains(node)
        || (node.tagName === 'INPUT' && node.parentElement === document.body))
        return 'Qt';
    if (!document.getElementById('mirror').contains(node))
        return node.id || node.tagName;
    return node.dataset.role + ' ' + (node.getAttribute('aria-label') ?? node.textContent);
})()"""

# Orca 43 says a text field "entry", Orca 48 and later "entry" too; a value
# with or without its full stop.
def box(name):
    return r"^%s entry" % re.escape(name)


def main():
    session = OrcaSession(tally)
    server = Server(SITE)
    browser = None
    try:
        speech = session.start()
        if speech is None:
            return
        env = dict(os.environ, ACCESSIBILITY_ENABLED="1")
        # No offer to translate the page: its bubble would take the focus.
        browser = Chromium(CHROMIUM, 900, 760, headless=False, env=env,
                           extra_flags=['--force-renderer-accessibility',
                                        '--disable-features=Translate'])
        focus = lambda: browser.evaluate(FOCUS)  # noqa: E731
        # Never on Qt's elements, at any step: collected as the test goes.
        on_qt = []

        def step(action, *wanted, timeout=10):
            heard = speech.after(action, *wanted, timeout=timeout)
            speech.settle()
            if focus() in ('Qt', 'page'):
                on_qt.append((wanted, focus()))
            return heard

        # The address typed into the browser's own bar, as a user opens a
        # page: the keys then go to the page.
        def open_page():
            xdotool("key", "ctrl+l")
            xdotool("type", server.url)
            xdotool("key", "Return")
        def tab_to(control):
            """Tab until the control has the focus (or 16 times): the control,
            or None, and the last value box passed on the way."""
            passed = None
            for _ in range(16):
                step(key("Tab"))
                if focus() == control:
                    return control, passed
                if focus().startswith("textbox R"):
                    passed = focus()
            return None, passed

        heard = step(open_page, r"Pralvix 已就绪", timeout=90)
        tally.check("the page says once that the program is ready", 1,
                    count(speech.utterances(), "Pralvix 已就绪"))
        tally.check("and says that the focus is on R1, with its value 10", True,
                    said(heard, r"Pralvix 已就绪，R1：10。")
                    or (said(heard, box("R1")) and said(heard, r"\b10\b")))
        tally.check("R1 holds the page's focus", "textbox R1", focus())

        heard = step(key("Tab"), box("R2"), r"\b100\b")
        tally.check("Tab: R2 and its value 100", True, said(heard, r"\b100\b"))
        heard = step(key("Tab"), box("R3（已断开）"), r"\b2700\b")
        tally.check("Tab: R3 says its branch is open, and its value 2700", True,
                    said(heard, r"\b2700\b"))
        heard = step(key("shift+Tab"), box("R2"))
        tally.check("Shift+Tab: back to R2", "textbox R2", focus())

        heard = step(key("Return"), r"9\.09Ω")
        tally.check("Enter in R2 computes: 9.09Ω is said, once", 1, count(heard, "9.09Ω"))
        tally.check("the focus stays in R2", "textbox R2", focus())

        step(key("ctrl+a"))
        step(lambda: xdotool("type", "4k7"), r"7")
        heard = step(key("Return"), r"9\.98Ω")
        tally.check("a new value, Enter: 9.98Ω is said, once", 1, count(heard, "9.98Ω"))

        heard = step(key("alt+3"), r"R3 已接通")
        tally.check("Alt+3: R3 is said to be connected", 1, count(heard, "R3 已接通"))
        heard = step(key("alt+3"), r"R3 已断开")
        tally.check("Alt+3 again: R3 is said to be open", True, said(heard, r"R3 已断开"))

        # The status line, by the screen reader's own command.
        status = browser.evaluate("document.querySelector('#mirror [role=status]')"
                                  "?.getAttribute('aria-label')")
        if ORCA < 48:
            tally.skip("read-status-bar gives the status line's text",
                       "Orca %d answers \"Status bar not found\" in Chromium's page, though "
                       "AT-SPI shows the status bar showing and visible" % ORCA)
        else:
            heard = step(key("Insert+KP_Enter", "Insert+KP_Enter"), re.escape(status or "?"))
            tally.check("read-status-bar gives the status line's text", True,
                        bool(status) and said(heard, re.escape(status)))

        # A changed value shows 计算; pressed, it goes, and the focus goes back
        # to the box that had it, as on the desktop: the last one Tab passed.
        step(key("ctrl+a"))
        step(lambda: xdotool("type", "100"), r"0")
        reached, passed = tab_to("button 计算")
        tally.check("Tab reaches 计算 once a value changed", "button 计算", reached)
        heard = step(key("space"), r"9\.09Ω", box((passed or "textbox ?")[8:]))
        tally.check("计算 pressed: the result is said", True, said(heard, r"9\.09Ω"))
        tally.check("and the focus goes back to the box that had it, which is said",
                    (True, passed), (said(heard, box((passed or "textbox ?")[8:])), focus()))
        for _ in range(8):
            if focus() == "textbox R2":
                break
            step(key("shift+Tab"))

        # The error box: modal, said once, closed with Escape, back in the box.
        step(key("ctrl+a"))
        step(lambda: xdotool("type", "abc"), r"c")
        heard = step(key("Return"), r"类型不匹配", r"OK")
        tally.check("a value that is no number: the box's title is said", True,
                    said(heard, r"错误"))
        # Orca 43 says the box once or twice: for the focus coming in, and
        # for the alert appearing, which it may hear after the focus.
        if ORCA < 48:
            tally.check("its message is said", True, count(heard, "类型不匹配") >= 1)
        else:
            tally.check("its message is said once", 1, count(heard, "类型不匹配"))
        tally.check("the focus is on its button", "button OK", focus())
        step(key("Tab"))
        step(key("Tab"))
        tally.check("Tab stays in the box", "button OK", focus())
        # What the window behind does while the box is open: nothing (its 计算
        # pressed through the page once opened a second box).
        browser.evaluate("document.querySelector('#mirror [role=group] button')?.click()")
        step(key("alt+3"))
        tally.check("the window behind takes nothing: one box, R3 still open", (1, False),
                    (browser.evaluate("document.querySelectorAll('#mirror [role=alertdialog]')"
                                      ".length"),
                     browser.evaluate("[...document.querySelectorAll('#mirror input')].find("
                                      "e => e.type === 'checkbox' && e.getAttribute('aria-label')"
                                      " === 'R3')?.checked")))
        heard = step(key("Escape"), box("R2"))
        tally.check("Escape closes it: back in R2, abc whole", ("textbox R2", True),
                    (focus(), said(heard, r"\babc\b")))
        tally.check("no box is left", 0,
                    browser.evaluate("document.querySelectorAll('#mirror [role=alertdialog]')"
                                     ".length"))

        # "-", then the page's button for the window: back in the window's box.
        minimise, passed = tab_to("button -")
        tally.check("Tab reaches \"-\" after the boxes", "button -", minimise)
        step(key("space"), r"Pralvix")
        tally.check("\"-\" leaves the page's button for the window", "restore", focus())
        heard = step(key("space"), box((passed or "textbox ?")[8:]))
        tally.check("the button brings it back, the focus in the box it had", passed, focus())

        tally.check("the page's focus was never on Qt's own elements or lost", [], on_qt)
        if tally.failed:
            print("    All that Orca said: %r" % speech.utterances(), flush=True)
    finally:
        if browser:
            browser.close()
        server.close()
        session.close()


if __name__ == "__main__":
    main()
    sys.exit(tally.summary())
