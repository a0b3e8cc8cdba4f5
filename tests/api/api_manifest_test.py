#!/usr/bin/env python3
"""api_manifest_test.py: the API list's checks on a fixture header and library, so that they cannot pass by finding
nothing: each name the fixture leaves undefined, or a macro of it that names nothing, must be reported, and no other.

Arguments: clang, nm, the fixture library.
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = os.path.join(HERE, "api_manifest.py")
FIXTURE_INCLUDE = os.path.join(HERE, "fixture", "include")

CLANG = NM = LIBRARY = None


def run_manifest(*args):
    command = [sys.executable, MANIFEST, "--clang", CLANG, "--include", FIXTURE_INCLUDE, "--nm", NM] + list(args)
    return subprocess.run(command, capture_output=True, text=True)


class CheckDefinitions(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.done = run_manifest("--library", LIBRARY, "check-definitions")
        cls.reports = [line for line in cls.done.stdout.splitlines() if line.startswith("fixture.h: ")]

    def test_fails_when_anything_is_missing(self):
        self.assertEqual(self.done.returncode, 1, self.done.stdout + self.done.stderr)

    def test_reports_each_missing_name_once_and_nothing_else(self):
        # What is reported, by the words that must appear in the report's line.
        expected = [
            ("a declaration spread over lines", "MissingOverLines"),
            ("the real symbol behind an A-form macro", "MissingBehindMacroA(void) has no definition"),
            ("a C++ call, by its mangled symbol", "thinwin::MissingInNamespace(int value) has no definition"),
            ("an extern variable", "the variable g_missingVariable"),
            ("a macro calling an undeclared function", "the macro CallsUndeclared calls UndeclaredCall"),
            ("a macro standing for an undeclared name", "the macro StandsForUndeclared stands for UndeclaredName"),
        ]
        for what, words in expected:
            with self.subTest(what):
                self.assertEqual(sum(words in line for line in self.reports), 1, "\n".join(self.reports))
        self.assertEqual(len(self.reports), len(expected), "\n".join(self.reports))

    def test_the_mangled_symbol_is_named(self):
        self.assertTrue(any("_ZN7thinwin18MissingInNamespaceEi" in line for line in self.reports))


class WrittenList(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "api.md")
            cls.written = run_manifest("write-doc", path)
            with open(path, encoding="utf-8") as f:
                cls.text = f.read()
            cls.check = run_manifest("check-doc", path)
            with open(path, "a", encoding="utf-8") as f:
                f.write("stale line\n")
            cls.stale = run_manifest("check-doc", path)

    def test_lists_declarations_in_order_with_their_parameters(self):
        self.assertEqual(self.written.returncode, 0, self.written.stderr)
        entries = [
            "int DefinedCall(int value);",
            "int MissingOverLines(int first, int second);",
            "int MissingBehindMacroA(void);",
            "int InlineTwice(int value);  // inline",
            "bool thinwin::DefinedInNamespace(const char *name);",
        ]
        positions = [self.text.find(entry) for entry in entries]
        self.assertNotIn(-1, positions, self.text)
        self.assertEqual(positions, sorted(positions), self.text)

    def test_lists_the_macros_with_the_function_they_stand_for(self):
        for line in ("- `MissingBehindMacro`: `MissingBehindMacroA`", "- `DefinedBehindMacro`: `DefinedCall`"):
            with self.subTest(line):
                self.assertIn(line, self.text)

    def test_a_fresh_list_matches_and_a_changed_one_fails_with_the_command_to_regenerate(self):
        self.assertEqual(self.check.returncode, 0, self.check.stdout)
        self.assertEqual(self.stale.returncode, 1)
        self.assertIn("-stale line", self.stale.stdout)
        self.assertIn("cmake --build --preset release --target api_doc", self.stale.stdout)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit("usage: api_manifest_test.py <clang> <nm> <fixture library> [unittest arguments]")
    CLANG, NM, LIBRARY = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
