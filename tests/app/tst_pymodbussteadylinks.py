#!/usr/bin/python3
"""Acceptance run of links made to inputs that already stand, through the running controller.

The bench of tst_pymodbussteadyinputs.py (a unit folder of an EC unit, pymodbus as the I/O
controller on a socat pseudo-terminal pair, pymodbus as the building-management system on
127.0.0.1): the I/O controller holds 3.5 V on analog input 0, digital input 0 on and digital input
1 off from before the program starts, and never changes them.

The first run configures the unit over Modbus TCP as a service engineer does on a running unit, in
this order: one temperature sensor, its input (analog input 0) and its range (0 to 100 degC), whose
page then shows 35 degC (input register 8200); coil 0's outlet temperature from that sensor, a dry
cooler, a set point of 30 degC, gain 5 without integral part, one fan on coil 0's row. At once
after the last write the outlet temperature (input registers 8158 and 7488) reads 35 degC; the coil's
fan value (7508) regulates to 25 %, the group's and the fan's (7464, 7400) are not at 100 %. An
outlet source that names no sensor is refused and changes nothing. Coil 0's release is then put on
digital input 0: it holds (discrete inputs 7176 and 7171) at once; on digital input 1 it falls
at once, and so does the coil's fan value; back on input 0 it holds again. After commissioning
the coil, the group and the fan regulate at 25 %.

Then the operator panel, its keys passed on by the simulated I/O controller, saves the parameter
set in the unit and loads it again: the next pass reads 35 degC at once after its start, the
release holds and the coil regulates; once the wizard's fan pages are confirmed the fans regulate
too. Last, the program is ended and started again on the same folder: the same at once.

Usage: tst_pymodbussteadylinks.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or socat, or while another program holds the port.
"""

import glob
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import panel_menu  # noqa: E402
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusmotormanagement as bench  # noqa: E402
import tst_pymodbussteadyinputs as steady  # noqa: E402
from pymodbus.exceptions import ModbusException  # noqa: E402

UNIT = controller.UNIT
# The I/O controller's digital input states, one bit per input: input 0 on, input 1 off.
DIGITAL_STATES = 1
RELEASE_SRC_COIL0 = 3836
IOC_DIGITAL_INPUT_0 = 1
IOC_DIGITAL_INPUT_1 = 2
RELEASE_SIGNAL_COIL0 = 7176
RELEASE_ACTIVE_COIL0 = 7171
# Temperature sensor 0's value on its page.
PAGE0_VALUE = bench.PAGE0_RANGE
NO_SUCH_SENSOR = 99
REGULATED = 2500
FULL_SPEED = 10000
# A link takes what stands at once: the inputs never change, so one that waits for a change never
# reads them. The longest it may take on a loaded machine, from the write or the start that makes it.
LINKED_SECONDS = 10.0
READY_LINE = 'daemon is READY now'
PARAM_SETS = 'var/lib/tavo/param-set'

OUTLET = {('input', bench.OUTLET_TEMP): 3500, ('input', bench.CUR_TEMP_PV): 3500}
RELEASED = {('discrete', RELEASE_SIGNAL_COIL0): 1, ('discrete', RELEASE_ACTIVE_COIL0): 1}
COIL_REGULATES = {('input', bench.FAN_CV_OF_COIL0): REGULATED}
FANS_REGULATE = {('input', bench.FAN_CV_OF_GROUP0): REGULATED, ('input', bench.FAN_CV_OF_FAN0): REGULATED}


def read_all(client, expected):
    """The registers of expected as the unit shows them now, or None when it does not answer."""
    got = {}
    try:
        for kind, address in expected:
            if kind == 'input':
                answer = client.read_input_registers(address, 1, slave=UNIT)
            else:
                answer = client.read_discrete_inputs(address, 1, slave=UNIT)
            if answer.isError():
                return None
            got[(kind, address)] = int(answer.bits[0]) if kind == 'discrete' else answer.registers[0]
    except ModbusException:
        client.close()
        return None
    return got


def wait_since(client, expected, since, seconds, what, failures):
    """expected within seconds of since (a time.monotonic()); the endpoint may come up only a little
    after a start, so a refused connection is tried again."""
    deadline = since + seconds
    got = None
    while True:
        # Connects again after a refusal; a connected client stays as it is.
        client.connect()
        got = read_all(client, expected)
        if got == expected or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    controller.check(got == expected, '%s: read %s, expected %s within %.1f s' % (what, got, expected, seconds),
                     failures)
    if got == expected:
        print('%s: %.2f s' % (what, time.monotonic() - since))


def fans_not_at_full_speed(client, what, failures):
    got = read_all(client, FANS_REGULATE)
    controller.check(got is not None and all(value < FULL_SPEED for value in got.values()),
                     '%s: the fans read %s' % (what, got), failures)


def write_registers(client, writes, failures):
    for address, value in writes:
        bench.write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))


def configure(client, failures):
    """A service engineer's order on a running unit; the outlet follows at once after the last write."""
    bench.wait_for(client, {('discrete', bench.MOTOR_MANAGEMENT_AVAIL): 1}, 10, failures)
    write_registers(client, [(bench.MODBUS_TCP_PORT, controller.PORT)], failures)
    bench.write(failures, 'Modbus TCP on', client.write_coil(bench.MODBUS_TCP_ON, True, slave=UNIT))
    write_registers(client, [(bench.TEMP_SENSOR_COUNT, 1), (bench.PAGE0_INPUT, 1), (bench.PAGE0_RANGE, 0),
                             (bench.PAGE0_RANGE + 1, 10000)], failures)
    # The sensor shows the steady value on its page before anything is linked to it.
    bench.wait_for(client, {('input', PAGE0_VALUE): 3500}, 10, failures)
    write_registers(client, [(bench.OUTLET_TEMP_SRC, 1), (bench.HEAT_EXCHANGER, 2), (bench.TEMP_SP, 3000),
                             (bench.PID_GAIN, 500), (bench.PID_TI, 0), (bench.FAN_COUNT, 1)], failures)
    bench.write(failures, 'coil 0 on row 0', client.write_coil(bench.BELONGS_COIL0_ROW0, True, slave=UNIT))
    wait_since(client, OUTLET, time.monotonic(), LINKED_SECONDS, 'outlet after the configuration', failures)
    bench.wait_for(client, COIL_REGULATES, 10, failures)
    fans_not_at_full_speed(client, 'before commissioning', failures)


def refuse_missing_sensor(client, failures):
    """The register shows the stored source again, and the outlet keeps its value."""
    client.write_register(bench.OUTLET_TEMP_SRC, NO_SUCH_SENSOR, slave=UNIT)
    answer = client.read_holding_registers(bench.OUTLET_TEMP_SRC, 1, slave=UNIT)
    controller.check(not answer.isError() and answer.registers == [1],
                     'the outlet source reads %s after a write of sensor %d' % (answer, NO_SUCH_SENSOR), failures)
    bench.wait_for(client, OUTLET, 1, failures)


def choose_release(client, failures):
    """The release on the steady inputs: on holds, off stops the coil, on again regulates."""
    for source, expected in ((IOC_DIGITAL_INPUT_0, RELEASED),
                             (IOC_DIGITAL_INPUT_1, {('discrete', RELEASE_SIGNAL_COIL0): 0,
                                                    ('discrete', RELEASE_ACTIVE_COIL0): 0,
                                                    ('input', bench.FAN_CV_OF_COIL0): 0}),
                             (IOC_DIGITAL_INPUT_0, {**RELEASED, **COIL_REGULATES})):
        write_registers(client, [(RELEASE_SRC_COIL0, source)], failures)
        wait_since(client, expected, time.monotonic(), LINKED_SECONDS, 'release on input %d' % (source - 1),
                   failures)


def configure_on_a_running_unit(client, failures):
    configure(client, failures)
    refuse_missing_sensor(client, failures)
    choose_release(client, failures)
    bench.commission(client, failures)
    if not failures:
        bench.wait_for(client, {**OUTLET, **COIL_REGULATES, **FANS_REGULATE}, 20, failures)


def save_and_load_set(client, panel, root, failures):
    """With the panel: save the set in the unit, load it, and confirm the fans that loading asks
    for on the wizard's pages."""
    steps = [
        ('main menu', panel.open_main_menu),
        ('parameter sets', lambda: panel.open_levels('Service', 'ParamSet', 'ParamSetSave')),
        ('save', lambda: panel.open_level('ParamSetSaveInternal', 'ParamSetSaveInternal') and panel.answer_yes()),
        ('saved', lambda: wait_until(lambda: glob.glob(os.path.join(root, PARAM_SETS, '*.duvorar')))),
        ('home', lambda: panel.press(panel_menu.OK) and panel.home()),
        ('main menu again', panel.open_main_menu),
        ('load', lambda: panel.open_levels('Service', 'ParamSet', 'ParamSetLoad')
         and panel.open_level('ParamSetLoadInternal', 'ParamSetLoadInternal')),
        # The one set, its preview, then no backup of the running set.
        ('loaded', lambda: panel.press(panel_menu.OK) and panel.answer_yes() and panel.answer_no()),
    ]
    saving = program_log.mark()
    for name, step in steps:
        if not step():
            controller.check(False, 'parameter set, %s: the panel stays on %s (level %s)' %
                             (name, panel.page(), panel.level()), failures)
            return
    if panel.log.wait_for(READY_LINE, saving, 60) is None:
        controller.check(False, 'no new pass after loading the set', failures)
        return
    started = time.monotonic()
    client.close()
    wait_since(client, {**OUTLET, **RELEASED}, started, LINKED_SECONDS, 'outlet after loading the set', failures)
    bench.wait_for(client, COIL_REGULATES, 10, failures)
    fans_not_at_full_speed(client, 'loaded, before the fan pages', failures)
    if failures:
        return
    if not walk_fan_pages(panel, saving):
        controller.check(False, 'the fan pages end on %s' % panel.page(), failures)
        return
    bench.wait_for(client, {**OUTLET, **COIL_REGULATES, **FANS_REGULATE}, 20, failures)


def walk_fan_pages(panel, since):
    """The wizard after a load since the mark: language, whose notice of the load OK closes first,
    agreement, date and time, fans, fan scan, done."""
    if not (panel.wait_page('StartupLanguage', since) and panel.log.wait_for('Notice: ', since) is not None
            and panel.press(panel_menu.OK) and panel.press(panel_menu.OK)):
        return False
    for page in ('StartupAgreement', 'StartupDateTime', 'StartupFans', 'StartupFanScan', 'StartupDone', 'MenuHome'):
        if not step_on_to(panel, page):
            return False
    return True


def step_on_to(panel, page):
    """Right, row by row, until the next page shows; a refusal would keep the page."""
    for _ in range(panel_menu.MAX_ROWS):
        if panel.current_page() == page:
            return True
        if not panel.press(panel_menu.RIGHT):
            return False
    return panel.wait_page(page)


def after_restart(client, ready, failures):
    wait_since(client, {**OUTLET, **RELEASED}, ready, LINKED_SECONDS, 'outlet after a restart', failures)
    bench.wait_for(client, {**OUTLET, **COIL_REGULATES, **FANS_REGULATE}, 20, failures)


def wait_until(condition, seconds=20):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.1)
    return True


def main(program, defaults):
    if not controller.wait_port_free():
        print('another program holds port %d: skipped' % controller.PORT)
        return controller.SKIPPED
    # The panel finds its way by the pages and levels that the user interface logs.
    os.environ['QT_LOGGING_RULES'] = panel_menu.LOGGING_RULES
    failures = []
    with tempfile.TemporaryDirectory(prefix='tst_pymodbussteadylinks-') as root:
        bin_dir = controller.lay_out(root, defaults)
        bench.prepare(root)
        bench.start_io_controller(root, ['%d=%d' % (steady.DIGITAL_STATES, DIGITAL_STATES)])
        panel = panel_menu.Panel(bench.PEERS[-1], os.path.join(root, 'configuring.log'))

        def first_run(client, _):
            configure_on_a_running_unit(client, failures)
            if not failures:
                save_and_load_set(client, panel, root, failures)

        steady.run_program(program, root, bin_dir, first_run, 'configuring', failures)
        if not failures:
            steady.run_program(program, root, bin_dir, lambda client, ready: after_restart(client, ready, failures),
                               'restarted', failures)
    return 1 if failures else 0


if __name__ == '__main__':
    bench.run_script(__doc__, main)
