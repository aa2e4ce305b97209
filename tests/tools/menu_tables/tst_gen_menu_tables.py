#!/usr/bin/env python3
"""Runs tools/gen_menu_tables.py on a small level table, on small menu trees over the real levels,
parameter classes and path catalogue, and on broken variants of both.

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
        with tempfile.TemporaryDirectory() as folder:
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


TREE_HEADER = "loop,level,instances,only,entry,target,path,inner,flags,create\n"
TREE_VALID = TREE_HEADER + (
    "1,ReadingsCoil,coil,,point,TempValue,heatExchangerCoilsCoilInletTemp(i),,ReadOnly ExpertMode,1\n"
    "1,ReadingsCoil,coil,,menu,Main,,,,1\n"
    "2,ServicePages,single,,point,PageSrc,communicationModbusStandardModePage(j),100,,0\n"
    "3,FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation,coil,,point,SignalActive,"
    "\"motorManagementFeaturesCirculationPumpMonitorForCoilForCirculationPump(i,1)+StartCirculationPumpOperation@0\",,,1\n"
    # Process data on a status level need no ReadOnly.
    "4,StatusMonitorsInletTempForCoil,coil,,point,TempValue,heatExchangerCoilsCoilInletTemp(i),,,1\n")
MONITOR_ON = "point,MonitorOn,motorManagementFeaturesMonitorsForCoilForInletTemp(i),,ExpertMode,1\n"

# (name, rows after the header, fragment of the message, line named in the message)
TREE_BROKEN = [
    ("unknown level", "1,NoSuchLevel,single,,menu,Main,,,,1\n", "unknown level 'NoSuchLevel'", 2),
    ("unknown child level", "1,Main,single,,menu,NoSuchLevel,,,,1\n", "unknown level 'NoSuchLevel'", 2),
    ("unknown parameter class", "1,Main,single,,point,NoSuchClass,locale(),,,1\n",
     "unknown parameter class 'NoSuchClass'", 2),
    ("unknown path function", "1,Main,single,,point,Language,nowhere(),,,1\n",
     "unknown path function 'nowhere'", 2),
    ("index 5 on a coil path", "1,Main,single,,point,TempValue,heatExchangerCoilsCoilInletTemp(5),,,1\n",
     "outside 0..4", 2),
    ("fans on a coil path", "1,ReadingsFan,fan,,point,TempValue,heatExchangerCoilsCoilInletTemp(i),,,1\n",
     "reaches 23, outside 0..4", 2),
    ("inner index beyond its range",
     "1,ServicePages,single,,point,PageSrc,communicationModbusStandardModePage(j),101,,1\n",
     "reaches 100, outside 0..99", 2),
    ("instance index on a single level", "1,Main,single,,point,TempValue,heatExchangerCoilsCoilInletTemp(i),,,1\n",
     "argument i on a single level", 2),
    ("wrong argument count", "1,Main,single,,point,Language,locale(0),,,1\n", "takes 0 arguments, found 1", 2),
    ("unknown node class", "1,Main,single,,point,Language,locale()+NoSuchNode@0,,,1\n",
     "unknown node class 'NoSuchNode'", 2),
    ("unknown flag", "1,Main,single,,menu,Events,,,Hidden,1\n", "unknown flag 'Hidden'", 2),
    ("per-instance level without its sub-index",
     "1,ReadingsCoil,coil,,menu,Main,,,,1\n2,ReadingsCoil,single,,menu,Events,,,,1\n",
     "'ReadingsCoil' is per coil (line 2) but written without its sub-index", 3),
    ("per-instance level first written without its sub-index",
     "1,ReadingsCoil,single,,menu,Main,,,,1\n2,ReadingsCoil,coil,,menu,Events,,,,1\n",
     "'ReadingsCoil' is per coil (line 3) but written without its sub-index", 2),
    ("loop over two kinds", "1,ReadingsCoil,coil,,menu,Main,,,,1\n1,ReadingsFan,fan,,menu,Main,,,,1\n",
     "loop 1 is over 'coil', not 'fan'", 3),
    ("only outside the instances", "1,ReadingsCoil,coil,5,menu,Main,,,,1\n", "only '5' outside the instances 0..4", 2),
    ("settable parameter on a status level",
     "1,StatusMonitorsInletTempForCoil,coil,,menu,Main,,,,1\n1,StatusMonitorsInletTempForCoil,coil,,"
     + MONITOR_ON,
     "parameter 'MonitorOn' on the status or readings level 'StatusMonitorsInletTempForCoil' is not ReadOnly", 3),
    ("settable parameter on a readings level", "1,ReadingsCoil,coil,," + MONITOR_ON,
     "parameter 'MonitorOn' on the status or readings level 'ReadingsCoil' is not ReadOnly", 2),
]


class GenMenuTree(unittest.TestCase):
    def run_generator(self, tree):
        with tempfile.TemporaryDirectory() as folder:
            tables = os.path.join(SOURCE_DIR, "tables")
            tree_path = os.path.join(folder, "tree.csv")
            source = os.path.join(folder, "MenuTreeTable.cpp")
            with open(tree_path, "w") as f:
                f.write(tree)
            with open(source, "w") as f:
                f.write("previous output\n")
            result = subprocess.run(
                [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_menu_tables.py"),
                 "--levels", os.path.join(tables, "menu", "levels.csv"), "--level-count", "292",
                 "--level-template", os.path.join(SOURCE_DIR, "src", "menu", "models", "tree", "MenuLevel.h.in"),
                 "--level-header", os.path.join(folder, "MenuLevel.h"),
                 "--tree", tree_path, "--instances", os.path.join(tables, "menu", "instances.csv"),
                 "--param-classes", os.path.join(SOURCE_DIR, "schema", "param_classes.csv"),
                 "--node-classes", os.path.join(SOURCE_DIR, "schema", "node_classes.csv"),
                 "--paths", os.path.join(tables, "paths"), "--tree-source", source],
                capture_output=True, text=True)
            with open(source) as f:
                return result, f.read(), tree_path

    def test_valid_tree(self):
        result, source, _ = self.run_generator(TREE_VALID)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("return Paths::heatExchangerCoilsCoilInletTemp(i);", source)
        self.assertIn("scratch = Paths::motorManagementFeaturesCirculationPumpMonitorForCoilForCirculationPump(i, 1);\n"
                      "    scratch.append(NodeKey(NodeClass::Id::StartCirculationPumpOperation, 0));", source)
        self.assertIn("{1, Levels::ReadingsCoil, 5, 0, -1, Levels::Empty, ParamClass::TempValue, menuTreePath0, 1, "
                      "MenuElement::ElementFlags(Flag::ReadOnly | Flag::ExpertMode), true},", source)
        self.assertIn("{1, Levels::ReadingsCoil, 5, 0, -1, Levels::Main, ParamClass::Id(), nullptr, 1,", source)
        self.assertIn("{2, Levels::ServicePages, 1, 0, -1, Levels::Empty, ParamClass::PageSrc, menuTreePath1, 100,",
                      source)

    def test_broken_trees(self):
        for name, rows, fragment, line in TREE_BROKEN:
            with self.subTest(name):
                result, source, tree_path = self.run_generator(TREE_HEADER + rows)
                self.assertNotEqual(result.returncode, 0)
                if fragment:
                    self.assertIn(fragment, result.stderr)
                self.assertIn("%s:%d:" % (tree_path, line or 2), result.stderr)
                self.assertEqual(source, "previous output\n")


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
