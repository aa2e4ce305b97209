#!/usr/bin/env python3
"""Turns the schema tables under schema/ into the identifier headers and the default
node-parameter database.

Usage:
    gen_schema.py --schema-dir DIR --template-dir DIR --header-dir DIR --database FILE

Every table is read and checked before anything is written: the first broken row stops the
run with a message "file:line: reason" and exit code 1, and no output file is left behind
half written (each output is written beside its target and renamed over it).

param_classes.csv: every row names exactly one data_type: Bool, Enum, Float64, String, Int64,
Date, Time or Node; data_point_type Param or ProcessData; persistent 1 or 0 (process data are
never persistent); and only the columns of that type are filled: Float64 unit, min, max, decimals
(required) and default; Int64 unit, min, max (required) and default; Enum enum_type (required)
and default (the key of one of its enum_values; required for a persistent class, since the
unit's own parameter sets would otherwise fail their enum-value check); Node node_interface
(required); String default and pattern (PCRE; the default must match it); Bool default
true/false; Date default YYYY-MM-DD; Time default HH:MM:SS. min must not lie above max, and a
default must lie within min..max. The counts of indexed nodes keep to the indices that the path
catalogue covers (COUNT_LIMITS).
"""

import argparse
import csv
import datetime
import math
import os
import re
import sqlite3
import sys
import tempfile

INT32_MIN, INT32_MAX = -(2 ** 31), 2 ** 31 - 1
INT64_MIN, INT64_MAX = -(2 ** 63), 2 ** 63 - 1

# C++ keywords and alternative tokens; Python's keyword list covers none of them reliably.
CPP_KEYWORDS = frozenset("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq
""".split())

IDENTIFIER = re.compile(r"[A-Za-z][A-Za-z0-9_]*\Z")

# Data type words of param_classes.csv and the DataType keys they stand for.
DATA_TYPES = {
    "Bool": "BoolType", "Enum": "EnumType", "Float64": "Float64Type", "String": "StringType",
    "Int64": "Int64Type", "Date": "DateType", "Time": "TimeType", "Node": "NodeType",
}
DATA_POINT_TYPES = {"Param": "ParamType", "ProcessData": "ProcessDataType"}
BASIC_ENUMERATIONS = ("DataType", "DataPointType", "DataPointError")

# Which optional columns of param_classes.csv a data type uses ('required' or 'optional');
# a column not listed for a type must stay empty.
TYPED_COLUMNS = {
    "Bool": {"default": "optional"},
    "Enum": {"enum_type": "required", "default": "optional"},
    "Float64": {"unit": "required", "min": "required", "max": "required",
                "decimals": "required", "default": "optional"},
    "String": {"default": "optional", "pattern": "optional"},
    "Int64": {"unit": "required", "min": "required", "max": "required", "default": "optional"},
    "Date": {"default": "optional"},
    "Time": {"default": "optional"},
    "Node": {"node_interface": "required"},
}
TYPED_FIELDS = ("unit", "min", "max", "decimals", "default", "pattern", "enum_type",
                "node_interface")

# A count says how many nodes of an indexed family exist; a count above the indices that the
# path catalogue covers would address nodes without paths or registers. Keys of the counts with
# their largest value; every sensor and signal family has 64 indices.
COUNT_LIMITS = {"CoilCount": 5, "FanCount": 24, "FanGroupCount": 2, "SetpointCount": 2}
FAMILY_COUNT = re.compile(r"[A-Za-z0-9]+(?:Sensor|Signal)Count\Z")
FAMILY_COUNT_LIMIT = 64

# Header template name -> the table that fills its Id enumeration.
HOLDERS = (
    ("NodeClass", "node_classes"),
    ("NodeInterface", "node_interfaces"),
    ("EnumType", "enum_types"),
    ("ParamClass", "param_classes"),
    ("UnitType", "unit_types"),
    ("DataType", "DataType"),
    ("DataPointType", "DataPointType"),
    ("DataPointError", "DataPointError"),
)
ENUMERATOR_PLACEHOLDER = "@TAVO_ID_ENUMERATORS@"

DDL = """
CREATE TABLE node_classes (
    node_classes_id INTEGER PRIMARY KEY,
    node_classes_name TEXT NOT NULL UNIQUE);
CREATE TABLE node_interfaces (
    node_interfaces_id INTEGER PRIMARY KEY,
    node_interfaces_name TEXT NOT NULL UNIQUE);
CREATE TABLE node_interface_values (
    node_interfaces_id INTEGER NOT NULL,
    node_classes_id INTEGER NOT NULL,
    PRIMARY KEY (node_interfaces_id, node_classes_id));
CREATE TABLE enum_types (
    enum_types_id INTEGER PRIMARY KEY,
    enum_types_name TEXT NOT NULL UNIQUE);
CREATE TABLE enum_values (
    enum_values_id INTEGER PRIMARY KEY,
    enum_types_id INTEGER NOT NULL,
    enum_values_subidx INTEGER NOT NULL,
    enum_values_name TEXT NOT NULL,
    UNIQUE (enum_types_id, enum_values_subidx),
    UNIQUE (enum_types_id, enum_values_name));
CREATE TABLE param_classes (
    param_classes_id INTEGER PRIMARY KEY,
    param_classes_name TEXT NOT NULL UNIQUE,
    param_classes_persistent INTEGER NOT NULL,
    data_point_types_id INTEGER NOT NULL);
CREATE TABLE param_bool_classes (
    param_classes_id INTEGER PRIMARY KEY,
    param_bool_classes_default INTEGER);
CREATE TABLE param_enum_classes (
    param_classes_id INTEGER PRIMARY KEY,
    enum_types_id INTEGER NOT NULL,
    param_enum_classes_default INTEGER);
CREATE TABLE param_float64_classes (
    param_classes_id INTEGER PRIMARY KEY,
    unit_types_id INTEGER NOT NULL,
    param_float64_classes_default REAL,
    param_float64_classes_min REAL NOT NULL,
    param_float64_classes_max REAL NOT NULL,
    param_float64_classes_decimals INTEGER NOT NULL);
CREATE TABLE param_string_classes (
    param_classes_id INTEGER PRIMARY KEY,
    param_string_classes_default TEXT,
    param_string_classes_pcre_pattern TEXT NOT NULL DEFAULT '');
CREATE TABLE param_int64_classes (
    param_classes_id INTEGER PRIMARY KEY,
    unit_types_id INTEGER NOT NULL,
    param_int64_classes_default INTEGER,
    param_int64_classes_min INTEGER NOT NULL,
    param_int64_classes_max INTEGER NOT NULL);
CREATE TABLE param_date_classes (
    param_classes_id INTEGER PRIMARY KEY,
    param_date_classes_default REAL);
CREATE TABLE param_time_classes (
    param_classes_id INTEGER PRIMARY KEY,
    param_time_classes_default REAL);
CREATE TABLE param_node_classes (
    param_classes_id INTEGER PRIMARY KEY,
    node_interfaces_id INTEGER NOT NULL);

-- No foreign keys to the schema tables: rows of classes that a newer or older schema lacks
-- must still load (with a warning) instead of breaking the whole file.
CREATE TABLE node_objects (
    node_objects_id INTEGER PRIMARY KEY,
    node_classes_id INTEGER NOT NULL,
    node_objects_subidx INTEGER NOT NULL,
    node_objects_parent INTEGER,
    UNIQUE (node_classes_id, node_objects_subidx, node_objects_parent));
-- UNIQUE lets NULL parents collide freely; roots get their own index.
CREATE UNIQUE INDEX node_objects_root_key
    ON node_objects (node_classes_id, node_objects_subidx) WHERE node_objects_parent IS NULL;
CREATE INDEX node_objects_parent_index ON node_objects (node_objects_parent);
CREATE TABLE param_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_classes_id INTEGER NOT NULL,
    node_objects_id INTEGER NOT NULL,
    UNIQUE (param_classes_id, node_objects_id));
CREATE INDEX param_objects_node_index ON param_objects (node_objects_id);
CREATE TABLE param_object_versions (
    param_object_versions_id INTEGER PRIMARY KEY,
    param_objects_id INTEGER NOT NULL
        REFERENCES param_objects (param_objects_id) ON DELETE CASCADE,
    param_object_versions_revision INTEGER NOT NULL,
    param_object_versions_timestamp REAL NOT NULL);
CREATE UNIQUE INDEX param_object_versions_revision_key
    ON param_object_versions (param_objects_id, param_object_versions_revision);
"""

# Typed version tables: type word -> declared type of the value column.
VERSION_VALUE_TYPES = (
    ("bool", "INTEGER"), ("enum", "INTEGER"), ("float64", "REAL"), ("string", "TEXT"),
    ("int64", "INTEGER"), ("date", "REAL"), ("time", "REAL"), ("node", "INTEGER"),
)


def version_table_ddl():
    parts = []
    for word, sql_type in VERSION_VALUE_TYPES:
        parts.append(
            f"CREATE TABLE param_{word}_object_versions (\n"
            f"    param_object_versions_id INTEGER PRIMARY KEY\n"
            f"        REFERENCES param_object_versions (param_object_versions_id)"
            f" ON DELETE CASCADE,\n"
            f"    param_{word}_object_versions_value {sql_type});\n")
    return "".join(parts)


class SchemaError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


class Row:
    """One data row of a table with its file and line, for messages."""

    def __init__(self, path, line, values):
        self.path = path
        self.line = line
        self.values = values

    def __getitem__(self, column):
        return self.values[column]

    def error(self, message):
        return SchemaError(self.path, self.line, message)


def read_table(path, columns):
    """Reads a CSV file whose header holds at least `columns`; returns its rows."""
    try:
        with open(path, encoding="utf-8-sig", newline="") as handle:
            text = handle.read()
    except OSError as error:
        raise SchemaError(path, 0, f"cannot read: {error.strerror}")
    except UnicodeDecodeError:
        raise SchemaError(path, 0, "not UTF-8")
    reader = csv.reader(text.splitlines(keepends=True), strict=True)
    rows = []
    header = None
    try:
        for fields in reader:
            line = reader.line_num
            if not fields or (len(fields) == 1 and not fields[0].strip()):
                continue
            if header is None:
                header = [name.strip() for name in fields]
                for column in columns:
                    if column not in header:
                        raise SchemaError(path, line, f"missing column '{column}' in header")
                duplicates = {name for name in header if header.count(name) > 1}
                if duplicates:
                    raise SchemaError(path, line,
                                      f"column '{sorted(duplicates)[0]}' appears twice")
                continue
            if len(fields) != len(header):
                raise SchemaError(path, line,
                                  f"{len(fields)} fields where the header has {len(header)}"
                                  " (missing or extra column)")
            rows.append(Row(path, line, {name: value.strip()
                                         for name, value in zip(header, fields)}))
    except csv.Error as error:
        raise SchemaError(path, reader.line_num, f"malformed CSV: {error}")
    if header is None:
        raise SchemaError(path, 1, "no header row")
    return rows


def check_key(row, column="key"):
    key = row[column]
    if not IDENTIFIER.match(key) or key in CPP_KEYWORDS:
        raise row.error(f"{column} '{key}' is no C++ identifier")
    return key


def parse_int(row, column, low=INT32_MIN, high=INT32_MAX):
    text = row[column]
    if not re.fullmatch(r"[+-]?[0-9]+", text):
        raise row.error(f"{column} '{text}' is no integer")
    value = int(text)
    if not low <= value <= high:
        raise row.error(f"{column} {value} is outside {low}..{high}")
    return value


def parse_float(row, column):
    text = row[column]
    try:
        value = float(text)
    except ValueError:
        raise row.error(f"{column} '{text}' is no number")
    if not math.isfinite(value):
        raise row.error(f"{column} '{text}' is not finite")
    return value


class Enumeration:
    """Keys and ids of one identifier enumeration, in file order."""

    def __init__(self, name):
        self.name = name
        self.items = []  # (key, id)
        self._by_key = {}
        self._by_id = {}

    def add(self, row, key, ident):
        if ident in self._by_id:
            raise row.error(f"duplicate id {ident} in {self.name}"
                            f" (first at line {self._by_id[ident]})")
        if key in self._by_key:
            raise row.error(f"duplicate key '{key}' in {self.name}"
                            f" (first at line {self._by_key[key][1]})")
        self._by_id[ident] = row.line
        self._by_key[key] = (ident, row.line)
        self.items.append((key, ident))

    def id_of(self, key):
        entry = self._by_key.get(key)
        return None if entry is None else entry[0]


def read_id_key_table(path, name):
    enumeration = Enumeration(name)
    for row in read_table(path, ("id", "key")):
        enumeration.add(row, check_key(row), parse_int(row, "id"))
    return enumeration


def read_basic_types(path):
    enumerations = {name: Enumeration(name) for name in BASIC_ENUMERATIONS}
    for row in read_table(path, ("enumeration", "id", "key")):
        name = row["enumeration"]
        if name not in enumerations:
            raise row.error(f"enumeration '{name}' is none of {', '.join(BASIC_ENUMERATIONS)}")
        enumerations[name].add(row, check_key(row), parse_int(row, "id"))
    for name, enumeration in enumerations.items():
        expected = set(DATA_TYPES.values()) if name == "DataType" else (
            set(DATA_POINT_TYPES.values()) if name == "DataPointType" else None)
        if expected is not None and {key for key, _ in enumeration.items} != expected:
            raise SchemaError(path, 0, f"{name} must have exactly the keys "
                                       f"{', '.join(sorted(expected))}")
    return enumerations


def read_enum_values(path, enum_types):
    """Returns {enum type id: {value key: subidx}} and the rows to insert."""
    values = []
    by_type = {}
    lines = {}
    for row in read_table(path, ("enum_type", "subidx", "key", "assumed")):
        type_key = row["enum_type"]
        type_id = enum_types.id_of(type_key)
        if type_id is None:
            raise row.error(f"enum_type '{type_key}' is no key of enum_types")
        subidx = parse_int(row, "subidx")
        key = check_key(row)
        names = by_type.setdefault(type_id, {})
        if ("subidx", type_id, subidx) in lines:
            raise row.error(f"duplicate subidx {subidx} in enum type {type_key}"
                            f" (first at line {lines[('subidx', type_id, subidx)]})")
        if key in names:
            raise row.error(f"duplicate key '{key}' in enum type {type_key}"
                            f" (first at line {lines[('key', type_id, key)]})")
        lines[("subidx", type_id, subidx)] = row.line
        lines[("key", type_id, key)] = row.line
        names[key] = subidx
        values.append((len(values) + 1, type_id, subidx, key))
    return by_type, values


def read_memberships(path, node_interfaces, node_classes):
    memberships = []
    seen = {}
    for row in read_table(path, ("node_interface", "node_class", "assumed")):
        interface_id = node_interfaces.id_of(row["node_interface"])
        if interface_id is None:
            raise row.error(f"node_interface '{row['node_interface']}'"
                            " is no key of node_interfaces")
        class_id = node_classes.id_of(row["node_class"])
        if class_id is None:
            raise row.error(f"node_class '{row['node_class']}' is no key of node_classes")
        if (interface_id, class_id) in seen:
            raise row.error(f"{row['node_class']} is listed twice for {row['node_interface']}"
                            f" (first at line {seen[(interface_id, class_id)]})")
        seen[(interface_id, class_id)] = row.line
        memberships.append((interface_id, class_id))
    return memberships


PARAM_COLUMNS = ("id", "key", "data_type", "data_point_type", "persistent") + TYPED_FIELDS + (
    "assumed",)


def read_param_classes(path, schema):
    """Returns the ParamClass enumeration and the checked classes."""
    enumeration = Enumeration("param_classes")
    typed = []
    for row in read_table(path, PARAM_COLUMNS):
        key = check_key(row)
        ident = parse_int(row, "id")
        enumeration.add(row, key, ident)
        typed.append(check_param_class(row, ident, key, row["data_type"], schema))
    return enumeration, typed


def check_param_class(row, ident, key, data_type, schema):
    if not data_type:
        raise row.error("data_type is empty: every class needs one of "
                        f"{', '.join(DATA_TYPES)}")
    if data_type not in DATA_TYPES:
        named = [word for word in re.split(r"[^A-Za-z0-9]+", data_type) if word in DATA_TYPES]
        if len(named) > 1:
            raise row.error(f"data_type '{data_type}' names more than one data type")
        raise row.error(f"data_type '{data_type}' is none of {', '.join(DATA_TYPES)}")
    point_type = row["data_point_type"]
    if point_type not in DATA_POINT_TYPES:
        raise row.error(f"data_point_type '{point_type}' is none of "
                        f"{', '.join(DATA_POINT_TYPES)}")
    if row["persistent"] not in ("0", "1"):
        raise row.error(f"persistent '{row['persistent']}' is neither 1 nor 0")
    if point_type == "ProcessData" and row["persistent"] == "1":
        raise row.error("process data cannot be persistent (persistent must be 0)")
    if count_limit(key) is not None and data_type != "Int64":
        raise row.error(f"count {key} must be an Int64 class")
    usage = TYPED_COLUMNS[data_type]
    for column in TYPED_FIELDS:
        given = bool(row[column])
        if given and column not in usage:
            raise row.error(f"{column} is not used by a {data_type} class")
        if not given and usage.get(column) == "required":
            raise row.error(f"{column} is required for a {data_type} class")

    record = {
        "id": ident, "key": key, "data_type": data_type,
        "data_point_type": schema["basic"]["DataPointType"].id_of(DATA_POINT_TYPES[point_type]),
        "persistent": int(row["persistent"]),
    }
    text = row["default"]
    if data_type in ("Float64", "Int64"):
        unit = schema["unit_types"].id_of(row["unit"])
        if unit is None:
            raise row.error(f"unit '{row['unit']}' is no key of unit_types")
        if data_type == "Float64":
            low, high = parse_float(row, "min"), parse_float(row, "max")
            record["decimals"] = parse_int(row, "decimals", 0, 15)
            default = parse_float(row, "default") if text else None
        else:
            low = parse_int(row, "min", INT64_MIN, INT64_MAX)
            high = parse_int(row, "max", INT64_MIN, INT64_MAX)
            default = parse_int(row, "default", INT64_MIN, INT64_MAX) if text else None
        if low > high:
            raise row.error(f"min {row['min']} is above max {row['max']}")
        if default is not None and not low <= default <= high:
            raise row.error(f"default {text} is outside {row['min']}..{row['max']}")
        check_count_limits(row, key, low, high)
        record.update(unit=unit, min=low, max=high, default=default)
    elif data_type == "Bool":
        if text and text not in ("true", "false"):
            raise row.error(f"default '{text}' is neither true nor false")
        record["default"] = None if not text else int(text == "true")
    elif data_type == "Enum":
        type_id = schema["enum_types"].id_of(row["enum_type"])
        if type_id is None:
            raise row.error(f"enum_type '{row['enum_type']}' is no key of enum_types")
        record["enum_type"] = type_id
        record["default"] = None
        if not text and record["persistent"]:
            raise row.error(f"a persistent Enum class needs a default of {row['enum_type']}")
        if text:
            subidx = schema["enum_values"].get(type_id, {}).get(text)
            if subidx is None:
                raise row.error(f"default '{text}' is no value of enum type {row['enum_type']}")
            record["default"] = subidx
    elif data_type == "String":
        pattern = row["pattern"]
        try:
            expression = re.compile(pattern)
        except re.error as error:
            raise row.error(f"pattern '{pattern}' is no valid regular expression: {error}")
        # The program tests with an unanchored PCRE match; the patterns anchor themselves.
        if text and not expression.search(text):
            raise row.error(f"default '{text}' does not match its pattern '{pattern}'")
        record.update(default=text if text else None, pattern=pattern)
    elif data_type == "Date":
        record["default"] = None
        if text:
            try:
                datetime.date.fromisoformat(text)
            except ValueError:
                raise row.error(f"default '{text}' is no date YYYY-MM-DD")
            if not re.fullmatch(r"[0-9]{4}-[0-9]{2}-[0-9]{2}", text):
                raise row.error(f"default '{text}' is no date YYYY-MM-DD")
            record["default"] = text
    elif data_type == "Time":
        record["default"] = None
        if text:
            if not re.fullmatch(r"[0-9]{2}:[0-9]{2}:[0-9]{2}", text):
                raise row.error(f"default '{text}' is no time HH:MM:SS")
            try:
                datetime.time.fromisoformat(text)
            except ValueError:
                raise row.error(f"default '{text}' is no time HH:MM:SS")
            record["default"] = text
    elif data_type == "Node":
        interface_id = schema["node_interfaces"].id_of(row["node_interface"])
        if interface_id is None:
            raise row.error(f"node_interface '{row['node_interface']}'"
                            " is no key of node_interfaces")
        record["node_interface"] = interface_id
    return record


def count_limit(key):
    """The largest value of a count class, None for a class that is no count."""
    limit = COUNT_LIMITS.get(key)
    if limit is None and FAMILY_COUNT.match(key):
        limit = FAMILY_COUNT_LIMIT
    return limit


def check_count_limits(row, key, low, high):
    limit = count_limit(key)
    if limit is None:
        return
    if low < 0:
        raise row.error(f"count {key} has min {row['min']} below 0")
    if high > limit:
        raise row.error(f"count {key} has max {row['max']} beyond {limit}, the number of "
                        "indices the path catalogue covers")


def load_schema(schema_dir):
    def path(name):
        return os.path.join(schema_dir, name + ".csv")

    schema = {}
    for name in ("node_classes", "node_interfaces", "enum_types", "unit_types"):
        schema[name] = read_id_key_table(path(name), name)
    schema["basic"] = read_basic_types(path("basic_types"))
    schema["enum_values"], schema["enum_value_rows"] = read_enum_values(
        path("enum_values"), schema["enum_types"])
    schema["memberships"] = read_memberships(
        path("node_interface_members"), schema["node_interfaces"], schema["node_classes"])
    schema["param_classes"], schema["typed"] = read_param_classes(
        path("param_classes"), schema)
    if schema["node_classes"].id_of("Root") != 1:
        raise SchemaError(path("node_classes"), 0, "the node class Root must have id 1")
    return schema


def enumeration_of(schema, table):
    if table in BASIC_ENUMERATIONS:
        return schema["basic"][table]
    return schema[table]


def render_header(template_path, enumeration, source):
    try:
        with open(template_path, encoding="utf-8") as handle:
            template = handle.read()
    except OSError as error:
        raise SchemaError(template_path, 0, f"cannot read: {error.strerror}")
    if template.count(ENUMERATOR_PLACEHOLDER) != 1:
        raise SchemaError(template_path, 0,
                          f"needs exactly one line {ENUMERATOR_PLACEHOLDER}")
    lines = [f"        {key} = {ident}," for key, ident in enumeration.items]
    body = template.replace(ENUMERATOR_PLACEHOLDER, "\n".join(lines).lstrip())
    banner = (f"// Generated by tools/gen_schema.py from {source} and "
              f"{os.path.basename(template_path)}; edit those, not this file.\n")
    return banner + body


def fill_database(connection, schema):
    connection.executescript(DDL + version_table_ddl())
    connection.executemany("INSERT INTO node_classes VALUES (?, ?)",
                           [(i, k) for k, i in schema["node_classes"].items])
    connection.executemany("INSERT INTO node_interfaces VALUES (?, ?)",
                           [(i, k) for k, i in schema["node_interfaces"].items])
    connection.executemany("INSERT INTO node_interface_values VALUES (?, ?)",
                           schema["memberships"])
    connection.executemany("INSERT INTO enum_types VALUES (?, ?)",
                           [(i, k) for k, i in schema["enum_types"].items])
    connection.executemany("INSERT INTO enum_values VALUES (?, ?, ?, ?)",
                           schema["enum_value_rows"])
    for c in schema["typed"]:
        connection.execute("INSERT INTO param_classes VALUES (?, ?, ?, ?)",
                           (c["id"], c["key"], c["persistent"], c["data_point_type"]))
        kind = c["data_type"]
        if kind == "Bool":
            connection.execute("INSERT INTO param_bool_classes VALUES (?, ?)",
                               (c["id"], c["default"]))
        elif kind == "Enum":
            connection.execute("INSERT INTO param_enum_classes VALUES (?, ?, ?)",
                               (c["id"], c["enum_type"], c["default"]))
        elif kind == "Float64":
            connection.execute("INSERT INTO param_float64_classes VALUES (?, ?, ?, ?, ?, ?)",
                               (c["id"], c["unit"], c["default"], c["min"], c["max"],
                                c["decimals"]))
        elif kind == "Int64":
            connection.execute("INSERT INTO param_int64_classes VALUES (?, ?, ?, ?, ?)",
                               (c["id"], c["unit"], c["default"], c["min"], c["max"]))
        elif kind == "String":
            connection.execute("INSERT INTO param_string_classes VALUES (?, ?, ?)",
                               (c["id"], c["default"], c["pattern"]))
        elif kind == "Date":
            # Dates and times are stored as Julian day numbers, as the version tables hold them.
            connection.execute("INSERT INTO param_date_classes VALUES (?, julianday(?))",
                               (c["id"], c["default"]))
        elif kind == "Time":
            connection.execute("INSERT INTO param_time_classes VALUES (?, julianday(?))",
                               (c["id"], c["default"]))
        elif kind == "Node":
            connection.execute("INSERT INTO param_node_classes VALUES (?, ?)",
                               (c["id"], c["node_interface"]))
    # The tree starts from its root alone; every other node is created on demand.
    connection.execute("INSERT INTO node_objects (node_objects_id, node_classes_id,"
                       " node_objects_subidx, node_objects_parent) VALUES (1, 1, 0, NULL)")


def render_enum_values(schema):
    """One header per enumerated type: the gadget Data::Enum::<Type> with its values as Id."""
    enum_types = schema["enum_types"]
    values = schema["enum_values"]
    headers = []
    for type_key, type_id in enum_types.items:
        options = sorted(values.get(type_id, {}).items(), key=lambda item: item[1])
        lines = "\n".join(f"        {key} = {subidx}," for key, subidx in options)
        text = (
            "// Generated by tools/gen_schema.py from schema/enum_values.csv; edit that, not this file.\n"
            "#pragma once\n\n"
            "#include <QObject>\n\n"
            "namespace Data::Enum {\n\n"
            f"// The options of the enumerated type {type_key}, by key.\n"
            f"class {type_key}\n"
            "{\n"
            "    Q_GADGET\n\n"
            "public:\n"
            "    enum Id {\n"
            f"{lines}\n"
            "    };\n"
            "    Q_ENUM(Id)\n"
            "};\n\n"
            "} // namespace Data::Enum\n")
        headers.append((type_key + ".h", text))
    return headers


def temp_beside(target):
    directory = os.path.dirname(os.path.abspath(target))
    os.makedirs(directory, exist_ok=True)
    handle, name = tempfile.mkstemp(prefix="." + os.path.basename(target) + ".",
                                    suffix=".tmp", dir=directory)
    os.close(handle)
    return name


def write_outputs(schema, template_dir, header_dir, database, enum_dir):
    # Render everything first, so a bad template stops the run before any file is touched.
    headers = []
    for holder, table in HOLDERS:
        source = "schema/basic_types.csv" if table in BASIC_ENUMERATIONS else \
            f"schema/{table}.csv"
        text = render_header(os.path.join(template_dir, holder + ".h.in"),
                             enumeration_of(schema, table), source)
        headers.append((os.path.join(header_dir, holder + ".h"), text))
    headers += [(os.path.join(enum_dir, name), text) for name, text in render_enum_values(schema)]

    temps = []
    try:
        db_temp = temp_beside(database)
        temps.append((db_temp, database))
        os.remove(db_temp)  # sqlite3 creates the file itself
        connection = sqlite3.connect(db_temp)
        try:
            with connection:
                fill_database(connection, schema)
        finally:
            connection.close()
        for target, text in headers:
            name = temp_beside(target)
            temps.append((name, target))
            with open(name, "w", encoding="utf-8", newline="\n") as handle:
                handle.write(text)
        for name, target in temps:
            os.replace(name, target)
        temps = []
    finally:
        for name, _ in temps:
            if os.path.exists(name):
                os.remove(name)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--schema-dir", required=True)
    parser.add_argument("--template-dir", required=True)
    parser.add_argument("--header-dir", required=True)
    parser.add_argument("--database", required=True)
    parser.add_argument("--enum-dir", required=True,
                        help="folder for the Data::Enum headers, one per enumerated type")
    args = parser.parse_args(argv)
    try:
        schema = load_schema(args.schema_dir)
        write_outputs(schema, args.template_dir, args.header_dir, args.database, args.enum_dir)
    except SchemaError as error:
        print(f"gen_schema: {error}", file=sys.stderr)
        return 1
    except (OSError, sqlite3.Error) as error:
        print(f"gen_schema: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
