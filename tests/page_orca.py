#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The page made from the window's rows as a blind user meets it: the real
Orca with a real Chromium or Firefox in a window of the test's X server,
used with the keyboard alone (xdotool), and what Orca says read from its
log. Native controls, no mirror: the page starts with the focus in R1; Tab
walks the branches and their boxes by name; every result is said, the same
one twice too; a branch switched says so; the error box is said once and
gives the focus back; 选配标准电阻 says its title and its field; browse
mode reads down to the page's footer, and inside the dialog stays there. The
browser's driver only looks: where the page's focus is.

Usage (a session bus and an X server are needed):
  private-session.sh xvfb-run -a python3 page_orca.py SITE chromium|firefox BROWSER
"""
import os
import re
import sys

from devtools import Chromium, Server
from engines import InFirefox
from orca_session import OrcaSession, count, key, orca_major, said, xdotool
from scenario import Scenarios, main

SITE, ENGINE, BROWSER = sys.argv[1:4]

# What Orca 43 (Debian 12) drops by its own rules, whatever the page does:
# read in its web script, and seen in its debug log.
ORCA_43_DROPS = {
    'repeat': "Orca 43 takes a live region's words, the same as those it queued "
              "last, for a duplicate, and says them only now and then",
    'alt-digit': "Orca 43 takes a page's words after Alt+digit for a browser tab "
                 "switching and says nothing",
    'modal': "Orca 43 loses a focus that moves from a box into a modal dialog: "
             "showModal() takes the box out of the tree, and Orca then says nothing "
             "of the dialog, or (Firefox) at most its focused field or button",
}


# Where the page's focus is: the element's id.
FOCUS = "document.hasFocus() ? (document.activeElement && document.activeElement.id) : 'browser'"


def entry(name):
    return r"^%s( text)? entry" % re.escape(name)


class PageOrca(Scenarios):
    """The page under Orca, opened from the browser's address bar; each
    scenario after the first loads it anew, and Orca with the browser stays."""

    @classmethod
    def setUpClass(cls):
        cls.session = OrcaSession()
        cls.server = Server(SITE)
        cls.browser = None
        try:
            cls.speech = cls.session.start()
            env = dict(os.environ, ACCESSIBILITY_ENABLED="1", GNOME_ACCESSIBILITY="1")
            if ENGINE == "firefox":
                cls.browser = InFirefox(BROWSER, 900, 760, headless=False, env=env)
            else:
                # No offer to translate the page: its bubble would take the focus.
                cls.browser = Chromium(BROWSER, 900, 760, headless=False, env=env,
                                       extra_flags=['--force-renderer-accessibility',
                                                    '--disable-features=Translate'])

            def open_page():
                cls.speech.all_after(lambda: xdotool("key", "ctrl+l"), r"(?i)address")
                xdotool("type", cls.server.url + "index.html")
                xdotool("key", "Return")
            cls.speech.settle()
            cls.speech.after(open_page, entry("R1"), timeout=90)
            cls.fresh = True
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

    def setUp(self):
        self.speech.settle()
        # What Orca said of the page now in the browser: since it was opened.
        loaded_at = len(self.speech.utterances())
        if type(self).fresh:
            type(self).fresh = False
            loaded_at = max(loaded_at - 20, 0)
        else:
            # Orca 43 says nothing of a reload in Firefox: the focus given
            # again below is what it hears.
            self.speech.after(lambda: self.browser.evaluate("setTimeout(() => location.reload())"),
                              entry("R1"), timeout=20)
            self.speech.settle()
        # Where the page puts its focus in R1 as Orca takes in the new page
        # (Orca 48 in Chromium, the page loaded fast), Orca takes R1 for
        # where it already was and says nothing, staying in browse mode. Its
        # user, hearing nothing, goes forth and back with Tab; so does the
        # test (at most three times).
        for _ in range(3):
            if self.focus() == "Text1(0)" and said(self.speech.utterances()[loaded_at:],
                                                   entry("R1")):
                break
            self.speech.after(key("Tab"), r"R2")
            self.speech.settle()
            loaded_at = len(self.speech.utterances())
            self.speech.after(key("shift+Tab"), entry("R1"))
            self.speech.settle()
        self.started_at = len(self.speech.utterances())
        if self.focus() != "Text1(0)":
            self.fail("the page did not start with the focus in R1 (%s)" % self.focus())

    def focus(self):
        return self.browser.evaluate(FOCUS)

    def check_heard(self, name, expected, actual, drop):
        """A check of what Orca says, skipped with the reason where Orca 43
        drops it by its own rules."""
        if orca_major() < 48 and expected != actual:
            self.skip_check(name, ORCA_43_DROPS[drop])
        else:
            self.check(name, expected, actual)

    def step(self, action, *wanted, timeout=10):
        heard = self.speech.after(action, *wanted, timeout=timeout)
        self.speech.settle()
        return heard

    def test_tab(self):
        heard = self.step(key("Tab"), r"R2")
        self.check("Tab: R2's branch, a toggle button, pressed", True,
                   said(heard, r"R2.*(toggle button|pressed)"))
        heard = self.step(key("Tab"), entry("R2"))
        self.check("Tab: R2's box and its value 100", True, said(heard, r"\b100\b"))
        self.step(key("Tab"), r"R3")
        heard = self.step(key("Tab"), entry("R3（已断开）"))
        self.check("R3's box says its branch is open, and its value 2700", True,
                   said(heard, entry("R3（已断开）")) and said(heard, r"\b2700\b"))

    def test_results_said(self):
        heard = self.step(key("Return"), r"9\.09Ω")
        self.check("Enter in R1 computes: 9.09Ω is said, once", 1, count(heard, "9.09Ω"))
        self.check("the focus stays in R1", "Text1(0)", self.focus())
        heard = self.step(key("Return"), r"9\.09Ω")
        self.check_heard("Enter again: the same result is said again, once", 1,
                         count(heard, "9.09Ω"), 'repeat')

    def test_switches_said(self):
        heard = self.step(key("alt+3"), r"R3 已接通")
        self.check_heard("Alt+3: R3 is said to be connected, once", 1,
                         count(heard, "R3 已接通"), 'alt-digit')
        self.check("and it is", "true", self.browser.evaluate(
            "document.getElementById('Label3(2)').getAttribute('aria-pressed')"))
        heard = self.step(key("alt+3"), r"R3 已断开")
        self.check_heard("Alt+3 again: R3 is said to be open", True,
                         said(heard, r"R3 已断开"), 'alt-digit')

    def test_error_box(self):
        self.step(key("ctrl+a"))
        self.step(lambda: xdotool("type", "abc"), r"c")
        heard = self.step(key("Return"), r"类型不匹配", r"确定")
        self.check_heard("a value that is no number: the box's title, its message and its "
                         "button are said, each once", (1, 1, 1),
                         (count(heard, "错误"), count(heard, "类型不匹配"),
                          sum(1 for u in heard if re.match(r"确定\b.*button", u))), 'modal')
        self.check("the focus is on its button", "errorok", self.focus())
        heard = self.step(key("Escape"), entry("R1"))
        self.check("Escape closes it: back in R1, abc whole", ("Text1(0)", True),
                   (self.focus(), said(heard, r"\babc\b")))

    def test_standard_values(self):
        heard = self.step(key("F2"), r"选配标准电阻", r"目标阻值")
        self.check_heard("F2: its target field is said", True, said(heard, r"目标阻值"), 'modal')
        self.check_heard("and the dialog's title", True, said(heard, r"选配标准电阻"), 'modal')
        self.step(lambda: xdotool("type", "2718"), r"8")
        self.browser.wait_for("document.querySelectorAll('#sv-results [role=option]').length")
        for _ in range(8):
            if self.focus() == "sv-results":
                break
            self.step(key("Tab"))
        self.check("Tab reaches the results", "sv-results", self.focus())
        heard = self.step(key("Up"), r"4 个")
        self.check("Up: the set of four is said with its columns", True,
                   said(heard, r"4 个.*电阻 4\.3k // 7\.5k // 680k // 1\.8M.*并联值"))
        heard = self.step(key("Return"), entry("R1"))
        self.check("Enter fills it in: back in R1, which holds 4.3k", ("Text1(0)", True),
                   (self.focus(), said(heard, r"\b4\.3k\b")))

    def walk(self, until, steps):
        """Down, in browse mode, until Orca says until, says nothing three
        times running (the end) or steps ran out: all it said."""
        heard, silent = [], 0
        for _ in range(steps):
            now = self.speech.after(key("Down"), r".", timeout=3)
            heard += now
            silent = 0 if now else silent + 1
            if said(heard, until) or silent == 3:
                break
        self.speech.settle()
        return heard

    def toggle_to(self, mode):
        """Orca+A until Orca says it is in that mode ("browse" or "focus"; once
        more where it was in it already): whether it did."""
        for _ in range(2):
            heard = self.step(key("Insert+a"), r"(?i)(browse|focus) mode")
            if said(heard, r"(?i)%s mode" % mode):
                return True
        return False

    def browse_mode(self):
        # Orca 48 keeps a browse mode asked for after the page is loaded
        # again: the scenarios after this one type into the boxes.
        self.addCleanup(self.toggle_to, "focus")
        return self.toggle_to("browse")

    def test_browse_mode(self):
        self.check("Orca+A: browse mode", True, self.browse_mode())
        self.step(key("ctrl+Home"))
        heard = self.walk(r"源代码", 80)
        for text in ("状态：", "作者：Pralvix 工作室", "《Quellit》", "关闭", "GNU GPL", "源代码"):
            self.check(f"Down after Down reads the window and the page to the footer: "
                       f"{text}", True, said(heard, re.escape(text)))

    def test_browse_mode_in_the_dialog(self):
        self.step(key("F2"), r"目标阻值", timeout=5)
        self.check("Orca+A in the dialog: browse mode", True, self.browse_mode())
        heard = self.walk(r"源代码", 25)
        self.check("browse mode in 选配标准电阻 reads its fields", True,
                   said(heard, r"E24|最接近的组合|填入"))
        self.check("and never what lies outside it", [],
                   [u for u in heard if re.search(r"源代码|GNU GPL|作者|状态：|其他软件", u)])
        self.check("the dialog is still open", True,
                   self.browser.evaluate("document.getElementById('standard').open"))


if __name__ == "__main__":
    main()
