#!/usr/bin/env python3
"""Generate the register keys and tables of the compatibility Modbus map from tables/compat.

Two CSV files:

  HoldingRegisters.csv  address, key, paramClass, path, alias
      One row per key of the holding registers, addresses hexadecimal (0xD000) and strictly
      ascending. A key without a data point leaves paramClass and path empty; a key with one names
      its parameter class and the node below the Server node (node class keys joined by "/", a
      sub-index in square brackets). One (class, path) pair may serve several keys. A row with
      alias 1 gives the address of the row before it a second key, without a data point.
  InputRegisters.csv    the same columns for the input registers
  BitMaps.csv           map, bit, nodeClass, paramClass, path
      The static bit maps of the status and alarm words, each map's rows together. Which columns a
      map takes is fixed (BIT_MAPS): a bit 0 to 15, unique within its map, a node class, a
      parameter class and a path as above.
  ValueCodes.csv        enum, key, value
      The value enums of the map's meta-object, each enum's rows together, values whole numbers
      0 to 65535 and unique within their enum.

Classes and node classes are checked against the schema. Any fault is reported as file:line and
nothing is written. The outputs are written beside their targets and renamed over them.
"""

import argparse
import os
import re
import sys

from gen_modbus_tables import Errors, cpp_path, parse_path, read_keys, read_rows, write_atomically

HEX_RE = re.compile(r'^0x[0-9A-Fa-f]{1,4}$')
KEY_RE = re.compile(r'^[A-Za-z][A-Za-z0-9_]*$')

REGISTER_COLUMNS = ['address', 'key', 'paramClass', 'path', 'alias']
CODE_COLUMNS = ['enum', 'key', 'value']
BIT_MAP_COLUMNS = ['map', 'bit', 'nodeClass', 'paramClass', 'path']
# The bit maps of the storage and the columns each takes.
BIT_MAPS = {
    'alarmState': ('bit', 'paramClass'),
    'spreadAlarmState': ('bit', 'paramClass', 'path'),
    'tempAlarmState': ('bit', 'paramClass', 'path'),
    'hrcSystemState1': ('bit', 'paramClass', 'path'),
    'hrcSystemState2': ('bit', 'paramClass', 'path'),
    'fanFails': ('bit', 'nodeClass', 'paramClass'),
    'controllerState': ('paramClass', 'path'),
}
# The meta-object's enums in their fixed order; the register enums come from the register tables.
ENUM_ORDER = ['HoldingRegister', 'InputRegister', 'Alarms', 'OperatingModeExt', 'RefrigerantExt',
              'BaudRateExt', 'FramingExt', 'VrdStatus', 'VrdFails', 'ThresholdDependencyExt',
              'HeatExchangerExt', 'UnitSystemExt', 'AiFunctions', 'DoFunctions', 'AoFunctions',
              'DiFunctions', 'SpreadMonitorIdx']


def check_key(where, key, errors):
    if not KEY_RE.match(key):
        errors.add(where, "bad key '%s'" % key)
        return False
    return True


def read_registers(path, node_classes, param_classes, errors):
    """(address, key, paramClass or None, path items or None) per row, ascending."""
    entries = []
    keys = set()
    last = None
    for where, fields in read_rows(path, REGISTER_COLUMNS, errors):
        text = fields['address']
        if not HEX_RE.match(text):
            errors.add(where, "address '%s' is not a hexadecimal number like 0xD000" % text)
            continue
        address = int(text, 16)
        alias = fields['alias']
        if alias not in ('', '1'):
            errors.add(where, "alias '%s' is neither empty nor 1" % alias)
            continue
        if alias and address != last:
            errors.add(where, 'an alias names the address of the row before it, 0x%04X' % (last or 0))
        elif not alias and last is not None and address <= last:
            errors.add(where, 'address 0x%04X does not ascend from 0x%04X' % (address, last))
        last = address
        key = fields['key']
        if not check_key(where, key, errors):
            continue
        if key in keys:
            errors.add(where, "key '%s' repeats" % key)
        keys.add(key)
        param, items = fields['paramClass'], None
        if alias and (param or fields['path']):
            errors.add(where, 'an alias has no parameter class and no path of its own')
            continue
        if bool(param) != bool(fields['path']):
            errors.add(where, 'a parameter class and a path come together or not at all')
            continue
        if param:
            if param not in param_classes:
                errors.add(where, "no parameter class '%s' in the schema" % param)
                continue
            items = parse_path(fields['path'], where, node_classes, errors)
            if items is None:
                continue
        entries.append((address, key, param or None, items))
    return entries


def read_codes(path, errors):
    """{enum: [(key, value)]} in file order."""
    enums = {}
    finished = set()
    current = None
    for where, fields in read_rows(path, CODE_COLUMNS, errors):
        enum, key, text = fields['enum'], fields['key'], fields['value']
        if enum not in ENUM_ORDER[2:]:
            errors.add(where, "'%s' is not a value enum of the map" % enum)
            continue
        if enum != current:
            if enum in finished:
                errors.add(where, "the rows of enum '%s' are not together" % enum)
            if current:
                finished.add(current)
            current = enum
        if not check_key(where, key, errors):
            continue
        if not text.isdigit() or int(text) > 65535:
            errors.add(where, "value '%s' is not a whole number 0 to 65535" % text)
            continue
        rows = enums.setdefault(enum, [])
        if any(k == key for k, _ in rows):
            errors.add(where, "key '%s' repeats in %s" % (key, enum))
        if any(v == int(text) for _, v in rows):
            errors.add(where, 'value %s repeats in %s' % (text, enum))
        rows.append((key, int(text)))
    for enum in ENUM_ORDER[2:]:
        if enum not in enums:
            errors.add(path, "no rows of enum '%s'" % enum)
    return enums


def read_bit_maps(path, node_classes, param_classes, errors):
    """{map: [(bit or None, nodeClass or None, paramClass, path items or None)]} in file order."""
    maps = {}
    for where, fields in read_rows(path, BIT_MAP_COLUMNS, errors):
        name = fields['map']
        if name not in BIT_MAPS:
            errors.add(where, "'%s' is not a bit map of the storage" % name)
            continue
        if maps and name in maps and name != list(maps)[-1]:
            errors.add(where, "the rows of map '%s' are not together" % name)
        columns = BIT_MAPS[name]
        stray = [c for c in BIT_MAP_COLUMNS[1:] if fields[c] and c not in columns]
        missing = [c for c in columns if not fields[c]]
        if stray or missing:
            errors.add(where, "map '%s' takes the columns %s" % (name, ', '.join(columns)))
            continue
        rows = maps.setdefault(name, [])
        bit = None
        if 'bit' in columns:
            text = fields['bit']
            if not text.isdigit() or int(text) > 15:
                errors.add(where, "bit '%s' is not a whole number 0 to 15" % text)
                continue
            bit = int(text)
            if any(b == bit for b, _, _, _ in rows):
                errors.add(where, 'bit %d repeats in %s' % (bit, name))
        node_class = fields['nodeClass'] or None
        if node_class and node_class not in node_classes:
            errors.add(where, "no node class '%s' in the schema" % node_class)
            continue
        param = fields['paramClass']
        if param not in param_classes:
            errors.add(where, "no parameter class '%s' in the schema" % param)
            continue
        items = None
        if fields['path']:
            items = parse_path(fields['path'], where, node_classes, errors)
            if items is None:
                continue
        rows.append((bit, node_class, param, items))
    for name in BIT_MAPS:
        if name not in maps:
            errors.add(path, "no rows of map '%s'" % name)
    return maps


def enum_block(name, pairs):
    # The holding-register keys stay plain so that they serve as addresses. The other enums are
    # scoped: the input registers repeat holding keys (ManualModeStatus), the value enums share key
    # names (NoFunction, Unknown, Setpoint1).
    registers = name.endswith('Register')
    if name == 'HoldingRegister':
        out = ['    enum %s {' % name]
    else:
        out = ['    enum class %s%s {' % (name, ' : quint16' if registers else '')]
    out += ['        %s = 0x%04X,' % (key, value) if registers else '        %s = %d,' % (key, value)
            for key, value in pairs]
    out += ['    };', '    Q_ENUM(%s)' % name, '']
    return out


def generate_header(holding, inputs, codes):
    out = [
        '// Generated by tools/gen_compat_tables.py from tables/compat. Do not edit.',
        '#pragma once',
        '',
        '#include <QObject>',
        '',
        'namespace Net::Modbus::Old {',
        '',
        '// The register keys and value codes of the compatibility map, readable by name through the',
        '// static meta-object (a written code is valid when its enum knows it).',
        'class ServerRegister',
        '{',
        '    Q_GADGET',
        '',
        'public:',
    ]
    registers = {
        'HoldingRegister': [(key, address) for address, key, _, _ in holding],
        'InputRegister': [(key, address) for address, key, _, _ in inputs],
    }
    for name in ENUM_ORDER:
        out += enum_block(name, registers.get(name) or codes[name])
    out[-1:] = ['};', '', '} // namespace Net::Modbus::Old', '']
    return '\n'.join(out)


def path_rows(name, items):
    """The constant array of a row's node keys below the Server node, and its (name, length)."""
    return ['constexpr NodeKeyRow %s[] = {%s};' % (name, cpp_path(items))], '%s, %d' % (name, len(items))


def table_rows(name, rows):
    """The constant rows of one table: (key, param, path items or None, node class or None) each."""
    arrays, lines = [], []
    for index, (key, param, items, node_class) in enumerate(rows):
        path = 'nullptr, 0'
        if items is not None:
            array, path = path_rows('%sPath%d' % (name, index), items)
            arrays += array
        node = 'NodeClass::Id::%s' % node_class if node_class else 'NodeClass::Id{}'
        lines.append('    {%s, ParamClass::Id::%s, %s, %s},' % (key, param, path, node))
    return arrays + ['constexpr TableRow %sRows[] = {' % name] + lines + ['};', '']


# The builder of each bit map's container, by map; the others are bit path maps.
BIT_MAP_BUILDERS = {'alarmState': 'bitListOf', 'fanFails': 'fanFailMapOf', 'controllerState': 'pathListOf'}
# The container that each builder makes.
CONTAINER_OF_BUILDER = {'regMapOf': 'RegMap', 'bitListOf': 'BitList', 'bitPathMapOf': 'BitPathMap',
                        'fanFailMapOf': 'FanFailMap', 'pathListOf': 'PathList'}


def generate_source(holding, inputs, bit_maps):
    tables = [
        ('holdingRegMap', 'regMapOf',
         [('ServerRegister::%s' % key, param, items, None) for _, key, param, items in holding if param]),
        ('inputRegMap', 'regMapOf',
         [('quint16(ServerRegister::InputRegister::%s)' % key, param, items, None)
          for _, key, param, items in inputs if param]),
    ]
    for name in BIT_MAPS:
        tables.append((name, BIT_MAP_BUILDERS.get(name, 'bitPathMapOf'),
                       [(bit or 0, param, items, node_class) for bit, node_class, param, items in bit_maps[name]]))
    out = [
        '// Generated by tools/gen_compat_tables.py from tables/compat. Do not edit.',
        '#include "maps/old/TableRow.h"',
        '',
        '#include "data/tree/node/NodeKeyRow.h"',
        '',
        'namespace Net::Modbus::Old {',
        '',
        'using Data::Tree::NodeClass;',
        'using Data::Tree::NodeKeyRow;',
        'using Data::Tree::ParamClass;',
        '',
        '// Constant data only: the compiler places the rows in read-only data, without initialiser code.',
        'namespace {',
        '',
    ]
    for name, _, rows in tables:
        out += table_rows(name, rows)
    out += ['} // namespace', '']
    for name, builder, rows in tables:
        out.append('const Storage::%s Storage::m_%s = %s(%sRows, %d);'
                   % (CONTAINER_OF_BUILDER[builder], name, builder, name, len(rows)))
    out += ['', '} // namespace Net::Modbus::Old', '']
    return '\n'.join(out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--node-classes', required=True, help='schema/node_classes.csv')
    parser.add_argument('--param-classes', required=True, help='schema/param_classes.csv')
    parser.add_argument('--tables', required=True, help='folder of the table files')
    parser.add_argument('--header', required=True, help='generated ServerRegister header')
    parser.add_argument('--source', required=True, help='generated table source')
    args = parser.parse_args(argv)

    errors = Errors()
    node_classes = read_keys(args.node_classes, errors)
    param_classes = read_keys(args.param_classes, errors)
    holding, inputs, codes, bit_maps = [], [], {}, {}
    if not errors.messages:
        holding_path = os.path.join(args.tables, 'HoldingRegisters.csv')
        holding = read_registers(holding_path, node_classes, param_classes, errors)
        inputs = read_registers(os.path.join(args.tables, 'InputRegisters.csv'), node_classes,
                              param_classes, errors)
        codes = read_codes(os.path.join(args.tables, 'ValueCodes.csv'), errors)
        bit_maps = read_bit_maps(os.path.join(args.tables, 'BitMaps.csv'), node_classes, param_classes,
                                 errors)
        if not holding:
            errors.add(holding_path, 'no holding registers')
    if errors.messages:
        for message in errors.messages:
            print(message, file=sys.stderr)
        print('gen_compat_tables: %d error(s); nothing written' % len(errors.messages),
              file=sys.stderr)
        return 1
    try:
        write_atomically(args.header, generate_header(holding, inputs, codes))
        write_atomically(args.source, generate_source(holding, inputs, bit_maps))
    except OSError as e:
        print('gen_compat_tables: cannot write %s: %s' % (e.filename, e.strerror), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
