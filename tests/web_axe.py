#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The page as the accessibility audit a web developer runs finds it:
axe-core (npm) over the whole page in a headless Chromium, once the program
is ready, with 选配标准电阻 open, and with its error box open. Every
violation fails, with its rule, its impact and where.

usage: web_axe.py SITE CHROMIUM AXE_JS
"""
import json
import sys

from devtools import Server, write_mirrored
from engines import InChromium
from in_page import READY
from scenario import Scenarios, main

SITE, CHROMIUM, AXE = sys.argv[1:4]
# What axe finds wrong: rule, impact and the elements, in a line each.
AUDIT = """axe.run(document, { resultTypes: ['violations'] }).then(result => result.violations.map(
    v => `${v.id} (${v.impact}): ${v.nodes.map(n => n.target.join(' ')).join(', ')}`))"""


class Audit(Scenarios):
    """The page audited as it starts and with a box open."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.browser = InChromium(CHROMIUM, 900, 760)
        with open(AXE, encoding="utf-8") as f:
            cls.axe = f.read()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def setUp(self):
        # The page as it starts, with axe in it.
        self.browser.open(self.server.url)
        if not self.browser.wait_for(READY, 90):
            self.fail("the program did not say it was ready")
        self.browser.evaluate(self.axe)

    def audit(self):
        return self.browser.evaluate(AUDIT, await_promise=True)

    def test_ready(self):
        self.check("the ready page: no violation", [], self.audit())

    def test_standard_values(self):
        # 选配标准电阻 open over the window, with its answers, then closed.
        browser = self.browser
        r1 = "pralvixProbe.mirrored('R1', 'textbox')"
        browser.evaluate(f"{r1}.focus(), {r1}.dispatchEvent(new KeyboardEvent('keydown', "
                         "{ key: 'F2', code: 'F2', bubbles: true }))")
        opened = browser.wait_for("document.querySelector('#mirror [role=group]').inert"
                                  " && document.querySelector('#mirror [role=dialog]') && 1", 10)
        self.check("F2 opens 选配标准电阻", 1, opened)
        write_mirrored(browser, '目标阻值(T)：', '2718')
        self.check("with its answers for 2718", 5, browser.wait_for(
            "document.querySelectorAll('#mirror [role=dialog] [role=option]').length", 10))
        self.check("the page with the dialog: no violation", [], self.audit())
        browser.press("Escape")
        self.check("Escape closes it", True,
                   browser.wait_for("!document.querySelector('#mirror [role=dialog]')", 10))

    def test_error_box(self):
        browser = self.browser
        r2 = "pralvixProbe.mirrored('R2', 'textbox')"
        browser.evaluate(f"{r2}.focus(), {r2}.select()")
        browser.type_text("abc")
        browser.press("Enter")
        opened = browser.wait_for("document.querySelector('#mirror [role=alertdialog] button')"
                                  " && document.activeElement.closest('[role=alertdialog]') && 1", 10)
        self.check("a value that is no number opens the error box", 1, opened)
        self.check("the page with the error box: no violation", [], self.audit())


if __name__ == "__main__":
    main()
