#!/usr/bin/env python3
"""Runs tools/gen_modbus_tables.py on small tables and on broken variants of them.

Usage: tst_gen_modbus_tables.py <source dir>
"""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None

NODE_CLASSES = "id,key\n1,Root\n9,Server\n12,HeatExchanger\n37,Coils\n38,Coil\n74,ForFanRow\n"
PARAM_CLASSES = ("id,key,data_type,unit,min,max\n110,SignalInvert,Bool,,,\n"
                 "249,BelongsToFanRow,Bool,,,\n399,ModbusVersion,Int64,PlainNumber,0,65535\n"
                 "167,TempSp,Float64,DegC,0,150\n168,PressSp,Float64,Bar,0,30\n"
                 "311,MacAddress,String,,,\n378,PageSrc,Node,,,\n")

RECORD = "address,paramClass,path\n"
INT64 = "address,paramClass,path,twoRegisters,unsigned\n"
STRING = "address,paramClass,path,length\n"
NODE = "address,paramClass,path,registry\n"
FLOAT64 = "address32,address16,paramClass,path,scaleSi,scaleIp,twoRegisters16,unsigned\n"

HEADERS = {
    "Coils": RECORD, "DiscreteInputs": RECORD, "HoldingRegistersDateType": RECORD,
    "HoldingRegistersEnumType": RECORD, "HoldingRegistersFloat64Type": FLOAT64,
    "HoldingRegistersInt64Type": INT64, "HoldingRegistersNodeType": NODE,
    "HoldingRegistersStringType": STRING, "HoldingRegistersTimeType": RECORD,
    "InputRegistersEnumType": RECORD, "InputRegistersFloat64Type": FLOAT64,
    "InputRegistersInt64Type": INT64, "InputRegistersStringType": STRING,
    "InputRegistersDateType": RECORD, "InputRegistersTimeType": RECORD,
}

VALID = {
    "Coils": RECORD + "0,SignalInvert,HeatExchanger\n"
                      "7,BelongsToFanRow,HeatExchanger/Coils/Coil[4]/ForFanRow[1]\n"
                      "8,SignalInvert,HeatExchanger/Coils/Coil[4]\n",
    "HoldingRegistersFloat64Type": FLOAT64 + "4096,4096,TempSp,HeatExchanger,100,0.1,0,1\n",
    "InputRegistersInt64Type": INT64 + "0,ModbusVersion,HeatExchanger,0,1\n",
    "InputRegistersStringType": STRING + "256,MacAddress,HeatExchanger,6\n",
    "HoldingRegistersNodeType": NODE + "300,PageSrc,HeatExchanger/Coils,allSensorRegistry\n",
}

# (name, table, full replacement, fragment of the message, line named in the message)
BROKEN = [
    ("descending address", "Coils",
     RECORD + "5,SignalInvert,HeatExchanger\n4,SignalInvert,HeatExchanger/Coils\n",
     "address 4 descends from 5", 3),
    ("repeated address", "Coils",
     RECORD + "5,SignalInvert,HeatExchanger\n5,BelongsToFanRow,HeatExchanger\n",
     "address 5 repeats 5", 3),
    ("repeated 16-bit address", "HoldingRegistersFloat64Type",
     FLOAT64 + "4096,4096,TempSp,HeatExchanger,100,100,0,0\n"
               "4098,4096,TempSp,HeatExchanger/Coils,100,100,0,0\n",
     "address16 4096 repeats 4096", 3),
    ("repeated class and path", "Coils",
     RECORD + "5,SignalInvert,HeatExchanger/Coils/Coil\n6,SignalInvert,HeatExchanger/Coils/Coil[0]\n",
     "parameter class SignalInvert with this path repeats the row at", 3),
    ("unknown parameter class", "Coils", RECORD + "5,SignalInverted,HeatExchanger\n",
     "no parameter class 'SignalInverted'", 2),
    ("unknown node class", "Coils", RECORD + "5,SignalInvert,HeatExchanger/Coil[1]/Fan\n",
     "path item 'Fan': no node class 'Fan'", 2),
    ("malformed path item", "Coils", RECORD + "5,SignalInvert,HeatExchanger/Coil[x]\n",
     "bad path item 'Coil[x]'", 2),
    ("address out of range", "Coils", RECORD + "65534,SignalInvert,HeatExchanger\n",
     "address 65534 is outside 0 to 65533", 2),
    ("address not a number", "Coils", RECORD + "12a,SignalInvert,HeatExchanger\n",
     "address '12a' is not a whole number", 2),
    ("flag other than 0 or 1", "InputRegistersInt64Type", INT64 + "0,ModbusVersion,HeatExchanger,2,1\n",
     "twoRegisters 2 is outside 0 to 1", 2),
    ("text length zero", "InputRegistersStringType", STRING + "256,MacAddress,HeatExchanger,0\n",
     "length 0 is outside 1 to 125", 2),
    ("scale zero", "HoldingRegistersFloat64Type", FLOAT64 + "4096,4096,TempSp,HeatExchanger,0,1,0,0\n",
     "scaleSi must be above 0", 2),
    ("scale not a number", "HoldingRegistersFloat64Type",
     FLOAT64 + "4096,4096,TempSp,HeatExchanger,1e2,1,0,0\n",
     "scaleSi '1e2' is not a plain decimal number", 2),
    ("bad registry name", "HoldingRegistersNodeType", NODE + "300,PageSrc,HeatExchanger,all-sensors\n",
     "bad registry accessor name 'all-sensors'", 2),
    ("register claimed twice in both formats", "HoldingRegistersTimeType",
     RECORD + "298,SignalInvert,HeatExchanger\n",
     "register 300 of the 16-bit and 32-bit formats is already claimed at", 2),
    ("register claimed twice in the 32-bit format", "HoldingRegistersInt64Type",
     INT64 + "4097,ModbusVersion,HeatExchanger,1,0\n",
     "register 4097 of the 32-bit format is already claimed at", 2),
    ("input register claimed by two tables", "InputRegistersStringType",
     STRING + "0,MacAddress,HeatExchanger,6\n",
     "register 0 of the 16-bit and 32-bit formats is already claimed at", 2),
    ("input date reaching into the sensor pages", "InputRegistersDateType",
     RECORD + "8190,SignalInvert,HeatExchanger\n",
     "register 8192 lies in the sensor pages, 8192 to 10591", 2),
    ("text reaching into the sensor pages", "HoldingRegistersStringType",
     STRING + "8190,MacAddress,HeatExchanger,4\n",
     "register 8192 lies in the sensor pages, 8192 to 10591", 2),
    ("registry of another class", "HoldingRegistersNodeType",
     NODE + "300,PageSrc,HeatExchanger,tempSensorRegistry\n",
     "registry tempSensorRegistry is not allSensorRegistry, the registry of PageSrc", 2),
    ("limits beyond the register at the SI scale", "HoldingRegistersFloat64Type",
     FLOAT64 + "4096,4096,TempSp,HeatExchanger,1000,1,0,1\n",
     "the limits of TempSp, 0 to 150, code as 0 to 150000 at the SI scale 1000, beyond 0 to 65535",
     2),
    ("limits beyond the register in imperial units", "HoldingRegistersFloat64Type",
     FLOAT64 + "4096,4096,PressSp,HeatExchanger,100,100,0,0\n",
     "the limits of PressSp, 0 to 435.113, code as 0 to 43511 at the IP scale 100, "
     "beyond -32768 to 32767", 2),
    ("limits beyond a signed one-register integer", "HoldingRegistersInt64Type",
     INT64 + "256,ModbusVersion,HeatExchanger,0,0\n",
     "the limits of ModbusVersion, 0 to 65535, code as 0 to 65535 at the SI scale 1, "
     "beyond -32768 to 32767", 2),
    ("missing column", "Coils", "address,paramClass\n0,SignalInvert\n",
     "expected the columns address,paramClass,path", 1),
    ("short row", "Coils", RECORD + "0,SignalInvert\n", "expected 3 columns, found 2", 2),
]

# One discrete input bound to two data points: the map would show whichever changed last.
NODE_CLASSES += "79,Features\n102,Diagnosis\n116,FlowControl\n"
PARAM_CLASSES += "691,OneModbusWatchdogWarningActive,Bool\n699,OneFreeCoolingValveOperationActive,Bool\n"
BROKEN.append(
    ("one discrete input, two data points", "DiscreteInputs",
     RECORD + "339,OneModbusWatchdogWarningActive,Diagnosis\n"
              "339,OneFreeCoolingValveOperationActive,FlowControl/Features/Diagnosis\n",
     "address 339 repeats 339", 3))


# The pad-system map: its own seven tables, status words of bit rows, the 16-bit format only.
BIT = "address,paramClass,path,bit\n"
HYDROPAD_HEADERS = {
    "HoldingRegistersBoolType": RECORD, "HoldingRegistersEnumType": RECORD,
    "HoldingRegistersFloat64Type": FLOAT64, "HoldingRegistersInt64Type": INT64,
    "InputRegistersBoolType": BIT, "InputRegistersFloat64Type": FLOAT64,
    "InputRegistersInt64Type": INT64,
}
HYDROPAD_VALID = {
    # A float next to a Bool register: both would clash only in the 32-bit format.
    "HoldingRegistersFloat64Type": FLOAT64 + "53252,53252,TempSp,HeatExchanger,1,1,0,0\n",
    "HoldingRegistersBoolType": RECORD + "53253,SignalInvert,HeatExchanger\n",
    # One bit named by two data points, as the service pre-warnings share theirs.
    "InputRegistersBoolType": BIT + "53538,SignalInvert,HeatExchanger,0\n"
                                    "53538,SignalInvert,HeatExchanger/Coils,12\n"
                                    "53539,OneModbusWatchdogWarningActive,Diagnosis,2\n"
                                    "53539,OneFreeCoolingValveOperationActive,FlowControl/Features/Diagnosis,2\n",
}
HYDROPAD_BROKEN = [
    ("descending bit", "InputRegistersBoolType",
     BIT + "53538,SignalInvert,HeatExchanger,2\n53538,SignalInvert,HeatExchanger/Coils,1\n",
     "address 53538 bit 1 descends from address 53538 bit 2", 3),
    ("descending status word", "InputRegistersBoolType",
     BIT + "53539,SignalInvert,HeatExchanger,0\n53538,SignalInvert,HeatExchanger/Coils,5\n",
     "address 53538 bit 5 descends from address 53539 bit 0", 3),
    ("one bit, one data point twice", "InputRegistersBoolType",
     BIT + "53538,SignalInvert,HeatExchanger,3\n53538,SignalInvert,HeatExchanger,3\n",
     "parameter class SignalInvert with this path repeats the row at", 3),
    ("bit beyond the register", "InputRegistersBoolType", BIT + "53538,SignalInvert,HeatExchanger,16\n",
     "bit 16 is outside 0 to 15", 2),
    ("status word claimed by a float", "InputRegistersFloat64Type",
     FLOAT64 + "53538,53538,TempSp,HeatExchanger,1,1,0,0\n",
     "register 53538 of the 16-bit format is already claimed at", 2),
    ("repeated address", "HoldingRegistersBoolType",
     RECORD + "5,SignalInvert,HeatExchanger\n5,BelongsToFanRow,HeatExchanger\n",
     "address 5 repeats 5", 3),
]


class GenModbusTablesTest(unittest.TestCase):
    def run_generator(self, replaced=None, missing=None, headers=HEADERS, valid=VALID, map_name=None):
        work = tempfile.TemporaryDirectory()
        self.addCleanup(work.cleanup)
        tables = os.path.join(work.name, "tables")
        os.mkdir(tables)
        for name, header in headers.items():
            if name == missing:
                continue
            text = valid.get(name, header)
            if replaced and replaced[0] == name:
                text = replaced[1]
            with open(os.path.join(tables, name + ".csv"), "w", encoding="utf-8") as f:
                f.write(text)
        schema = {}
        for name, text in (("node_classes.csv", NODE_CLASSES), ("param_classes.csv", PARAM_CLASSES)):
            schema[name] = os.path.join(work.name, name)
            with open(schema[name], "w", encoding="utf-8") as f:
                f.write(text)
        output = os.path.join(work.name, "out", "NextTables.cpp")
        os.mkdir(os.path.dirname(output))
        with open(output, "w", encoding="utf-8") as f:
            f.write("previous output\n")
        command = [sys.executable, os.path.join(SOURCE_DIR, "tools", "gen_modbus_tables.py"),
                   "--node-classes", schema["node_classes.csv"],
                   "--param-classes", schema["param_classes.csv"],
                   "--tables", tables, "--source", output]
        if map_name:
            command += ["--map", map_name]
        result = subprocess.run(command, capture_output=True, text=True)
        with open(output, encoding="utf-8") as f:
            content = f.read()
        return result, content, os.listdir(os.path.dirname(output))

    def test_valid_tables(self):
        result, content, _ = self.run_generator()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("constexpr NodeKeyRow coilsPath1[] = {{NodeClass::Id::HeatExchanger, 0}, "
                      "{NodeClass::Id::Coils, 0}, {NodeClass::Id::Coil, 4}, "
                      "{NodeClass::Id::ForFanRow, 1}};", content)
        self.assertIn("{7, ParamClass::Id::BelongsToFanRow, coilsPath1, 4},", content)
        self.assertIn("const RegisterTable<RegisterEntry> NextStorage::Coils = {coilsEntries, 3};",
                      content)
        self.assertIn("{4096, 4096, ParamClass::Id::TempSp, holdingRegistersFloat64TypePath0, 1, "
                      "100.0f, 0.1f, 0, 1},", content)
        self.assertIn("{300, ParamClass::Id::PageSrc, holdingRegistersNodeTypePath0, 2, "
                      "&allSensorRegistry},", content)
        self.assertIn("NextStorage::DiscreteInputs = {nullptr, 0};", content)

    def test_broken_tables(self):
        for name, table, text, message, line in BROKEN:
            with self.subTest(name):
                result, content, files = self.run_generator(replaced=(table, text))
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("%s.csv:%d: %s" % (table, line, message), result.stderr)
                self.assertEqual(content, "previous output\n")
                self.assertEqual(files, ["NextTables.cpp"])

    def run_hydropad(self, replaced=None):
        return self.run_generator(replaced, headers=HYDROPAD_HEADERS, valid=HYDROPAD_VALID,
                                  map_name="hydropad")

    def test_valid_hydropad_tables(self):
        result, content, _ = self.run_hydropad()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('#include "maps/hydropad/HydropadStorage.h"', content)
        self.assertIn("namespace Net::Modbus::Hydropad {", content)
        self.assertIn("{53538, ParamClass::Id::SignalInvert, inputRegistersBoolTypePath1, 2, 12},",
                      content)
        self.assertIn("const RegisterTable<BitRegisterEntry> HydropadStorage::InputRegistersBoolType = "
                      "{inputRegistersBoolTypeEntries, 4};", content)
        self.assertIn("HydropadStorage::InputRegistersInt64Type = {nullptr, 0};", content)
        self.assertNotIn("SourceRegistry", content)

    def test_broken_hydropad_tables(self):
        for name, table, text, message, line in HYDROPAD_BROKEN:
            with self.subTest(name):
                result, content, _ = self.run_hydropad(replaced=(table, text))
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("%s.csv:%d: %s" % (table, line, message), result.stderr)
                self.assertEqual(content, "previous output\n")

    def test_missing_table(self):
        result, content, _ = self.run_generator(missing="InputRegistersTimeType")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("InputRegistersTimeType.csv: cannot read", result.stderr)
        self.assertEqual(content, "previous output\n")


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
