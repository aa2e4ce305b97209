#!/usr/bin/env python3
"""Runs tools/gen_text_tables.py on the committed text tables, checking the size of every table,
and on copies of them with one broken row each.

Usage: tst_gen_text_tables.py <source dir>
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None

# (name, file, line to replace (1-based), replacement, fragment of the message)
BROKEN = [
    ("unknown level", "menu_levels.csv", 2, "NoSuchLevel,Title", "unknown menu level 'NoSuchLevel'"),
    ("repeated level", "menu_levels.csv", 3, "Favorites,Again", "repeated menu level 'Favorites' (first at line 2)"),
    ("empty title", "menu_levels.csv", 2, "Favorites,", "empty text"),
    ("unknown option", "enum_options.csv", 2, "OperatingMode,9,Nine", "enum type OperatingMode has no option 9"),
    ("unknown enum type", "enum_options.csv", 2, "NoType,1,One", "unknown enum type"),
    ("unknown unit", "units.csv", 2, "Furlong,fur,Furlong", "unknown unit type 'Furlong'"),
    ("bool type out of range", "bool_types.csv", 2, "DigitalSignalValue,6", "bool type '6' outside 0 to 5"),
    ("unknown bool class", "bool_types.csv", 2, "NoClass,2", "unknown parameter class 'NoClass'"),
    ("bad locale", "locales.csv", 2, "English,english", "'english' is not a locale name"),
    ("column count", "bool_texts.csv", 2, "0,0", "expected 3 columns, found 2"),
    ("unknown node class", "node_classes_without_text.csv", 2, "Nothing", "unknown node class 'Nothing'"),
]


class GenTextTables(unittest.TestCase):
    def run_generator(self, texts):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        outputs = {kind: os.path.join(folder, kind + ".cpp") for kind in ("menu", "data")}
        for path in outputs.values():
            with open(path, "w") as f:
                f.write("previous output\n")
        schema = os.path.join(SOURCE_DIR, "schema")
        result = subprocess.run(
            [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_text_tables.py"), "--texts", texts,
             "--param-classes", os.path.join(schema, "param_classes.csv"),
             "--node-classes", os.path.join(schema, "node_classes.csv"),
             "--enum-types", os.path.join(schema, "enum_types.csv"),
             "--enum-values", os.path.join(schema, "enum_values.csv"),
             "--unit-types", os.path.join(schema, "unit_types.csv"),
             "--levels", os.path.join(SOURCE_DIR, "tables", "menu", "levels.csv"),
             "--menu-source", outputs["menu"], "--data-source", outputs["data"]],
            capture_output=True, text=True)
        texts_of = {}
        for kind, path in outputs.items():
            with open(path, encoding="utf-8") as f:
                texts_of[kind] = f.read()
        return result, texts_of

    def test_table_sizes(self):
        result, out = self.run_generator(os.path.join(SOURCE_DIR, "tables", "texts"))
        self.assertEqual(result.returncode, 0, result.stderr)
        menu, data = out["menu"], out["data"]

        def count(pattern, text):
            return len(re.findall(pattern, text))

        self.assertEqual(count(r'QT_TRANSLATE_NOOP\("TextsParamClass"', menu), 740)
        self.assertEqual(count(r'QT_TRANSLATE_NOOP\("TextsNodeClass"', menu), 206)
        self.assertNotIn('"Monitors"', menu)
        self.assertEqual(count(r'\{MenuLevel::Levels::', menu), 288)
        # 85 titles differ from their level's key.
        self.assertEqual(count(r'\{MenuLevel::Levels::(\w+), QT_TRANSLATE_NOOP\("TextsMenuLevel", "(?!\1")', menu), 85)
        self.assertEqual(count(r'\{\d, \{\{false, ', menu), 6)
        self.assertEqual(count(r'\{ParamClass::\w+, [0-5]\},', menu), 204)
        self.assertEqual(count(r'\{Data::Enum::Language::\w+, QStringLiteral', menu), 6)
        self.assertEqual(count(r'\{EnumType::\w+,\n', data), 42)
        self.assertEqual(count(r'QT_TRANSLATE_NOOP\("TextsEnumType"', data), 143)
        self.assertEqual(count(r'\{UnitType::\w+, \{', data), 41)
        self.assertIn('{UnitType::Factor, {"", QT_TRANSLATE_NOOP("TextsUnitTypeId", "Factor")}}', data)
        self.assertIn('QT_TRANSLATE_N_NOOP("TextsUnitTypeId", "Month(s)")', data)

    def test_broken_tables(self):
        for name, table, line, replacement, fragment in BROKEN:
            with self.subTest(name):
                folder = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, folder)
                texts = os.path.join(folder, "texts")
                shutil.copytree(os.path.join(SOURCE_DIR, "tables", "texts"), texts)
                path = os.path.join(texts, table)
                with open(path, encoding="utf-8") as f:
                    rows = f.read().split("\n")
                rows[line - 1] = replacement
                with open(path, "w", encoding="utf-8") as f:
                    f.write("\n".join(rows))
                result, out = self.run_generator(texts)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("%s:%d:" % (path, line), result.stderr)
                self.assertIn(fragment, result.stderr)
                self.assertEqual(out, {"menu": "previous output\n", "data": "previous output\n"})


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
