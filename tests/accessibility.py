#!/usr/bin/env python3
"""Reads the real window through the accessibility bus, as a screen reader
would, after real clicks and typing.

Usage (a session bus and an X server are needed):
  dbus-run-session -- xvfb-run -a python3 accessibility.py PROGRAM
"""
import os
import subprocess
import sys
import time

import pyatspi

passed = failed = 0


def check(name, expected, actual):
    global passed, failed
    if expected == actual:
        passed += 1
        print("PASS   : " + name)
    else:
        failed += 1
        print("FAIL!  : %s: expected %r, got %r" % (name, expected, actual))


def wait_for(what, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None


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


def find(app, role, name=None):
    for node in walk(app):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def labels(app):
    return {node.name for node in walk(app) if node.getRole() == pyatspi.ROLE_LABEL}


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(lambda: application(program.pid))
        if app is None:
            check("the program appears on the accessibility bus", True, False)
            return
        boxes = {}
        for n, default in enumerate(["10", "100", "2700", "3900", "150,000"], start=1):
            boxes[n] = wait_for(lambda: find(app, pyatspi.ROLE_TEXT, "R%d" % n))
            check("value box R%d reads its value" % n, default, boxes[n] and text_of(boxes[n]))
        check("formula line", True, "10//100" in labels(app))
        check("status line", True, "状态：" in labels(app))

        calculate = find(app, pyatspi.ROLE_LABEL, "计算")
        x, y = centre(calculate)
        xdotool("mousemove", x, y)
        check("status line after moving onto 计算", True,
              bool(wait_for(lambda: "计算选中的电阻并联后的阻值" in labels(app))))
        xdotool("click", 1)
        result = find(app, pyatspi.ROLE_TEXT, "计算结果")
        check("result after a click on 计算", "9.09Ω",
              wait_for(lambda: text_of(result) == "9.09Ω" and "9.09Ω") or text_of(result))

        # Type a value that is not a number into R2 and compute again.
        x, y = centre(boxes[2])
        xdotool("mousemove", x, y, "click", 1)
        xdotool("key", "ctrl+a")
        xdotool("type", "abc")
        check("R2 reads what was typed", "abc",
              wait_for(lambda: text_of(boxes[2]) == "abc" and "abc") or text_of(boxes[2]))
        check("formula line follows the typing", True,
              bool(wait_for(lambda: "10// abc" in labels(app))))
        x, y = centre(calculate)
        xdotool("mousemove", x, y, "click", 1)
        dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG) or find(app, pyatspi.ROLE_ALERT))
        check("an error box opens", True, dialog is not None)
        if dialog is not None:
            check("its title", " 错误", dialog.name)
            texts = {node.name for node in walk(dialog) if node.getRole() == pyatspi.ROLE_LABEL}
            check("its text", True, "类型不匹配." in texts)
            xdotool("key", "Return")
    finally:
        program.terminate()
        program.wait(timeout=10)
    print("%d passed, %d failed" % (passed, failed))


if __name__ == "__main__":
    main()
    sys.exit(1 if failed else 0)
