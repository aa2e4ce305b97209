#!/usr/bin/python3
"""Acceptance run of the menu's list models through the running controller.

Starts the controller as tst_pymodbusholding.py does, with the traces of the menu storage model and
the level lists switched on. At start the storage model must have created one instance list per
indexed level of the menu tree and per sensor level, 145 in all ("created model"), one of them for
ReadingsTempSensor, and never refused one ("can not create model for level"). Then it writes the
temperature sensor count (holding register 279) over Modbus TCP with pymodbus: 2 must append the
two sensors' rows to the ReadingsTempSensor list ("On MenuStorage::postElementsCreated(").

Usage: tst_pymodbusmenumodels.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
from tst_pymodbusmenu import TEMP_SENSOR_COUNT, start_lines, wait_lines  # noqa: E402

LEVEL_LISTS = 145


def run_model_cases(client, root, failures):
    check = controller.check
    created = start_lines(root, 'created model', LEVEL_LISTS)
    if created is not None:
        check(len(created) == LEVEL_LISTS, '%d "created model" traces instead of %d' % (len(created), LEVEL_LISTS),
              failures)
        check(len([line for line in created if 'ReadingsTempSensor' in line]) == 1,
              'no single "created model" trace for ReadingsTempSensor', failures)
    check(not start_lines(root, 'can not create model for level', 0), '"can not create model for level" traced',
          failures)
    since = program_log.mark()
    answer = client.write_register(TEMP_SENSOR_COUNT, 2, slave=controller.UNIT)
    check(not answer.isError(), 'writing 2 answers %s' % answer, failures)
    appended = [line for line in wait_lines(root, 'On MenuStorage::postElementsCreated(', 4, since)
                if 'ReadingsTempSensor' in line]
    check(len(appended) == 2, '%d rows appended to the ReadingsTempSensor list instead of 2' % len(appended),
          failures)
    print('%s level lists; %s' % (len(created) if created is not None else 'unjudged', ' / '.join(appended)))


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    os.environ['QT_LOGGING_RULES'] = ('tavo.menu.models.MenuStorageModel.debug=true\n'
                                      'tavo.menu.models.MenuLevelModel.debug=true')
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                             run_model_cases))
