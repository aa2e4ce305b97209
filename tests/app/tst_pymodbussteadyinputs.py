#!/usr/bin/python3
"""Acceptance run of starts with steady inputs through the running controller.

The bench of tst_pymodbusmotormanagement.py (a unit folder, pymodbus as the I/O controller on a
socat pseudo-terminal pair, pymodbus as the building-management system on 127.0.0.1), with
one difference that matters: the I/O controller holds 3.5 V on analog input 0, 5 V on analog
input 1 and digital input 0 on from before the program starts, and the values never change. The
board is a rail unit of a variant that has the automatic purge.

A first run configures the unit as the motor-management test does (temperature sensor 0 on analog
input 0 at 0 to 100 degC as coil 0's outlet, a dry cooler at 30 degC with gain 5 and no integral
part, one fan) and puts analog output 0 on fan group 0's control value; the sensor is put on its
input last and must read the steady value at once (8158 at 3500, within 15 s on a loaded
machine). Conductivity sensor 0 goes on analog input 1 (0 to 5000 uS/cm, so 2500) as the basin's
conductivity, which must read 2500. Commissioning restarts the program's pass, and the unit
regulates to 25 %.

The program is then ended and started again on the same folder, with the same steady inputs.
From READY=1 on, every 100 ms: the outlet temperature (input register 8158) reads 35 degC at once
(within 10 s on a loaded machine), and neither the group's control value (7464), nor its output
value (7184), nor the voltage the program writes to analog output 0 of the I/O controller (holding
register 112, millivolts) ever exceeds the regulated 25 % on the way; the coil, the group and the
output then stand at 25 %.

Coil 0's circulation pump is a digital-signal twin pump whose head 0 runs on digital input 0.
Three more starts, each until the pump shows running (discrete input 6523), leave the head's start
count in the permanent log (eternal-log.sqlite3, pump_heads) where it was: a run input found on at
a start is no new start. In one more run, head 0's run input is cleared, chosen, cleared and chosen
again (holding register 3493) while digital input 0 stays on: the pump shows stopped and running in
turn, and the head's starts (input registers 3373 and 3374) stay 0, since an input chosen anew
finds the pump as it is.

Then the program runs once more for every row of CASES: the outlet monitor and the purge switched
on while the values stand outside their limits, and a start with them switched on, raise their
alarm or warning after their delays (short ones, set through their parameters); the purge runs its
cycle on the steady conductivity; and free cooling that the warm ambient keeps from running leaves
the fans to the regulation although the coil's fan lock follows its lock signal.

Usage: tst_pymodbussteadyinputs.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or socat, or while another program holds the port.
"""

import os
import sqlite3
import struct
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import panel_menu  # noqa: E402
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusmotormanagement as bench  # noqa: E402
from pymodbus.client import ModbusTcpClient  # noqa: E402

UNIT = controller.UNIT
ANALOG_OUTPUT_0_SRC = 3903
GROUP0_FAN_CV_SOURCE = 11
OUTPUT_FAN_GROUP_CV = 7184
ANALOG_OUTPUT_0 = 112
REGULATED = 2500
PUMP_MONITOR_ON_COIL0 = 7820
TWIN_PUMP_CONNECTION_COIL0 = 3463
DIGITAL_SIGNAL = 1
HEAD0_RUN_INPUT_COIL0 = 3493
NO_RUN_INPUT = 0
IOC_DIGITAL_INPUT_0 = 1
# Two registers, high word first.
HEAD0_START_COUNT_COIL0 = 3373
PUMP_RUNNING_COIL0 = 6523
# The I/O controller's digital input states, one bit per input.
DIGITAL_STATES = 1
# Analog input 1 as the controller reports it: a float, high word first.
ANALOG_INPUT_1 = 86
ANALOG_INPUT_1_VOLTS = 5.0
TAVO_RAIL = 2
TRIMB2 = 6
# How long the endpoint may take to listen after READY=1 on a loaded machine.
CONNECT_SECONDS = 30
# A steady input is read at once, not at its next change; a loaded machine may take its time.
READY_TO_VALUE = 10.0
WATCHED = 15.0

# Conductivity sensor 0 takes the second sensor page; its range defaults to 0 to 5000 uS/cm.
CONDUCTIVITY_SENSOR_COUNT = 342
PAGE1_INPUT = bench.PAGE0_INPUT + 24
PAGE1_MAX = bench.PAGE0_RANGE + 24 + 1
PAGE1_VALUE = bench.PAGE0_RANGE + 24
IOC_ANALOG_INPUT_1 = 2
BASIN_CONDUCTIVITY_SRC = 337
BASIN_CONDUCTIVITY = 4122
CONDUCTIVITY = 2500

AUTOMATIC_PURGE_ON = 2
AUTOMATIC_PURGE_ENABLED = 341
CONDUCTIVITY_WARN_ACTIVE = 343
PURGE_ACTIVE = 346
PURGE_VALVE_OPEN = 347
CONDUCTIVITY_WARN_MAX = 4182
PURGE_START_CONDUCTIVITY = 4183
PURGE_STOP_CONDUCTIVITY = 4184
CONDUCTIVITY_WARN_DELAY = 343
PURGE_START_TIME_INTERVAL = 346
PURGE_DELAY_TIME_INTERVAL = 348

MONITOR_OUTLET_ON_COIL0 = 7985
MONITOR_OUTLET_MAX_COIL0 = 7482
MONITOR_OUTLET_DURATION_COIL0 = 3713
MONITOR_OUTLET_ALARM_COIL0 = 7051

AMBIENT_TEMP_SRC = 272
TEMP_SENSOR_0 = 1
FREE_COOLING_ON_COIL0 = 7835
FREE_COOLING_AMBIENT_TEMP_MAX_COIL0 = 6660
FAN_LOCK_SRC_COIL0 = 3678
FREE_COOLING_FAN_LOCK_COIL0 = 14
FREE_COOLING_FAN_LOCK_ACTIVE_COIL0 = 6651
ANALOG_OUTPUT_1_SRC = 3904
FREE_COOLING_VALVE_CV_COIL0 = 62
FAN_LOCK_ACTIVE_COIL0 = 6971


def seconds(value):
    """A two-register duration, high word first."""
    return [value >> 16, value & 0xFFFF]


# (name, writes, steps), each row one more run of the program on the configured folder, in this
# order. writes: (address, value) of a holding register (a list for two registers) or (address,
# bool) of a coil, written in that order. steps: ({(kind, address): value}, earliest, deadline),
# each awaited in turn within its deadline (s); where earliest is given, the step may come no
# sooner than that many seconds after the step before (the writes for the first): most of the
# delay that must pass first.
CASES = [
    ('a measure monitor switched on at a steady value above its maximum alarms after its delay',
     [(MONITOR_OUTLET_MAX_COIL0, 3000), (MONITOR_OUTLET_DURATION_COIL0, seconds(3)), (MONITOR_OUTLET_ON_COIL0, True)],
     [({('discrete', MONITOR_OUTLET_ALARM_COIL0): 1}, 2.0, 20)]),
    ('a purge switched on with a steady conductivity above its limit warns after its delay',
     [(CONDUCTIVITY_WARN_MAX, 2000), (CONDUCTIVITY_WARN_DELAY, seconds(3)), (PURGE_START_CONDUCTIVITY, 5000),
      (AUTOMATIC_PURGE_ON, True)],
     [({('discrete', AUTOMATIC_PURGE_ENABLED): 1, ('discrete', CONDUCTIVITY_WARN_ACTIVE): 1}, 2.0, 20)]),
    ('the purge runs its cycle on the steady conductivity: open, pause, open again',
     [(PURGE_START_TIME_INTERVAL, seconds(4)), (PURGE_DELAY_TIME_INTERVAL, seconds(3)), (PURGE_STOP_CONDUCTIVITY, 1200),
      (PURGE_START_CONDUCTIVITY, 2000)],
     [({('discrete', PURGE_ACTIVE): 1, ('discrete', PURGE_VALVE_OPEN): 1}, None, 10),
      ({('discrete', PURGE_ACTIVE): 1, ('discrete', PURGE_VALVE_OPEN): 0}, 2.0, 20),
      ({('discrete', PURGE_ACTIVE): 1, ('discrete', PURGE_VALVE_OPEN): 1}, 1.5, 20)]),
    # The ambient (the same sensor, 35 degC) above the free-cooling maximum keeps free cooling and
    # its valve (on analog output 1) shut: its fan lock, which the coil's fan lock follows, must
    # leave the fans regulating.
    ('free cooling that may not run leaves the fans free',
     [(ANALOG_OUTPUT_1_SRC, FREE_COOLING_VALVE_CV_COIL0), (AMBIENT_TEMP_SRC, TEMP_SENSOR_0),
      (FREE_COOLING_AMBIENT_TEMP_MAX_COIL0, 2000), (FREE_COOLING_ON_COIL0, True),
      (FAN_LOCK_SRC_COIL0, FREE_COOLING_FAN_LOCK_COIL0)],
     [({('discrete', FREE_COOLING_FAN_LOCK_ACTIVE_COIL0): 0, ('discrete', FAN_LOCK_ACTIVE_COIL0): 0,
        ('input', bench.FAN_CV_OF_GROUP0): REGULATED}, None, 10)]),
    ('after a start the basin conductivity is there, the purge cycles, the fans regulate, the monitor alarms '
     'and the purge warns', [],
     [({('input', BASIN_CONDUCTIVITY): CONDUCTIVITY, ('discrete', PURGE_VALVE_OPEN): 1}, None, 15),
      ({('discrete', PURGE_ACTIVE): 1, ('discrete', PURGE_VALVE_OPEN): 0}, None, 20),
      ({('input', bench.FAN_CV_OF_GROUP0): REGULATED, ('discrete', FAN_LOCK_ACTIVE_COIL0): 0,
        ('discrete', MONITOR_OUTLET_ALARM_COIL0): 1, ('discrete', CONDUCTIVITY_WARN_ACTIVE): 1}, None, 20)]),
]


class AnalogOutputRecord:
    """The millivolts the program writes to analog output 0, as the simulated controller reports
    its holding-register writes on its standard output."""

    def __init__(self, ioc):
        self.lock = threading.Lock()
        self.values = []
        self.thread = threading.Thread(target=self._read, args=(ioc,), daemon=True)
        self.thread.start()

    def _read(self, ioc):
        for line in ioc.stdout:
            words = line.split()
            if len(words) < 3 or words[0] != b'write':
                continue
            start = int(words[1])
            values = [int(word) for word in words[2:]]
            if start <= ANALOG_OUTPUT_0 < start + len(values):
                with self.lock:
                    self.values.append(values[ANALOG_OUTPUT_0 - start])

    def take(self):
        with self.lock:
            taken, self.values = self.values, []
        return taken


def configure(client, root, failures):
    """The motor-management bench's settings with the input already steady, analog output 0 on
    the group's control value, and commissioning."""
    bench.wait_for(client, {('discrete', bench.MOTOR_MANAGEMENT_AVAIL): 1}, 10, failures)
    # The sensor's range and its use as the outlet come first, its input last: the input's value
    # stands when the sensor is put on it, and it reads that value without a change.
    writes = ((bench.MODBUS_TCP_PORT, controller.PORT), (bench.COIL_COUNT, 1), (bench.FAN_ROW_COUNT, 1),
              (bench.FAN_COUNT, 1), (bench.TEMP_SENSOR_COUNT, 1), (bench.PAGE0_RANGE, 0),
              (bench.PAGE0_RANGE + 1, 10000), (bench.OUTLET_TEMP_SRC, 1), (bench.HEAT_EXCHANGER, 2),
              (bench.TEMP_SP, 3000), (bench.PID_GAIN, 500), (bench.PID_TI, 0),
              (ANALOG_OUTPUT_0_SRC, GROUP0_FAN_CV_SOURCE), (bench.PAGE0_INPUT, 1))
    for address, value in writes:
        bench.write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))
    bench.write(failures, 'Modbus TCP on', client.write_coil(bench.MODBUS_TCP_ON, True, slave=UNIT))
    bench.write(failures, 'coil 0 on row 0', client.write_coil(bench.BELONGS_COIL0_ROW0, True, slave=UNIT))
    bench.wait_for(client, {('input', bench.OUTLET_TEMP): 3500}, 15, failures)
    add_conductivity_sensor(client, failures)
    for address, value in ((TWIN_PUMP_CONNECTION_COIL0, DIGITAL_SIGNAL), (HEAD0_RUN_INPUT_COIL0, IOC_DIGITAL_INPUT_0)):
        bench.write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))
    bench.write(failures, 'pump monitor on', client.write_coil(PUMP_MONITOR_ON_COIL0, True, slave=UNIT))
    bench.write(failures, 'motor management on', client.write_coil(bench.MOTOR_MANAGEMENT_ON, True, slave=UNIT))
    bench.commission(client, failures)
    if not failures:
        bench.wait_for(client, {('input', bench.FAN_CV_OF_COIL0): REGULATED,
                                ('input', bench.FAN_CV_OF_GROUP0): REGULATED}, 20, failures)


def add_conductivity_sensor(client, failures):
    """Conductivity sensor 0 on analog input 1 as the basin's conductivity, once its page shows
    it."""
    bench.write(failures, 'conductivity sensor count',
                client.write_register(CONDUCTIVITY_SENSOR_COUNT, 1, slave=UNIT))
    bench.wait_for(client, {('holding', PAGE1_MAX): 5000}, 15, failures)
    for address, value in ((BASIN_CONDUCTIVITY_SRC, 1), (PAGE1_INPUT, IOC_ANALOG_INPUT_1)):
        bench.write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))
    bench.wait_for(client, {('input', PAGE1_VALUE): CONDUCTIVITY, ('input', BASIN_CONDUCTIVITY): CONDUCTIVITY},
                   15, failures)


def run_case(client, ready, name, writes, steps, failures):
    for address, value in writes:
        if isinstance(value, bool):
            answer = client.write_coil(address, value, slave=UNIT)
        elif isinstance(value, list):
            answer = client.write_registers(address, value, slave=UNIT)
        else:
            answer = client.write_register(address, value, slave=UNIT)
        bench.write(failures, '%s: writing %d' % (name, address), answer)
    since = time.monotonic() if writes else ready
    for expected, earliest, deadline in steps:
        bench.wait_for(client, expected, deadline, failures)
        if failures:
            return
        now = time.monotonic()
        controller.check(earliest is None or now - since >= earliest, '%s: %s came after %.1f s, before %s s' %
                         (name, expected, now - since, earliest), failures)
        since = now
    print('%s: done' % name)


def read_inputs(client, addresses):
    values = []
    for address in addresses:
        answer = client.read_input_registers(address, 1, slave=UNIT)
        values.append(None if answer.isError() else answer.registers[0])
    return values


def watch_start(client, ready, outputs, failures):
    """Samples every 100 ms from READY=1 on."""
    first_value = None
    highest = {}
    samples = 0
    while time.monotonic() < ready + WATCHED:
        try:
            outlet, coil, group, output = read_inputs(
                client, [bench.OUTLET_TEMP, bench.FAN_CV_OF_COIL0, bench.FAN_CV_OF_GROUP0, OUTPUT_FAN_GROUP_CV])
        except Exception:  # pylint: disable=broad-except
            # The endpoint may come up a little after READY=1.
            client.close()
            client.connect()
            time.sleep(0.1)
            continue
        samples += 1
        if first_value is None and outlet == 3500:
            first_value = time.monotonic() - ready
        for name, value in (('group', group), ('output', output)):
            if value is not None:
                highest[name] = max(highest.get(name, 0), value)
        time.sleep(0.1)
    controller.check(first_value is not None and first_value <= READY_TO_VALUE,
                     'the outlet temperature reads 35 degC %s s after READY=1' % first_value, failures)
    for name in ('group', 'output'):
        controller.check(highest.get(name, 0) <= REGULATED,
                         'the %s control value reached %s on the way' % (name, highest.get(name)), failures)
    written = outputs.take()
    controller.check(written and max(written) <= REGULATED,
                     'analog output 0 was written %s (millivolts)' % written, failures)
    controller.check((coil, group, output) == (REGULATED, REGULATED, REGULATED),
                     'coil, group and output at %s' % [coil, group, output], failures)
    print('%d samples; outlet at 35 degC %.2f s after READY=1; highest group values %s; analog output '
          'written %s' % (samples, first_value or -1, highest, written))


def head_start_count(root):
    """Coil 0's head 0 start count in the permanent log, or None without its row."""
    database = os.path.join(root, 'var/lib/tavo/eternal-log.sqlite3')
    with sqlite3.connect('file:%s?mode=ro' % database, uri=True, timeout=5) as db:
        row = db.execute('SELECT pump_heads_start_count FROM pump_heads JOIN multi_pumps '
                         'ON pump_heads.multi_pumps_id = multi_pumps.pumps_id '
                         'WHERE multi_pumps_coil_subidx = 0 AND pump_heads_subidx = 0').fetchone()
    return row[0] if row else None


def restart_with_pump_running(program, root, bin_dir, failures):
    before = head_start_count(root)
    controller.check(before is not None, 'no start count of the head in the permanent log', failures)
    for restart in range(1, 4):
        run_program(program, root, bin_dir,
                    lambda client, ready: bench.wait_for(client, {('discrete', PUMP_RUNNING_COIL0): 1}, 10, failures),
                    'restart %d' % restart, failures)
        count = head_start_count(root)
        controller.check(count == before, 'after restart %d the head counts %s starts, before %s' %
                         (restart, count, before), failures)
    print('the head counts %s starts before and after three restarts' % before)


def choose_run_input_while_running(client, failures):
    """Head 0's run input cleared and chosen twice while its input stays on. A write is answered
    once the head has taken the new input, so the starts read after it are final."""
    for source, running in ((NO_RUN_INPUT, 0), (IOC_DIGITAL_INPUT_0, 1), (NO_RUN_INPUT, 0),
                            (IOC_DIGITAL_INPUT_0, 1)):
        bench.write(failures, 'head 0 run input %d' % source,
                    client.write_register(HEAD0_RUN_INPUT_COIL0, source, slave=UNIT))
        bench.wait_for(client, {('discrete', PUMP_RUNNING_COIL0): running}, 10, failures)
        if failures:
            return
        answer = client.read_input_registers(HEAD0_START_COUNT_COIL0, 2, slave=UNIT)
        starts = None if answer.isError() else answer.registers
        controller.check(starts == [0, 0], 'with run input %d the head counts %s starts' % (source, starts),
                         failures)
    print('the head counts no start as its run input is cleared and chosen twice')


def run_program(program, root, bin_dir, run, name, failures):
    """One run of the program on the folder: run(client, ready) once READY=1 has come. The log's
    end is shown when a case failed or raised."""
    log_path = os.path.join(root, name + '.log')
    notify = os.path.join(root, 'notify')
    if os.path.exists(notify):
        os.unlink(notify)
    finished = False
    with open(log_path, 'w', encoding='utf-8') as log, controller.notify_socket(root) as listener:
        process = controller.start(program, root, bin_dir, log)
        try:
            ready = controller.wait_ready(listener, process, 60) and time.monotonic()
            if not (ready and controller.wait_ready_logged(program_log.ProgramLog(log_path))):
                controller.check(False, '%s: the controller reports no READY=1' % name, failures)
            else:
                client = ModbusTcpClient(controller.HOST, port=controller.PORT, timeout=5)
                deadline = time.monotonic() + CONNECT_SECONDS
                while not client.connect() and time.monotonic() < deadline:
                    time.sleep(0.05)
                if client.is_socket_open():
                    run(client, ready)
                else:
                    controller.check(False, '%s: no Modbus TCP within %d s of READY=1 (the program %s)' % (
                        name, CONNECT_SECONDS, 'runs' if process.poll() is None else 'ended: %s' % process.poll()),
                        failures)
                client.close()
            finished = True
        finally:
            controller.stop(process)
            if failures or not finished:
                print(program_log.ProgramLog(log_path).tail())


def run_with_panel(program, defaults, name, scenario):
    """The program on the folder of an EC unit with the simulated I/O controller, whose keys the
    panel driver presses: scenario(client, panel, failures) once it serves. The exit code."""
    if not controller.wait_port_free():
        print('another program holds port %d: skipped' % controller.PORT)
        return controller.SKIPPED
    os.environ['QT_LOGGING_RULES'] = panel_menu.LOGGING_RULES
    failures = []
    with tempfile.TemporaryDirectory(prefix=name + '-') as root:
        bin_dir = controller.lay_out(root, defaults)
        bench.prepare(root)
        bench.start_io_controller(root)
        panel = panel_menu.Panel(bench.PEERS[-1], os.path.join(root, 'menu.log'))
        run_program(program, root, bin_dir, lambda client, _: scenario(client, panel, failures), 'menu', failures)
    return 1 if failures else 0


def main(program, defaults):
    if not controller.wait_port_free():
        print('another program holds port %d: skipped' % controller.PORT)
        return controller.SKIPPED
    failures = []
    with tempfile.TemporaryDirectory(prefix='tst_pymodbussteadyinputs-') as root:
        bin_dir = controller.lay_out(root, defaults)
        bench.prepare(root, TAVO_RAIL, TRIMB2)
        volts = struct.unpack('>2H', struct.pack('>f', ANALOG_INPUT_1_VOLTS))
        bench.start_io_controller(root, ['%d=1' % DIGITAL_STATES, '%d=%d' % (ANALOG_INPUT_1, volts[0]),
                                         '%d=%d' % (ANALOG_INPUT_1 + 1, volts[1])])
        outputs = AnalogOutputRecord(bench.PEERS[-1])
        run_program(program, root, bin_dir, lambda client, ready: configure(client, root, failures),
                    'configuring', failures)
        if not failures:
            outputs.take()
            run_program(program, root, bin_dir,
                        lambda client, ready: watch_start(client, ready, outputs, failures), 'restarted', failures)
        if not failures:
            restart_with_pump_running(program, root, bin_dir, failures)
        if not failures:
            run_program(program, root, bin_dir, lambda client, ready: choose_run_input_while_running(client, failures),
                        'choosing the run input', failures)
        for index, (name, writes, steps) in enumerate(CASES):
            if failures:
                break
            run_program(program, root, bin_dir,
                        lambda client, ready: run_case(client, ready, name, writes, steps, failures),
                        'case %d' % index, failures)
    return 1 if failures else 0


if __name__ == '__main__':
    bench.run_script(__doc__, main)
