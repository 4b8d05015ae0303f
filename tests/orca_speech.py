#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""What the real Orca screen reader says of the real window, as its user hears
it: Orca runs with a window manager in an X server, its speech going to its
log, and the window is used with the keyboard and the mouse (xdotool).
Orca 43, 48 and 51 word a few things differently (a frame's role after its
name, a full stop after a value, "button" or "push button"): each accepts
every version's wording.

Usage (a session bus and an X server are needed):
  private-session.sh xvfb-run -a python3 orca_speech.py PROGRAM
"""
import os
import re
import subprocess
import sys

from desktop import CAPTION_START, centre_of, places, wait_for
from orca_session import OrcaSession, active_window, key, orca_major, said, xdotool
from scenario import Scenarios, main

PROGRAM = sys.argv[1]
PLACES = places()
ORCA = orca_major()
# Orca 49 and later watch the pointer through at-spi's device, whose X11 side
# (at-spi2-core 2.62) reports no move under Xvfb: it asks the X server for the
# pointer of window 0 and gets BadWindow.
MOUSE_REVIEW = ORCA < 49


class OrcaSpeech(Scenarios):
    """The window under Orca; each scenario starts the program anew, and
    Orca with the window manager stays."""

    @classmethod
    def setUpClass(cls):
        cls.session = OrcaSession()
        try:
            cls.speech = cls.session.start()
            cls.env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            cls.env.pop("QT_QPA_PLATFORM", None)
        except BaseException:
            cls.session.close(keep_log=True)
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.close(keep_log=cls.went_wrong)

    def setUp(self):
        # The program as it starts, once Orca has said so: its window, R1
        # and R1's value.
        self.speech.settle()
        found = {}

        def start():
            self.program = subprocess.Popen([PROGRAM], env=self.env)
            found["id"] = wait_for(lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name",
                 "^" + re.escape(CAPTION_START)], capture_output=True, text=True).stdout.split(),
                20)
        self.heard_at_start = self.speech.after(start, re.escape(CAPTION_START), r"^R1 text",
                                                r"^10\.?$")
        self.addCleanup(self.end_program)
        if not found["id"]:
            self.fail("the program's window did not appear")
        self.window = found["id"][0]
        # Under a window manager xdotool gives the frame's place: the
        # window's own corner on the screen is what xwininfo says.
        self.left, self.top = [int(v) for v in subprocess.run(
            ["sh", "-c", "xwininfo -id %s | awk '/Absolute upper-left/ {print $4}'"
             % self.window], capture_output=True, text=True).stdout.split()]
        self.speech.settle()

    def end_program(self):
        # What Orca then says of whatever is left, the next setUp waits out.
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait()

    def test_start_up(self):
        heard = self.heard_at_start
        # Orca 51 no longer says a frame's role after its name.
        self.check("the window's caption, as a frame", True,
                   said(heard, re.escape(CAPTION_START) + r".*\(完全免费软件\)( frame|$)"))
        self.check("R1 and its whole value 10", True,
                   said(heard, r"^R1 text") and said(heard, r"^10\.?$"))
        self.check("the window manager makes the window the active one", True,
                   wait_for(lambda: active_window() == self.window, 10) is not None)

    def test_mouse_review(self):
        # The element under the pointer, as the design stacks it.
        for name, where, expected in (
                ("branch R3", centre_of(PLACES["Label3(2)"], -30, 0), r"^R3 check box"),
                ("关闭", centre_of(PLACES["Label11"]), r"^关闭 (push )?button"),
                ("《Morvane》", centre_of(PLACES["Label8"], -44, 0), r"^《Morvane》 link"),
                ("计算", centre_of(PLACES["CAL"]), r"^计算 (push )?button")):
            def move(where=where):
                xdotool("mousemove", self.left + where[0], self.top + where[1])
            if not MOUSE_REVIEW:
                move()  # the status line still follows the pointer
                self.skip_check("names %s" % name, "Orca %d hears no pointer moves under Xvfb" % ORCA)
                continue
            heard = self.speech.after(move, expected)
            self.check("names %s" % name, True, said(heard, expected))
        self.speech.settle()

    def test_tab(self):
        speech = self.speech
        heard = speech.after(key("Tab"), r"^R2 text", r"^100 selected\.?$")
        self.check("Tab: R2 and its whole value 100", True, said(heard, r"^100 selected\.?$"))
        heard = speech.after(key("Tab"), r"^R3（已断开） text", r"^2700 selected\.?$")
        self.check("Tab: R3 says its branch is open, and its whole value 2700", True,
                   said(heard, r"^R3（已断开） text") and said(heard, r"^2700 selected\.?$"))
        heard = speech.after(key("shift+Tab"), r"^R2 text", r"^100 selected\.?$")
        self.check("Shift+Tab: back to R2's whole value", True, said(heard, r"^100 selected\.?$"))

    def test_results_said(self):
        speech = self.speech
        heard = speech.all_after(key("Return"), r"9\.09Ω")
        self.check("Enter: the result 9.09Ω is said, once", 1,
                   sum(1 for u in heard if "9.09Ω" in u))
        self.check("the focus stays in R1", False, said(heard, r"^R1 text"))
        heard = speech.all_after(key("Return"), r"9\.09Ω")
        self.check("Enter again, nothing changed: 9.09Ω is said again, once", 1,
                   sum(1 for u in heard if "9.09Ω" in u))
        # 10 and 4k7.
        speech.after(key("Tab"), r"^100 selected\.?$")
        speech.after(lambda: xdotool("type", "4k7"), r"7")
        speech.settle()
        heard = speech.all_after(key("Return"), r"9\.98Ω")
        self.check("a new value, Enter: 9.98Ω is said, once", 1,
                   sum(1 for u in heard if "9.98Ω" in u))

    def test_switches_said(self):
        speech = self.speech
        heard = speech.after(key("alt+3"), r"R3 已接通")
        self.check("Alt+3: R3 is said to be connected, once", 1,
                   sum(1 for u in heard or [] if "R3 已接通" in u))
        speech.settle()
        heard = speech.after(key("alt+3"), r"R3 已断开")
        self.check("Alt+3 again: R3 is said to be open", True, said(heard, r"R3 已断开"))
        speech.settle()

    def test_title_and_status_line(self):
        speech = self.speech
        heard = speech.after(key("Insert+KP_Enter"), re.escape(CAPTION_START))
        self.check("read-title gives the caption", True, said(heard, re.escape(CAPTION_START)))
        speech.settle()
        # The status line says what the pointer, last on 计算, showed.
        at = centre_of(PLACES["CAL"])
        xdotool("mousemove", self.left + at[0], self.top + at[1])
        speech.settle()
        status = r"^计算选中的电阻并联后的阻值 status ?bar"
        heard = speech.after(key("Insert+KP_Enter", "Insert+KP_Enter"), status)
        self.check("read-status-bar gives the status line", True, said(heard, status))
        speech.settle()

    def test_error_box(self):
        # A value that is no number: the error box is read, then the value again.
        speech = self.speech
        speech.after(key("ctrl+a"), r"selected")
        speech.after(lambda: xdotool("type", "abc"), r"c")
        heard = speech.after(key("Return"), r"类型不匹配", r"确定 (push )?button")
        # Orca 49 and later say the message in the alert's line (its
        # description) and again as the box's text; earlier ones once.
        self.check("Enter on abc: the box's message is read, once per part of the box",
                   2 if ORCA >= 49 else 1, sum(1 for u in heard or [] if "类型不匹配" in u))
        heard = speech.after(key("Return"), r"^R1 text", r"^abc")
        self.check("closing the box: back in R1, abc whole", True,
                   said(heard, r"^abc\.?( selected\.?)?$"))
        speech.settle()

    def test_standard_values(self):
        # F2: the dialog, its target field, a row of results read whole;
        # Enter fills the set in.
        speech = self.speech
        heard = speech.after(key("F2"), r"选配标准电阻", r"目标阻值")
        if said(heard, r"选配标准电阻") and not said(heard, r"目标阻值"):
            # On a loaded machine Orca now and then hears the key after the
            # dialog and drops the field's name (it said only the hint, twice
            # in CI's Debian 13 system, never alone there): the user asks
            # where the focus is, as a user would, and hears it then.
            print("    Orca dropped the field's name: %r; asking where the focus is" % heard,
                  flush=True)
            speech.settle()
            heard += speech.after(key("KP_Enter"), r"目标阻值")
        self.check("F2: the dialog and its target field are said", True,
                   said(heard, r"选配标准电阻") and said(heard, r"目标阻值"))
        speech.settle()
        speech.after(lambda: xdotool("type", "2718"), r"8")
        speech.settle()
        for _ in range(4):  # the series, the range's two ends, the count
            speech.after(key("Tab"), r".")
            speech.settle()
        if ORCA >= 51:
            # Orca 51 reads the cell Tab reaches, with its column's header.
            heard = speech.all_after(key("Tab"), r"5 个")
            self.check("Tab to the results: the best set's count is read with its header",
                       True, said(heard, r"个数.*5 个"))
            self.skip_check("Tab to the results: the best set is read with its values, value "
                            "and deviation", "Orca %d reads the focused cell, not the row" % ORCA)
        else:
            heard = speech.all_after(key("Tab"), r"%")
            self.check("Tab to the results: the best set is read with its values, value and "
                       "deviation", True, said(heard, r"5 个") and said(heard, r"//")
                       and said(heard, r"Ω") and said(heard, r"%"))
        speech.settle()
        heard = speech.after(key("Return"), r"^R1 text")
        self.check("Enter fills the set in; the focus is back in the window", True,
                   said(heard, r"^R1 text"))
        speech.settle()

    def test_word_moves_in_a_grouped_value(self):
        # Moving by word at the end of R5's 150,000 once hung the program.
        speech = self.speech
        r5 = centre_of(PLACES["Text1(4)"])
        speech.after(lambda: xdotool("mousemove", self.left + r5[0], self.top + r5[1],
                                     "click", 1), r"150,000")
        speech.settle()
        speech.after(key("End"), r".")
        speech.settle()
        # (The line edit's caret stops at the group separator; Orca says what
        # it moved over, or the character it reached.)
        heard = speech.after(key("ctrl+Left"), r"^[0-9,]+$")
        self.check("Ctrl+Left at the end of 150,000 reads part of the value", True,
                   said(heard, r"^[0-9,]+$"))
        heard = speech.after(key("Insert+KP_Enter"), re.escape(CAPTION_START))
        self.check("and the program still answers", True, said(heard, re.escape(CAPTION_START)))


if __name__ == "__main__":
    main()
