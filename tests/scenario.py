# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The shape of the system tests: each is a unittest test case whose test
methods are scenarios, a user's steps. A scenario starts from what its
class's fixture gives it (setUp: the program as it starts), so any one runs
alone: PRALVIX_SCENARIO=WORD runs those whose name holds WORD. Within a
scenario, check() is one named check as a subTest: a miss names its case,
and the scenario goes on to the next check."""
import inspect
import os
import sys
import unittest


class Scenarios(unittest.TestCase):
    """A test case of scenarios; setUpClass starts what they share."""

    maxDiff = None
    went_wrong = False  # whether any scenario of the class failed, for what to keep

    def run(self, result=None):
        seen = len(result.failures) + len(result.errors) if result else 0
        outcome = super().run(result)
        if result and len(result.failures) + len(result.errors) > seen:
            type(self).went_wrong = True
        return outcome

    def check(self, name, expected, actual):
        """One named check; returns whether it held, for a scenario that can
        only go on where it did."""
        with self.subTest(name):
            self.assertEqual(expected, actual)
        return expected == actual

    def skip_check(self, name, reason):
        """One named check that cannot be made here, with the reason."""
        with self.subTest(name):
            self.skipTest(reason)


def main():
    """Runs the calling module's test cases (those PRALVIX_SCENARIO picks)
    and exits with unittest's verdict. The command line is the test's own
    (the program or the page under test), not unittest's."""
    module = sys.modules["__main__"]
    cases = [case for case in vars(module).values()
             if isinstance(case, type) and issubclass(case, unittest.TestCase)
             and case.__module__ == "__main__"]
    cases.sort(key=lambda case: inspect.getsourcelines(case)[1])
    loader = unittest.TestLoader()
    if os.environ.get('PRALVIX_SCENARIO'):
        loader.testNamePatterns = [f"*{os.environ['PRALVIX_SCENARIO']}*"]
    suite = unittest.TestSuite(loader.loadTestsFromTestCase(case) for case in cases)
    runner = unittest.TextTestRunner(stream=sys.stdout, verbosity=2)
    runner.warnings = None  # keep Python's own warning filters
    result = runner.run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
