#!/usr/bin/python3
"""Acceptance run of a menu list that keeps its entry while rows above it come and go.

The bench of tst_pymodbusmotormanagement.py (a unit folder of an EC unit, pymodbus as the I/O
controller on a socat pseudo-terminal pair, pymodbus as the building-management system on
127.0.0.1). The unit is commissioned over Modbus TCP with three fans. With the operator panel's
keys, passed on by the simulated I/O controller, the service engineer opens the diagnosis list and
its monitors entry, below the fans' own diagnosis. While the monitors page covers the list, the
fan count (holding register 276) goes to 0, which takes the fans' diagnosis out of the list above
the entry; Escape and OK open the monitors again. With 3 fans again the fans' diagnosis comes
back above it; Escape and OK still open the monitors. A list that kept the row number would open
another entry.

Usage: tst_pymodbusmenuselection.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or socat, or while another program holds the port.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import panel_menu  # noqa: E402
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusmotormanagement as bench  # noqa: E402
import tst_pymodbussteadyinputs as steady  # noqa: E402

UNIT = controller.UNIT
DIAGNOSIS = 'Diagnosis'
MONITORS = 'DiagnosisMonitors'


def reopens_monitors(panel, client, fans, failures):
    """With the monitors page shown, the fan count changes; back on the list, OK opens the monitors."""
    bench.write(failures, 'fan count %d' % fans, client.write_register(bench.FAN_COUNT, fans, slave=UNIT))
    if not panel.back_to(DIAGNOSIS):
        controller.check(False, '%d fans: Escape leads to level %s' % (fans, panel.level()), failures)
        return
    since = program_log.mark()
    if not (panel.press(panel_menu.OK) and panel.wait_level(MONITORS, since)):
        controller.check(False, '%d fans: OK on the kept entry opens level %s, page %s'
                         % (fans, panel.level(), panel.page()), failures)


def keep_the_entry(client, panel, failures):
    bench.commission_with_fans(client, 3, failures)
    if failures:
        return
    if not (panel.open_main_menu() and panel.open_levels(DIAGNOSIS, MONITORS)):
        controller.check(False, 'the panel does not reach the monitors (level %s, page %s)'
                         % (panel.level(), panel.page()), failures)
        return
    for fans in (0, 3):
        reopens_monitors(panel, client, fans, failures)
    if not failures:
        print('the diagnosis list kept its monitors entry with 0 and 3 fans')


def main(program, defaults):
    return steady.run_with_panel(program, defaults, 'tst_pymodbusmenuselection', keep_the_entry)


if __name__ == '__main__':
    bench.run_script(__doc__, main)
