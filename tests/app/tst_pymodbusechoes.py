#!/usr/bin/python3
"""Acceptance run of a read-modify-write master against the running controller.

Starts the controller as tst_pymodbusholding.py does. In the 16-bit and in the 32-bit data format
pymodbus reads every holding register that the current map's tables bind, in blocks of whole data
units, and writes each block back with one register changed: a register beside the block that no
unit binds where there is one, otherwise a floating-point value of the block. The node-parameter
database gains no version but that of the changed value. One FC16 over 3940-3949 that changes only
eth0's IPv4 prefix length (the gateways empty, as zeros) stores only the prefix length.

Usage: tst_pymodbusechoes.py PROGRAM DEFAULT_FOLDER TABLES_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import csv
import os
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_pymodbusholding as controller  # noqa: E402

UNIT = controller.UNIT
DATA_FORMAT = 2
FORMAT_16_BIT, FORMAT_32_BIT = 1, 2
# eth0's gateway (3940-3943), eth1's (3944-3947) and the two prefix lengths.
GATEWAYS_AND_PREFIXES = 3940
ETH0_PREFIX = 3948
# A write of at most this many registers, far below the protocol's 123.
BLOCK = 100


def holding_units(tables, format32):
    """(start, register count, parameter class, is a float) of every holding-register data unit
    of the current map, by address."""
    def rows(name):
        with open(os.path.join(tables, name), newline='', encoding='utf-8') as f:
            return list(csv.DictReader(f))
    units = [(int(r['address']), 3, r['paramClass'], False)
             for name in ('HoldingRegistersDateType.csv', 'HoldingRegistersTimeType.csv') for r in rows(name)]
    units += [(int(r['address']), 1, r['paramClass'], False)
              for name in ('HoldingRegistersEnumType.csv', 'HoldingRegistersNodeType.csv') for r in rows(name)]
    units += [(int(r['address']), 1 + int(r['twoRegisters']), r['paramClass'], False)
              for r in rows('HoldingRegistersInt64Type.csv')]
    units += [(int(r['address']), int(r['length']), r['paramClass'], False)
              for r in rows('HoldingRegistersStringType.csv')]
    for r in rows('HoldingRegistersFloat64Type.csv'):
        start, count = (int(r['address32']), 2) if format32 else (int(r['address16']), 1 + int(r['twoRegisters16']))
        units.append((start, count, r['paramClass'], True))
    return sorted(units)


def blocks(units):
    """Runs of adjacent units, at most BLOCK registers each, never splitting a unit: lists of units."""
    found = []
    for unit in units:
        last = found[-1][-1] if found else None
        if last and last[0] + last[1] == unit[0] and sum(u[1] for u in found[-1]) + unit[1] <= BLOCK:
            found[-1].append(unit)
        else:
            found.append([unit])
    return found


def versions_since(database, after):
    """The parameter classes of the versions stored after version id `after`, and the newest id."""
    with sqlite3.connect('file:%s?mode=ro' % database, uri=True, timeout=5) as db:
        rows = db.execute(
            'SELECT param_object_versions_id, param_classes_name FROM param_object_versions '
            'JOIN param_objects USING (param_objects_id) JOIN param_classes USING (param_classes_id) '
            'WHERE param_object_versions_id > ? ORDER BY param_object_versions_id', (after,)).fetchall()
        newest = db.execute('SELECT MAX(param_object_versions_id) FROM param_object_versions').fetchone()[0]
    return [name for _, name in rows], newest or 0


def read_block(client, start, count, failures, name):
    read = client.read_holding_registers(start, count, slave=UNIT)
    if read.isError():
        controller.check(False, '%s: reading %d+%d answers %s' % (name, start, count, read), failures)
        return None
    return list(read.registers)


def changeable(block):
    """The unit of a block to change when no register beside it is free: a floating-point value,
    else the first one that is no communication setting (which would cut this master off)."""
    floats = [unit for unit in block if unit[3]]
    if floats:
        return floats[-1]
    return next(unit for unit in block if not unit[2].startswith(('Modbus', 'Ip', 'Eth')))


def write_changed(client, database, start, count, offset, change, failures, name):
    """Reads a block, changes the register at `offset` by `change` and writes the block back; the
    classes of the versions that the write stored, or None when the block could not be read."""
    _, newest = versions_since(database, 0)
    registers = read_block(client, start, count, failures, name)
    if registers is None:
        return None
    registers[offset] = change(registers[offset])
    answer = client.write_registers(start, registers, slave=UNIT)
    controller.check(not answer.isError(), '%s: writing back %d+%d answers %s' % (name, start, count, answer),
                     failures)
    return versions_since(database, newest)[0]


def write_back(client, tables, format32, database, failures):
    name = '32-bit' if format32 else '16-bit'
    units = holding_units(tables, format32)
    covered = {address for start, count, _, _ in units for address in range(start, start + count)}
    written = 0
    for block in blocks(units):
        start = block[0][0]
        end = block[-1][0] + block[-1][1]
        # The changed register and the class that may store a version for it.
        if end not in covered:
            start, count, changed, allowed = start, end - start + 1, end - start, None
        elif start - 1 not in covered:
            start, count, changed, allowed = start - 1, end - start + 1, 0, None
        else:
            unit = changeable(block)
            start, count, changed, allowed = start, end - start, unit[0] - start, unit[2]
        stored = write_changed(client, database, start, count, changed, lambda value: (value + 1) & 0xFFFF,
                               failures, name)
        if stored is None:
            continue
        controller.check(not [c for c in stored if c != allowed] and len(stored) <= 1,
                         '%s: block %d+%d with register %d changed stored %s' %
                         (name, start, count, start + changed, stored), failures)
        written += count
    print('%s: %d registers read and written back' % (name, written))


def run(client, root, failures, tables):
    database = os.path.join(root, 'var/lib/tavo/node-param.sqlite3')
    answer = client.write_register(DATA_FORMAT, FORMAT_16_BIT, slave=UNIT)
    controller.check(not answer.isError(), 'the 16-bit format answers %s' % answer, failures)
    write_back(client, tables, False, database, failures)
    stored = write_changed(client, database, GATEWAYS_AND_PREFIXES, 10, ETH0_PREFIX - GATEWAYS_AND_PREFIXES,
                           lambda prefix: 16 if prefix != 16 else 24, failures, 'prefix length')
    controller.check(stored == ['Ip4PrefixLength'], 'the prefix length with empty gateways stored %s' % stored,
                     failures)

    answer = client.write_register(DATA_FORMAT, FORMAT_32_BIT, slave=UNIT)
    controller.check(not answer.isError(), 'the 32-bit format answers %s' % answer, failures)
    write_back(client, tables, True, database, failures)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    tables_folder = os.path.abspath(sys.argv[3])
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                             run=lambda client, root, failures: run(client, root, failures, tables_folder)))
