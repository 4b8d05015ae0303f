# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The real Orca screen reader in a test's own X server and session: a window
manager, the accessibility bus and Orca, its speech written to a log that the
test reads as its user would hear it. What the Orca tests of the desktop
window and of the web page share."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from desktop import wait_for


def orca_major():
    # Read, not asked: "orca --version" starts enough of Orca 48 to leave its
    # mouse review off for the Orca started next.
    from orca import orca_platform
    return int(orca_platform.version.split(".")[0])


def xdotool(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], check=True,
                          capture_output=True, text=True).stdout


# Debian's xdotool (3.20160805) presses Alt with an F key where the keymap
# gives the F keys a Ctrl+Alt level, as xkeyboard-config now does (Debian
# unstable): those keys go by their keycode in the X server's evdev keymap.
KEYCODES = {"F2": "68"}


def key(*keys):
    """An action that presses keys, as the user does."""
    return lambda: xdotool("key", *(KEYCODES.get(k, k) for k in keys))


def said(utterances, pattern):
    return utterances is not None and any(re.search(pattern, u) for u in utterances)


def count(utterances, text):
    return sum(1 for u in utterances or [] if text in u)


def window_manager_ready():
    # Set on the root window once the window manager has taken the screen.
    return "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                         capture_output=True, text=True).stdout


def window_manager_report(wm, log):
    """What a window manager that never took the screen was doing: whether it
    still runs, what it said, where it waits, and what the X server answers."""
    lines = []
    with open(log) as f:
        lines.append("openbox said: %r" % f.read())
    if wm.poll() is not None:
        lines.append("openbox ended, with status %d" % wm.returncode)
    else:
        for name, what in (("wchan", "kernel wait"), ("stack", "kernel stack")):
            try:
                with open("/proc/%d/%s" % (wm.pid, name)) as f:
                    lines.append("openbox's %s: %s" % (what, f.read().strip()))
            except OSError:
                pass
        if shutil.which("gdb"):
            try:
                trace = subprocess.run(["gdb", "-p", str(wm.pid), "-batch", "-ex", "bt"],
                                       capture_output=True, text=True, timeout=30).stdout
                lines.append("openbox's stack:\n" + "\n".join(
                    l for l in trace.splitlines() if l.startswith("#")))
            except subprocess.TimeoutExpired:
                lines.append("gdb could not read openbox's stack in 30 s")
    answer = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "WM_NAME"],
                            capture_output=True, text=True)
    lines.append("the X server (%s) answers: %r %r" % (os.environ.get("DISPLAY"),
                                                      answer.stdout, answer.stderr))
    return "\n".join("    " + l for l in lines)


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                          text=True).stdout.strip()


def isolated():
    """What runs the test's Orca in a process namespace of its own: Orca
    refuses to start while any other Orca of the same user runs (the user's
    own screen reader, another suite's), and --replace would end that one.
    As root a PID namespace will do; a user also needs a user namespace of
    their own, mapped to themself. Empty where neither can be had."""
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.geteuid() != 0:
        command[1:1] = ["--user", "--map-current-user"]
    try:
        works = subprocess.run(command + ["true"], capture_output=True).returncode == 0
    except OSError:
        works = False
    if not works:
        print("    (Orca shares this machine's processes: no namespace could be made)",
              flush=True)
    return command if works else []


class Speech:
    """Orca's utterances, as its log grows."""

    def __init__(self, log):
        self.log = log

    def utterances(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return re.findall(r"SPEECH OUTPUT: '(.*?)'", f.read())

    def after(self, action, *wanted, timeout=10):
        """Runs action, then waits until Orca has said each wanted text (a
        regular expression) after it; returns what Orca said meanwhile."""
        start = len(self.utterances())
        action()

        def all_heard():
            said_now = self.utterances()[start:]
            return all(any(re.search(w, s) for s in said_now) for w in wanted) and said_now
        heard = wait_for(all_heard, timeout)
        if heard is None:
            heard = self.utterances()[start:]
            print("    Orca said: %r" % heard, flush=True)
        return heard

    def all_after(self, action, *wanted):
        """As after, then waits for Orca to fall quiet: everything it said."""
        start = len(self.utterances())
        self.after(action, *wanted)
        self.settle()
        return self.utterances()[start:]

    def settle(self):
        """Waits until Orca has said nothing new for a second."""
        def quiet():
            before = len(self.utterances())
            time.sleep(1)
            return len(self.utterances()) == before
        wait_for(quiet, 20)


class OrcaSession:
    """openbox, the accessibility bus and Orca, started in that order and
    ended together. start() returns the Speech, or raises with the reason."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="pralvix-orca-")
        self.processes = []

    def add(self, process):
        self.processes.append(process)
        return process

    def start(self):
        # A window mapped before the window manager holds the screen is taken
        # as one that was already there and is never given the focus: Orca then
        # hears no window and no focus at all. Now and then openbox never takes
        # it (once in a CI run it stayed silent for 30 s; with many X servers
        # starting at once it may find no display): what it was doing is told,
        # and a second openbox is started before the test gives up.
        for attempt in (1, 2):
            wm_log = os.path.join(self.work, "openbox-%d.log" % attempt)
            with open(wm_log, "w") as wm_errors:
                wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=wm_errors)
            wait_for(lambda: window_manager_ready() or wm.poll() is not None, 20)
            if wm.poll() is None and window_manager_ready():
                self.add(wm)
                break
            report = window_manager_report(wm, wm_log)
            wm.kill()
            wm.wait()
            if attempt == 2:
                raise RuntimeError("the window manager does not hold the screen:\n" + report)
            print("    openbox did not take the screen; starting another.\n" + report,
                  flush=True)
        self.add(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        prefs = os.path.join(self.work, "prefs")
        os.mkdir(prefs)
        log = os.path.join(self.work, "orca.log")
        isolation = isolated()
        if isolation:
            # A user's own screen reader as Orca's check sees one, a process
            # named orca: the test's Orca starts beside it.
            stand_in = os.path.join(self.work, "orca")
            shutil.copy("/bin/sleep", stand_in)
            self.add(subprocess.Popen([stand_in, "3600"]))
        self.add(subprocess.Popen(isolation + [sys.executable, os.path.join(os.path.dirname(__file__),
                                                                "orca_logged.py"), prefs, log],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        speech = Speech(log)
        if not wait_for(lambda: "Screen reader on." in speech.utterances(), 30):
            raise RuntimeError("Orca did not start; its log: %r" % speech.utterances())
        return speech

    def close(self, keep_log=False):
        """Ends them all; Orca's log is kept where something went wrong."""
        for process in reversed(self.processes):
            process.send_signal(signal.SIGKILL)  # Orca ignores SIGTERM
            process.wait()
        if keep_log:
            print("    Orca's log is kept: %s" % os.path.join(self.work, "orca.log"), flush=True)
        else:
            shutil.rmtree(self.work, ignore_errors=True)
