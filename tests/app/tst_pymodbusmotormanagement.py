#!/usr/bin/python3
"""Acceptance run of motor management through the running controller.

Starts the real program as tst_pymodbusholding.py does, in a unit folder whose board EEPROM names
an EC unit (device type TavoEc, variant DrunLegacy), so that motor management is available
(discrete input 0), and whose serial line dev/ttyO2 leads through a socat pseudo-terminal pair to
pymodbus as the I/O controller (tests/env/dev/pymodbus_ioc.py) with 3.5 V on analog input 0 from before the start.
Acting as the building-management system on 127.0.0.1 (16-bit SI), it keeps Modbus TCP on its
port once commissioned (coil 258, holding register 261), puts temperature sensor 0 on analog
input 0 at 0 to 100 degC through the sensor page it takes, makes it coil 0's outlet, sets a dry
cooler at 30 degC with gain 5 and no integral part, one fan row of one fan, switches motor
management on and commissions the unit. The outlet temperature (input registers 8158 and 7488)
reads 3500 and the coil's, the group's and the fan's control values (7508, 7464, 7400) 2500.
Manual mode (coil 265) at 50 % (holding register 4099) shows in discrete input 265 and brings the
group and the fan to 5000; without it they are back at 2500. DawOn (coil 288) switched on and off
again and again asks each time for the boot of the spray-water device, which the unit folder's
missing CANopen object directory refuses: one line says so.

Usage: tst_pymodbusmotormanagement.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or socat, or while another program holds the port.
"""

import os
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
from pymodbus.exceptions import ModbusException  # noqa: E402

UNIT = controller.UNIT
TAVO_EC = 1
DRUN_LEGACY = 0xFFFF

IOC_PEER = 'ioc-peer'
IOC_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../env/dev/pymodbus_ioc.py')
# Analog input 0 as the controller reports it: a float, high word first, in two input registers.
ANALOG_INPUT_0 = 82
ANALOG_INPUT_0_VOLTS = 3.5

MOTOR_MANAGEMENT_AVAIL = 0
MOTOR_MANAGEMENT_ON = 0
MODBUS_TCP_ON = 258
STARTUP_DONE = 260
MANUAL_FAN_ON = 265
MANUAL_MODE_ACTIVE = 265
BELONGS_COIL0_ROW0 = 8182
MODBUS_TCP_PORT = 261
TEMP_SENSOR_COUNT = 279
PAGE0_INPUT = 8192
PAGE0_RANGE = 8200
OUTLET_TEMP_SRC = 3930
HEAT_EXCHANGER = 3915
TEMP_SP = 7812
PID_GAIN = 7792
PID_TI = 7782
COIL_COUNT = 273
FAN_ROW_COUNT = 275
FAN_COUNT = 276
MANUAL_FAN_CV = 4099
FAN_GROUP_COUNT = 304
FAN_CV_OF_FAN0 = 7400
FAN_CV_OF_GROUP0 = 7464
FAN_CV_OF_COIL0 = 7508
CUR_TEMP_PV = 7488
OUTLET_TEMP = 8158
DAW_ON = 288
DAW_SWITCHES = 5
REFUSED_BOOT = 'Node 0x0F cannot be booted'


# The simulated I/O controller's processes, ended after the run.
PEERS = []


def write_board_eeprom(root, device_type=TAVO_EC, variant=DRUN_LEGACY):
    """Zeros up to byte 2052, the serial number (type, year, week, serial, revision), the variant."""
    path = os.path.join(root, 'sys/bus/i2c/devices/1-0050/eeprom')
    os.makedirs(os.path.dirname(path))
    with open(path, 'wb') as f:
        f.write(bytes(2052) + struct.pack('<6H', device_type, 21, 7, 123, 3, variant))


def link_serial_line(root):
    """A pseudo-terminal pair whose one end is the program's dev/ttyO2."""
    os.makedirs(os.path.join(root, 'dev'))
    line = os.path.join(root, 'dev/ttyO2')
    peer = os.path.join(root, IOC_PEER)
    PEERS.append(subprocess.Popen(['socat', 'pty,raw,echo=0,link=' + line, 'pty,raw,echo=0,link=' + peer],
                                  stderr=subprocess.DEVNULL))
    deadline = time.monotonic() + 10
    while not (os.path.exists(line) and os.path.exists(peer)) and time.monotonic() < deadline:
        time.sleep(0.05)


def start_io_controller(root, presets=()):
    """pymodbus as the I/O controller on the other end of the line, with the input voltage and
    further input registers (ADDRESS=VALUE) set."""
    volts = struct.unpack('>2H', struct.pack('>f', ANALOG_INPUT_0_VOLTS))
    ioc = subprocess.Popen(['/usr/bin/python3', IOC_SCRIPT, os.path.join(root, IOC_PEER),
                            '%d=%d' % (ANALOG_INPUT_0, volts[0]), '%d=%d' % (ANALOG_INPUT_0 + 1, volts[1]),
                            *presets],
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    PEERS.append(ioc)
    ioc.stdout.readline()


def prepare(root, device_type=TAVO_EC, variant=DRUN_LEGACY):
    write_board_eeprom(root, device_type, variant)
    link_serial_line(root)


def prepare_bench(root):
    """The unit folder, and the I/O controller answering from before the start, as on a bench."""
    prepare(root)
    start_io_controller(root)


def stop_peers():
    for process in reversed(PEERS):
        process.terminate()
        process.wait()


def read(client, kind, address, failures):
    """kind: 'input', 'holding' or 'discrete'."""
    if kind == 'input':
        answer = client.read_input_registers(address, 1, slave=UNIT)
    elif kind == 'holding':
        answer = client.read_holding_registers(address, 1, slave=UNIT)
    else:
        answer = client.read_discrete_inputs(address, 1, slave=UNIT)
    if answer.isError():
        controller.check(False, 'reading %s %d answers %s' % (kind, address, answer), failures)
        return None
    return int(answer.bits[0]) if kind == 'discrete' else answer.registers[0]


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


def commission_with_fans(client, fans, failures):
    """Commissions the unit over Modbus TCP with that many fans, Modbus TCP on at the test's port."""
    wait_for(client, {('discrete', MOTOR_MANAGEMENT_AVAIL): 1}, 10, failures)
    for address, value in ((MODBUS_TCP_PORT, controller.PORT), (FAN_COUNT, fans)):
        write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))
    write(failures, 'Modbus TCP on', client.write_coil(MODBUS_TCP_ON, True, slave=UNIT))
    commission(client, failures)


def run_motor_management_cases(client, root, failures):
    wait_for(client, {('discrete', MOTOR_MANAGEMENT_AVAIL): 1}, 10, failures)
    for address, value in ((MODBUS_TCP_PORT, controller.PORT), (COIL_COUNT, 1), (FAN_ROW_COUNT, 1),
                           (FAN_COUNT, 1)):
        write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))
    write(failures, 'Modbus TCP on', client.write_coil(MODBUS_TCP_ON, True, slave=UNIT))
    # Temperature sensor 0 on analog input 0, 0 to 100 degC, through the page it takes; coil 0's
    # outlet on it, a dry cooler at 30 degC with gain 5 and no integral part.
    write(failures, 'sensor count', client.write_register(TEMP_SENSOR_COUNT, 1, slave=UNIT))
    for address, value in ((PAGE0_INPUT, 1), (PAGE0_RANGE, 0), (PAGE0_RANGE + 1, 10000), (OUTLET_TEMP_SRC, 1),
                           (HEAT_EXCHANGER, 2), (TEMP_SP, 3000), (PID_GAIN, 500), (PID_TI, 0)):
        write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))
    write(failures, 'coil 0 on row 0', client.write_coil(BELONGS_COIL0_ROW0, True, slave=UNIT))
    write(failures, 'motor management on', client.write_coil(MOTOR_MANAGEMENT_ON, True, slave=UNIT))
    commission(client, failures)
    if failures:
        return
    wait_for(client, {('input', FAN_GROUP_COUNT): 1}, 10, failures)
    wait_for(client, {('input', OUTLET_TEMP): 3500, ('input', CUR_TEMP_PV): 3500, ('input', FAN_CV_OF_COIL0): 2500,
                      ('input', FAN_CV_OF_GROUP0): 2500, ('input', FAN_CV_OF_FAN0): 2500}, 20, failures)

    write(failures, 'manual value', client.write_register(MANUAL_FAN_CV, 5000, slave=UNIT))
    write(failures, 'manual mode on', client.write_coil(MANUAL_FAN_ON, True, slave=UNIT))
    wait_for(client, {('discrete', MANUAL_MODE_ACTIVE): 1, ('input', FAN_CV_OF_GROUP0): 5000,
                      ('input', FAN_CV_OF_FAN0): 5000}, 10, failures)

    write(failures, 'manual mode off', client.write_coil(MANUAL_FAN_ON, False, slave=UNIT))
    wait_for(client, {('discrete', MANUAL_MODE_ACTIVE): 0, ('input', FAN_CV_OF_GROUP0): 2500,
                      ('input', FAN_CV_OF_FAN0): 2500}, 10, failures)
    if not failures:
        print('the fan values followed manual mode, then regulation')

    log = program_log.open_log(root)
    switched = program_log.mark()
    for _ in range(DAW_SWITCHES):
        for on in (True, False):
            write(failures, 'DawOn %s' % on, client.write_coil(DAW_ON, on, slave=UNIT))
    # Each write is answered once its switch has asked for the boot.
    log.wait_for(REFUSED_BOOT, switched)
    refused = log.between(program_log.BEGINNING, wanted=REFUSED_BOOT)
    controller.check(len(refused) == 1, 'DawOn switched on %d times logged:\n%s' % (DAW_SWITCHES, '\n'.join(refused)),
                     failures)


def run_script(doc, main):
    """The entry of a script of this bench, run as SCRIPT PROGRAM DEFAULT_FOLDER: exits with what
    main(program, defaults) returns (both paths absolute), once the peers have ended; 77 without socat."""
    if len(sys.argv) != 3:
        print(doc)
        sys.exit(2)
    if not shutil.which('socat'):
        print('socat is not installed: skipped')
        sys.exit(controller.SKIPPED)
    try:
        result = main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    finally:
        stop_peers()
    sys.exit(result)


if __name__ == '__main__':
    run_script(__doc__, lambda program, defaults: controller.main(program, defaults, run_motor_management_cases,
                                                                  prepare_bench))
