#!/usr/bin/env python3
"""Runs tools/gen_compat_tables.py on small tables and on broken variants of them.

Usage: tst_gen_compat_tables.py <source dir>
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None

NODE_CLASSES = "id,key\n9,Server\n13,Communication\n114,Modbus\n37,Coils\n38,Coil\n"
PARAM_CLASSES = "id,key\n377,ModbusMapping\n163,HeatExchanger\n"
REGISTERS = "address,key,paramClass,path,alias\n"
VALUE_ENUMS = ["Alarms", "OperatingModeExt", "RefrigerantExt", "BaudRateExt", "FramingExt",
               "VrdStatus", "VrdFails", "ThresholdDependencyExt", "HeatExchangerExt", "UnitSystemExt",
               "AiFunctions", "DoFunctions", "AoFunctions", "DiFunctions", "SpreadMonitorIdx"]
CODES = "enum,key,value\n" + "".join("%s,First,0\n%s,Second,2\n" % (e, e) for e in VALUE_ENUMS)
BIT_MAP_HEAD = "map,bit,nodeClass,paramClass,path\n"
BIT_MAPS = BIT_MAP_HEAD + (
    "alarmState,0,,ModbusMapping,\n"
    "spreadAlarmState,8,,HeatExchanger,Coils/Coil[1]\n"
    "tempAlarmState,0,,HeatExchanger,Coils/Coil\n"
    "hrcSystemState1,13,,HeatExchanger,Coils/Coil\n"
    "hrcSystemState2,0,,HeatExchanger,Coils/Coil\n"
    "fanFails,3,Coil,HeatExchanger,\n"
    "controllerState,,,ModbusMapping,Communication/Modbus\n")

VALID = {
    # Two keys share one (class, path): their converters differ by further data points.
    "HoldingRegisters.csv": REGISTERS + "0x0000,ModbusMapping,ModbusMapping,Communication/Modbus,\n"
                                        "0xD02B,FunctionDi1,HeatExchanger,Coils/Coil,\n"
                                        "0xD02C,FunctionDi2,HeatExchanger,Coils/Coil[0],\n"
                                        "0xD02E,FansShutdownOn,,,\n"
                                        "0xD082,LastHoldingRegister,,,\n",
    # 0xD110 carries two keys.
    "InputRegisters.csv": REGISTERS + "0xD110,EnergyConsumpOverallFc,,,\n0xD110,EnergyConsumpAllFans,,,1\n"
                                      "0xD211,KluSoftwVersion,,,\n0xD213,LastInputRegister,,,\n",
    "ValueCodes.csv": CODES,
    "BitMaps.csv": BIT_MAPS,
}

# (name, file, full replacement, fragment of the message, line named in the message)
BROKEN = [
    ("descending address", "HoldingRegisters.csv",
     REGISTERS + "0xD001,A,,,\n0xD000,B,,,\n", "address 0xD000 does not ascend from 0xD001", 3),
    ("repeated address", "InputRegisters.csv",
     REGISTERS + "0xD100,A,,,\n0xD100,B,,,\n", "address 0xD100 does not ascend from 0xD100", 3),
    ("decimal address", "HoldingRegisters.csv", REGISTERS + "53248,A,,,\n",
     "address '53248' is not a hexadecimal number", 2),
    ("repeated key", "HoldingRegisters.csv", REGISTERS + "0xD000,A,,,\n0xD001,A,,,\n", "key 'A' repeats", 3),
    ("unknown class", "HoldingRegisters.csv", REGISTERS + "0xD000,A,Mapping,Communication,\n",
     "no parameter class 'Mapping'", 2),
    ("unknown node class", "HoldingRegisters.csv", REGISTERS + "0xD000,A,ModbusMapping,Modbus/Rtu,\n",
     "path item 'Rtu': no node class 'Rtu'", 2),
    ("class without path", "HoldingRegisters.csv", REGISTERS + "0xD000,A,ModbusMapping,,\n",
     "a parameter class and a path come together or not at all", 2),
    ("enum rows apart", "ValueCodes.csv", CODES + "Alarms,Third,3\n",
     "the rows of enum 'Alarms' are not together", len(VALUE_ENUMS) * 2 + 2),
    ("repeated value", "ValueCodes.csv", CODES.replace("Alarms,Second,2", "Alarms,Second,0"),
     "value 0 repeats in Alarms", 3),
    ("value beyond a register", "ValueCodes.csv", CODES.replace("Alarms,Second,2", "Alarms,Second,65536"),
     "value '65536' is not a whole number 0 to 65535", 3),
    ("unknown enum", "ValueCodes.csv", CODES + "Colours,Red,1\n", "'Colours' is not a value enum",
     len(VALUE_ENUMS) * 2 + 2),
    ("missing column", "InputRegisters.csv", "address,key\n0xD100,A\n",
     "expected the columns address,key,paramClass,path,alias", 1),
    ("alias of another address", "InputRegisters.csv", REGISTERS + "0xD110,A,,,\n0xD111,B,,,1\n",
     "an alias names the address of the row before it, 0xD110", 3),
    ("bit map rows apart", "BitMaps.csv", BIT_MAPS + "alarmState,1,,ModbusMapping,\n",
     "the rows of map 'alarmState' are not together", 9),
    ("repeated bit", "BitMaps.csv", BIT_MAPS.replace("alarmState,0,,ModbusMapping,\n",
                                                     "alarmState,0,,ModbusMapping,\nalarmState,0,,HeatExchanger,\n"),
     "bit 0 repeats in alarmState", 3),
    ("bit beyond a word", "BitMaps.csv", BIT_MAPS.replace("hrcSystemState1,13", "hrcSystemState1,16"),
     "bit '16' is not a whole number 0 to 15", 5),
    ("column a map does not take", "BitMaps.csv", BIT_MAPS.replace("alarmState,0,,ModbusMapping,",
                                                                   "alarmState,0,,ModbusMapping,Coils"),
     "map 'alarmState' takes the columns bit, paramClass", 2),
    ("unknown bit map", "BitMaps.csv", BIT_MAPS + "colours,1,,ModbusMapping,\n",
     "'colours' is not a bit map of the storage", 9),
    ("alias with a data point", "InputRegisters.csv",
     REGISTERS + "0xD110,A,,,\n0xD110,B,ModbusMapping,Communication,1\n",
     "an alias has no parameter class and no path of its own", 3),
]


class GenCompatTablesTest(unittest.TestCase):
    def run_generator(self, replaced=None):
        work = tempfile.TemporaryDirectory()
        self.addCleanup(work.cleanup)
        tables = os.path.join(work.name, "tables")
        os.mkdir(tables)
        for name, text in VALID.items():
            if replaced and replaced[0] == name:
                text = replaced[1]
            with open(os.path.join(tables, name), "w", encoding="utf-8") as f:
                f.write(text)
        for name, text in (("node_classes.csv", NODE_CLASSES), ("param_classes.csv", PARAM_CLASSES)):
            with open(os.path.join(work.name, name), "w", encoding="utf-8") as f:
                f.write(text)
        header = os.path.join(work.name, "out", "ServerRegister.h")
        source = os.path.join(work.name, "out", "OldTables.cpp")
        result = subprocess.run(
            [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_compat_tables.py"),
             "--node-classes", os.path.join(work.name, "node_classes.csv"),
             "--param-classes", os.path.join(work.name, "param_classes.csv"),
             "--tables", tables, "--header", header, "--source", source],
            capture_output=True, text=True)
        return result, tables, header, source

    def test_valid_tables(self):
        result, _, header, source = self.run_generator()
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(header, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("    enum HoldingRegister {\n        ModbusMapping = 0x0000,", text)
        self.assertIn("LastHoldingRegister = 0xD082,", text)
        self.assertIn("EnergyConsumpOverallFc = 0xD110,\n        EnergyConsumpAllFans = 0xD110,", text)
        self.assertIn("    enum class SpreadMonitorIdx {\n        First = 0,\n        Second = 2,", text)
        # The enums in the meta-object's fixed order.
        self.assertLess(text.index("enum class InputRegister : quint16 {"), text.index("enum class Alarms"))
        self.assertLess(text.index("enum class VrdFails"), text.index("enum class ThresholdDependencyExt"))
        with open(source, encoding="utf-8") as f:
            text = f.read()
        entries = [line for line in text.splitlines() if line.startswith("    {ServerRegister::")]
        # Keys without a data point have no entry; a shared (class, path) has one per key.
        self.assertEqual(len(entries), 3)
        self.assertEqual("    {ServerRegister::FunctionDi2, ParamClass::Id::HeatExchanger, holdingRegMapPath2, 2, "
                         "NodeClass::Id{}},", entries[2])
        self.assertIn("constexpr NodeKeyRow holdingRegMapPath2[] = {{NodeClass::Id::Coils, 0}, "
                      "{NodeClass::Id::Coil, 0}};", text)
        self.assertIn("const Storage::RegMap Storage::m_holdingRegMap = regMapOf(holdingRegMapRows, 3);", text)

    # The unit's own tables: the input registers with a data point and the rows of each bit map.
    def test_unit_tables(self):
        with tempfile.TemporaryDirectory() as work:
            source = os.path.join(work, "OldTables.cpp")
            schema = os.path.join(SOURCE_DIR, "schema")
            result = subprocess.run(
                [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_compat_tables.py"),
                 "--node-classes", os.path.join(schema, "node_classes.csv"),
                 "--param-classes", os.path.join(schema, "param_classes.csv"),
                 "--tables", os.path.join(SOURCE_DIR, "tables", "compat"),
                 "--header", os.path.join(work, "ServerRegister.h"), "--source", source],
                capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(source, encoding="utf-8") as f:
                text = f.read()
        # Each table's rows, and the count its container is built with.
        rows = {block.split("Rows[]")[0]: block.split("};")[0].count("\n    {")
                for block in text.split("constexpr TableRow ")[1:]}
        built = {name: int(count) for name, count in re.findall(r"Storage::m_(\w+) = \w+\(\1Rows, (\d+)\);", text)}
        self.assertEqual(built, rows)
        self.assertEqual(built, {
            "holdingRegMap": 83, "inputRegMap": 28, "alarmState": 4, "spreadAlarmState": 8, "tempAlarmState": 8,
            "hrcSystemState1": 13, "hrcSystemState2": 4, "fanFails": 15, "controllerState": 9})

    def test_broken_tables(self):
        for name, table, text, message, line in BROKEN:
            with self.subTest(name):
                result, tables, header, _ = self.run_generator((table, text))
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn("%s:%d: " % (os.path.join(tables, table), line), result.stderr)
                self.assertIn(message, result.stderr)
                self.assertFalse(os.path.exists(header))


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
