#!/usr/bin/env python3
"""Runs tools/gen_menu_tables.py on a small level table and on broken variants of it.

Usage: tst_gen_menu_tables.py <source dir>
"""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None
TEMPLATE = "enum class Levels {\n        @TAVO_MENU_LEVELS@\n};\n"
VALID = "value,key\n0,Empty\n1,Main\n2,Events\n"

# (name, table, fragment of the message, line named in the message)
BROKEN = [
    ("repeated key", "value,key\n0,Empty\n1,Main\n2,Main\n", "repeated key 'Main'", 4),
    ("repeated value", "value,key\n0,Empty\n1,Main\n1,Events\n", "repeated value 1", 4),
    ("gap", "value,key\n0,Empty\n1,Main\n3,Events\n", "value 3 outside 0..2", 4),
    ("too few rows", "value,key\n0,Empty\n1,Main\n", "2 rows instead of 3", None),
    ("bad key", "value,key\n0,Empty\n1,main level\n2,Events\n", "not an enumerator name", 3),
    ("bad columns", "level,name\n0,Empty\n", "expected the columns value,key", 1),
]


class GenMenuTables(unittest.TestCase):
    def run_generator(self, table):
        folder = tempfile.mkdtemp()
        paths = {name: os.path.join(folder, name) for name in ("levels.csv", "MenuLevel.h.in", "MenuLevel.h")}
        with open(paths["levels.csv"], "w") as f:
            f.write(table)
        with open(paths["MenuLevel.h.in"], "w") as f:
            f.write(TEMPLATE)
        with open(paths["MenuLevel.h"], "w") as f:
            f.write("previous output\n")
        result = subprocess.run(
            [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_menu_tables.py"),
             "--levels", paths["levels.csv"], "--level-count", "3",
             "--level-template", paths["MenuLevel.h.in"], "--level-header", paths["MenuLevel.h"]],
            capture_output=True, text=True)
        with open(paths["MenuLevel.h"]) as f:
            return result, f.read(), sorted(os.listdir(folder)), paths["levels.csv"]

    def test_valid_table(self):
        result, header, _, _ = self.run_generator(VALID)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("        Main = 1,\n        Events = 2,\n", header)

    def test_broken_tables(self):
        for name, table, fragment, line in BROKEN:
            with self.subTest(name):
                result, header, files, table_path = self.run_generator(table)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(fragment, result.stderr)
                where = "%s:%d:" % (table_path, line) if line else table_path + ":"
                self.assertIn(where, result.stderr)
                self.assertEqual(header, "previous output\n")
                self.assertEqual(files, ["MenuLevel.h", "MenuLevel.h.in", "levels.csv"])


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
