#!/usr/bin/python3
"""Acceptance run of the compatibility register map through the running controller.

Starts the controller as tst_pymodbusholding.py does, on a board whose system variant turns motor
management on, switches the TCP endpoint to the older controller family's layout by writing
ModbusMapping (holding register 0) over Modbus TCP with pymodbus, reads and writes that layout and
switches back. Each holding block of the layout is read and written back with one register changed:
only the changed register's parameter gets a version (the threshold dependency, 0 while no
dependency switch is on, switches nothing on when it is written back).

Usage: tst_pymodbuscompat.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import math
import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusechoes as echoes  # noqa: E402

UNIT = controller.UNIT
BRINE_PRESS_PATH = [('Root', 0), ('Server', 0), ('MotorManagement', 0), ('Features', 0), ('Monitors', 0),
                    ('ForCoil', 0), ('ForBrinePress', 0)]
SETPOINT_PATH = [('Root', 0), ('Server', 0), ('MotorManagement', 0), ('Regulation', 0), ('ForCoil', 0),
                 ('Setpoint', 0)]
ILLEGAL_DATA_ADDRESS = 2
# Read and written back whole, with the register at the offset changed, and the one parameter class
# that may store a version (None: an unbound register).
ECHO_BLOCKS = [(0xD010, 6, 1, 'ManualFanCv'), (0xD000, 123, 5, None), (0xD07B, 7, 5, None)]


def board_eeprom(device_type=2, variant=0xFFFF):
    """Zeros up to byte 2052, the serial number as five little-endian words, the variant word."""
    return bytes(2052) + struct.pack('<6H', device_type, 21, 7, 123, 3, variant)


def lay_out(root, defaults):
    bin_dir = lay_out_unit(root, defaults)
    folder = os.path.join(root, 'sys/bus/i2c/devices/1-0050')
    os.makedirs(folder)
    with open(os.path.join(folder, 'eeprom'), 'wb') as f:
        f.write(board_eeprom())
    return bin_dir


lay_out_unit = controller.lay_out
controller.lay_out = lay_out


def read(client, holding, address, failures):
    answer = (client.read_holding_registers if holding else client.read_input_registers)(address, 1, slave=UNIT)
    if answer.isError():
        controller.check(False, 'reading %s 0x%04X answers %s' % ('holding' if holding else 'input', address, answer),
                         failures)
        return None
    return answer.registers[0]


def refused(answer):
    return answer.isError() and getattr(answer, 'exception_code', None) == ILLEGAL_DATA_ADDRESS


def wait_for(client, holding, address, expected, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        answer = (client.read_holding_registers if holding else client.read_input_registers)(address, 1, slave=UNIT)
        if not answer.isError() and answer.registers[0] == expected:
            return True
        time.sleep(0.2)
    return False


def run_cases(client, root, failures):
    check = controller.check
    answer = client.write_register(0, 2, slave=UNIT)
    check(not answer.isError(), 'switching to the compatibility map answers %s' % answer, failures)
    check(wait_for(client, False, 0xD211, 1), 'input 0xD211 never reads 1', failures)
    if failures:
        return
    for holding, address, expected, meaning in [(True, 0, 2, 'the mapping'), (True, 0xD00E, 3, '9600 Bd'),
                                                (True, 0xD01E, 5, '0.5 bar'), (True, 0xD005, 0, 'nothing')]:
        got = read(client, holding, address, failures)
        check(got == expected, '0x%04X reads %s, expected %s (%s)' % (address, got, expected, meaning), failures)
    check(refused(client.read_holding_registers(0xD082, 1, slave=UNIT)), 'holding 0xD082 is served', failures)
    check(refused(client.read_input_registers(0xD213, 1, slave=UNIT)), 'input 0xD213 is served', failures)
    check(refused(client.read_coils(0, 1, slave=UNIT)), 'coil 0 is served', failures)

    database = os.path.join(root, 'var/lib/tavo/node-param.sqlite3')
    for start, count, offset, allowed in ECHO_BLOCKS:
        stored = echoes.write_changed(client, database, start, count, offset, lambda value: (value + 1) & 0xFFFF,
                                      failures, 'compatibility map')
        check(stored == ([allowed] if allowed else []), 'block 0x%04X+%d with 0x%04X changed stored %s' %
              (start, count, start + offset, stored), failures)
    check(read(client, True, 0xD012, failures) == 0, 'the threshold dependency moved', failures)

    answer = client.write_register(0xD01E, 25, slave=UNIT)
    check(not answer.isError(), 'writing 0xD01E answers %s' % answer, failures)
    check(read(client, True, 0xD01E, failures) == 25, '0xD01E does not read 25', failures)
    _, value = controller.newest_version(database, BRINE_PRESS_PATH, 'MonitorBrinePressMin')
    check(value is not None and math.isclose(value, 2.5, abs_tol=1e-6),
          'the newest MonitorBrinePressMin is %s, expected 2.5' % value, failures)

    run_second_part(client, database, failures)

    # A function written through the older layout stays when the current map takes over.
    answer = client.write_register(0xD027, 9, slave=UNIT)
    check(not answer.isError(), 'writing FunctionDo1 answers %s' % answer, failures)
    answer = client.write_register(0, 1, slave=UNIT)
    check(not answer.isError(), 'switching back answers %s' % answer, failures)
    check(wait_for(client, False, 0, 16), 'input 0 of the current map never reads 16', failures)
    check(wait_for(client, True, 3905, 9), 'holding 3905 of the current map does not read 9', failures)
    # The switches leave no line of Qt's own about the map's connections.
    qt_lines = program_log.open_log(root).between(program_log.BEGINNING,
                                                  wanted=lambda text: text.startswith('QObject::'))
    check(not qt_lines, 'the map switches logged %s' % qt_lines, failures)
    print('compatibility map served and left: %d failure(s)' % len(failures))


def write(client, address, value, failures):
    answer = client.write_register(address, value, slave=UNIT)
    controller.check(not answer.isError(), 'writing 0x%04X := %d answers %s' % (address, value, answer), failures)


def run_second_part(client, database, failures):
    """Input registers, set points, threshold and function registers."""
    check = controller.check
    for address, expected, meaning in [(0xD100, 0, 'the fan count'), (0xD111, 0, 'no first fan')]:
        got = read(client, False, address, failures)
        check(got == expected, 'input 0x%04X reads %s, expected %s (%s)' % (address, got, expected, meaning), failures)

    write(client, 0xD030, 2, failures)
    check(read(client, True, 0xD009, failures) == 250, '0xD009 does not read 250 (25.0 degC) on a dry cooler',
          failures)
    write(client, 0xD009, 0xFFCE, failures)
    check(read(client, True, 0xD009, failures) == 0xFFCE, '0xD009 does not read 0xFFCE', failures)
    _, value = controller.newest_version(database, SETPOINT_PATH, 'TempSp')
    check(value is not None and math.isclose(value, -5.0, abs_tol=1e-6),
          'the newest TempSp is %s, expected -5.0' % value, failures)
    write(client, 0xD056, 1, failures)
    check(read(client, True, 0xD009, failures) == 230, '0xD009 does not read 230 (23 degF)', failures)
    write(client, 0xD056, 0, failures)

    write(client, 0xD012, 2, failures)
    check(read(client, True, 0xD012, failures) == 2, '0xD012 does not read 2', failures)
    check(read(client, True, 0xD013, failures) == 0, '0xD013 does not read 0 on the ambient dependency', failures)
    write(client, 0xD010, 1, failures)
    check(wait_for(client, False, 0xD10D, 1), 'input 0xD10D does not follow manual mode', failures)
    write(client, 0xD010, 0, failures)
    write(client, 0xD02C, 9, failures)
    check(read(client, True, 0xD02C, failures) == 9, '0xD02C does not read 9', failures)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), run_cases))
