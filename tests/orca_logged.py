# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""Runs the Orca screen reader with no speech server, each utterance written
at once to its debug log as a line "SPEECH OUTPUT: '...'", and with mouse
review on: what Orca would say, as text a test can read.

Usage: python3 orca_logged.py PREFS_DIR LOG_FILE
"""
import builtins
import json
import os
import sys

prefs, log = sys.argv[1:3]
del sys.path[0]  # this folder: Orca's own modules come first
sys.modules["speechd"] = None  # no speech server: Orca still logs all it would say
_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    # Orca opens its debug file with full buffering and never flushes it.
    if file == log and "w" in mode:
        return _open(file, mode, 1, encoding="utf-8")
    return _open(file, mode, *args, **kwargs)


builtins.open = line_buffered
# Mouse review on, as a user switches it on: in the settings Orca reads.
with _open(os.path.join(prefs, "user-settings.conf"), "w") as f:
    json.dump({"general": {"enableMouseReview": True}, "pronunciations": {}, "keybindings": {},
               "profiles": {"default": {"profile": ["Default", "default"],
                                        "enableMouseReview": True}}}, f)
sys.argv = ["/usr/bin/orca", "-u", prefs, "--debug", "--debug-file", log]
exec(compile(_open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"))
