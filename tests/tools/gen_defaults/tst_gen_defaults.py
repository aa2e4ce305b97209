#!/usr/bin/env python3
"""Runs tools/gen_defaults.py on a small script and on broken variants of it.

Usage: tst_gen_defaults.py <source dir>
"""

import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None

VALID = """-- A layout with its bins.
PRAGMA application_id = 1601933201;

CREATE TABLE layouts (
    layouts_id INTEGER PRIMARY KEY,
    layouts_count INTEGER NOT NULL);
INSERT INTO layouts VALUES (1, 8);

CREATE TABLE bins (
    bins_id INTEGER PRIMARY KEY,
    layouts_id INTEGER NOT NULL REFERENCES layouts (layouts_id),
    bins_value TEXT DEFAULT 'a;b');
INSERT INTO bins (layouts_id) VALUES (1);
"""

# (name, text appended to the valid script, fragment of the message, line named in the message)
BROKEN = [
    ("syntax error", "\nINSERT INTO bins VALUES (2, 1,\n    'x';\n", "syntax error", 15),
    ("unknown table", "INSERT INTO fans VALUES (1);\n", "no such table: fans", 14),
    ("missing referenced row", "\n\nINSERT INTO bins (layouts_id)\n    VALUES (7);\n",
     "FOREIGN KEY constraint failed", 16),
    ("duplicate key", "INSERT INTO layouts VALUES (1, 4);\n", "UNIQUE constraint failed", 14),
    ("statement without end", "\nINSERT INTO layouts VALUES (2, 4)\n", "does not end with ';'", 15),
]


class GenDefaultsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.script = os.path.join(self.tmp.name, "layout.sql")
        self.database = os.path.join(self.tmp.name, "share", "layout.sqlite3")

    def tearDown(self):
        self.tmp.cleanup()

    def run_generator(self, text):
        with open(self.script, "w", encoding="utf-8") as handle:
            handle.write(text)
        return subprocess.run(
            [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_defaults.py"),
             "--script", self.script, "--database", self.database],
            capture_output=True, text=True)

    def test_valid_script(self):
        result = self.run_generator(VALID)
        self.assertEqual(result.returncode, 0, result.stderr)
        db = sqlite3.connect(self.database)
        self.assertEqual(db.execute("PRAGMA application_id").fetchone(), (1601933201,))
        self.assertEqual(db.execute("SELECT * FROM bins").fetchall(), [(1, 1, "a;b")])
        db.close()
        self.assertEqual(os.listdir(os.path.dirname(self.database)), ["layout.sqlite3"])

    def test_broken_scripts(self):
        os.makedirs(os.path.dirname(self.database))
        for name, change, fragment, line in BROKEN:
            with self.subTest(name):
                # A database from an earlier run must survive a failed run untouched.
                with open(self.database, "w") as handle:
                    handle.write("earlier")
                result = self.run_generator(VALID + change)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"layout.sql:{line}:", result.stderr)
                self.assertIn(fragment, result.stderr)
                with open(self.database) as handle:
                    self.assertEqual(handle.read(), "earlier")
                self.assertEqual(os.listdir(os.path.dirname(self.database)), ["layout.sqlite3"])


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
