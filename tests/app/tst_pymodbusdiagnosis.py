#!/usr/bin/python3
"""Acceptance run of the unit's diagnosis through the running controller.

Starts the controller as tst_pymodbusholding.py does and acts as the building-management system on
127.0.0.1 with pymodbus: it switches the RTU watchdog on (coil 257) with a 2 s timeout
(holding register 259). With no RTU master on the line the watchdog raises its warning, and the
unit's total warning (discrete input 309) and its fail-safe signal copy (262) read 1 within a few
seconds; with the watchdog off again both read 0. The motor side's alarm, warning and operating
messages (310 to 312) read 0 while motor management is off. Coil 257 and register 259 are restored.

Usage: tst_pymodbusdiagnosis.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_pymodbusholding as controller  # noqa: E402

UNIT = controller.UNIT
RTU_WATCHDOG_ON = 257
RTU_WATCHDOG_TIMEOUT = 259
TIMEOUT_S = 2
WARNING_SIGNAL = 262
ALL_WARNING = 309
MOTOR_MESSAGES = (310, 311, 312)


def read_inputs(client, addresses, failures):
    first = min(addresses)
    answer = client.read_discrete_inputs(first, max(addresses) - first + 1, slave=UNIT)
    if answer.isError():
        controller.check(False, 'reading discrete inputs from %d answers %s' % (first, answer), failures)
        return None
    return {address: int(answer.bits[address - first]) for address in addresses}


def wait_inputs(client, expected, seconds, failures):
    deadline = time.monotonic() + seconds
    while True:
        got = read_inputs(client, list(expected), failures)
        if got == expected or got is None or time.monotonic() > deadline:
            controller.check(got == expected, 'discrete inputs %s, expected %s' % (got, expected), failures)
            return
        time.sleep(0.2)


def write(failures, what, answer):
    controller.check(not answer.isError(), '%s answers %s' % (what, answer), failures)


def run_diagnosis_cases(client, root, failures):
    quiet = {WARNING_SIGNAL: 0, ALL_WARNING: 0}
    motor_off = {address: 0 for address in MOTOR_MESSAGES}
    wait_inputs(client, {**quiet, **motor_off}, 5, failures)
    before = client.read_holding_registers(RTU_WATCHDOG_TIMEOUT, 1, slave=UNIT)
    if before.isError():
        controller.check(False, 'reading register %d answers %s' % (RTU_WATCHDOG_TIMEOUT, before), failures)
        return
    try:
        write(failures, 'the timeout', client.write_register(RTU_WATCHDOG_TIMEOUT, TIMEOUT_S, slave=UNIT))
        write(failures, 'the watchdog on', client.write_coil(RTU_WATCHDOG_ON, True, slave=UNIT))
        wait_inputs(client, {WARNING_SIGNAL: 1, ALL_WARNING: 1}, TIMEOUT_S + 8, failures)
        write(failures, 'the watchdog off', client.write_coil(RTU_WATCHDOG_ON, False, slave=UNIT))
        wait_inputs(client, quiet, 5, failures)
        wait_inputs(client, motor_off, 1, failures)
    finally:
        client.write_coil(RTU_WATCHDOG_ON, False, slave=UNIT)
        client.write_register(RTU_WATCHDOG_TIMEOUT, before.registers[0], slave=UNIT)
    print('total warning followed the RTU watchdog; the motor messages read 0')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                             run_diagnosis_cases))
