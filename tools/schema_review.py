#!/usr/bin/env python3
"""Writes schema/REVIEW.md: every schema value that was chosen for this unit rather than given,
led by the choices that matter most.

Usage:
    schema_review.py [--schema-dir DIR] [--check]

The tables name their own choices in their `assumed` column: a list of "fields: why" items
separated by "; ", where fields are column names of the table (comma separated). The review
lists the values of those fields with the reason. Without --check the review is written beside
schema/REVIEW.md and renamed over it; with --check nothing is written and the exit code is 1 when
the file on disk differs from what the tables give (a stale review), so a test can guard it.
A table that breaks the format stops the run with "file:line: reason" and exit code 1.
"""

import argparse
import csv
import os
import sys
import tempfile

REVIEW_NAME = "REVIEW.md"

PARAM_COLUMNS = ("id", "key", "data_type", "data_point_type", "persistent", "unit", "min", "max",
                 "decimals", "default", "pattern", "enum_type", "node_interface", "assumed")

# Metric units with an imperial partner, and how a value converts to it; the register map and
# the display show the partner under the IP unit system.
IP_PARTNERS = {
    "DegC": ("DegF", lambda x: x * 1.8 + 32),
    "DeltaDegC": ("DeltaDegF", lambda x: x * 1.8),
    "Bar": ("Psig", lambda x: x * 14.503773758649924),
    "Metre": ("Foot", lambda x: x * 3.280839895013124),
    "CubicMetre": ("Kilogallon", lambda x: x * 0.26417203728418465),
    "MetrePerSecond": ("FootPerMinute", lambda x: x * 196.85039370078744),
    "LitrePerHour": ("GallonPerMinute", lambda x: x * 0.004402867288069744),
    "CubicMetrePerHour": ("CubicFootPerMinute", lambda x: x * 0.5885777786914768),
}

COUNTS = ("CoilCount", "FanCount", "FanRowCount", "FanGroupCount", "SetpointCount",
          "TempSensorCount", "PressSensorCount", "TempSpSignalCount", "PressSpSignalCount",
          "FanCvSignalCount", "TempSpOffsetSignalCount", "PressSpOffsetSignalCount",
          "HumiditySensorCount", "ConductivitySensorCount")

SETPOINTS = ("TempSp", "PressSp", "TempSpOffsetMax", "TempSpOffsetDelta", "TempLimitSpOffsetMax",
             "SignalTempSpMin", "SignalTempSpMax", "SignalPressSpMin", "SignalPressSpMax",
             "SignalTempSpOffsetMin", "SignalTempSpOffsetMax", "SignalPressSpOffsetMin",
             "SignalPressSpOffsetMax", "InverseRunMonitorTempSpDeviationMax",
             "InverseRunMonitorPressSpDeviationMax", "SlcmmCondiTempSpDeviationHyst",
             "SlcmmCondiPressSpDeviationHyst", "FreeCoolingCondiTempSpDeviationMin",
             "FreeCoolingCondiTempSpDeviationHyst", "HrcTempSp", "HrcRelTempSp")

SECRETS_AND_NETWORK = ("PasswordProtectionPassword", "PasswordProtectionSecurityLevel",
                       "ModbusRtuOn", "ModbusTcpOn", "ModbusMapping", "ModbusAddress",
                       "ModbusTcpUnitId", "ModbusTcpPort", "ModbusWatchdogOn",
                       "ModbusWatchdogTimeout", "ModbusWatchdogMode", "ModbusRtuBaudrate",
                       "ModbusRtuFraming", "OfflineModeOn", "Ip4ConfigMode", "Ip6ConfigMode")

SIGNED_16 = (-32768, 32767)


class TableError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


def read_table(path, columns):
    """Rows of a CSV table as (line, dict); the header must be exactly `columns`."""
    try:
        with open(path, newline="", encoding="utf-8") as handle:
            reader = csv.reader(handle)
            header = next(reader, None)
            if header is None or tuple(header) != tuple(columns):
                raise TableError(path, 1, f"header must be {','.join(columns)}")
            rows = []
            for values in reader:
                line = reader.line_num
                if len(values) != len(columns):
                    raise TableError(path, line, f"{len(values)} fields, expected {len(columns)}")
                rows.append((line, dict(zip(columns, values))))
            return rows
    except OSError as error:
        raise TableError(path, 0, f"cannot be read ({error.strerror})")


def parse_assumed(path, line, row, columns):
    """The assumed column as a list of (fields, why); fields are column names of the row."""
    items = []
    text = row["assumed"].strip()
    if not text:
        return items
    for item in text.split("; "):
        fields, sep, why = item.partition(": ")
        if not sep or not why.strip():
            raise TableError(path, line, f"assumed item '{item}' is not 'fields: why'")
        names = [name.strip() for name in fields.split(",")]
        for name in names:
            if name not in columns or name == "assumed":
                raise TableError(path, line, f"assumed names '{name}', which is no column")
        items.append((names, why.strip()))
    return items


def number(text):
    value = float(text)
    return int(value) if value == int(value) else value


def show(row, field):
    value = row[field]
    if field == "default" and value == "":
        return "none"
    if value == "":
        return "empty"
    if field in ("min", "max", "default") and row["data_type"] in ("Float64", "Int64"):
        return str(number(value))
    return value


def cell(text):
    return text.replace("|", "\\|")


def value_list(row, names):
    shown = []
    for name in names:
        label = {"data_type": "type", "data_point_type": "kind", "enum_type": "enum type",
                 "node_interface": "interface"}.get(name, name)
        shown.append(f"{label} `{show(row, name)}`")
    return ", ".join(shown)


def limits(row):
    if row["data_type"] not in ("Float64", "Int64"):
        return ""
    text = f"{number(row['min'])} … {number(row['max'])}"
    return text


def coded_range(row):
    """The metric limits as the 16-bit register carries them at the class's decimals."""
    if row["data_type"] != "Float64":
        return ""
    scale = 10 ** int(row["decimals"])
    low, high = round(float(row["min"]) * scale), round(float(row["max"]) * scale)
    fits = SIGNED_16[0] <= low and high <= SIGNED_16[1]
    return f"{low} … {high}" + ("" if fits else " (beyond one signed register)")


def imperial(row):
    partner = IP_PARTNERS.get(row["unit"])
    if partner is None:
        return "no partner"
    unit, convert = partner
    low, high = convert(float(row["min"])), convert(float(row["max"]))
    text = f"{unit} {low:.6g} … {high:.6g}"
    if row["default"]:
        text += f", default {convert(float(row['default'])):.6g}"
    return text


def reasons(items):
    return "; ".join(f"{', '.join(names)}: {why}" for names, why in items)


def kind(row):
    if row["data_point_type"] == "Param":
        return "parameter" if row["persistent"] == "1" else "parameter, not stored"
    return "process data"


def render(schema_dir):
    param_path = os.path.join(schema_dir, "param_classes.csv")
    enum_path = os.path.join(schema_dir, "enum_values.csv")
    member_path = os.path.join(schema_dir, "node_interface_members.csv")
    params = read_table(param_path, PARAM_COLUMNS)
    enum_values = read_table(enum_path, ("enum_type", "subidx", "key", "assumed"))
    members = read_table(member_path, ("node_interface", "node_class", "assumed"))

    by_key = {}
    assumed = {}
    for line, row in params:
        if row["key"] in by_key:
            raise TableError(param_path, line, f"duplicate key '{row['key']}'")
        by_key[row["key"]] = row
        assumed[row["key"]] = parse_assumed(param_path, line, row, PARAM_COLUMNS)
    for wanted in COUNTS + SETPOINTS + SECRETS_AND_NETWORK + ("UnitSystem",):
        if wanted not in by_key:
            raise TableError(param_path, 0, f"class '{wanted}' is missing")

    def fields_of(key):
        return {name for names, _ in assumed[key] for name in names}

    def why_of(key, field):
        return "; ".join(why for names, why in assumed[key] if field in names) or "given"

    out = []
    emit = out.append
    typed = {}
    for _, row in params:
        typed[row["data_type"]] = typed.get(row["data_type"], 0) + 1
    with_choices = sum(1 for key in by_key if assumed[key])

    emit("# Assumed schema values")
    emit("")
    emit("Generated by `tools/schema_review.py` from the tables in this folder; do not edit it by")
    emit("hand. After changing a table, run `python3 tools/schema_review.py` and commit both.")
    emit("")
    emit("Every value listed here was chosen for this unit by the project; nothing else fixed it.")
    emit("Section 1 gathers the choices that decide whether a unit works safely out of the box;")
    emit("section 2 lists every chosen value, class by class, with its reason.")
    emit("")
    emit(f"Parameter classes: {len(params)}, of which {with_choices} carry chosen values; by data type "
         + ", ".join(f"{name} {typed[name]}" for name in sorted(typed)) + ".")
    emit(f"Enum values: {len(enum_values)}, of which "
         f"{sum(1 for _, r in enum_values if r['assumed'])} have a chosen key. "
         f"Interface memberships: {len(members)}, of which "
         f"{sum(1 for _, r in members if r['assumed'])} are chosen.")
    emit("")

    emit("## 1. The choices that matter most")
    emit("")
    emit("### 1.1 Counts")
    emit("")
    emit("The counts decide which coils, fans, groups, setpoints and sensors exist. Their limits keep")
    emit("to the indices that paths and registers exist for; the defaults are those of a unit that")
    emit("has not been commissioned yet.")
    emit("")
    emit("| Id | Class | Kind | Range | Default | Why |")
    emit("|---|---|---|---|---|---|")
    for key in COUNTS:
        row = by_key[key]
        why = "; ".join(f"{', '.join(n)}: {w}" for n, w in assumed[key] if "unit" not in n)
        emit(f"| {row['id']} | `{key}` | {kind(row)} | {limits(row)} | {show(row, 'default')} "
             f"| {cell(why or 'given')} |")
    emit("")

    emit("### 1.2 Unit system and temperature units")
    emit("")
    unit_row = by_key["UnitSystem"]
    emit(f"`UnitSystem` ({unit_row['id']}) defaults to `{show(unit_row, 'default')}`. The same class "
         "sits on `Locale@0` (the display) and on `Communication/Modbus/StandardMode@0` (units and "
         f"scale of the register map); both start from this default. Why: {why_of('UnitSystem', 'default')}.")
    emit("")
    emit("A temperature class in `DegC` that holds a difference shows 32 °F too much on every IP")
    emit("screen and register; one in `DeltaDegC` that holds an absolute temperature shows 32 °F too")
    emit("little. Every temperature class, by its unit:")
    emit("")
    for unit, title in (("DegC", "Absolute temperatures (`DegC`, IP `DegF`)"),
                        ("DeltaDegC", "Temperature differences (`DeltaDegC`, IP `DeltaDegF`)")):
        keys = [row["key"] for _, row in params if row["unit"] == unit]
        emit(f"{title}, {len(keys)} classes:")
        emit("")
        emit("| Id | Class | Kind | Unit chosen | Range | Default |")
        emit("|---|---|---|---|---|---|")
        for key in keys:
            row = by_key[key]
            chosen = "yes" if "unit" in fields_of(key) else "no, given"
            emit(f"| {row['id']} | `{key}` | {kind(row)} | {chosen} | {limits(row)} "
                 f"| {show(row, 'default')} |")
        emit("")

    emit("### 1.3 Setpoints, their hysteresis and offsets")
    emit("")
    emit("The register column gives the metric limits as a 16-bit register carries them at the")
    emit("class's decimals (one signed register holds −32768 … 32767); the IP column the same")
    emit("limits in the imperial partner unit.")
    emit("")
    emit("| Id | Class | Unit | Range | Decimals | Default | Register | IP | Why |")
    emit("|---|---|---|---|---|---|---|---|---|")
    for key in SETPOINTS:
        row = by_key[key]
        emit(f"| {row['id']} | `{key}` | {row['unit']} | {limits(row)} | {row['decimals']} "
             f"| {show(row, 'default')} | {coded_range(row)} | {imperial(row)} "
             f"| {cell(reasons(assumed[key]) or 'given')} |")
    emit("")

    emit("### 1.4 Secrets and network")
    emit("")
    emit("| Id | Class | Type | Range | Default | Why |")
    emit("|---|---|---|---|---|---|")
    for key in SECRETS_AND_NETWORK:
        row = by_key[key]
        emit(f"| {row['id']} | `{key}` | {row['data_type']} {kind(row)} | {limits(row)} "
             f"| {show(row, 'default')} | {cell(reasons(assumed[key]) or 'given')} |")
    emit("")

    emit("### 1.5 Parameters that are not stored")
    emit("")
    emit("| Id | Class | Type | Why |")
    emit("|---|---|---|---|")
    for _, row in params:
        if row["data_point_type"] == "Param" and row["persistent"] == "0":
            emit(f"| {row['id']} | `{row['key']}` | {row['data_type']} "
                 f"| {cell(why_of(row['key'], 'persistent'))} |")
    emit("")

    emit("### 1.6 Data types that nothing gives")
    emit("")
    emit("| Id | Class | Type | Kind | Why |")
    emit("|---|---|---|---|---|")
    for _, row in params:
        if "data_type" in fields_of(row["key"]):
            emit(f"| {row['id']} | `{row['key']}` | {row['data_type']} | {kind(row)} "
                 f"| {cell(why_of(row['key'], 'data_type'))} |")
    emit("")

    emit("### 1.7 Enum keys and interface memberships")
    emit("")
    chosen_values = [row for _, row in enum_values if row["assumed"]]
    chosen_members = [row for _, row in members if row["assumed"]]
    if not chosen_values and not chosen_members:
        emit("None chosen.")
    else:
        emit("| Table | Entry | Why |")
        emit("|---|---|---|")
        for row in chosen_values:
            emit(f"| enum value | `{row['enum_type']}` {row['subidx']} `{row['key']}` "
                 f"| {cell(row['assumed'])} |")
        for row in chosen_members:
            emit(f"| membership | `{row['node_interface']}` ∋ `{row['node_class']}` "
                 f"| {cell(row['assumed'])} |")
    emit("")

    emit("## 2. Every chosen value")
    emit("")
    emit("Classes without an entry here take every value from a given source.")
    emit("")
    emit("| Id | Class | Type | Chosen values | Why |")
    emit("|---|---|---|---|---|")
    for _, row in params:
        items = assumed[row["key"]]
        if not items:
            continue
        values = "; ".join(value_list(row, names) for names, _ in items)
        emit(f"| {row['id']} | `{row['key']}` | {row['data_type']} {kind(row)} | {cell(values)} "
             f"| {cell(reasons(items))} |")
    emit("")
    return "\n".join(out)


def write_atomically(path, text):
    directory = os.path.dirname(os.path.abspath(path))
    handle, temporary = tempfile.mkstemp(prefix=".review-", dir=directory)
    try:
        with os.fdopen(handle, "w", encoding="utf-8", newline="\n") as stream:
            stream.write(text)
        os.replace(temporary, path)
    except BaseException:
        if os.path.exists(temporary):
            os.unlink(temporary)
        raise


def main(argv):
    default_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "schema")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--schema-dir", default=os.path.normpath(default_dir))
    parser.add_argument("--check", action="store_true",
                        help="exit 1 when the review on disk is not what the tables give")
    args = parser.parse_args(argv)
    try:
        text = render(args.schema_dir)
    except TableError as error:
        print(error, file=sys.stderr)
        return 1
    target = os.path.join(args.schema_dir, REVIEW_NAME)
    if args.check:
        try:
            with open(target, encoding="utf-8", newline="") as stream:
                current = stream.read()
        except OSError:
            current = None
        if current != text:
            print(f"{target} is stale: run tools/schema_review.py", file=sys.stderr)
            return 1
        return 0
    write_atomically(target, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
