#!/usr/bin/python3
"""Acceptance run of the pad service confirmations through the running controller.

Starts the real program as tst_pymodbusholding.py does, on a rail board (device type 2) of the
system variant Vosk1 (2), which makes the wetted pads available. With pymodbus over Modbus TCP it
switches the pads on (coil 1), confirms the service (coil 289) and gives the wetting pre-warning
command without a pre-warning (coil 293); sqlite3 reads the working permanent log and event log.

Usage: tst_pymodbuspadservice.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import sqlite3
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbuscompat as compat  # noqa: E402

UNIT = controller.UNIT
HYDRO_PAD_ON = 1
SERVICE_CONFIRMED = 289
WETTING_PRE_WARNING_CONFIRMED = 293
SERVICE_RESET_EVENT = 96
WETTING_PRE_WARNING_RESET_EVENT = 94
TAVO_RAIL = 2
VOSK1 = 2


def lay_out(root, defaults):
    bin_dir = controller_lay_out(root, defaults)
    folder = os.path.join(root, 'sys/bus/i2c/devices/1-0050')
    os.makedirs(folder)
    with open(os.path.join(folder, 'eeprom'), 'wb') as f:
        f.write(compat.board_eeprom(TAVO_RAIL, VOSK1))
    return bin_dir


# tst_pymodbuscompat replaced the layout with its own board; this run brings another one.
controller_lay_out = compat.lay_out_unit
controller.lay_out = lay_out


def scalar(database, statement):
    with sqlite3.connect('file:%s?mode=ro' % database, uri=True, timeout=5) as db:
        return db.execute(statement).fetchone()[0]


def newest_interval(root):
    return scalar(os.path.join(root, 'var/lib/tavo/eternal-log.sqlite3'),
                  'SELECT MAX(hydropad_service_intervals_id) FROM hydropad_service_intervals')


def events(root, event_class):
    return scalar(os.path.join(root, 'var/lib/tavo/event-log.sqlite3'),
                  'SELECT COUNT(*) FROM event_objects WHERE event_classes_id = %d' % event_class)


def coil(client, address, failures):
    answer = client.read_coils(address, 1, slave=UNIT)
    if answer.isError():
        controller.check(False, 'reading coil %d answers %s' % (address, answer), failures)
        return None
    return int(answer.bits[0])


def write_coil(client, address, value, failures):
    answer = client.write_coil(address, value, slave=UNIT)
    controller.check(not answer.isError(), 'writing coil %d answers %s' % (address, answer), failures)


def wait_for(condition, seconds=20):
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.1)
    return condition()


def run_cases(client, root, failures):
    write_coil(client, HYDRO_PAD_ON, True, failures)
    controller.check(coil(client, HYDRO_PAD_ON, failures) == 1, 'the pads are not switched on', failures)
    # The pad core opens its service interval in the permanent log when it is built.
    controller.check(wait_for(lambda: newest_interval(root) is not None and newest_interval(root) > 1),
                     'the pad core opened no service interval', failures)
    interval = newest_interval(root)
    service_events = events(root, SERVICE_RESET_EVENT)

    write_coil(client, SERVICE_CONFIRMED, True, failures)
    controller.check(coil(client, SERVICE_CONFIRMED, failures) == 0,
                     'the service command was not taken back', failures)
    controller.check(newest_interval(root) == interval + 1,
                     'the service confirmation opened no new interval after %s' % interval, failures)
    controller.check(wait_for(lambda: events(root, SERVICE_RESET_EVENT) == service_events + 1),
                     'the service confirmation logged no event %d' % SERVICE_RESET_EVENT, failures)

    pre_warning_events = events(root, WETTING_PRE_WARNING_RESET_EVENT)
    write_coil(client, WETTING_PRE_WARNING_CONFIRMED, True, failures)
    controller.check(coil(client, WETTING_PRE_WARNING_CONFIRMED, failures) == 0,
                     'the pre-warning command without a pre-warning was not taken back', failures)
    # Events are stored in turn: once the event of a service confirmation after the command is
    # stored, one of the command would be too.
    write_coil(client, SERVICE_CONFIRMED, True, failures)
    controller.check(wait_for(lambda: events(root, SERVICE_RESET_EVENT) == service_events + 2),
                     'the second service confirmation logged no event %d' % SERVICE_RESET_EVENT, failures)
    controller.check(events(root, WETTING_PRE_WARNING_RESET_EVENT) == pre_warning_events,
                     'a pre-warning command without a pre-warning logged an event', failures)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), run_cases))
