#!/usr/bin/env python3
"""Generate the register tables of a Modbus map from the tables under tables/modbus.

Two maps have tables: the current map (--map next, tables/modbus) and the pad-system map
(--map hydropad, tables/modbus/hydropad).

One CSV file per table, named after the table (Coils.csv, InputRegistersInt64Type.csv, ...), one
row per register entry. The columns depend on the record kind of the table:

  RegisterEntry         address, paramClass, path
  Int64RegisterEntry    address, paramClass, path, twoRegisters, unsigned
  StringRegisterEntry   address, paramClass, path, length
  NodeRegisterEntry     address, paramClass, path, registry
  Float64RegisterEntry  address32, address16, paramClass, path, scaleSi, scaleIp, twoRegisters16,
                        unsigned
  BitRegisterEntry      address, paramClass, path, bit

A bit row names one bit (0 to 15) of a status word; its rows ascend by address and bit, and a
repeated address and bit must name another data point.

A path names the data point's node below the Server node: node class keys joined by "/", a
sub-index in square brackets after its class (none means 0), for example
MotorManagement/Regulation/ForCoil[2]/Setpoint[1]/SwitchSetpoint. A registry is the name of a
source-registry accessor in Net::Modbus::Next.

Every row is checked: the columns, the values (addresses 0 to 65533, flags 0 or 1, text lengths 1
to 125, finite positive scales), parameter classes and node classes against the schema, strictly
ascending addresses within a table and no repeated pair of parameter class and path. Across the
holding-register tables, and across the input-register tables, no register is claimed twice in
either data format and none lies in the window of the sensor pages (8192 to 10591); a node row names the registry of its parameter class;
the schema limits of every Float64 row and one-register Int64 row fit their 16-bit coding (at the
SI scale, and at the IP scale in the imperial unit of the class's unit). Any fault is reported as
file:line and nothing is written. The output is written beside its target and renamed
over it, so a failed run leaves the previous file intact.
"""

import argparse
import csv
import math
import os
import re
import sys
import tempfile

from schema_review import IP_PARTNERS

MAX_ADDRESS = 65533
MAX_TEXT_REGISTERS = 125

BASIC = ['address', 'paramClass', 'path']
KINDS = {
    'RegisterEntry': BASIC,
    'Int64RegisterEntry': BASIC + ['twoRegisters', 'unsigned'],
    'StringRegisterEntry': BASIC + ['length'],
    'NodeRegisterEntry': BASIC + ['registry'],
    'Float64RegisterEntry': ['address32', 'address16', 'paramClass', 'path', 'scaleSi', 'scaleIp',
                             'twoRegisters16', 'unsigned'],
    'BitRegisterEntry': BASIC + ['bit'],
}

# The tables of each map in the order the map loads them, with their record kinds.
NEXT_TABLES = [
    ('Coils', 'RegisterEntry'),
    ('DiscreteInputs', 'RegisterEntry'),
    ('HoldingRegistersDateType', 'RegisterEntry'),
    ('HoldingRegistersEnumType', 'RegisterEntry'),
    ('HoldingRegistersFloat64Type', 'Float64RegisterEntry'),
    ('HoldingRegistersInt64Type', 'Int64RegisterEntry'),
    ('HoldingRegistersNodeType', 'NodeRegisterEntry'),
    ('HoldingRegistersStringType', 'StringRegisterEntry'),
    ('HoldingRegistersTimeType', 'RegisterEntry'),
    ('InputRegistersEnumType', 'RegisterEntry'),
    ('InputRegistersFloat64Type', 'Float64RegisterEntry'),
    ('InputRegistersInt64Type', 'Int64RegisterEntry'),
    ('InputRegistersStringType', 'StringRegisterEntry'),
    ('InputRegistersDateType', 'RegisterEntry'),
    ('InputRegistersTimeType', 'RegisterEntry'),
]

HYDROPAD_TABLES = [
    ('HoldingRegistersBoolType', 'RegisterEntry'),
    ('HoldingRegistersEnumType', 'RegisterEntry'),
    ('HoldingRegistersFloat64Type', 'Float64RegisterEntry'),
    ('HoldingRegistersInt64Type', 'Int64RegisterEntry'),
    ('InputRegistersBoolType', 'BitRegisterEntry'),
    ('InputRegistersFloat64Type', 'Float64RegisterEntry'),
    ('InputRegistersInt64Type', 'Int64RegisterEntry'),
]


class MapChoice:
    def __init__(self, tables, namespace, cls, header, page_window, formats):
        self.tables = tables
        self.namespace = namespace
        self.cls = cls
        self.header = header
        # The holding registers a map builds at run time, which no row may claim; None for none.
        self.page_window = page_window
        # The data formats the map codes Float64 rows in: False 16-bit, True 32-bit.
        self.formats = formats


MAPS = {
    # The sensor pages: 100 pages of 24 holding registers from 8192, built at run time.
    'next': MapChoice(NEXT_TABLES, 'Net::Modbus::Next', 'NextStorage', 'maps/next/NextStorage.h',
                      (8192, 8192 + 100 * 24 - 1), (False, True)),
    'hydropad': MapChoice(HYDROPAD_TABLES, 'Net::Modbus::Hydropad', 'HydropadStorage',
                          'maps/hydropad/HydropadStorage.h', None, (False,)),
}

# Registers a one-register row takes, by table; the others follow from their columns.
THREE_REGISTER_TABLES = ('HoldingRegistersDateType', 'HoldingRegistersTimeType',
                         'InputRegistersDateType', 'InputRegistersTimeType')

# The registry that a node row of each parameter class offers.
REGISTRY_OF_CLASS = {
    'TempSrc': 'tempSensorRegistry',
    'PressSrc': 'pressSensorRegistry',
    'HumiditySrc': 'humiditySensorRegistry',
    'ConductivitySrc': 'conductivitySensorRegistry',
    'TempSpSrc': 'tempSpSignalRegistry',
    'HrcTempSpSrc': 'tempSpSignalRegistry2',
    'PressSpSrc': 'pressSpSignalRegistry',
    'FanCvSrc': 'fanCvSignalRegistry',
    'PadFanCvSrc': 'fanCvSignalRegistry2',
    'TempSpOffsetSrc': 'tempSpOffsetSignalRegistry',
    'PressSpOffsetSrc': 'pressSpOffsetSignalRegistry',
    'PageSrc': 'allSensorRegistry',
    'DigitalInputSrc': 'digitalInputSourceRegistry',
    'ImpulseSrc': 'digitalInputSourceRegistry2',
    'AnalogInputSrc': 'analogInputSourceRegistry',
    'FanLockSignalSrc': 'digitalFanLockSourceRegistry',
    'LimitSpOffsetMaxSignalSrc': 'hrcReleaseSourceRegistry',
    'LimitBypassValvePosMaxSignalSrc': 'hrcRequestSourceRegistry',
    'DigitalSignalSrc': 'digitalSignalSourceRegistry',
    'AnalogSignalSrc': 'analogSignalSourceRegistry',
    'TempSpOffsetRefSrc': 'wetBulbTempSourceRegistry',
}

ITEM_RE = re.compile(r'^([A-Z][A-Za-z0-9]*)(?:\[(\d+)\])?$')
INT_RE = re.compile(r'^\d+$')
NAME_RE = re.compile(r'^[a-z][A-Za-z0-9]*$')
SCALE_RE = re.compile(r'^\d+(\.\d+)?$')


class Errors:
    def __init__(self):
        self.messages = []

    def add(self, where, text):
        self.messages.append('%s: %s' % (where, text))


class Row:
    def __init__(self, where):
        self.where = where
        self.values = {}
        self.path = []      # (node class, sub-index)


def read_keys(path, errors, column='key'):
    keys = set()
    try:
        with open(path, newline='', encoding='utf-8') as f:
            reader = csv.DictReader(f)
            if not reader.fieldnames or column not in reader.fieldnames:
                errors.add('%s:1' % path, 'expected a column %s' % column)
                return keys
            for record in reader:
                keys.add((record[column] or '').strip())
    except OSError as e:
        errors.add(path, 'cannot read: %s' % e.strerror)
    return keys


class Limits:
    def __init__(self, unit, low, high):
        self.unit = unit
        self.low = low
        self.high = high


def read_limits(path, errors):
    """The unit and limits of every parameter class that has both limits, by key."""
    limits = {}
    try:
        with open(path, newline='', encoding='utf-8') as f:
            reader = csv.DictReader(f)
            missing = [c for c in ('key', 'unit', 'min', 'max') if c not in (reader.fieldnames or [])]
            if missing:
                errors.add('%s:1' % path, 'expected the columns %s' % ','.join(missing))
                return limits
            for record in reader:
                low, high = (record['min'] or '').strip(), (record['max'] or '').strip()
                if not low or not high:
                    continue
                try:
                    limits[record['key'].strip()] = Limits(record['unit'].strip(), float(low),
                                                           float(high))
                except ValueError:
                    errors.add('%s:%d' % (path, reader.line_num), 'limits are not numbers')
    except OSError as e:
        errors.add(path, 'cannot read: %s' % e.strerror)
    return limits


def parse_int(text, where, column, errors, low, high):
    if not INT_RE.match(text):
        errors.add(where, "%s '%s' is not a whole number" % (column, text))
        return None
    value = int(text)
    if value < low or value > high:
        errors.add(where, '%s %d is outside %d to %d' % (column, value, low, high))
        return None
    return value


def parse_scale(text, where, column, errors):
    if not SCALE_RE.match(text):
        errors.add(where, "%s '%s' is not a plain decimal number" % (column, text))
        return None
    value = float(text)
    if not math.isfinite(value) or value <= 0:
        errors.add(where, '%s must be above 0' % column)
        return None
    return text


def parse_path(text, where, node_classes, errors):
    if not text:
        errors.add(where, 'empty path')
        return None
    items = []
    ok = True
    for token in text.split('/'):
        m = ITEM_RE.match(token)
        if not m:
            errors.add(where, "bad path item '%s' (expected Class or Class[n])" % token)
            ok = False
            continue
        name, sub = m.group(1), int(m.group(2) or 0)
        if name not in node_classes:
            errors.add(where, "path item '%s': no node class '%s' in the schema" % (token, name))
            ok = False
        items.append((name, sub))
    return items if ok else None


def read_rows(path, columns, errors):
    """(where, fields) of every non-empty row with the given columns; nothing when the header differs."""
    rows = []
    try:
        with open(path, newline='', encoding='utf-8') as f:
            reader = csv.reader(f)
            header = [c.strip() for c in next(reader, [])]
            if header != columns:
                errors.add('%s:1' % path, 'expected the columns %s' % ','.join(columns))
                return rows
            for record in reader:
                where = '%s:%d' % (path, reader.line_num)
                if not record or all(not c.strip() for c in record):
                    continue
                if len(record) != len(columns):
                    errors.add(where, 'expected %d columns, found %d' % (len(columns), len(record)))
                    continue
                rows.append((where, dict(zip(columns, (c.strip() for c in record)))))
    except OSError as e:
        errors.add(path, 'cannot read: %s' % e.strerror)
    return rows


def check_bit_order(rows, errors):
    """Bit rows ascend by (address, bit); a pair may repeat, the data point may not."""
    previous = None
    for row in rows:
        key = (row.values['address'], row.values['bit'])
        if previous is not None and key < previous[0]:
            errors.add(row.where, 'address %d bit %d descends from address %d bit %d at %s'
                       % (key + previous[0] + (previous[1],)))
        previous = (key, row.where)


def read_table(path, kind, node_classes, param_classes, errors):
    columns = KINDS[kind]
    rows = []
    for where, fields in read_rows(path, columns, errors):
        row = Row(where)
        ok = True
        for column in columns:
            text = fields[column]
            if column in ('address', 'address32', 'address16'):
                value = parse_int(text, where, column, errors, 0, MAX_ADDRESS)
            elif column in ('twoRegisters', 'unsigned', 'twoRegisters16'):
                value = parse_int(text, where, column, errors, 0, 1)
            elif column == 'bit':
                value = parse_int(text, where, column, errors, 0, 15)
            elif column == 'length':
                value = parse_int(text, where, column, errors, 1, MAX_TEXT_REGISTERS)
            elif column in ('scaleSi', 'scaleIp'):
                value = parse_scale(text, where, column, errors)
            elif column == 'paramClass':
                value = text
                if text not in param_classes:
                    errors.add(where, "no parameter class '%s' in the schema" % text)
                    value = None
            elif column == 'registry':
                value = text
                if not NAME_RE.match(text):
                    errors.add(where, "bad registry accessor name '%s'" % text)
                    value = None
            else:
                value = parse_path(text, where, node_classes, errors)
            if value is None:
                ok = False
            row.values[column] = value
        if ok:
            row.path = row.values['path']
            rows.append(row)
    return rows


def check_table(rows, kind, errors):
    address_columns = ['address32', 'address16'] if kind == 'Float64RegisterEntry' else ['address']
    if kind == 'BitRegisterEntry':
        check_bit_order(rows, errors)
        address_columns = []
    for column in address_columns:
        previous = None
        for row in rows:
            address = row.values[column]
            if previous is not None and address <= previous[0]:
                what = 'repeats' if address == previous[0] else 'descends from'
                errors.add(row.where, '%s %d %s %d at %s'
                           % (column, address, what, previous[0], previous[1]))
            previous = (address, row.where)
    seen = {}
    for row in rows:
        key = (row.values['paramClass'], tuple(row.path))
        if key in seen:
            errors.add(row.where, 'parameter class %s with this path repeats the row at %s'
                       % (row.values['paramClass'], seen[key]))
        else:
            seen[key] = row.where


def claimed_registers(name, kind, row, format32):
    """The registers a row takes in the 32-bit or the 16-bit data format."""
    v = row.values
    if kind == 'Float64RegisterEntry':
        if format32:
            return range(v['address32'], v['address32'] + 2)
        return range(v['address16'], v['address16'] + 1 + v['twoRegisters16'])
    count = 1
    if kind == 'Int64RegisterEntry':
        count = 1 + v['twoRegisters']
    elif kind == 'StringRegisterEntry':
        count = v['length']
    elif name in THREE_REGISTER_TABLES:
        count = 3
    return range(v['address'], v['address'] + count)


def check_claimed_registers(tables, names, choice, errors):
    """No register claimed twice across the named tables (one register type) in either format,
    none in the page window. The bit rows of one table share their status words."""
    group = [(name, kind, rows) for name, kind, rows in tables if name in names]
    clashes = {}     # (row, earlier row) -> [first register, formats]
    for format32 in choice.formats:
        owner = {}
        for name, kind, rows in group:
            for row in rows:
                for register in claimed_registers(name, kind, row, format32):
                    other = owner.setdefault(register, row)
                    shared_word = kind == 'BitRegisterEntry' and other in rows
                    if other is not row and not shared_word:
                        clashes.setdefault((row, other), [register, []])[1].append(format32)
                        break
    for (row, other), (register, formats) in clashes.items():
        names = ' and '.join('32-bit' if f else '16-bit' for f in formats)
        errors.add(row.where, 'register %d of the %s format%s is already claimed at %s'
                   % (register, names, 's' if len(formats) > 1 else '', other.where))
    page_window = choice.page_window
    if page_window is None:
        return
    for name, kind, rows in group:
        for row in rows:
            both = set()
            for format32 in choice.formats:
                both.update(claimed_registers(name, kind, row, format32))
            inside = sorted(r for r in both if page_window[0] <= r <= page_window[1])
            if inside:
                errors.add(row.where, 'register %d lies in the sensor pages, %d to %d'
                           % (inside[0], page_window[0], page_window[1]))


def check_registries(rows, errors):
    for row in rows:
        wanted = REGISTRY_OF_CLASS.get(row.values['paramClass'])
        if wanted is None:
            errors.add(row.where, 'no registry serves node rows of %s' % row.values['paramClass'])
        elif row.values['registry'] != wanted:
            errors.add(row.where, 'registry %s is not %s, the registry of %s'
                       % (row.values['registry'], wanted, row.values['paramClass']))


def rounded(value):
    """Half away from zero, as the register coding rounds."""
    return int(math.copysign(math.floor(abs(value) + 0.5), value))


def register_range(registers, unsigned):
    bits = 16 * registers
    if unsigned:
        return 0, 2 ** bits - 1
    return -2 ** (bits - 1), 2 ** (bits - 1) - 1


def check_fit(where, param_class, limits, scale, registers, unsigned, system, errors):
    low, high = register_range(registers, unsigned)
    coded = (rounded(limits[0] * scale), rounded(limits[1] * scale))
    if coded[0] < low or coded[1] > high:
        errors.add(where, 'the limits of %s, %g to %g, code as %d to %d at the %s scale %g, '
                   'beyond %d to %d' % (param_class, limits[0], limits[1], coded[0], coded[1],
                                        system, scale, low, high))


def check_limits(kind, rows, limits, errors):
    """The schema limits of Float64 and one-register Int64 rows fit their 16-bit coding."""
    for row in rows:
        v = row.values
        found = limits.get(v['paramClass'])
        if found is None:
            continue
        metric = (found.low, found.high)
        if kind == 'Int64RegisterEntry':
            if not v['twoRegisters']:
                check_fit(row.where, v['paramClass'], metric, 1, 1, v['unsigned'], 'SI', errors)
            continue
        registers = 1 + v['twoRegisters16']
        check_fit(row.where, v['paramClass'], metric, float(v['scaleSi']), registers,
                  v['unsigned'], 'SI', errors)
        imperial = metric
        if found.unit in IP_PARTNERS:
            convert = IP_PARTNERS[found.unit][1]
            imperial = tuple(sorted((convert(found.low), convert(found.high))))
        check_fit(row.where, v['paramClass'], imperial, float(v['scaleIp']), registers,
                  v['unsigned'], 'IP', errors)


# ---------------------------------------------------------------------------------------------
# Emitting C++

def cpp_path(items):
    return ', '.join('{NodeClass::Id::%s, %d}' % item for item in items)


def float_literal(text):
    """A plain decimal as a C++ float literal: 100 becomes 100.0f, 0.1 stays 0.1f."""
    return '%s%sf' % (text, '' if '.' in text else '.0')


def cpp_fields(kind, row, path_name):
    v = row.values
    path = '%s, %d' % (path_name, len(row.path))
    param = 'ParamClass::Id::%s' % v['paramClass']
    if kind == 'Float64RegisterEntry':
        return '%d, %d, %s, %s, %s, %s, %d, %d' % (
            v['address32'], v['address16'], param, path, float_literal(v['scaleSi']),
            float_literal(v['scaleIp']), v['twoRegisters16'], v['unsigned'])
    fields = '%d, %s, %s' % (v['address'], param, path)
    if kind == 'Int64RegisterEntry':
        fields += ', %d, %d' % (v['twoRegisters'], v['unsigned'])
    elif kind == 'StringRegisterEntry':
        fields += ', %d' % v['length']
    elif kind == 'NodeRegisterEntry':
        fields += ', &%s' % v['registry']
    elif kind == 'BitRegisterEntry':
        fields += ', %d' % v['bit']
    return fields


def generate_source(tables, choice):
    out = [
        '// Generated by tools/gen_modbus_tables.py from tables/modbus. Do not edit.',
        '#include "%s"' % choice.header,
    ]
    if any(kind == 'NodeRegisterEntry' for _, kind, _ in tables):
        out.append('#include "maps/next/SourceRegistry.h"')
    out += [
        '',
        'namespace %s {' % choice.namespace,
        '',
        'using Data::Tree::NodeClass;',
        'using Data::Tree::NodeKeyRow;',
        'using Data::Tree::ParamClass;',
        '',
        '// Constant data only: the compiler places the rows in read-only data, without initialiser code.',
        'namespace {',
        '',
    ]
    for name, kind, rows in tables:
        if not rows:
            continue
        prefix = name[:1].lower() + name[1:]
        out.append('// %s' % name)
        for index, row in enumerate(rows):
            out.append('constexpr NodeKeyRow %sPath%d[] = {%s};' % (prefix, index, cpp_path(row.path)))
        out.append('constexpr %s %sEntries[] = {' % (kind, prefix))
        for index, row in enumerate(rows):
            out.append('    {%s},' % cpp_fields(kind, row, '%sPath%d' % (prefix, index)))
        out.append('};')
        out.append('')
    out.append('} // namespace')
    out.append('')
    for name, kind, rows in tables:
        if rows:
            entries = '%sEntries' % (name[:1].lower() + name[1:])
            out.append('const RegisterTable<%s> %s::%s = {%s, %d};'
                       % (kind, choice.cls, name, entries, len(rows)))
        else:
            out.append('const RegisterTable<%s> %s::%s = {nullptr, 0};' % (kind, choice.cls, name))
    out.append('')
    out.append('} // namespace %s' % choice.namespace)
    out.append('')
    return '\n'.join(out)


def write_atomically(path, text):
    # An unchanged output keeps its time, so that its users are not rebuilt.
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    mask = os.umask(0)
    os.umask(mask)
    directory = os.path.dirname(os.path.abspath(path))
    os.makedirs(directory, exist_ok=True)
    fd, temp = tempfile.mkstemp(prefix='.' + os.path.basename(path) + '.', dir=directory)
    try:
        with os.fdopen(fd, 'w', encoding='utf-8') as f:
            f.write(text)
        os.chmod(temp, 0o666 & ~mask)
        os.replace(temp, path)
    except OSError:
        if os.path.exists(temp):
            os.remove(temp)
        raise


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--node-classes', required=True, help='schema/node_classes.csv')
    parser.add_argument('--param-classes', required=True, help='schema/param_classes.csv')
    parser.add_argument('--tables', required=True, help='folder of the table files')
    parser.add_argument('--source', required=True, help='generated source')
    parser.add_argument('--map', choices=sorted(MAPS), default='next', help='the map of the tables')
    args = parser.parse_args(argv)
    choice = MAPS[args.map]
    holding = [name for name, _ in choice.tables if name.startswith('HoldingRegisters')]
    inputs = [name for name, _ in choice.tables if name.startswith('InputRegisters')]

    errors = Errors()
    node_classes = read_keys(args.node_classes, errors)
    param_classes = read_keys(args.param_classes, errors)
    limits = read_limits(args.param_classes, errors)
    tables = []
    if not errors.messages:
        for name, kind in choice.tables:
            path = os.path.join(args.tables, name + '.csv')
            rows = read_table(path, kind, node_classes, param_classes, errors)
            check_table(rows, kind, errors)
            if name in holding:
                if kind == 'NodeRegisterEntry':
                    check_registries(rows, errors)
                if kind in ('Float64RegisterEntry', 'Int64RegisterEntry'):
                    check_limits(kind, rows, limits, errors)
            tables.append((name, kind, rows))
        check_claimed_registers(tables, holding, choice, errors)
        check_claimed_registers(tables, inputs, choice, errors)
    if errors.messages:
        for message in errors.messages:
            print(message, file=sys.stderr)
        print('gen_modbus_tables: %d error(s); nothing written' % len(errors.messages),
              file=sys.stderr)
        return 1
    try:
        write_atomically(args.source, generate_source(tables, choice))
    except OSError as e:
        print('gen_modbus_tables: cannot write %s: %s' % (e.filename, e.strerror), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
