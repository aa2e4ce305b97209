#!/usr/bin/env python3
"""Runs tools/gen_region_tables.py on a small table and on broken variants of it.

Usage: tst_gen_region_tables.py <source dir>
"""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None

HEADER = "index,name,kind,start,count,refresh_ms,secret\n"
VALID = HEADER + "0,Ident (in),0,0xD000,1,0,0\n1,Password (hold),1,0xD002,3,210000,1\n"

# (name, table, fragment of the message, line named in the message)
BROKEN = [
    ("wrong columns", "index,name,kind,start,count\n0,A,0,1,1\n", "columns must be", 1),
    ("gap in the index", HEADER + "0,A,0,1,1,0,0\n2,B,0,2,1,0,0\n", "index 2 must be 1", 3),
    ("repeated name", HEADER + "0,A,0,1,1,0,0\n1,A,1,2,1,0,0\n", "duplicate name 'A'", 3),
    ("empty name", HEADER + "0,,0,1,1,0,0\n", "is empty", 2),
    ("kind 2", HEADER + "0,A,2,1,1,0,0\n", "kind 2 lies outside", 2),
    ("start above 16 bits", HEADER + "0,A,0,0x10000,1,0,0\n", "start 65536 lies outside", 2),
    ("start not a number", HEADER + "0,A,0,D000,1,0,0\n", "start 'D000' is not a number", 2),
    ("count 0", HEADER + "0,A,0,1,0,0,0\n", "count 0 lies outside", 2),
    ("count 126", HEADER + "0,A,0,1,126,0,0\n", "count 126 lies outside", 2),
    ("negative refresh", HEADER + "0,A,0,1,1,-5,0\n", "refresh_ms -5 lies outside", 2),
    ("secret 2", HEADER + "0,A,0,1,1,0,2\n", "secret 2 lies outside", 2),
    ("missing column", HEADER + "0,A,0,1,1,0\n", "expected 7 columns", 2),
]


class GenRegionTables(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def run_generator(self, table_text, rows=None, extra=()):
        folder = tempfile.mkdtemp(dir=self.folder.name)
        table = os.path.join(folder, "regions.csv")
        with open(table, "w", encoding="utf-8") as f:
            f.write(table_text)
        source = os.path.join(folder, "out", "Regions.cpp")
        command = [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_region_tables.py"),
                   "--table", table, "--source", source, "--include", "dev/Regions.h",
                   "--function", "Dev::Regions::table", "--row-type", "Dev::Row"]
        if rows is not None:
            command += ["--rows", str(rows)]
        command += list(extra)
        result = subprocess.run(command, capture_output=True, text=True)
        return result, table, source

    def test_valid_table(self):
        result, _, source = self.run_generator(VALID, rows=2)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(source, encoding="utf-8") as f:
            text = f.read()
        self.assertIn('#include "dev/Regions.h"', text)
        self.assertIn("const std::vector<Dev::Row> &Dev::Regions::table()", text)
        self.assertIn('{QStringLiteral("Ident (in)"), 0, 0xD000, 1, 0, false},', text)
        self.assertIn('{QStringLiteral("Password (hold)"), 1, 0xD002, 3, 210000, true},', text)

    def test_enumerated_names_and_chosen_fields(self):
        table = HEADER + "0,Ident,0,0xD000,1,0,0\n1,Speed,1,3202,1,2000,0\n"
        result, _, source = self.run_generator(
            table, extra=["--name-enum", "Dev::Name", "--fields", "name,start,count,refresh_ms"])
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(source, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("static_assert(Dev::Name::Speed == 1);", text)
        self.assertIn("{Dev::Name::Ident, 0xD000, 1, 0},", text)
        self.assertIn("{Dev::Name::Speed, 0x0C82, 1, 2000},", text)

    def test_enumerated_name_must_be_an_identifier(self):
        result, table, source = self.run_generator(VALID, extra=["--name-enum", "Dev::Name"])
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{table}:2: name 'Ident (in)' is not an identifier", result.stderr)
        self.assertFalse(os.path.exists(source))

    def test_unknown_field(self):
        result, _, source = self.run_generator(VALID, extra=["--fields", "name,colour"])
        self.assertEqual(result.returncode, 2)
        self.assertIn("unknown fields colour", result.stderr)
        self.assertFalse(os.path.exists(source))

    def test_row_count(self):
        result, table, source = self.run_generator(VALID, rows=33)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{table}: 2 rows, expected 33", result.stderr)
        self.assertFalse(os.path.exists(source))

    def test_broken_tables(self):
        for name, text, fragment, line in BROKEN:
            with self.subTest(name):
                result, table, source = self.run_generator(text)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{table}:{line}:", result.stderr)
                self.assertIn(fragment, result.stderr)
                self.assertFalse(os.path.exists(source))


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
