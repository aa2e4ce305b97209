#!/usr/bin/env python3
"""Runs tools/gen_events.py on the event tables under schema/ and on broken copies of them.

Usage: tst_gen_events.py <source dir>
"""

import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None
TABLES = ("event_levels.csv", "event_categories.csv", "event_classes.csv")
TRIGGERED = {35, 64, 65, 94, 95, 96, 105, 106, 107, 108, 110, 111, 112}
OLD_HEADER = "previous header\n"
OLD_DATABASE = b"previous database"


def replace_line(number, text):
    """A mutation that puts text in place of the given line (1 = header)."""
    def mutate(lines):
        lines[number - 1] = text
        return lines
    return mutate


def append(text):
    def mutate(lines):
        return lines + [text]
    return mutate


def drop_line(number):
    def mutate(lines):
        del lines[number - 1]
        return lines
    return mutate


# (name, table, mutation, fragment of the message, line named in it)
BROKEN = [
    ("class header", "event_classes.csv", replace_line(1, "id,key,kind,lasting,level,code"),
     "header must be id,key,kind,lasting,level,code,assumed", 1),
    ("field count", "event_classes.csv", replace_line(3, "2,EcFanAlertPowerOverheated,EcFanEvent,1"),
     "4 fields, the header has 7", 3),
    ("duplicate class id", "event_classes.csv", append("5,Again,BasicEvent,1,Alert,5,"),
     "duplicate id 5 (first on line 6)", 138),
    ("duplicate class key", "event_classes.csv", append("138,EcFanAlertHall,BasicEvent,1,Alert,138,"),
     "duplicate key 'EcFanAlertHall' (first on line 6)", 138),
    ("id not positive", "event_classes.csv", append("0,Zero,BasicEvent,1,Alert,0,"),
     "id 0 lies outside 1 .. 2147483647", 138),
    ("id no integer", "event_classes.csv", append("1x,Odd,BasicEvent,1,Alert,1,"),
     "id '1x' is no integer", 138),
    ("key no identifier", "event_classes.csv", append("138,Fan-1,BasicEvent,1,Alert,138,"),
     "key 'Fan-1' is no identifier", 138),
    ("key C++ keyword", "event_classes.csv", append("138,delete,BasicEvent,1,Alert,138,"),
     "key 'delete' is a C++ keyword", 138),
    ("unknown kind", "event_classes.csv", append("138,NewOne,FanEvent,1,Alert,138,"),
     "unknown kind 'FanEvent'", 138),
    ("unknown level", "event_classes.csv", append("138,NewOne,BasicEvent,1,Urgent,138,"),
     "unknown level 'Urgent'", 138),
    ("lasting flag", "event_classes.csv", append("138,NewOne,BasicEvent,yes,Alert,138,"),
     "lasting 'yes' must be 0 or 1", 138),
    ("momentary kind with details", "event_classes.csv",
     append("138,NewOne,EcFanEvent,0,Alert,138,"),
     "a EcFanEvent is always started, so its class must be lasting", 138),
    ("code no integer", "event_classes.csv", append("138,NewOne,BasicEvent,1,Alert,x1,"),
     "code 'x1' is no integer", 138),
    ("assumed names no column", "event_classes.csv",
     append("138,NewOne,BasicEvent,1,Alert,138,colour: red"),
     "assumed names 'colour', no column of event_classes", 138),
    ("assumed without reason", "event_classes.csv",
     append("138,NewOne,BasicEvent,1,Alert,138,level"),
     "assumed item 'level' is not 'fields: why'", 138),
    ("category name of another kind", "event_categories.csv",
     replace_line(8, "7,UioEvent,UioEvent,"),
     "kind UioEvent is loaded by the category name 'UniversalInputOutputEvent', not 'UioEvent'", 8),
    ("kind twice", "event_categories.csv", append("13,TxioEvent,TxioEvent,"),
     "duplicate kind 'TxioEvent' (first on line 7)", 14),
    ("kind without category", "event_categories.csv", drop_line(13),
     "no category for the kinds ExtDeviceMonitorEvent", 1),
    ("duplicate level key", "event_levels.csv", append("5,Alert,5,"),
     "duplicate key 'Alert' (first on line 2)", 6),
    ("malformed CSV", "event_levels.csv", append('5,"Extra,5,'),
     "malformed CSV", 6),
]


class GenEventsTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.schema = os.path.join(self.work.name, "schema")
        self.out = os.path.join(self.work.name, "out")
        os.makedirs(self.schema)
        os.makedirs(self.out)
        for table in TABLES:
            shutil.copy(os.path.join(SOURCE_DIR, "schema", table), self.schema)
        self.header = os.path.join(self.out, "EventClass.h")
        self.database = os.path.join(self.out, "event-log.sqlite3")

    def tearDown(self):
        self.work.cleanup()

    def run_generator(self):
        return subprocess.run(
            [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_events.py"),
             "--schema-dir", self.schema,
             "--template", os.path.join(SOURCE_DIR, "src", "data", "evt", "EventClass.h.in"),
             "--header", self.header, "--database", self.database],
            capture_output=True, text=True)

    def test_tables_of_the_repository(self):
        result = self.run_generator()
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(self.header, encoding="utf-8") as handle:
            header = handle.read()
        self.assertIn("EcFanAlertPhase = 1,", header)
        self.assertIn("ExtDeviceMonitorSignalActive = 137,", header)
        self.assertNotIn("@TAVO", header)

        db = sqlite3.connect(self.database)
        try:
            db.execute("PRAGMA foreign_keys = ON")
            levels = db.execute("SELECT event_levels_id, event_levels_name FROM event_levels ORDER BY 1").fetchall()
            self.assertEqual(levels, [(1, "Alert"), (2, "Warning"), (3, "Info"), (4, "Debug")])
            self.assertEqual(db.execute("SELECT count(*) FROM event_categories").fetchone()[0], 12)
            classes = db.execute("SELECT event_classes_id, event_classes_lasting FROM event_classes"
                                 ).fetchall()
            self.assertEqual(sorted(i for i, _ in classes),
                             [i for i in range(1, 138) if i != 109])
            self.assertEqual({i for i, lasting in classes if not lasting}, TRIGGERED)
            self.assertEqual(db.execute("SELECT event_categories_name FROM event_classes "
                                        "JOIN event_categories USING (event_categories_id) "
                                        "WHERE event_classes_id = 88").fetchone()[0],
                             "UniversalInputOutputEvent")
            # Every detail table goes with its event row.
            tables = [name for (name,) in db.execute(
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%_event_objects'")]
            self.assertEqual(len(tables), 11)
            for table in tables:
                fks = db.execute(f"PRAGMA foreign_key_list({table})").fetchall()
                self.assertEqual([(fk[2], fk[3], fk[6]) for fk in fks],
                                 [("event_objects", "event_objects_id", "CASCADE")], table)
        finally:
            db.close()

    def test_broken_tables(self):
        for name, table, mutate, fragment, line in BROKEN:
            with self.subTest(name):
                path = os.path.join(self.schema, table)
                shutil.copy(os.path.join(SOURCE_DIR, "schema", table), path)
                with open(path, encoding="utf-8") as handle:
                    lines = handle.read().splitlines()
                with open(path, "w", encoding="utf-8") as handle:
                    handle.write("\n".join(mutate(lines)) + "\n")
                with open(self.header, "w", encoding="utf-8") as handle:
                    handle.write(OLD_HEADER)
                with open(self.database, "wb") as handle:
                    handle.write(OLD_DATABASE)

                result = self.run_generator()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{path}:{line}: {fragment}", result.stderr)
                # Nothing written, nothing left behind.
                with open(self.header, encoding="utf-8") as handle:
                    self.assertEqual(handle.read(), OLD_HEADER)
                with open(self.database, "rb") as handle:
                    self.assertEqual(handle.read(), OLD_DATABASE)
                self.assertEqual(sorted(os.listdir(self.out)), ["EventClass.h", "event-log.sqlite3"])
                shutil.copy(os.path.join(SOURCE_DIR, "schema", table), path)


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
