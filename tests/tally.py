# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The tally the scripted tests keep, in Qt Test's words, for CTest's log."""


class Tally:
    def __init__(self):
        self.passed = 0
        self.failed = 0
        self.skipped = 0

    def check(self, name, expected, actual):
        if expected == actual:
            self.passed += 1
            print("PASS   : " + name, flush=True)
        else:
            self.failed += 1
            print("FAIL!  : %s: expected %r, got %r" % (name, expected, actual), flush=True)
        return expected == actual

    def skip(self, name, reason):
        self.skipped += 1
        print("SKIP   : %s: %s" % (name, reason), flush=True)

    def summary(self):
        print("%d passed, %d failed, %d skipped" % (self.passed, self.failed, self.skipped))
        return 1 if self.failed else 0
