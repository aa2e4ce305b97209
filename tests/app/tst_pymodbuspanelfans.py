#!/usr/bin/python3
"""Acceptance run of the panel's fan pages with two silent fans.

The bench of tst_pymodbusmotormanagement.py (a unit folder of an EC unit, pymodbus as the I/O
controller on a socat pseudo-terminal pair, pymodbus as the building-management system on
127.0.0.1). The unit is commissioned over Modbus TCP with two fans, which never answer. On the home
screen the messages window comes by itself; stepped with the panel's Right key, its fan warning
names both fans ("Fan failure: Fan 1, Fan 2"). Then the service engineer opens Service › Heat
exchanger configuration › Fan configuration with the panel's keys and turns the fan count down
past 0 with the encoder: the editor, which offers no count the commissioning wizard refuses, stops
at 1 without the wizard's message ("The fan drive needs at least one fan."), and after OK the fan
count (holding register 276) reads 1.

Usage: tst_pymodbuspanelfans.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or socat, or while another program holds the port.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import panel_menu  # noqa: E402
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusmotormanagement as bench  # noqa: E402
import tst_pymodbussteadyinputs as steady  # noqa: E402

FANS = 2
FAN_FAILURE = 'Fan failure: Fan 1, Fan 2'
REFUSAL = 'Refused: The fan drive needs at least one fan.'
FAN_COUNT_EDITOR = 'Editor NumberEditor.qml for Number of fans'
# A silent fan is given up after its connection attempts; a loaded machine takes longer.
SILENT_FAN_SECONDS = 60
LEVELS = ('Service', 'ConfigHeatExchanger', 'ConfigFans')


def fan_count(client, failures):
    return bench.read(client, 'holding', bench.FAN_COUNT, failures)


def wait_logged(panel, text, seconds, step=None):
    """Whether the log tells that text within the time; step() runs between the looks."""
    deadline = time.monotonic() + seconds
    while not panel.log.contains(text):
        if time.monotonic() > deadline:
            return False
        if step and not step():
            return False
        time.sleep(0.2)
    return True


def warning_names_the_fans(panel, failures):
    """The messages window opens by itself on its first message; Right steps to the others, and at
    the closing page Left steps back."""
    direction = [panel_menu.RIGHT]

    def step():
        shown = panel.log.lines(wanted='Message ')
        if shown and 'Message End' in shown[-1]:
            direction[0] = panel_menu.LEFT
        return panel.press(direction[0])

    if not wait_logged(panel, 'Message ', SILENT_FAN_SECONDS):
        controller.check(False, 'no messages window on the home screen (page %s)' % panel.page(), failures)
    elif not wait_logged(panel, FAN_FAILURE, SILENT_FAN_SECONDS, step):
        shown = panel.log.lines(wanted='Message ')
        controller.check(False, 'the messages window never shows "%s": %s' % (FAN_FAILURE, shown[-6:]), failures)


def open_fan_count(panel):
    """OK on each row of the fans' configuration until the fan count's editor opens."""
    return panel.open_entry(lambda since: panel.log.contains(FAN_COUNT_EDITOR, since))


def no_fans_offered(client, panel, failures):
    if not (panel.home() and panel.open_main_menu() and panel.open_levels(*LEVELS)):
        controller.check(False, 'the panel does not reach the fans configuration (level %s, page %s)'
                         % (panel.level(), panel.page()), failures)
        return
    if not open_fan_count(panel):
        controller.check(False, 'no editor of the fan count on level %s' % panel.level(), failures)
        return
    since = program_log.mark()
    if not (panel.turn(-(FANS + 1)) and panel.press(panel_menu.OK)):
        controller.check(False, 'the panel takes no keys in the editor', failures)
        return
    deadline = time.monotonic() + panel_menu.PAGE_SECONDS
    while fan_count(client, failures) != 1 and time.monotonic() < deadline:
        time.sleep(0.2)
    count = fan_count(client, failures)
    controller.check(count == 1, 'the fan count reads %s after turning past 0 and OK, not 1' % count, failures)
    controller.check(not panel.log.between(since, wanted=REFUSAL), 'the editor offered 0 fans and refused them',
                     failures)


def silent_fans(client, panel, failures):
    bench.commission_with_fans(client, FANS, failures)
    if failures:
        return
    warning_names_the_fans(panel, failures)
    no_fans_offered(client, panel, failures)
    if not failures:
        print('the fan failure names both silent fans; the service menu offers no fan count below 1')


def main(program, defaults):
    return steady.run_with_panel(program, defaults, 'tst_pymodbuspanelfans', silent_fans)


if __name__ == '__main__':
    bench.run_script(__doc__, main)
