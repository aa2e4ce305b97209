#!/usr/bin/python3
"""Acceptance run of a start with steady inputs through the running controller.

The bench of tst_pymodbusmotormanagement.py (an EC unit in a unit folder, pymodbus as the I/O
controller on a socat pseudo-terminal pair, pymodbus as the building-management system on
127.0.0.1:1502), with one difference that matters: the I/O controller holds 3.5 V on analog
input 0 from before the program starts, and the value never changes.

A first run configures the unit as the motor-management test does (temperature sensor 0 on analog
input 0 at 0 to 100 degC as coil 0's outlet, a dry cooler at 30 degC with gain 5 and no integral
part, one fan) and puts analog output 0 on fan group 0's control value; the sensor is put on its
input last and must read the steady value within 5 s (8158 at 3500), commissioning restarts the
program's pass, and the unit regulates to 25 %. The program is then ended and started again on the same folder, with the same steady input.
From READY=1 on, every 100 ms: the outlet temperature (input register 8158) reads 35 degC within
2 s, and neither the group's control value (7464), nor its output value (7184), nor the voltage the
program writes to analog output 0 of the I/O controller (holding register 112, millivolts) ever
exceeds the regulated 25 % on the way; the coil, the group and the output then stand at 25 %.

Coil 0's circulation pump is a digital-signal twin pump whose head 0 runs on digital input 0 of the
I/O controller, which is on from before the start as well. Three more starts, each until the pump
shows running (discrete input 6523), leave the head's start count in the permanent log
(eternal-log.sqlite3, pump_heads) where it was: a run input found on at a start is no new start.

Usage: tst_pymodbussteadyinputs.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or socat, or while another program holds the port.
"""

import os
import shutil
import sqlite3
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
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
IOC_DIGITAL_INPUT_0 = 1
PUMP_RUNNING_COIL0 = 6523
# The I/O controller's digital input states, one bit per input.
DIGITAL_STATES = 1
READY_TO_VALUE = 2.0
WATCHED = 8.0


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
    bench.wait_for(client, {('input', bench.OUTLET_TEMP): 3500}, 5, failures)
    for address, value in ((TWIN_PUMP_CONNECTION_COIL0, DIGITAL_SIGNAL), (HEAD0_RUN_INPUT_COIL0, IOC_DIGITAL_INPUT_0)):
        bench.write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))
    bench.write(failures, 'pump monitor on', client.write_coil(PUMP_MONITOR_ON_COIL0, True, slave=UNIT))
    bench.write(failures, 'motor management on', client.write_coil(bench.MOTOR_MANAGEMENT_ON, True, slave=UNIT))
    bench.commission(client, failures)
    if not failures:
        bench.wait_for(client, {('input', bench.FAN_CV_OF_COIL0): REGULATED,
                                ('input', bench.FAN_CV_OF_GROUP0): REGULATED}, 20, failures)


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


def run_program(program, root, bin_dir, run, name, failures):
    """One run of the program on the folder: run(client, ready) once READY=1 has come."""
    log_path = os.path.join(root, name + '.log')
    notify = os.path.join(root, 'notify')
    if os.path.exists(notify):
        os.unlink(notify)
    with open(log_path, 'w', encoding='utf-8') as log, controller.notify_socket(root) as listener:
        process = controller.start(program, root, bin_dir, log)
        try:
            if not controller.wait_ready(listener, process, 60):
                controller.check(False, '%s: the controller reports no READY=1' % name, failures)
                return
            ready = time.monotonic()
            client = ModbusTcpClient(controller.HOST, port=controller.PORT, timeout=5)
            deadline = time.monotonic() + 10
            while not client.connect() and time.monotonic() < deadline:
                time.sleep(0.05)
            run(client, ready)
            client.close()
        finally:
            controller.stop(process)
    if failures:
        with open(log_path, encoding='utf-8', errors='replace') as log:
            sys.stdout.write(''.join(log.readlines()[-40:]))


def main(program, defaults):
    deadline = time.monotonic() + 180
    while controller.port_open() and time.monotonic() < deadline:
        time.sleep(0.5)
    if controller.port_open():
        print('another program holds port %d: skipped' % controller.PORT)
        return controller.SKIPPED
    failures = []
    with tempfile.TemporaryDirectory(prefix='tst_pymodbussteadyinputs-') as root:
        bin_dir = controller.lay_out(root, defaults)
        bench.prepare(root)
        bench.start_io_controller(root, ['%d=1' % DIGITAL_STATES])
        outputs = AnalogOutputRecord(bench.PEERS[-1])
        run_program(program, root, bin_dir, lambda client, ready: configure(client, root, failures),
                    'configuring', failures)
        if not failures:
            outputs.take()
            run_program(program, root, bin_dir,
                        lambda client, ready: watch_start(client, ready, outputs, failures), 'restarted', failures)
        if not failures:
            restart_with_pump_running(program, root, bin_dir, failures)
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    if not shutil.which('socat'):
        print('socat is not installed: skipped')
        sys.exit(controller.SKIPPED)
    try:
        RESULT = main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    finally:
        bench.stop_peers()
    sys.exit(RESULT)
