# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""Ending what a test started, for the tests that need nothing else of each
other's (the page's drivers, the weston test)."""
import subprocess


def end(process):
    """Ends a process that may still run: asked first, killed after 10 s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
