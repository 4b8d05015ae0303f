#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The web page as a blind user meets it: the real Orca with a real Chromium
or Firefox in a window of the test's X server, used with the keyboard alone
(xdotool), and what Orca says read from its log. The page says when it is
ready and puts the focus on R1; Tab walks the value boxes with their names
and values, and leaves the window for the page's links; Enter computes,
Alt+3 switches; the status line is read by its text; the error box is modal,
said once, and gives the focus back to where it was opened from; browse mode
reads the page to its footer and back; "+", "-" and 关闭 say what they did.
The browser's driver only looks: where the page's focus is, and what the
mirror holds.

Usage (a session bus and an X server are needed):
  private-session.sh xvfb-run -a python3 web_orca.py SITE chromium|firefox BROWSER
"""
import os
import re
import sys

from devtools import Chromium, Server
from engines import InFirefox
from orca_session import OrcaSession, count, key, orca_major, said, xdotool
from scenario import Scenarios, main

SITE, ENGINE, BROWSER = sys.argv[1:4]
ORCA = orca_major()

# Where the page's focus is: the mirror's element, by its role and name, or
# what else holds it.
FOCUS = r"""(() => {
    const node = document.activeElement;
    if (!document.hasFocus())
        return 'browser';
    if (!node || node === document.body)
        return 'page';
    if (document.getElementById('screen').contains(node)
        || (node.tagName === 'INPUT' && node.parentElement === document.body))
        return 'Qt';
    if (!document.getElementById('mirror').contains(node))
        return node.id || `${node.tagName} ${node.textContent.trim()}`;
    return node.dataset.role + ' ' + (node.getAttribute('aria-label') ?? node.textContent);
})()"""

# The name of the error box's button, as the page has it.
BOX_BUTTON = ("document.querySelector('#mirror [role=alertdialog] button')?.textContent")


# Orca 43 says a text field "entry", Orca 48 and later "entry" too; a value
# with or without its full stop.
def box(name):
    return r"^%s entry" % re.escape(name)


def in_order(utterances, patterns):
    """The patterns that were said in that order (each after the one
    before): all of them where the order held."""
    found, at = [], 0
    for pattern in patterns:
        for i in range(at, len(utterances)):
            if re.search(pattern, utterances[i]):
                found.append(pattern)
                at = i + 1
                break
    return found


class WebOrca(Scenarios):
    """The page under Orca, opened as a user does, from the browser's address
    bar; each scenario after the first loads it anew, and Orca with the
    browser stays."""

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

            # The address typed into the bar once Orca has said the bar (keys
            # typed before go to the page, or lose the bar their first
            # letters); the keys then go to the page.
            def open_page():
                cls.speech.all_after(lambda: xdotool("key", "ctrl+l"), r"(?i)address")
                xdotool("type", cls.server.url)
                xdotool("key", "Return")
            cls.speech.settle()
            cls.opened_at = len(cls.speech.utterances())
            cls.heard_at_open = cls.speech.after(open_page, r"Pralvix 已就绪", timeout=90)
            cls.fresh = True  # the page as it opened, for the first scenario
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
        # The page as it starts: once it has said so, the focus in R1.
        self.on_qt = []  # where the focus was on Qt's elements or lost, at any step
        self.reading = True  # while it loads, the focus is nowhere in it
        self.speech.settle()
        if type(self).fresh:
            type(self).fresh = False
            self.started_at, self.heard_at_start = self.opened_at, self.heard_at_open
        else:
            self.started_at = len(self.speech.utterances())
            self.heard_at_start = self.step(
                lambda: self.browser.evaluate("setTimeout(() => location.reload())"),
                r"Pralvix 已就绪", timeout=90)
        self.reading = False  # in browse mode the reader may take the focus to the page
        if self.focus() != "textbox R1":
            self.fail("the page did not start with the focus in R1 (%s)" % self.focus())
        # On a busy machine the page can put its focus in R1 before Orca has
        # taken in the new page: Orca then stays in browse mode and never
        # says R1, and a scenario's first key meets a reader that is not
        # where its user is. The focus is given to R1 again until Orca says it.
        for _ in range(3):
            if said(self.speech.utterances()[self.started_at:], box("R1")) \
                    or self.focus() != "textbox R1":
                break
            self.speech.after(lambda: self.browser.evaluate(
                "(box => (box.blur(), box.focus()))(document.activeElement)"), box("R1"))
            self.speech.settle()

    def tearDown(self):
        # What a user should never hear or meet, whatever the scenario: Qt's
        # canvas, a text field without a name (Qt's hidden input), the focus
        # on Qt's own elements or lost.
        heard = self.speech.utterances()[self.started_at:]
        self.check("Orca never says the canvas or a nameless entry", [],
                   [u for u in heard if re.search(r"(?i)\bcanvas\b|^\s*entry\b", u)])
        self.check("the page's focus was never on Qt's own elements or lost", [], self.on_qt)

    def focus(self):
        return self.browser.evaluate(FOCUS)

    def step(self, action, *wanted, timeout=10):
        """Does it, waits for what is wanted to be said, and notes where the
        focus is after it."""
        heard = self.speech.after(action, *wanted, timeout=timeout)
        self.speech.settle()
        if self.focus() == 'Qt' or (self.focus() == 'page' and not self.reading):
            self.on_qt.append((wanted, self.focus()))
        return heard

    def tab_to(self, control, back=False):
        """Tab (or Shift+Tab) until the control has the focus (or 24 times):
        the control, or None, and the last value box the focus was in on the
        way."""
        passed = self.focus() if self.focus().startswith("textbox R") else None
        for _ in range(24):
            self.step(key("shift+Tab" if back else "Tab"))
            if self.focus() == control:
                return control, passed
            if self.focus().startswith("textbox R"):
                passed = self.focus()
        return None, passed

    def read_until(self, arrow, last):
        """Browse mode line by line with the arrow key until Orca says the
        last text (or 60 lines): all it said."""
        start = len(self.speech.utterances())
        for _ in range(60):
            if said(self.step(key(arrow), r".", timeout=3), last):
                break
        return self.speech.utterances()[start:]

    def test_ready(self):
        heard = self.heard_at_start
        self.check("the page says once that the program is ready", 1,
                   count(self.speech.utterances()[self.started_at:], "Pralvix 已就绪"))
        self.check("in its own words, with where the focus is: R1, its value 10", True,
                   said(heard, r"Pralvix 已就绪，R1：10。"))
        self.check("R1 holds the page's focus", "textbox R1", self.focus())
        self.check("the page's footer is read once at the start, at most", True,
                   count(heard, "字体许可") <= 1)

    def test_tab(self):
        heard = self.step(key("Tab"), box("R2"), r"\b100\b")
        self.check("Tab: R2 and its value 100", True, said(heard, r"\b100\b"))
        heard = self.step(key("Tab"), box("R3（已断开）"), r"\b2700\b")
        self.check("Tab: R3 says its branch is open, and its value 2700", True,
                   said(heard, r"\b2700\b"))
        self.check("and nothing of its text going unselected", False,
                   said(heard, r"(?i)unselected"))
        self.step(key("shift+Tab"), box("R2"))
        self.check("Shift+Tab: back to R2", "textbox R2", self.focus())

    def test_results_said(self):
        self.step(key("Tab"), box("R2"))
        heard = self.step(key("Return"), r"9\.09Ω")
        self.check("Enter in R2 computes: 9.09Ω is said, once", 1, count(heard, "9.09Ω"))
        self.check("the focus stays in R2", "textbox R2", self.focus())
        heard = self.step(key("Return"), r"9\.09Ω")
        self.check("Enter again: the same result is said again, once", 1, count(heard, "9.09Ω"))
        self.step(key("ctrl+a"))
        self.step(lambda: xdotool("type", "4k7"), r"7")
        heard = self.step(key("Return"), r"9\.98Ω")
        self.check("a new value, Enter: 9.98Ω is said, once", 1, count(heard, "9.98Ω"))

    def test_switches_said(self):
        heard = self.step(key("alt+3"), r"R3 已接通")
        self.check("Alt+3: R3 is said to be connected, once", 1, count(heard, "R3 已接通"))
        self.check("and no box is said again for it", [],
                   [u for u in heard if re.search(r"\bentry\b", u)])
        heard = self.step(key("alt+3"), r"R3 已断开")
        self.check("Alt+3 again: R3 is said to be open", True, said(heard, r"R3 已断开"))

    def test_status_line(self):
        # By the screen reader's own command.
        status = self.browser.evaluate("document.querySelector('#mirror [role=status]')"
                                       "?.getAttribute('aria-label')")
        if ORCA < 48 or ENGINE == "firefox":
            self.skip_check("read-status-bar gives the status line's text",
                            "Orca %d answers \"Status bar not found\" in %s's page, though "
                            "the page has a status bar, showing" % (ORCA, ENGINE.capitalize()))
            return
        # Reading the status bar is Orca's own review: in browse mode it may
        # take the page's focus to the status line it reads.
        self.reading = True
        heard = self.step(key("Insert+KP_Enter", "Insert+KP_Enter"), re.escape(status or "?"))
        self.reading = False
        self.check("read-status-bar gives the status line's text", True,
                   bool(status) and said(heard, re.escape(status)))

    def test_calculate_button(self):
        # A changed value shows 计算; pressed with Enter (a button's key as
        # much as Space), it goes, and the focus goes back to the box that
        # had it, as on the desktop: the last one Tab passed.
        self.step(key("Tab"), box("R2"))
        self.step(key("ctrl+a"))
        self.step(lambda: xdotool("type", "4k7"), r"7")
        reached, passed = self.tab_to("button 计算")
        self.check("Tab reaches 计算 once a value changed", "button 计算", reached)
        heard = self.step(key("Return"), r"9\.98Ω", box((passed or "textbox ?")[8:]))
        self.check("计算 pressed with Enter: the result is said once", 1, count(heard, "9.98Ω"))
        self.check("and the focus goes back to the box that had it, which is said",
                   (True, passed), (said(heard, box((passed or "textbox ?")[8:])), self.focus()))

    def test_error_box(self):
        # Modal, said once, closed with Escape, back in the box.
        browser = self.browser
        self.step(key("Tab"), box("R2"))
        self.step(key("ctrl+a"))
        self.step(lambda: xdotool("type", "abc"), r"c")
        heard = self.step(key("Return"), r"类型不匹配", r"(?i)button")
        button = browser.evaluate(BOX_BUTTON)
        self.check("its button reads 确定, as the window's own box", "确定", button)
        said_once = "a value that is no number: the box's title, its message and its button " \
                    "are said, each once"
        self.check(said_once, (1, 1, 1),
                   (count(heard, "错误"), count(heard, "类型不匹配"),
                    sum(1 for u in heard if re.match(r"%s\b.*button" % re.escape(button or "?"), u))))
        self.check("the focus is on its button", "button %s" % button, self.focus())
        self.step(key("Tab"))
        self.step(key("Tab"))
        self.check("Tab stays in the box", "button %s" % button, self.focus())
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

    def test_error_box_from_calculate(self):
        # The same box opened by the page's 计算: closed, the focus is back
        # on 计算, where it was opened from.
        self.step(key("Tab"), box("R2"))
        self.step(key("ctrl+a"))
        self.step(lambda: xdotool("type", "abc"), r"c")
        reached, _ = self.tab_to("button 计算")
        self.check("Tab reaches 计算 with abc in R2", "button 计算", reached)
        # Orca is in browse mode on a button, and reads the box from its
        # text, taking the page's focus there.
        self.reading = True
        heard = self.step(key("space"), r"类型不匹配", r"(?i)button")
        self.check("计算: the box is said once", 1, count(heard, "类型不匹配"))
        self.step(key("Escape"), r"计算")
        self.reading = False
        self.check("closed, the focus is back on 计算", "button 计算", self.focus())

    def test_standard_values(self):
        # F2 in R2: the dialog and its target field; the best set read as
        # the results' list is reached; Up the next best; Enter fills it in,
        # back in R2; Ctrl+Z gives the branches back.
        browser = self.browser
        self.step(key("Tab"), box("R2"))
        heard = self.step(key("F2"), r"选配标准电阻", r"目标阻值")
        self.check("F2: the dialog and its target field are said", (True, True),
                   (said(heard, r"选配标准电阻"), said(heard, r"目标阻值")))
        self.step(key("ctrl+a"))
        self.step(lambda: xdotool("type", "2718"), r"8")
        start = len(self.speech.utterances())
        reached, _ = self.tab_to("list 最接近的组合")
        self.check("Tab reaches the results", "list 最接近的组合", reached)
        self.check("where the best set is said whole: its count, values, value and deviation",
                   True, said(self.speech.utterances()[start:], r"5 个.*电阻.*并联值.*偏差.*%"))
        heard = self.step(key("Up"), r"4 个")
        self.check("Up: the set of four is said", True,
                   said(heard, r"4 个.*电阻 4.3k // 7.5k // 680k // 1.8M.*并联值"))
        heard = self.step(key("Return"), box("R2"))
        self.check("Enter fills it in: back in R2, which holds 7.5k", ("textbox R2", True),
                   (self.focus(), said(heard, r"\b7\.5k\b")))
        self.step(key("ctrl+z"))
        self.check("Ctrl+Z gives the branches back: R2 holds 100 again", "100",
                   browser.evaluate("document.activeElement.value"))
        heard = self.step(key("Return"), r"Ω")
        self.check("and they compute what they did before: 9.09Ω", True, said(heard, r"9\.09Ω"))

    def test_roll_up_and_down(self):
        rolled, _ = self.tab_to("button +")
        self.check("Tab reaches \"+\"", "button +", rolled)
        heard = self.step(key("Return"), r"窗口已卷起")
        self.check("\"+\": the window is said to be rolled up", 1, count(heard, "窗口已卷起"))
        self.check("the focus stays on \"+\"", "button +", self.focus())
        heard = self.step(key("space"), r"窗口已展开")
        self.check("\"+\" again: the window is said to be rolled down", 1,
                   count(heard, "窗口已展开"))

    def test_minimise_and_back(self):
        # "-", then the page's button for the window: back in the window's box.
        minimise, passed = self.tab_to("button -")
        self.check("Tab reaches \"-\" after the boxes", "button -", minimise)
        heard = self.step(key("Return"), r"Pralvix")
        self.check("\"-\" pressed with Enter minimises, computing nothing, and the page's "
                   "button for the window is said", ("restore", False, True),
                   (self.focus(), said(heard, r"Ω"), said(heard, r"(?i)Pralvix.*button")))
        self.step(key("Return"), r"entry")
        # (Where the walk to "-" went round through the page, the box it had
        # is the one the program's focus is in: the result box, say.)
        self.check("the button brings it back, the focus in the box it had",
                   passed or "textbox", self.focus() if passed else self.focus()[:7])

    def test_tab_leaves_the_window(self):
        close, _ = self.tab_to("button 关闭")
        self.check("Tab reaches 关闭, the window's last control", "button 关闭", close)
        heard = self.step(key("Tab"), r"GNU GPL")
        self.check("Tab from 关闭 leaves the window for the page's first link",
                   "A GNU GPL 第 3 版或更新版本", self.focus())
        self.check("which is said", True, said(heard, r"GNU GPL"))
        self.step(key("shift+Tab"), r"关闭")
        self.check("Shift+Tab goes back to 关闭", "button 关闭", self.focus())

    def test_browse_mode(self):
        # Browse mode from the top of the page, line by line to its footer
        # and back, the focus left where the reader's caret takes it.
        self.reading = True
        # Orca's own key switches between its two modes: to browse mode,
        # whichever it is in now.
        if said(self.step(key("Insert+a"), r"mode"), r"Focus mode"):
            self.step(key("Insert+a"), r"Browse mode")
        self.step(key("ctrl+Home"))
        landmarks = [r"^R1\b", r"^R5", r"计算|Ω", r"状态", r"在QQ空间", r"Quellit", r"关闭", r"字体许可"]
        self.check("Down reads the window top to bottom, then the page's footer", landmarks,
                   in_order(self.read_until("Down", landmarks[-1]), landmarks))
        back = [r"关闭", r"Quellit", r"在QQ空间", r"状态", r"^R5", r"^R1\b", r"^最小化窗口"]
        self.check("Up reads it back in the same order", back,
                   in_order(self.read_until("Up", back[-1]), back))

    def test_close_and_restart(self):
        close, _ = self.tab_to("button 关闭")
        self.check("Tab reaches 关闭", "button 关闭", close)
        heard = self.step(key("Return"), r"重新启动", timeout=30)  # a busy machine's Orca
        self.check("关闭 pressed with Enter: the page says the program has closed, and its "
                   "button to start again", (True, True, "restart", False),
                   (said(heard, r"Pralvix 已关闭"), said(heard, r"重新启动"), self.focus(),
                    said(heard, r"Ω")))
        self.check("nothing of the program's is left in the page to be read",
                   ["", ""], self.browser.evaluate(
                       "[...document.querySelectorAll('[aria-live]')].map(e => e.textContent)"))
        self.reading = True  # the page loads anew
        heard = self.step(key("Return"), r"Pralvix 已就绪", timeout=90)
        self.check("重新启动: the program starts again, and says so", True,
                   said(heard, r"Pralvix 已就绪，R1：10。"))


if __name__ == "__main__":
    main()
