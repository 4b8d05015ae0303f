# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""Runs the Orca screen reader with no speech server, each utterance written
at once to its debug log as a line "SPEECH OUTPUT: '...'", with mouse review
on and (up to Orca 48) a loaded page not read from the top on its own: what
Orca would say, as text a test can read.

Orca up to 48 reads its settings from a folder given with -u; Orca 49 and
later have no -u and read GSettings, here a key file in a configuration
folder of the test's own. Either way, nothing of the user's is read or
changed.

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


def orca_major():
    from orca import orca_platform  # its version, and nothing that starts Orca
    return int(orca_platform.version.split(".")[0])


builtins.open = line_buffered
arguments = ["--debug", "--debug-file", log]
if orca_major() >= 49:
    # Mouse review on, as a user switches it on, in the default profile.
    os.environ["GSETTINGS_BACKEND"] = "keyfile"
    os.environ["XDG_CONFIG_HOME"] = prefs
    os.makedirs(os.path.join(prefs, "glib-2.0", "settings"), exist_ok=True)
    with _open(os.path.join(prefs, "glib-2.0", "settings", "keyfile"), "w") as f:
        f.write("[org/gnome/orca/default/mouse-review]\nenabled=true\n")
else:
    with _open(os.path.join(prefs, "user-settings.conf"), "w") as f:
        # A loaded page is not read from the top on its own: that reading
        # takes in the page's live region, and a test of what the page says
        # would hear its last message twice.
        json.dump({"general": {"enableMouseReview": True, "sayAllOnLoad": False},
                   "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"],
                                            "enableMouseReview": True,
                                            "sayAllOnLoad": False}}}, f)
    arguments = ["-u", prefs] + arguments
sys.argv = ["/usr/bin/orca"] + arguments
exec(compile(_open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"))
