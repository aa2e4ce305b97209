#!/usr/bin/env python3
"""Runs tools/gen_schema.py on a small schema and on broken variants of it.

Usage: tst_gen_schema.py <source dir>
"""

import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None

VALID = {
    "node_classes.csv": "id,key\n1,Root\n9,Server\n27,EcFan\n",
    "node_interfaces.csv": "id,key\n8,TempSrc\n",
    "enum_types.csv": "id,key\n1,OperatingMode\n12,UnitSystem\n",
    "unit_types.csv": "id,key\n1,DegC\n9,Count\n",
    "basic_types.csv": (
        "enumeration,id,key\n"
        "DataType,1,BoolType\nDataType,2,EnumType\nDataType,3,Float64Type\n"
        "DataType,4,StringType\nDataType,5,Int64Type\nDataType,6,DateType\n"
        "DataType,7,TimeType\nDataType,8,NodeType\n"
        "DataPointType,1,ParamType\nDataPointType,2,ProcessDataType\n"
        "DataPointError,0,None\nDataPointError,1,BadNull\n"),
    "enum_values.csv": "enum_type,subidx,key,assumed\nOperatingMode,0,Off,\nOperatingMode,5,Auto,yes\n",
    "node_interface_members.csv": "node_interface,node_class,assumed\nTempSrc,EcFan,\n",
    "param_classes.csv": (
        "id,key,data_type,data_point_type,persistent,unit,min,max,decimals,default,pattern,"
        "enum_type,node_interface,assumed\n"
        "110,SignalInvert,Bool,Param,1,,,,,true,,,,\n"
        "211,OperatingMode,Enum,Param,1,,,,,Auto,,OperatingMode,,\n"
        "167,TempSp,Float64,Param,1,DegC,-10,60.5,1,20,,,,limits assumed\n"
        "161,CoilCount,Int64,Param,1,Count,1,5,,,,,,\n"
        "553,FactorySettingsDate,Date,Param,1,,,,,2000-01-01,,,,\n"
        "206,NightSetbackStartTime,Time,Param,1,,,,,22:00:00,,,,\n"
        "169,TempSrc,Node,Param,1,,,,,,,,TempSrc,\n"
        "311,MacAddress,String,ProcessData,0,,,,,,^[0-9A-F:]*$,,,\n"
        "386,Nameserver,String,Param,1,,,,,ns1.example.org,\"^[0-9A-Za-z.:-]{0,253}$\",,,\n"),
}

PARAM_HEADER = VALID["param_classes.csv"].splitlines()[0]

# (name, file, text appended to the valid file or a full replacement, fragment of the message,
#  line named in the message)
BROKEN = [
    ("duplicate node class id", "node_classes.csv", "+27,Fan\n", "duplicate id 27", 5),
    ("duplicate node class key", "node_classes.csv", "+28,EcFan\n", "duplicate key 'EcFan'", 5),
    ("duplicate param class id", "param_classes.csv", "+110,Other,,,,,,,,,,,,\n",
     "duplicate id 110", 11),
    ("duplicate param class key", "param_classes.csv", "+112,SignalInvert,,,,,,,,,,,,\n",
     "duplicate key 'SignalInvert'", 11),
    ("key with a dash", "node_classes.csv", "+30,Fan-Row\n", "is no C++ identifier", 5),
    ("key starting with a digit", "unit_types.csv", "+7,2Percent\n", "is no C++ identifier", 4),
    ("key that is a keyword", "enum_types.csv", "+2,class\n", "is no C++ identifier", 4),
    ("enum value key", "enum_values.csv", "+OperatingMode,2,on off,\n",
     "is no C++ identifier", 4),
    ("missing column in header", "node_interfaces.csv", "id\n8\n", "missing column 'key'", 1),
    ("missing field in row", "node_classes.csv", "+31\n", "1 fields where the header has 2", 5),
    ("missing param column", "param_classes.csv",
     PARAM_HEADER.replace(",assumed", "") + "\n", "missing column 'assumed'", 1),
    ("unknown data type", "param_classes.csv", "+112,DigitalSignalValue,Boolean,Param,1,,,,,,,,,\n",
     "data_type 'Boolean'", 11),
    ("min above max", "param_classes.csv", "+168,PressSp,Float64,Param,1,DegC,5,1,1,,,,,\n",
     "min 5 is above max 1", 11),
    ("default outside limits", "param_classes.csv", "+188,FanRowCount,Int64,Param,1,Count,1,4,,9,,,,\n",
     "default 9 is outside 1..4", 11),
    ("enum default without value", "param_classes.csv",
     "+243,UnitSystem,Enum,Param,1,,,,,Metric,,UnitSystem,,\n",
     "default 'Metric' is no value of enum type UnitSystem", 11),
    ("unknown unit", "param_classes.csv", "+168,PressSp,Float64,Param,1,Bars,0,1,1,,,,,\n",
     "unit 'Bars'", 11),
    ("missing decimals", "param_classes.csv", "+168,PressSp,Float64,Param,1,DegC,0,1,,,,,,\n",
     "decimals is required", 11),
    ("column of another type", "param_classes.csv", "+112,DigitalSignalValue,Bool,Param,1,DegC,,,,,,,,\n",
     "unit is not used by a Bool class", 11),
    ("bad date", "param_classes.csv", "+392,SystemDate,Date,ProcessData,0,,,,,2021-02-30,,,,\n",
     "no date", 11),
    ("member of unknown interface", "node_interface_members.csv", "+PressSrc,EcFan,\n",
     "node_interface 'PressSrc'", 3),
    ("member of unknown node class", "node_interface_members.csv", "+TempSrc,PressSensor,\n",
     "node_class 'PressSensor'", 3),
    ("enum value of unknown enum type", "enum_values.csv", "+Language,1,English,\n",
     "enum_type 'Language'", 4),
    ("class without data type", "param_classes.csv", "+300,SensorHumidityMax,,,,,,,,,,,,\n",
     "data_type is empty", 11),
    ("two data types", "param_classes.csv", "+112,DigitalSignalValue,Bool/Int64,Param,1,,,,,,,,,\n",
     "names more than one data type", 11),
    ("persistent process data", "param_classes.csv",
     "+103,AnalogInputCurrent,Float64,ProcessData,1,DegC,0,25,3,,,,,\n",
     "process data cannot be persistent", 11),
    ("persistent enum without default", "param_classes.csv",
     "+243,UnitSystem,Enum,Param,1,,,,,,,UnitSystem,,\n",
     "a persistent Enum class needs a default", 11),
    ("unknown enum type", "param_classes.csv", "+244,Language,Enum,Param,1,,,,,Auto,,Language,,\n",
     "enum_type 'Language'", 11),
    ("class of unknown interface", "param_classes.csv", "+170,PressSrc,Node,Param,1,,,,,,,,PressSrc,\n",
     "node_interface 'PressSrc'", 11),
    ("string default against its pattern", "param_classes.csv",
     "+387,Timeserver,String,Param,1,,,,,time server!,\"^[0-9A-Za-z.:-]{0,253}$\",,,\n",
     "default 'time server!' does not match its pattern", 11),
    ("pattern that does not compile", "param_classes.csv",
     "+388,SearchDomain,String,Param,1,,,,,,^[a-z$,,,\n", "is no valid regular expression", 11),
    ("count beyond the catalogue", "param_classes.csv", "+198,FanCount,Int64,Param,1,Count,0,25,,0,,,,\n",
     "count FanCount has max 25 beyond 24", 11),
    ("family count beyond the catalogue", "param_classes.csv",
     "+369,TempSensorCount,Int64,Param,1,Count,0,65,,0,,,,\n",
     "count TempSensorCount has max 65 beyond 64", 11),
    ("negative count", "param_classes.csv", "+166,SetpointCount,Int64,Param,1,Count,-1,2,,1,,,,\n",
     "count SetpointCount has min -1 below 0", 11),
    ("count that is no integer", "param_classes.csv",
     "+402,FanGroupCount,Float64,ProcessData,0,Count,0,2,0,,,,,\n",
     "count FanGroupCount must be an Int64 class", 11),
]


class GenSchemaTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.schema = os.path.join(self.tmp.name, "schema")
        self.headers = os.path.join(self.tmp.name, "generated")
        self.database = os.path.join(self.tmp.name, "share", "node-param.sqlite3")
        os.makedirs(self.schema)
        for name, text in VALID.items():
            self.write(name, text)

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.schema, name), "w", encoding="utf-8") as handle:
            handle.write(text)

    def run_generator(self):
        return subprocess.run(
            [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_schema.py"),
             "--schema-dir", self.schema,
             "--template-dir", os.path.join(SOURCE_DIR, "src", "data", "tree"),
             "--header-dir", self.headers, "--database", self.database,
             "--enum-dir", os.path.join(self.headers, "enum")],
            capture_output=True, text=True)

    def test_valid_schema(self):
        result = self.run_generator()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "")
        with open(os.path.join(self.headers, "NodeClass.h"), encoding="utf-8") as handle:
            header = handle.read()
        self.assertIn("Root = 1,\n        Server = 9,\n        EcFan = 27,", header)
        self.assertNotIn("@TAVO_ID_ENUMERATORS@", header)
        enum_headers = os.listdir(os.path.join(self.headers, "enum"))
        self.assertEqual(len(enum_headers), VALID["enum_types.csv"].count("\n") - 1)

        db = sqlite3.connect(self.database)
        query = lambda sql: db.execute(sql).fetchall()
        self.assertEqual(query("SELECT * FROM node_objects"), [(1, 1, 0, None)])
        self.assertEqual(query("SELECT count(*) FROM param_classes"), [(9,)])
        self.assertEqual(query("SELECT param_enum_classes_default FROM param_enum_classes"), [(5,)])
        self.assertEqual(query("SELECT enum_values_id, enum_values_subidx, enum_values_name "
                               "FROM enum_values ORDER BY enum_values_id"),
                         [(1, 0, "Off"), (2, 5, "Auto")])
        self.assertEqual(query("SELECT date(param_date_classes_default) FROM param_date_classes"),
                         [("2000-01-01",)])
        self.assertEqual(query("SELECT time(param_time_classes_default) FROM param_time_classes"),
                         [("22:00:00",)])
        self.assertEqual(query("SELECT * FROM param_float64_classes"),
                         [(167, 1, 20.0, -10.0, 60.5, 1)])
        self.assertEqual(query("SELECT * FROM param_int64_classes"), [(161, 9, None, 1, 5)])
        self.assertEqual(query("SELECT * FROM node_interface_values"), [(8, 27)])
        self.assertEqual(query("SELECT * FROM param_string_classes ORDER BY param_classes_id"),
                         [(311, None, "^[0-9A-F:]*$"),
                          (386, "ns1.example.org", "^[0-9A-Za-z.:-]{0,253}$")])
        db.close()

    def test_broken_rows(self):
        for name, file_name, change, fragment, line in BROKEN:
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                # A database from an earlier run must survive a failed run untouched.
                os.makedirs(os.path.dirname(self.database))
                with open(self.database, "w") as handle:
                    handle.write("earlier")
                text = VALID[file_name] + change[1:] if change.startswith("+") else change
                self.write(file_name, text)
                result = self.run_generator()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{file_name}:{line}:", result.stderr)
                self.assertIn(fragment, result.stderr)
                with open(self.database) as handle:
                    self.assertEqual(handle.read(), "earlier")
                self.assertEqual(os.listdir(os.path.dirname(self.database)),
                                 ["node-param.sqlite3"])
                self.assertFalse(os.path.exists(self.headers))


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
