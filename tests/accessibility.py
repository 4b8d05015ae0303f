#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""Uses the real window through the accessibility bus, as a screen reader
and its user would: reads it after real clicks and typing, then drives a
whole calculation, the window commands and a link through actions alone.

Usage (a session bus and an X server are needed):
  dbus-run-session -- xvfb-run -a python3 accessibility.py PROGRAM
"""
import os
import stat
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

from desktop import CAPTION_START, application, centre, exit_status, find, labels, \
    places, text_of, wait_find, wait_for, walk
from scenario import Scenarios, main

DISPLAY = os.environ.get("DISPLAY", "")


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def start(env_extra=None):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               **(env_extra or {}))
    program = subprocess.Popen([sys.argv[1]], env=env)
    app = wait_for(lambda: application(program.pid))
    if app is None:
        # What a screen reader would have seen instead, for the report.
        state = "running" if program.poll() is None else "ended with %s" % program.returncode
        seen = [(a.name, a.get_process_id()) for a in pyatspi.Registry.getDesktop(0) if a]
        stop(program)
        raise AssertionError("the program is not on the accessibility bus: it is %s; the bus "
                             "lists %r" % (state, seen))
    return program, app


def stop(program):
    if program.poll() is None:
        program.terminate()
        program.wait(timeout=10)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


class Announcements:
    """What the program tells a screen reader on its own: its change events."""

    def __init__(self):
        self.heard = []
        for kind in ("object:state-changed:checked", "object:text-changed",
                     "object:property-change:accessible-name"):
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        self.heard.append((event.type, event.source_name))

    def wait(self, kind, source):
        def pump():
            context = GLib.MainContext.default()
            while context.iteration(False):
                pass
            return any(k.startswith(kind) and s == source for k, s in self.heard)
        return bool(wait_for(pump, 10))


class Focus:
    """What a screen reader hears as the focus moves: each object that takes
    it, with where it is on the screen, as its focus events tell."""

    def __init__(self):
        self.met = []
        pyatspi.Registry.registerEventListener(self.hear, "object:state-changed:focused")

    def hear(self, event):
        if event.detail1:
            # A menu item's place is its menu's: the popup's top-left corner.
            source = event.source
            placed = source.parent if source.getRole() == pyatspi.ROLE_MENU_ITEM else source
            extents = (placed or source).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.met.append((source.getRole(), source.name, extents.x, extents.y))

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, count):
        def enough():
            self.pump()
            return len(self.met) >= count
        return bool(wait_for(enough, 10))


def fake_url_handler(folder):
    """An xdg-open that records the address it is given, opening nothing."""
    record = os.path.join(folder, "opened")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write('#!/bin/sh\necho "$1" >> "%s"\n' % record)
    os.chmod(script, stat.S_IRWXU)
    return record


class Accessibility(Scenarios):
    """The window through the accessibility bus, as a screen reader reads it;
    each scenario starts the program anew."""

    def test_walked_in_reading_order(self):
        # A reader walking the window (Orca's flat review) meets what it
        # shows in the README's order, with nothing unnamed between.
        program, app = start()
        try:
            frame = wait_find(app, pyatspi.ROLE_FRAME)
            met = []
            for i in range(frame.childCount if frame else 0):
                child = frame.getChildAtIndex(i)
                if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
                    met.append((child.getRole(), child.name))
            box, branch, button = pyatspi.ROLE_TEXT, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON
            label, link = pyatspi.ROLE_LABEL, pyatspi.ROLE_LINK
            self.check("the window's children, in reading order", [
                (button, "-"), (button, "+"), (button, "x"),
                (branch, "R1"), (box, "R1"), (branch, "R2"), (box, "R2"),
                (branch, "R3"), (box, "R3（已断开）"), (branch, "R4"), (box, "R4（已断开）"),
                (branch, "R5"), (box, "R5（已断开）"),
                (label, "10//100"), (button, "计算"), (pyatspi.ROLE_STATUS_BAR, "状态："),
                (label, "作者：Pralvix 工作室  版权所有"), (link, "在QQ空间留下您的意见。"),
                (label, "E-mail:pralvix@example.com"), (label, "OICQ:10000"),
                (label, "其他软件"), (link, "《Morvane》"), (link, "《Quellit》"), (button, "关闭"),
            ], met)
        finally:
            stop(program)

    def test_read_after_mouse_and_keyboard(self):
        program, app = start()
        try:
            boxes = {}
            # The boxes of open branches say so in their names.
            for n, default in enumerate(["10", "100", "2700", "3900", "150,000"], start=1):
                boxes[n] = wait_find(app, pyatspi.ROLE_TEXT, "R%d" % n if n <= 2 else "R%d（已断开）" % n)
                self.check("value box R%d reads its value" % n, default, boxes[n] and text_of(boxes[n]))
            self.check("formula line", True, "10//100" in labels(app))
            self.check("status line", True, "状态：" in labels(app))

            calculate = wait_find(app, pyatspi.ROLE_PUSH_BUTTON, "计算")
            x, y = centre(calculate)
            xdotool("mousemove", x, y)
            self.check("status line after moving onto 计算", True,
                       bool(wait_for(lambda: "计算选中的电阻并联后的阻值" in labels(app))))
            xdotool("click", 1)
            result = wait_find(app, pyatspi.ROLE_TEXT, "计算结果")
            self.check("result after a click on 计算", "9.09Ω",
                       wait_for(lambda: text_of(result) == "9.09Ω" and "9.09Ω") or text_of(result))

            # Type a value that is not a number into R2 and compute again.
            x, y = centre(boxes[2])
            xdotool("mousemove", x, y, "click", 1)
            xdotool("key", "ctrl+a")
            xdotool("type", "abc")
            self.check("R2 reads what was typed", "abc",
                       wait_for(lambda: text_of(boxes[2]) == "abc" and "abc") or text_of(boxes[2]))
            self.check("formula line follows the typing", True,
                       bool(wait_for(lambda: "10// abc" in labels(app))))
            x, y = centre(calculate)
            xdotool("mousemove", x, y, "click", 1)
            dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG) or find(app, pyatspi.ROLE_ALERT))
            self.check("an error box opens", True, dialog is not None)
            if dialog is not None:
                self.check("its title", " 错误", dialog.name)
                texts = {node.name for node in walk(dialog) if node.getRole() == pyatspi.ROLE_LABEL}
                self.check("its text", True, "类型不匹配." in texts)
                xdotool("key", "Return")
        finally:
            stop(program)

    def test_value_box_menu(self):
        # The program as main starts it: a value box's menu speaks Chinese,
        # Qt's own entries too, offers 选配标准电阻… and opens at the pointer.
        program, app = start()
        try:
            box = wait_find(app, pyatspi.ROLE_TEXT, "R1")
            x, y = centre(box)
            focus = Focus()
            xdotool("mousemove", x, y, "click", 3)
            menu_items = []
            for _ in range(12):
                before = len(focus.met)
                xdotool("key", "Down")
                focus.wait(before + 1)
                menu_items = [m for m in focus.met if m[0] == pyatspi.ROLE_MENU_ITEM]
                if any(name.startswith("选配标准电阻") for _, name, _, _ in menu_items):
                    break
            names = [name for _, name, _, _ in menu_items]
            self.check("the menu's entries are heard as Down walks them", True, bool(names))
            self.check("Qt's own entries in Chinese", (True, []),
                       (any(name.startswith("全选") for name in names),
                        [n for n in names if n.rstrip("\t").split("\t")[0]
                         in ("Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All")]))
            self.check("and 选配标准电阻… among them", True,
                       any(name.startswith("选配标准电阻…") for name in names))
            if menu_items:
                _, _, left, top = menu_items[0]
                self.check("the menu opens at the pointer", True,
                           0 <= left - x <= 12 and 0 <= top - y <= 40)
            xdotool("key", "Escape")
        finally:
            stop(program)

    def act(self, node):
        """Runs a control's one action, as a screen reader's user does."""
        actions = node.queryAction()
        self.check("%s has one action" % node.name, 1, actions.nActions)
        actions.doAction(0)

    def test_use_through_actions_alone(self):
        folder = tempfile.mkdtemp(prefix="pralvix-a11y-")
        record = fake_url_handler(folder)
        program, app = start({"PATH": folder + ":" + os.environ["PATH"]})
        try:
            switches = {n: wait_find(app, pyatspi.ROLE_CHECK_BOX, "R%d" % n) for n in range(1, 6)}
            self.check("the branches are five check boxes R1 … R5", True,
                       all(switches.values()))
            self.check("R1 and R2 are switched in, R3 … R5 out",
                       [True, True, False, False, False],
                       [checked(switches[n]) for n in range(1, 6)])

            announcements = Announcements()
            self.act(switches[3])
            self.check("the toggle action switches R3 in", True,
                       bool(wait_for(lambda: checked(switches[3]))))
            self.check("and R3's new state is announced", True,
                       announcements.wait("object:state-changed:checked", "R3"))
            self.check("by R3 alone (no hidden, nameless check box beside it)", ["R3"],
                       [s for k, s in announcements.heard if k.startswith("object:state-changed")])
            self.check("the formula line lists R3", True,
                       bool(wait_for(lambda: "10// 100// 2700" in labels(app))))

            calculate = wait_find(app, pyatspi.ROLE_PUSH_BUTTON, "计算")
            self.check("计算 is a push button that says what it does", "计算选中的电阻并联后的阻值",
                       calculate and calculate.description)
            self.act(calculate)
            result = wait_find(app, pyatspi.ROLE_TEXT, "计算结果")
            self.check("its press action computes 9.06Ω", "9.06Ω",
                       wait_for(lambda: text_of(result) == "9.06Ω" and "9.06Ω") or text_of(result))
            self.check("and the result is announced", True,
                       announcements.wait("object:text-changed", "计算结果"))

            self.act(switches[3])
            self.check("toggled again, R3 is out", True,
                       bool(wait_for(lambda: not checked(switches[3]))))

            link = wait_find(app, pyatspi.ROLE_LINK, "《Morvane》")
            self.check("《Morvane》 is a link", True, link is not None)
            if link is not None:
                self.act(link)
                opened = wait_for(lambda: os.path.exists(record) and open(record).read().strip())
                self.check("its action opens its page", True,
                           bool(opened) and "Morvane" in opened)

            frame = next(node for node in walk(app) if node.name.startswith(CAPTION_START))
            height = lambda: frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height
            roll = wait_find(app, pyatspi.ROLE_PUSH_BUTTON, "+")
            self.act(roll)
            rolled, full = places()["rolledup"][3], places()["window"][3]
            self.check("+ rolls the window up", rolled,
                       wait_for(lambda: height() == rolled and rolled) or height())
            self.act(roll)
            self.check("+ rolls it down", full, wait_for(lambda: height() == full and full) or height())
            for name in ("-", "x", "关闭"):
                self.check("%s is a push button" % name, True,
                           wait_find(app, pyatspi.ROLE_PUSH_BUTTON, name) is not None)

            self.act(wait_find(app, pyatspi.ROLE_PUSH_BUTTON, "关闭"))
            status = exit_status(program)
            self.check("关闭's press action ends the program with status 0", 0, status)
        finally:
            stop(program)


if __name__ == "__main__":
    main()
