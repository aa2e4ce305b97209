#!/usr/bin/python3
"""Acceptance run of the operator's language through the running controller.

Starts the controller as tst_pymodbusholding.py does, with the locale manager's debug lines switched
on. The log must show "Language initialized with" at start. Then a Modbus TCP master on
127.0.0.1 (pymodbus) writes the language (holding register 263): 2 must install the German
catalogue ("Translation" "de_DE" "Deutsch" "installed"), 1 the English one.

Usage: tst_pymodbuslanguage.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
from tst_pymodbusmenu import start_lines, wait_lines  # noqa: E402

LANGUAGE = 263


def run_language_cases(client, root, failures):
    check = controller.check
    initialized = start_lines(root, 'Language initialized with')
    check(initialized is None or initialized, 'no "Language initialized with" at start', failures)
    for value, locale, name in ((2, 'de_DE', 'Deutsch'), (1, 'en_US', 'American English')):
        since = program_log.mark()
        answer = client.write_register(LANGUAGE, value, slave=controller.UNIT)
        check(not answer.isError(), 'writing %d answers %s' % (value, answer), failures)
        fragment = '"Translation" "%s" "%s" "installed"' % (locale, name)
        lines = wait_lines(root, fragment, 1, since)
        check(lines, 'language %d: no line with %s' % (value, fragment), failures)
        print('language %d: %s' % (value, ' / '.join(lines)))


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    os.environ['QT_LOGGING_RULES'] = 'tavo.menu.locale.debug=true'
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                             run_language_cases))
