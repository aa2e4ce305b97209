#!/usr/bin/python3
"""Acceptance run of the input registers and sensor pages through the running controller.

Starts the controller as tst_pymodbusholding.py does and reads over Modbus TCP on 127.0.0.1
with pymodbus: coil 0's medium dimension, the date of the last start, coil 0's outlet temperature
in both unit systems, and the sensor page that an added temperature sensor takes and leaves.

Usage: tst_pymodbusinput.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_pymodbusholding as controller  # noqa: E402

UNIT = controller.UNIT
MEDIUM_DIMENSION_COIL0 = 4001
RESET_DATE = 33030
OUTLET_TEMP_COIL0 = 8158
TEMP_SENSOR_COUNT = 279
FIRST_PAGE_SELECTOR = 3996
PAGE_COUNT = 100
FIRST_PAGE_RANGE = 8200
PAGE_SIZE = 24
# A temperature sensor's default range, -50 to 150 degC, at scale 100 in the 16-bit format.
DEFAULT_TEMP_RANGE = [0x10000 - 5000, 15000]


def read(client, kind, address, count, failures):
    reader = client.read_input_registers if kind == 'input' else client.read_holding_registers
    answer = reader(address, count, slave=UNIT)
    if answer.isError():
        controller.check(False, 'reading %s %d answers %s' % (kind, address, answer), failures)
        return None
    return answer.registers


def set_map(client, unit_system, failures):
    answer = client.write_registers(1, [unit_system, 1], slave=UNIT)
    controller.check(not answer.isError(), 'switching the map answers %s' % answer, failures)


def run_input_cases(client, root, failures):
    check = controller.check
    medium = read(client, 'input', MEDIUM_DIMENSION_COIL0, 1, failures)
    check(medium == [2], 'medium dimension of coil 0 reads %s, expected [2]' % medium, failures)

    date = read(client, 'input', RESET_DATE, 3, failures)
    check(date is not None and date[0] >= 2020 and 1 <= date[1] <= 12 and 1 <= date[2] <= 31,
          'date of the last start reads %s' % date, failures)

    set_map(client, 1, failures)
    si = read(client, 'input', OUTLET_TEMP_COIL0, 1, failures)
    set_map(client, 2, failures)
    ip = read(client, 'input', OUTLET_TEMP_COIL0, 1, failures)
    set_map(client, 1, failures)
    check(si == [0] and ip == [3200], 'empty outlet temperature reads %s SI, %s IP' % (si, ip),
          failures)

    count = read(client, 'holding', TEMP_SENSOR_COUNT, 1, failures)
    selectors = read(client, 'holding', FIRST_PAGE_SELECTOR, PAGE_COUNT, failures)
    if count is None or selectors is None or 0 not in selectors:
        check(False, 'no empty sensor page to fill: %s' % selectors, failures)
        return
    page = selectors.index(0)
    answer = client.write_register(TEMP_SENSOR_COUNT, count[0] + 1, slave=UNIT)
    check(not answer.isError(), 'raising the sensor count answers %s' % answer, failures)
    key = read(client, 'holding', FIRST_PAGE_SELECTOR + page, 1, failures)
    span = read(client, 'holding', FIRST_PAGE_RANGE + PAGE_SIZE * page, 2, failures)
    check(key == [count[0] + 1] and span == DEFAULT_TEMP_RANGE,
          'page %d after adding sensor %d: key %s, range %s' % (page, count[0], key, span), failures)

    answer = client.write_register(TEMP_SENSOR_COUNT, count[0], slave=UNIT)
    check(not answer.isError(), 'lowering the sensor count answers %s' % answer, failures)
    key = read(client, 'holding', FIRST_PAGE_SELECTOR + page, 1, failures)
    span = read(client, 'holding', FIRST_PAGE_RANGE + PAGE_SIZE * page, 2, failures)
    check(key == [0] and span == [0, 0],
          'page %d after removing the sensor: key %s, range %s' % (page, key, span), failures)
    print('medium %s, date %s, outlet %s/%s, page %d filled and emptied' % (medium, date, si, ip, page))


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                             run_input_cases))
