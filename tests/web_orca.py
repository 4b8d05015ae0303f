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

from devtools import Chromium, Server
from orca_session import OrcaSession, count, key, orca_major, said, xdotool
from scenario import Scenarios, main

SITE, CHROMIUM = sys.argv[1:3]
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


class WebOrca(Scenarios):
    """The page under Orca, from its opening, one user's session."""

    @classmethod
    def setUpClass(cls):
        cls.session = OrcaSession()
        cls.server = Server(SITE)
        cls.browser = None
        cls.on_qt = []  # where the focus was on Qt's elements or lost, at any step
        try:
            cls.speech = cls.session.start()
            env = dict(os.environ, ACCESSIBILITY_ENABLED="1")
            # No offer to translate the page: its bubble would take the focus.
            cls.browser = Chromium(CHROMIUM, 900, 760, headless=False, env=env,
                                   extra_flags=['--force-renderer-accessibility',
                                                '--disable-features=Translate'])

            # The address typed into the browser's own bar, as a user opens a
            # page: the keys then go to the page.
            def open_page():
                xdotool("key", "ctrl+l")
                xdotool("type", cls.server.url)
                xdotool("key", "Return")
            cls.heard_at_start = cls.step(open_page, r"Pralvix 已就绪", timeout=90)
        except BaseException:
            cls.tearDownClass(keep_log=True)
            raise

    @classmethod
    def tearDownClass(cls, keep_log=False):
        if cls.went_wrong and hasattr(cls, "speech"):
            print("    All that Orca said: %r" % cls.speech.utterances(), flush=True)
        if cls.browser:
            cls.browser.close()
        cls.server.close()
        cls.session.close(keep_log=keep_log or cls.went_wrong)

    @classmethod
    def focus(cls):
        return cls.browser.evaluate(FOCUS)

    @classmethod
    def step(cls, action, *wanted, timeout=10):
        """Does it, waits for what is wanted to be said, and notes where the
        focus is after it."""
        heard = cls.speech.after(action, *wanted, timeout=timeout)
        cls.speech.settle()
        if cls.focus() in ('Qt', 'page'):
            cls.on_qt.append((wanted, cls.focus()))
        return heard

    def tab_to(self, control):
        """Tab until the control has the focus (or 16 times): the control,
        or None, and the last value box passed on the way."""
        passed = None
        for _ in range(16):
            self.step(key("Tab"))
            if self.focus() == control:
                return control, passed
            if self.focus().startswith("textbox R"):
                passed = self.focus()
        return None, passed

    def test_ready(self):
        heard = self.heard_at_start
        self.check("the page says once that the program is ready", 1,
                   count(self.speech.utterances(), "Pralvix 已就绪"))
        self.check("and says that the focus is on R1, with its value 10", True,
                   said(heard, r"Pralvix 已就绪，R1：10。")
                   or (said(heard, box("R1")) and said(heard, r"\b10\b")))
        self.check("R1 holds the page's focus", "textbox R1", self.focus())

    def test_tab(self):
        heard = self.step(key("Tab"), box("R2"), r"\b100\b")
        self.check("Tab: R2 and its value 100", True, said(heard, r"\b100\b"))
        heard = self.step(key("Tab"), box("R3（已断开）"), r"\b2700\b")
        self.check("Tab: R3 says its branch is open, and its value 2700", True,
                   said(heard, r"\b2700\b"))
        self.step(key("shift+Tab"), box("R2"))
        self.check("Shift+Tab: back to R2", "textbox R2", self.focus())

    def test_results_said(self):
        heard = self.step(key("Return"), r"9\.09Ω")
        self.check("Enter in R2 computes: 9.09Ω is said, once", 1, count(heard, "9.09Ω"))
        self.check("the focus stays in R2", "textbox R2", self.focus())
        self.step(key("ctrl+a"))
        self.step(lambda: xdotool("type", "4k7"), r"7")
        heard = self.step(key("Return"), r"9\.98Ω")
        self.check("a new value, Enter: 9.98Ω is said, once", 1, count(heard, "9.98Ω"))

    def test_switches_said(self):
        heard = self.step(key("alt+3"), r"R3 已接通")
        self.check("Alt+3: R3 is said to be connected", 1, count(heard, "R3 已接通"))
        heard = self.step(key("alt+3"), r"R3 已断开")
        self.check("Alt+3 again: R3 is said to be open", True, said(heard, r"R3 已断开"))

    def test_status_line(self):
        # By the screen reader's own command.
        status = self.browser.evaluate("document.querySelector('#mirror [role=status]')"
                                       "?.getAttribute('aria-label')")
        if ORCA < 48:
            self.skip_check("read-status-bar gives the status line's text",
                            "Orca %d answers \"Status bar not found\" in Chromium's page, though "
                            "AT-SPI shows the status bar showing and visible" % ORCA)
            return
        heard = self.step(key("Insert+KP_Enter", "Insert+KP_Enter"), re.escape(status or "?"))
        self.check("read-status-bar gives the status line's text", True,
                   bool(status) and said(heard, re.escape(status)))

    def test_calculate_button(self):
        # A changed value shows 计算; pressed, it goes, and the focus goes back
        # to the box that had it, as on the desktop: the last one Tab passed.
        self.step(key("ctrl+a"))
        self.step(lambda: xdotool("type", "100"), r"0")
        reached, passed = self.tab_to("button 计算")
        self.check("Tab reaches 计算 once a value changed", "button 计算", reached)
        heard = self.step(key("space"), r"9\.09Ω", box((passed or "textbox ?")[8:]))
        self.check("计算 pressed: the result is said", True, said(heard, r"9\.09Ω"))
        self.check("and the focus goes back to the box that had it, which is said",
                   (True, passed), (said(heard, box((passed or "textbox ?")[8:])), self.focus()))
        for _ in range(8):
            if self.focus() == "textbox R2":
                break
            self.step(key("shift+Tab"))

    def test_error_box(self):
        # Modal, said once, closed with Escape, back in the box.
        browser = self.browser
        self.step(key("ctrl+a"))
        self.step(lambda: xdotool("type", "abc"), r"c")
        heard = self.step(key("Return"), r"类型不匹配", r"OK")
        self.check("a value that is no number: the box's title is said", True,
                   said(heard, r"错误"))
        # Orca 43 says the box once or twice: for the focus coming in, and
        # for the alert appearing, which it may hear after the focus.
        if ORCA < 48:
            self.check("its message is said", True, count(heard, "类型不匹配") >= 1)
        else:
            self.check("its message is said once", 1, count(heard, "类型不匹配"))
        self.check("the focus is on its button", "button OK", self.focus())
        self.step(key("Tab"))
        self.step(key("Tab"))
        self.check("Tab stays in the box", "button OK", self.focus())
        # What the window behind does while the box is open: nothing (its 计算
        # pressed through the page once opened a second box).
        browser.evaluate("document.querySelector('#mirror [role=group] button')?.click()")
        self.step(key("alt+3"))
        self.check("the window behind takes nothing: one box, R3 still open", (1, False),
                   (browser.evaluate("document.querySelectorAll('#mirror [role=alertdialog]')"
                                     ".length"),
                    browser.evaluate("[...document.querySelectorAll('#mirror input')].find("
                                     "e => e.type === 'checkbox' && e.getAttribute('aria-label')"
                                     " === 'R3')?.checked")))
        heard = self.step(key("Escape"), box("R2"))
        self.check("Escape closes it: back in R2, abc whole", ("textbox R2", True),
                   (self.focus(), said(heard, r"\babc\b")))
        self.check("no box is left", 0,
                   browser.evaluate("document.querySelectorAll('#mirror [role=alertdialog]')"
                                    ".length"))

    def test_minimise_and_back(self):
        # "-", then the page's button for the window: back in the window's box.
        minimise, passed = self.tab_to("button -")
        self.check("Tab reaches \"-\" after the boxes", "button -", minimise)
        self.step(key("space"), r"Pralvix")
        self.check("\"-\" leaves the page's button for the window", "restore", self.focus())
        self.step(key("space"), box((passed or "textbox ?")[8:]))
        self.check("the button brings it back, the focus in the box it had", passed, self.focus())

    def test_focus_never_on_qt(self):
        self.check("the page's focus was never on Qt's own elements or lost", [], self.on_qt)


if __name__ == "__main__":
    main()
