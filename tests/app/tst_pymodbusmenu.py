#!/usr/bin/python3
"""Acceptance run of the menu's sensor pages through the running controller.

Starts the controller as tst_pymodbusholding.py does, with the menu storage's debug lines switched
on. The menu tree must be built whole ("Menu has 241 levels and 7372 elements") and its nodes
stored in the working node-parameter database (ten circulation-pump start operations, 100 Modbus
pages). Then it writes the temperature sensor count (holding register 279) over Modbus TCP on
127.0.0.1 with pymodbus: 2 must bring two "onSensorAdded:" lines naming TempSensor nodes,
0 two "onSensorRemoved:" lines.

Usage: tst_pymodbusmenu.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402

TEMP_SENSOR_COUNT = 279


def start_lines(root, fragment, count=1):
    """The lines of the whole log that hold the fragment, once count of them have come (or the
    deadline has passed) and the stream has caught up; None, said, where the program dropped lines
    for a stream that lagged behind the debug lines of its start: the log cannot tell then what the
    start logged."""
    log = program_log.open_log(root)
    log.wait_count(fragment, count)
    lines = log.between(program_log.BEGINNING, wanted=fragment)
    if log.dropped():
        print('not judged: "%s", since %s' % (fragment, log.dropped()[0]))
        return None
    return lines


def wait_lines(root, fragment, count, since):
    """The lines since the mark that hold the fragment, once count of them have come (or the
    deadline has passed) and the stream has caught up."""
    log = program_log.open_log(root)
    log.wait_count(fragment, count, since)
    return log.between(since, wanted=fragment)


def run_menu_cases(client, root, failures):
    check = controller.check
    synced = start_lines(root, 'syncSensors')
    check(synced is None or synced, 'no "syncSensors" at start', failures)
    menu = start_lines(root, 'Menu has')
    check(menu is None or any('Menu has 241 levels and 7372 elements' in line for line in menu),
          'no "Menu has 241 levels and 7372 elements" at start: %s' % menu, failures)
    database = sqlite3.connect('file:%s?mode=ro' % os.path.join(root, 'var/lib/tavo/node-param.sqlite3'), uri=True)
    for node_class, expected in ((207, 10), (109, 100)):
        found = database.execute('SELECT COUNT(*) FROM node_objects WHERE node_classes_id = ?',
                                 (node_class,)).fetchone()[0]
        check(found == expected, 'node class %d: %d nodes instead of %d' % (node_class, found, expected), failures)
    database.close()
    for count, fragment in ((2, 'onSensorAdded:'), (0, 'onSensorRemoved:')):
        since = program_log.mark()
        answer = client.write_register(TEMP_SENSOR_COUNT, count, slave=controller.UNIT)
        check(not answer.isError(), 'writing %d answers %s' % (count, answer), failures)
        lines = [line for line in wait_lines(root, fragment, 2, since) if 'TempSensor' in line]
        check(len(lines) == 2, 'count %d: %d "%s" lines naming TempSensor' %
              (count, len(lines), fragment), failures)
        print('count %d: %s' % (count, ' / '.join(lines)))


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    os.environ['QT_LOGGING_RULES'] = 'tavo.menu.models.MenuStorage.debug=true'
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                             run_menu_cases))
