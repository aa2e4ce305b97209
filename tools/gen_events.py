#!/usr/bin/env python3
"""Turns the event tables under schema/ into the C++ event-class identifiers and the default
event-log database.

Usage:
    gen_events.py --schema-dir DIR --template FILE --header FILE --database FILE

Tables (comma separated, first line the header):
    event_levels.csv      id,key,priority,assumed
    event_categories.csv  id,name,kind,assumed
    event_classes.csv     id,key,kind,lasting,level,code,assumed

The `assumed` column lists the values chosen for this unit rather than given: "fields: why"
items separated by "; ", the fields being column names of the same table.

Every table is read and checked before anything is written: the first broken row stops the run
with "file:line: reason" on stderr and exit code 1, and no output is left half written (each
output is written beside its target and renamed over it).
"""

import argparse
import csv
import os
import re
import sqlite3
import sys
import tempfile

INT32_MIN, INT32_MAX = -(2 ** 31), 2 ** 31 - 1

# C++ keywords and alternative tokens; a class key becomes an enumerator.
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

# The program's event kinds: the category name each kind's loader selects by, and its detail
# table with the detail columns (name, nullable). BasicEvent has no detail table.
KINDS = {
    "BasicEvent": ("BasicEvent", None, ()),
    "EcFanEvent": ("EcFanEvent", "ec_fan_event_objects",
                   (("ec_fan_event_objects_fan_index", False),)),
    "LocalAnalogInputEvent": ("LocalAnalogInputEvent", "local_analog_input_event_objects",
                              (("local_analog_input_event_objects_ai_index", False),)),
    "CirculationPumpEvent": ("CirculationPumpEvent", "circulation_pump_event_objects",
                             (("circulation_pump_event_objects_coil_index", False),
                              ("circulation_pump_event_objects_pump_index", False))),
    "MeasureMonitorEvent": ("MeasureMonitorEvent", "measure_monitor_event_objects",
                            (("measure_monitor_event_objects_coil_index", True),)),
    "TxioEvent": ("TxioEvent", "txio_event_objects", (("txio_event_objects_txio_index", False),)),
    # The module index keeps the I/O module table's column name.
    "UioEvent": ("UniversalInputOutputEvent", "universal_input_output_event_objects",
                 (("txio_event_objects_txio_index", False),
                  ("universal_input_output_event_objects_io_index", False))),
    "VfdEvent": ("VfdEvent", "vfd_event_objects", (("vfd_event_objects_vfd_index", False),)),
    "VfdRelayedEvent": ("VfdRelayedEvent", "vfd_relayed_event_objects",
                        (("vfd_relayed_event_objects_vfd_index", False),
                         ("vfd_relayed_event_objects_relayed_value", False))),
    "CirculationTwinPumpEvent": ("CirculationTwinPumpEvent", "circulation_twin_pump_event_objects",
                                 (("circulation_twin_pump_event_objects_coil_index", False),)),
    "PadWaterFlowSectionEvent": ("PadWaterFlowSectionEvent", "pad_water_flow_section_event_objects",
                                 (("pad_water_flow_section_event_objects_section_index", False),)),
    "ExtDeviceMonitorEvent": ("ExtDeviceMonitorEvent", "ext_device_monitor_event_objects",
                              (("ext_device_monitor_event_objects_device_index", False),
                               ("ext_device_monitor_event_objects_device_type", False))),
}
# Only the basic kind is ever recorded as a momentary event; every other kind is started.
MOMENTARY_KINDS = ("BasicEvent",)

COLUMNS = {
    "event_levels": ("id", "key", "priority", "assumed"),
    "event_categories": ("id", "name", "kind", "assumed"),
    "event_classes": ("id", "key", "kind", "lasting", "level", "code", "assumed"),
}

PLACEHOLDER = "@TAVO_EVENT_CLASS_IDS@"

DDL = """
CREATE TABLE event_levels (
    event_levels_id INTEGER PRIMARY KEY,
    event_levels_priority INTEGER NOT NULL,
    event_levels_name TEXT NOT NULL UNIQUE);
CREATE TABLE event_categories (
    event_categories_id INTEGER PRIMARY KEY,
    event_categories_name TEXT NOT NULL UNIQUE);
CREATE TABLE event_classes (
    event_classes_id INTEGER PRIMARY KEY,
    event_classes_code INTEGER NOT NULL,
    event_levels_id INTEGER NOT NULL REFERENCES event_levels (event_levels_id),
    event_classes_name TEXT NOT NULL UNIQUE,
    event_classes_lasting BOOLEAN NOT NULL CHECK (event_classes_lasting IN (0, 1)),
    event_categories_id INTEGER NOT NULL REFERENCES event_categories (event_categories_id));
CREATE TABLE event_objects (
    event_objects_id INTEGER PRIMARY KEY AUTOINCREMENT,
    event_classes_id INTEGER NOT NULL REFERENCES event_classes (event_classes_id),
    event_objects_start REAL NOT NULL,
    event_objects_stop REAL);
"""


class Refusal(Exception):
    """A broken table row: the message names file, line and reason."""

    def __init__(self, path, line, reason):
        super().__init__(f"{path}:{line}: {reason}")


def detail_ddl():
    """One detail table per kind; deleting an event removes its detail row with it."""
    statements = []
    for _kind, (_category, table, columns) in KINDS.items():
        if table is None:
            continue
        lines = ["    event_objects_id INTEGER PRIMARY KEY "
                 "REFERENCES event_objects (event_objects_id) ON DELETE CASCADE"]
        for name, nullable in columns:
            lines.append(f"    {name} INTEGER" + ("" if nullable else " NOT NULL"))
        statements.append(f"CREATE TABLE {table} (\n" + ",\n".join(lines) + ");")
    return "\n".join(statements)


def read_table(schema_dir, table):
    """Rows of a table as (line number, dict), after checking the header and the field count."""
    path = os.path.join(schema_dir, table + ".csv")
    expected = COLUMNS[table]
    try:
        with open(path, newline="", encoding="utf-8") as handle:
            reader = csv.reader(handle, strict=True)
            rows = []
            header = None
            try:
                for fields in reader:
                    line = reader.line_num
                    if header is None:
                        header = fields
                        if tuple(fields) != expected:
                            raise Refusal(path, line, "header must be " + ",".join(expected))
                        continue
                    if len(fields) != len(expected):
                        raise Refusal(path, line,
                                      f"{len(fields)} fields, the header has {len(expected)}")
                    rows.append((line, dict(zip(expected, fields)), path))
            except csv.Error as error:
                raise Refusal(path, reader.line_num, f"malformed CSV ({error})")
            if header is None:
                raise Refusal(path, 1, "empty table")
            return rows
    except OSError as error:
        raise Refusal(path, 0, f"cannot be read ({error.strerror})")


def integer(path, line, column, text, low=INT32_MIN, high=INT32_MAX):
    if not re.fullmatch(r"-?[0-9]+", text.strip()):
        raise Refusal(path, line, f"{column} '{text}' is no integer")
    value = int(text)
    if not low <= value <= high:
        raise Refusal(path, line, f"{column} {value} lies outside {low} .. {high}")
    return value


def identifier(path, line, column, text):
    if not IDENTIFIER.match(text):
        raise Refusal(path, line, f"{column} '{text}' is no identifier")
    if text in CPP_KEYWORDS:
        raise Refusal(path, line, f"{column} '{text}' is a C++ keyword")
    return text


def check_assumed(path, line, table, text):
    """'fields: why' items separated by '; ', naming columns of the same table."""
    if not text.strip():
        return
    for item in text.split("; "):
        fields, sep, why = item.partition(": ")
        if not sep or not why.strip():
            raise Refusal(path, line, f"assumed item '{item}' is not 'fields: why'")
        for field in fields.split(","):
            field = field.strip()
            if field not in COLUMNS[table] or field == "assumed":
                raise Refusal(path, line, f"assumed names '{field}', no column of {table}")


def unique(seen, path, line, what, value):
    if value in seen:
        raise Refusal(path, line, f"duplicate {what} {value!r} (first on line {seen[value]})")
    seen[value] = line


def load(schema_dir):
    levels = []
    ids, keys = {}, {}
    for line, row, path in read_table(schema_dir, "event_levels"):
        level_id = integer(path, line, "id", row["id"], 1)
        unique(ids, path, line, "id", level_id)
        key = identifier(path, line, "key", row["key"])
        unique(keys, path, line, "key", key)
        priority = integer(path, line, "priority", row["priority"])
        check_assumed(path, line, "event_levels", row["assumed"])
        levels.append((level_id, key, priority))
    level_ids = {key: level_id for level_id, key, _ in levels}

    categories = []
    ids, names, kinds = {}, {}, {}
    category_path = None
    for line, row, path in read_table(schema_dir, "event_categories"):
        category_path = path
        category_id = integer(path, line, "id", row["id"], 1)
        unique(ids, path, line, "id", category_id)
        kind = row["kind"]
        if kind not in KINDS:
            raise Refusal(path, line, f"unknown kind '{kind}'")
        unique(kinds, path, line, "kind", kind)
        name = row["name"]
        if name != KINDS[kind][0]:
            raise Refusal(path, line, f"kind {kind} is loaded by the category name "
                                      f"'{KINDS[kind][0]}', not '{name}'")
        unique(names, path, line, "name", name)
        check_assumed(path, line, "event_categories", row["assumed"])
        categories.append((category_id, name, kind))
    missing = [kind for kind in KINDS if kind not in kinds]
    if missing:
        raise Refusal(category_path, 1, "no category for the kinds " + ", ".join(missing))
    category_ids = {kind: category_id for category_id, _, kind in categories}

    classes = []
    ids, keys = {}, {}
    for line, row, path in read_table(schema_dir, "event_classes"):
        class_id = integer(path, line, "id", row["id"], 1)
        unique(ids, path, line, "id", class_id)
        key = identifier(path, line, "key", row["key"])
        unique(keys, path, line, "key", key)
        kind = row["kind"]
        if kind not in KINDS:
            raise Refusal(path, line, f"unknown kind '{kind}'")
        if row["lasting"] not in ("0", "1"):
            raise Refusal(path, line, f"lasting '{row['lasting']}' must be 0 or 1")
        lasting = row["lasting"] == "1"
        if not lasting and kind not in MOMENTARY_KINDS:
            raise Refusal(path, line, f"a {kind} is always started, so its class must be lasting")
        if row["level"] not in level_ids:
            raise Refusal(path, line, f"unknown level '{row['level']}'")
        code = integer(path, line, "code", row["code"])
        check_assumed(path, line, "event_classes", row["assumed"])
        classes.append((class_id, key, code, level_ids[row["level"]], lasting,
                        category_ids[kind]))
    return levels, categories, classes


def write_beside(target, write):
    """Writes through a temporary file in the target's folder and renames it over the target."""
    folder = os.path.dirname(os.path.abspath(target))
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix="." + os.path.basename(target))
    os.close(handle)
    try:
        write(temporary)
        os.replace(temporary, target)
    except BaseException:
        if os.path.exists(temporary):
            os.remove(temporary)
        raise


def render_header(template_path, classes):
    with open(template_path, encoding="utf-8") as handle:
        template = handle.read()
    if template.count(PLACEHOLDER) != 1:
        raise Refusal(template_path, 0, f"needs exactly one {PLACEHOLDER}")
    # The placeholder's own indentation starts the first line; the others repeat it.
    start = template.index(PLACEHOLDER)
    indent = template[template.rfind("\n", 0, start) + 1:start]
    enumerators = f"\n{indent}".join(f"{key} = {class_id},"
                                     for class_id, key, *_ in sorted(classes))
    source = os.path.basename(template_path)
    banner = (f"// Generated by tools/gen_events.py from schema/event_classes.csv and {source}; "
              "edit those, not this file.\n")
    return banner + template.replace(PLACEHOLDER, enumerators)


def write_database(path, levels, categories, classes):
    connection = sqlite3.connect(path)
    try:
        connection.executescript(DDL + detail_ddl())
        connection.executemany("INSERT INTO event_levels VALUES (?, ?, ?)",
                               [(level_id, priority, key) for level_id, key, priority in levels])
        connection.executemany("INSERT INTO event_categories VALUES (?, ?)",
                               [(category_id, name) for category_id, name, _ in categories])
        connection.executemany(
            "INSERT INTO event_classes (event_classes_id, event_classes_name, event_classes_code, "
            "event_levels_id, event_classes_lasting, event_categories_id) VALUES (?, ?, ?, ?, ?, ?)",
            [(class_id, key, code, level, int(lasting), category)
             for class_id, key, code, level, lasting, category in classes])
        connection.commit()
    finally:
        connection.close()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--schema-dir", required=True)
    parser.add_argument("--template", required=True)
    parser.add_argument("--header", required=True)
    parser.add_argument("--database", required=True)
    args = parser.parse_args(argv)
    try:
        levels, categories, classes = load(args.schema_dir)
        header = render_header(args.template, classes)
    except Refusal as refusal:
        print(f"gen_events.py: {refusal}", file=sys.stderr)
        return 1

    def write_text(path):
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(header)

    def write_db(path):
        os.remove(path)  # sqlite3 wants to create the file itself
        write_database(path, levels, categories, classes)

    # A header that did not change keeps its time stamp, so nothing recompiles for a data edit.
    try:
        with open(args.header, encoding="utf-8") as handle:
            unchanged = handle.read() == header
    except OSError:
        unchanged = False
    write_beside(args.database, write_db)
    if not unchanged:
        write_beside(args.header, write_text)
    print(f"gen_events.py: {len(levels)} levels, {len(categories)} categories, "
          f"{len(classes)} classes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
