#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The real program on a real Wayland compositor, used as a person would.

weston runs its x11 backend inside a private Xvfb: the outer Xvfb's
coordinates are the compositor's, so xdotool there moves weston's pointer and
a screenshot of it shows what weston draws. The outer screen is wider than
weston's window, so that the pointer can enter that window from outside. The
program gets WAYLAND_DISPLAY and no QT_QPA_PLATFORM, as on a Wayland desktop;
its texts are read over the accessibility bus.

Usage (a session bus is needed): dbus-run-session -- python3 wayland.py PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from desktop import Screenshot, application, centre_of, exit_status, find, labels, \
    places, text_of, wait_for, wait_find, walk, xdotool
from processes import end
from scenario import Scenarios, main

WESTON_WIDTH = 1024
WINDOW = 0xC0C0C0
STRIP = 0x8080FF
RED = 0xFF0000
# Places in the window, in pixels, from the layout tables.
PLACES = places()
FULL_SIZE = PLACES["window"][2:]
ROLLED_UP_SIZE = PLACES["rolledup"][2:]
STRIP_GRIP = centre_of(PLACES["Label12"], -90, 0)  # on the strip, clear of its buttons
CALCULATE = centre_of(PLACES["CAL"])
CLOSE_BUTTON = centre_of(PLACES["Label11"])
CLOSE_RECT = PLACES["Label11"]
PLUS = centre_of(PLACES["Label1"], -4, 0)
PLUS_ELSEWHERE = centre_of(PLACES["Label1"], 4, 2)  # far enough to be no double-click
X_BUTTON = centre_of(PLACES["Label10"])
R1_BOX = centre_of(PLACES["Text1(0)"])

PROGRAM = os.path.abspath(sys.argv[1])


def start_xvfb(work):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                             "%dx768x24" % (WESTON_WIDTH + 100), "-nolisten", "tcp"], pass_fds=[write],
                            stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write)
    with os.fdopen(read) as pipe:
        return xvfb, ":" + pipe.readline().strip()


def start_weston(work, outer, runtime):
    ini = os.path.join(work, "weston.ini")
    with open(ini, "w") as f:
        f.write("[core]\nidle-time=0\n"
                "[shell]\nanimation=none\nstartup-animation=none\nclose-animation=none\n"
                "focus-animation=none\npanel-position=none\n"
                "[input-method]\npath=\n")
    socket = "pralvix-test-%d" % os.getpid()
    log = os.path.join(work, "weston.log")
    env = dict(os.environ, DISPLAY=outer, XDG_RUNTIME_DIR=runtime)
    env.pop("WAYLAND_DISPLAY", None)
    weston = subprocess.Popen(["weston", "--backend=x11-backend.so", "--use-pixman",
                               "--width=%d" % WESTON_WIDTH, "--height=768", "--socket=" + socket,
                               "--xwayland", "--config=" + ini], env=env,
                              stdout=open(log, "w"), stderr=subprocess.STDOUT)
    xwayland = wait_for(lambda: xserver_in(log), 20)
    if not os.path.exists(os.path.join(runtime, socket)) or not xwayland:
        raise RuntimeError("weston did not start:\n" + open(log).read())
    return weston, socket, xwayland


def xserver_in(log):
    for line in open(log):
        if "xserver listening on display" in line:
            return line.split()[-1]
    return None


def corner_in(shot):
    """The window's top-left corner in a screenshot, from its title strip."""
    found = shot.find_run(STRIP, 300)
    return found and (found[0], found[1] - 8)


def find_window(outer):
    """The window's top-left corner on the screen."""
    return wait_for(lambda: corner_in(Screenshot(outer)), 15)


def find_placed_window(outer):
    """A new window's corner once weston has placed it and drawn it whole:
    the same corner and the full size in two looks apart, however long a
    busy machine takes."""
    def look():
        first = corner_in(Screenshot(outer))
        if not first:
            return None
        time.sleep(0.3)
        shot = Screenshot(outer)
        return corner_in(shot) == first and window_size(shot, *first) == FULL_SIZE and first
    return wait_for(look, 30)


def window_size(shot, left, top):
    """Width and height of the window's grey, measured from its corner down
    both side margins (weston draws the pointer into the picture, and it can
    cover one of them)."""
    width = 0
    while shot.pixel(left + width, top + 3) == WINDOW:
        width += 1
    heights = []
    for column in (left + 2, left + 378):
        height = 0
        while shot.pixel(column, top + height) == WINDOW or 8 <= height <= 28:
            height += 1
        heights.append(height)
    return width, max(heights)


def enter_weston(outer):
    """Brings the pointer into weston's window from outside. weston's x11
    backend learns where the pointer is only when it enters; after that it
    moves its own pointer by each motion's difference. A pointer that was
    inside the window before weston listened is never placed, and every
    click then lands at weston's (0, 0)."""
    xdotool(outer, "mousemove", WESTON_WIDTH + 50, 300, "sleep", 0.2,
            "mousemove", WESTON_WIDTH - 50, 300, "sleep", 0.2)


def click(outer, at, corner):
    xdotool(outer, "mousemove", corner[0] + at[0], corner[1] + at[1], "click", 1)


def settled_size(outer, corner, expected):
    got = wait_for(lambda: window_size(Screenshot(outer), *corner) == expected and expected, 10)
    return got or window_size(Screenshot(outer), *corner)


class Wayland(Scenarios):
    """The program on weston; each scenario starts it anew."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="pralvix-wayland-")
        runtime = os.path.join(cls.work, "runtime")
        os.mkdir(runtime, 0o700)
        cls.processes = []
        try:
            xvfb, cls.outer = start_xvfb(cls.work)
            cls.processes.append(xvfb)
            weston, socket, cls.xwayland = start_weston(cls.work, cls.outer, runtime)
            cls.processes.append(weston)
            cls.env = dict(os.environ, WAYLAND_DISPLAY=socket, XDG_RUNTIME_DIR=runtime,
                           DISPLAY=cls.xwayland, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            cls.env.pop("QT_QPA_PLATFORM", None)
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        for process in reversed(cls.processes):
            end(process)
        shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        # The window of the scenario before is gone from the screen first:
        # else its strip, where weston still draws it, is taken for the new one.
        if not wait_for(lambda: corner_in(Screenshot(self.outer)) is None, 30):
            self.fail("the window of the scenario before stays on the screen")
        self.errors = os.path.join(self.work, "program.log")
        self.program = subprocess.Popen([PROGRAM], env=self.env, stderr=open(self.errors, "w"))
        self.addCleanup(end, self.program)
        self.corner = find_placed_window(self.outer)
        if self.corner is None:
            self.fail("the window does not appear whole in one place")
        self.app = wait_for(lambda: application(self.program.pid))
        if self.app is None:
            self.fail("the program is not on the accessibility bus")
        enter_weston(self.outer)

    def test_native_frameless_window(self):
        log = open(self.errors).read()
        self.check("no platform plugin warning", False, "platform plugin" in log)
        on_xwayland = subprocess.run(["xdotool", "search", "--name", "^Pralvix"],
                                     env=dict(os.environ, DISPLAY=self.xwayland),
                                     capture_output=True, text=True).stdout.strip()
        self.check("a native Wayland window, not one on XWayland", "", on_xwayland)
        shot = Screenshot(self.outer)
        corner = self.corner
        self.check("frameless: nothing drawn above the window",
                   False, shot.pixel(corner[0] + 2, corner[1] - 1) in (WINDOW, STRIP))
        self.check("%d x %d" % FULL_SIZE, FULL_SIZE, window_size(shot, *corner))

    def test_calculate(self):
        click(self.outer, CALCULATE, self.corner)
        result = wait_find(self.app, pyatspi.ROLE_TEXT, "计算结果")
        self.check("计算 gives 9.09Ω", "9.09Ω",
                   wait_for(lambda: text_of(result) == "9.09Ω" and "9.09Ω", 10)
                   or text_of(result))

    def test_drag(self):
        outer, corner = self.outer, self.corner
        # A press in the strip's leftmost column (X = 0) starts no drag.
        x, y = corner[0], corner[1] + STRIP_GRIP[1]
        xdotool(outer, "mousemove", x, y, "mousedown", 1, "sleep", 0.2,
                "mousemove", x + 20, y + 20, "sleep", 0.2, "mousemove", x + 40, y + 40,
                "sleep", 0.2, "mouseup", 1, "sleep", 0.5)
        self.check("a press at X = 0 starts no drag", corner, find_window(outer))

        # Drag the strip 60 pixels left and 40 down, in steps.
        x, y = corner[0] + STRIP_GRIP[0], corner[1] + STRIP_GRIP[1]
        xdotool(outer, "mousemove", x, y, "mousedown", 1, "sleep", 0.2,
                "mousemove", x - 20, y + 10, "sleep", 0.2, "mousemove", x - 60, y + 40,
                "sleep", 0.2, "mouseup", 1)
        moved = (corner[0] - 60, corner[1] + 40)
        self.check("a drag moves the window by the pointer's travel", moved,
                   wait_for(lambda: find_window(outer) == moved and moved, 10)
                   or find_window(outer))
        corner = find_window(outer) or moved

        # Straight from the drag onto 关闭, with no click in between.
        xdotool(outer, "mousemove", corner[0] + CLOSE_BUTTON[0] - 3,
                corner[1] + CLOSE_BUTTON[1], "sleep", 0.2, "mousemove",
                corner[0] + CLOSE_BUTTON[0], corner[1] + CLOSE_BUTTON[1])
        self.check("right after the drag, 关闭 writes its status text", True,
                   bool(wait_for(lambda: "关闭程序    " in labels(self.app), 10)))
        red = wait_for(lambda: Screenshot(outer).count(
            RED, corner[0] + CLOSE_RECT[0], corner[1] + CLOSE_RECT[1], CLOSE_RECT[2],
            CLOSE_RECT[3]) > 20, 10)
        self.check("right after the drag, 关闭 turns red", True, bool(red))

    def test_roll_up_and_down(self):
        click(self.outer, PLUS, self.corner)
        self.check("+ rolls up", ROLLED_UP_SIZE,
                   settled_size(self.outer, self.corner, ROLLED_UP_SIZE))
        click(self.outer, PLUS_ELSEWHERE, self.corner)
        self.check("+ rolls down", FULL_SIZE, settled_size(self.outer, self.corner, FULL_SIZE))

    def test_error_box(self):
        # A value that is not a number: the error box, wide enough that the
        # title bar Qt draws (an icon and three buttons, about 110 pixels)
        # leaves its title " 错误" whole.
        outer, corner, app = self.outer, self.corner, self.app
        xdotool(outer, "mousemove", corner[0] + R1_BOX[0], corner[1] + R1_BOX[1], "click", 1,
                "key", "ctrl+a", "type", "abc")
        click(outer, CALCULATE, corner)
        dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG) or find(app, pyatspi.ROLE_ALERT),
                          10)
        if self.check("an error box opens", True, dialog is not None):
            self.check("its title", " 错误", dialog.name)
            texts = {node.name for node in walk(dialog) if node.getRole() == pyatspi.ROLE_LABEL}
            self.check("its text", True, "类型不匹配." in texts)
            width = dialog.queryComponent().getExtents(pyatspi.WINDOW_COORDS).width
            self.check("it is wide enough for its title bar", True, width >= 180)
            subprocess.run(["import", "-window", "root", "wayland-error-box.png"],
                           env=dict(os.environ, DISPLAY=outer))
            xdotool(outer, "key", "Return")
            wait_for(lambda: not find(app, pyatspi.ROLE_ALERT), 10)

    def test_x_ends_the_program(self):
        click(self.outer, X_BUTTON, self.corner)
        status = exit_status(self.program)
        if not self.check("x ends the program with status 0", 0, status):
            print(open(self.errors).read())


if __name__ == "__main__":
    main()
