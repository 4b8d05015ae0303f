# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""What the real-desktop tests share: waiting, the accessibility tree as a
screen reader sees it, xdotool and screenshots."""
import os
import subprocess
import time

import pyatspi


def places():
    """Where the window's elements lie, from the layout tables (CTest hands over
    the file): name -> (left, top, width, height) in pixels at scale 1."""
    found = {}
    with open(os.environ["PRALVIX_PLACES"]) as f:
        for line in f:
            name, *box = line.split()
            found[name] = tuple(int(n) for n in box)
    return found


def centre_of(box, dx=0, dy=0):
    """A point at a box's centre, moved by (dx, dy)."""
    left, top, width, height = box
    return left + width // 2 + dx, top + height // 2 + dy


# How the window's title starts (CTest hands over the version).
CAPTION_START = "Pralvix" + os.environ["PRALVIX_VERSION"]


def wait_for(what, timeout=15.0):
    """Polls what() until it gives something true; returns that, or None."""
    end = time.time() + timeout
    while time.time() < end:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None


def exit_status(process, timeout=10):
    """The program's exit status once it ends, or "still running"."""
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        return "still running"


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def wait_find(root, role, name=None, timeout=15.0):
    return wait_for(lambda: find(root, role, name), timeout)


def text_of(node):
    return node.queryText().getText(0, -1)


def labels(root):
    """The texts the window shows in its labels and its status line."""
    return {node.name for node in walk(root)
            if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATUS_BAR)}


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(display, *args):
    env = {"DISPLAY": display, "PATH": "/usr/bin:/bin"}
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True, env=env)


class Screenshot:
    """The whole X screen, as 8-bit RGB."""

    def __init__(self, display):
        env = {"DISPLAY": display, "PATH": "/usr/bin:/bin"}
        size = subprocess.run(["xdotool", "getdisplaygeometry"], env=env, capture_output=True,
                              text=True, check=True).stdout
        self.width, self.height = (int(n) for n in size.split())
        self.data = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                                   env=env, capture_output=True, check=True).stdout

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = 3 * (y * self.width + x)
        return (self.data[i] << 16) | (self.data[i + 1] << 8) | self.data[i + 2]

    def find_run(self, rgb, length):
        """The top-left end of the first horizontal run of `length` pixels of rgb."""
        pattern = bytes([rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF]) * length
        at = self.data.find(pattern)
        while at >= 0:
            x, y = (at // 3) % self.width, at // 3 // self.width
            if at % 3 == 0 and x + length <= self.width:
                return x, y
            at = self.data.find(pattern, at + 1)
        return None

    def count(self, rgb, left, top, width, height):
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if self.pixel(x, y) == rgb)
