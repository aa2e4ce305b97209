#!/usr/bin/python3
"""Acceptance run of motor management through the running controller.

Starts the real program as tst_pymodbusholding.py does, in a unit folder whose board EEPROM names
an EC unit (device type TavoEc, variant DrunLegacy), so that motor management is available
(discrete input 0). Acting as the building-management system on 127.0.0.1:1502 with pymodbus, it
keeps Modbus TCP on its port once commissioned (coil 258, holding register 261), configures one coil with one fan row of one fan (holding registers 273, 275, 276, coil 8182),
switches motor management on (coil 0) and commissions the unit (coil 260): one fan group is built
(input register 304). Manual mode (coil 265) at 50 % (holding register 4099) shows in discrete
input 265 and brings the group's and the fan's control values (input registers 7464 and 7400) to
5000; back in regulation, with no outlet temperature the coil cannot regulate and its group runs
at 100 %.

Usage: tst_pymodbusmotormanagement.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_pymodbusholding as controller  # noqa: E402
from pymodbus.exceptions import ModbusException  # noqa: E402

UNIT = controller.UNIT
TAVO_EC = 1
DRUN_LEGACY = 0xFFFF

MOTOR_MANAGEMENT_AVAIL = 0
MOTOR_MANAGEMENT_ON = 0
MODBUS_TCP_ON = 258
STARTUP_DONE = 260
MANUAL_FAN_ON = 265
MANUAL_MODE_ACTIVE = 265
BELONGS_COIL0_ROW0 = 8182
MODBUS_TCP_PORT = 261
COIL_COUNT = 273
FAN_ROW_COUNT = 275
FAN_COUNT = 276
MANUAL_FAN_CV = 4099
FAN_GROUP_COUNT = 304
FAN_CV_OF_FAN0 = 7400
FAN_CV_OF_GROUP0 = 7464


def write_board_eeprom(root):
    """Zeros up to byte 2052, the serial number (type, year, week, serial, revision), the variant."""
    path = os.path.join(root, 'sys/bus/i2c/devices/1-0050/eeprom')
    os.makedirs(os.path.dirname(path))
    with open(path, 'wb') as f:
        f.write(bytes(2052) + struct.pack('<6H', TAVO_EC, 21, 7, 123, 3, DRUN_LEGACY))


def read(client, kind, address, failures):
    if kind == 'input':
        answer = client.read_input_registers(address, 1, slave=UNIT)
    else:
        answer = client.read_discrete_inputs(address, 1, slave=UNIT)
    if answer.isError():
        controller.check(False, 'reading %s %d answers %s' % (kind, address, answer), failures)
        return None
    return answer.registers[0] if kind == 'input' else int(answer.bits[0])


def wait_for(client, expected, seconds, failures):
    """expected: {(kind, address): value}."""
    deadline = time.monotonic() + seconds
    while True:
        got = {key: read(client, key[0], key[1], failures) for key in expected}
        if got == expected or failures or time.monotonic() > deadline:
            controller.check(got == expected, 'read %s, expected %s' % (got, expected), failures)
            return
        time.sleep(0.2)


def write(failures, what, answer):
    controller.check(not answer.isError(), '%s answers %s' % (what, answer), failures)


def commission(client, failures):
    """Completing commissioning restarts the program's pass, which drops the connection: connect
    again once it serves."""
    try:
        client.write_coil(STARTUP_DONE, True, slave=UNIT)
    except ModbusException:
        pass
    client.close()
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        time.sleep(0.5)
        if client.connect():
            try:
                if not client.read_discrete_inputs(MOTOR_MANAGEMENT_AVAIL, 1, slave=UNIT).isError():
                    return
            except ModbusException:
                pass
            client.close()
    controller.check(False, 'the program serves no Modbus TCP after commissioning', failures)


def run_motor_management_cases(client, root, failures):
    wait_for(client, {('discrete', MOTOR_MANAGEMENT_AVAIL): 1}, 10, failures)
    for address, value in ((MODBUS_TCP_PORT, controller.PORT), (COIL_COUNT, 1), (FAN_ROW_COUNT, 1),
                           (FAN_COUNT, 1)):
        write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))
    write(failures, 'Modbus TCP on', client.write_coil(MODBUS_TCP_ON, True, slave=UNIT))
    write(failures, 'coil 0 on row 0', client.write_coil(BELONGS_COIL0_ROW0, True, slave=UNIT))
    write(failures, 'motor management on', client.write_coil(MOTOR_MANAGEMENT_ON, True, slave=UNIT))
    commission(client, failures)
    if failures:
        return
    wait_for(client, {('input', FAN_GROUP_COUNT): 1}, 10, failures)

    write(failures, 'manual value', client.write_register(MANUAL_FAN_CV, 5000, slave=UNIT))
    write(failures, 'manual mode on', client.write_coil(MANUAL_FAN_ON, True, slave=UNIT))
    wait_for(client, {('discrete', MANUAL_MODE_ACTIVE): 1, ('input', FAN_CV_OF_GROUP0): 5000,
                      ('input', FAN_CV_OF_FAN0): 5000}, 10, failures)

    # Back in regulation, a group whose coils cannot regulate (no outlet temperature here) runs
    # its fans at full speed.
    write(failures, 'manual mode off', client.write_coil(MANUAL_FAN_ON, False, slave=UNIT))
    wait_for(client, {('discrete', MANUAL_MODE_ACTIVE): 0, ('input', FAN_CV_OF_GROUP0): 10000,
                      ('input', FAN_CV_OF_FAN0): 10000}, 10, failures)
    if not failures:
        print('the fan values followed manual mode, then regulation')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                             run_motor_management_cases, write_board_eeprom))
