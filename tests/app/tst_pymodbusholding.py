#!/usr/bin/python3
"""Acceptance run of the holding registers through the running controller.

Starts the controller in a temporary folder laid out like the unit (the delivered databases, a
stand-in timedatectl first in PATH, no RS-485 line). Its first start must have written the nodes and
first versions of its whole build in one commit: one commit frame in the node-parameter database's
write-ahead log, and it must have logged nothing of its RTU slave.
Then it writes coil 0's temperature set point (Setpoint[0], 7812) over Modbus TCP on 127.0.0.1 (port
1502, or TAVO_MODBUS_TCP_PORT) with pymodbus in each data format and unit system. After every write
the value must be the newest stored version in the folder's node-parameter database and read back
over the bus.

Usage: tst_pymodbusholding.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import math
import os
import shutil
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time

import program_log

SKIPPED = 77
HOST = '127.0.0.1'
# The developer build's port, or the port CTest gives this test so that tests run side by side.
PORT = int(os.environ.get('TAVO_MODBUS_TCP_PORT', '1502'))
UNIT = 1
READY_LOGGED = 'daemon is READY now'
TEMP_SP = 7812

# (name, UnitSystem, ModbusDataFormat, registers written, set point in degrees Celsius)
CASES = [
    ('16-bit SI', 1, 1, [2650], 26.5),
    ('32-bit SI', 1, 2, 'float:27.25', 27.25),
    ('32-bit IP', 2, 2, 'float:82.4', 28.0),
    ('16-bit IP', 2, 1, [8600], 30.0),
]

# The set point's node below the root: node class names and sub-indices.
SETPOINT_PATH = [('Root', 0), ('Server', 0), ('MotorManagement', 0), ('Regulation', 0),
                 ('ForCoil', 0), ('Setpoint', 0)]

try:
    from pymodbus.client import ModbusTcpClient
except ImportError:
    print('python3-pymodbus is not installed: skipped')
    sys.exit(SKIPPED)


def float_registers(value):
    high, low = struct.unpack('>HH', struct.pack('>f', value))
    return [high, low]


def registers_float(registers):
    return struct.unpack('>f', struct.pack('>HH', *registers))[0]


def port_open():
    with socket.socket() as probe:
        probe.settimeout(0.2)
        return probe.connect_ex((HOST, PORT)) == 0


def wait_port_free(seconds=180):
    """Other programs on this machine may hold the port for a while (a test of another build tree, a
    controller started by hand): False when it is still taken after that long."""
    deadline = time.monotonic() + seconds
    while port_open() and time.monotonic() < deadline:
        time.sleep(0.5)
    return not port_open()


def lay_out(root, defaults):
    os.makedirs(os.path.join(root, 'var/lib/tavo/spool'))
    share = os.path.join(root, 'usr/share/tavo/default')
    os.makedirs(share)
    for name in os.listdir(defaults):
        if name.endswith('.sqlite3'):
            shutil.copy(os.path.join(defaults, name), share)
    # The clock asks timedatectl for its status: a stand-in answers, the real command never runs.
    bin_dir = os.path.join(root, 'bin')
    os.makedirs(bin_dir)
    stand_in = os.path.join(bin_dir, 'timedatectl')
    with open(stand_in, 'w', encoding='utf-8') as f:
        f.write("#!/bin/sh\necho 'Network time on: no'\n")
    os.chmod(stand_in, 0o755)
    return bin_dir


def notify_socket(root):
    """A stand-in for systemd's notify socket, so the run waits for READY=1."""
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
    listener.bind(os.path.join(root, 'notify'))
    listener.settimeout(0.2)
    return listener


def wait_ready(listener, process, seconds):
    deadline = time.monotonic() + seconds
    while process.poll() is None and time.monotonic() < deadline:
        try:
            if b'READY=1' in listener.recv(4096).split(b'\n'):
                return True
        except socket.timeout:
            pass
    return False


def wait_ready_logged(log):
    """Whether the line the program logs once it has told READY=1 has come: every line of its start
    is in the log then."""
    return log.wait_for(READY_LOGGED) is not None


def start(program, root, bin_dir, log):
    environment = dict(os.environ)
    environment['NOTIFY_SOCKET'] = os.path.join(root, 'notify')
    environment.pop('WATCHDOG_USEC', None)
    environment['PATH'] = bin_dir + ':/usr/bin:/bin'
    environment['QT_QPA_PLATFORM'] = 'offscreen'
    program_log.environment(environment)
    # The start-up bundle calls the named server method after a second: one that changes nothing.
    return subprocess.Popen([program, 'toString'], cwd=root, env=environment, stdout=log,
                            stderr=subprocess.STDOUT)


def stop(process):
    """Ends the program as systemd does, and at once when it takes too long."""
    process.terminate()
    try:
        process.wait(timeout=15)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def newest_version(database, path=SETPOINT_PATH, param_class='TempSp'):
    """Revision and value of a float parameter's newest stored version (by default the set point's),
    or (0, None)."""
    with sqlite3.connect('file:%s?mode=ro' % database, uri=True, timeout=5) as db:
        node = None
        for name, subidx in path:
            parent = 'node_objects_parent IS NULL' if node is None else 'node_objects_parent = %d' % node
            found = db.execute(
                'SELECT node_objects_id FROM node_objects JOIN node_classes USING (node_classes_id) '
                'WHERE node_classes_name = ? AND node_objects_subidx = ? AND ' + parent,
                (name, subidx)).fetchone()
            if found is None:
                return 0, None
            node = found[0]
        row = db.execute(
            'SELECT param_object_versions_revision, param_float64_object_versions_value '
            'FROM param_float64_object_versions JOIN param_object_versions '
            'USING (param_object_versions_id) JOIN param_objects USING (param_objects_id) '
            'JOIN param_classes USING (param_classes_id) '
            'WHERE param_classes_name = ? AND node_objects_id = ? '
            'ORDER BY param_object_versions_revision DESC LIMIT 1', (param_class, node)).fetchone()
        return row if row else (0, None)


def check(condition, message, failures):
    if not condition:
        failures.append(message)
        print('FAIL:', message)


def wal_commits(path):
    """The commits in a write-ahead log: its frames of the log's current salt that end a transaction."""
    with open(path, 'rb') as wal:
        data = wal.read()
    if len(data) < 32:
        return 0
    page_size, _, salts = struct.unpack('>I I 8s', data[8:24])
    commits = 0
    offset = 32
    while offset + 24 + page_size <= len(data):
        _, commit_size, frame_salts = struct.unpack('>I I 8s', data[offset:offset + 16])
        if frame_salts != salts:
            break
        commits += 1 if commit_size else 0
        offset += 24 + page_size
    return commits


def run_cases(client, root, failures):
    database = os.path.join(root, 'var/lib/tavo/node-param.sqlite3')
    commits = wal_commits(database + '-wal')
    check(commits == 1, 'the first start made %d commits in the node-parameter database' % commits, failures)
    # The unit has no RS-485 line: its RTU slave says nothing about it, nor about its internals.
    rtu_lines = program_log.open_log(root).between(program_log.Mark(0),
                                                   wanted=('ModbusRtuSerialSlave', 'RTU Server'))
    check(not rtu_lines, 'the start without an RS-485 line logged %s' % rtu_lines[:5], failures)
    for name, unit_system, data_format, written, celsius in CASES:
        answer = client.write_registers(1, [unit_system, data_format], slave=UNIT)
        check(not answer.isError(), '%s: switching the map answers %s' % (name, answer), failures)
        revision_before = newest_version(database)[0]
        if isinstance(written, str):
            shown = float(written.split(':')[1])
            answer = client.write_registers(TEMP_SP, float_registers(shown), slave=UNIT)
        else:
            shown = written[0]
            answer = client.write_register(TEMP_SP, written[0], slave=UNIT)
        check(not answer.isError(), '%s: the write answers %s' % (name, answer), failures)
        revision, value = newest_version(database)
        check(revision == revision_before + 1 and value is not None
              and math.isclose(value, celsius, abs_tol=1e-3),
              '%s: newest version %s (revision %s after %s), expected %s' %
              (name, value, revision, revision_before, celsius), failures)
        count = 2 if data_format == 2 else 1
        read = client.read_holding_registers(TEMP_SP, count, slave=UNIT)
        if read.isError():
            check(False, '%s: the read answers %s' % (name, read), failures)
            continue
        got = registers_float(read.registers) if count == 2 else read.registers[0]
        check(math.isclose(got, shown, abs_tol=1e-3), '%s: reads back %s, expected %s' %
              (name, got, shown), failures)
        print('%s: %s stored as %s degC, reads back %s' % (name, written, value, got))


BUSY = 'busy'


def attempt(program, defaults, run, prepare=None):
    """One run of the controller with run(client, root, failures): 0 when every case holds, 1 when
    one fails, BUSY when another program held the port. prepare(root) completes the unit folder
    before the start."""
    with tempfile.TemporaryDirectory(prefix='tst_pymodbusholding-') as root:
        bin_dir = lay_out(root, defaults)
        if prepare:
            prepare(root)
        log_path = os.path.join(root, 'controller.log')
        failures = []
        with open(log_path, 'w', encoding='utf-8') as log, notify_socket(root) as listener:
            process = start(program, root, bin_dir, log)
            logged = program_log.ProgramLog(log_path)
            try:
                check(wait_ready(listener, process, 60) and wait_ready_logged(logged),
                      'the controller reports no READY=1', failures)
                if logged.contains('bound address is already in use'):
                    return BUSY
                check(process.poll() is None and port_open(),
                      'the controller serves no Modbus TCP on port %d' % PORT, failures)
                if not failures:
                    client = ModbusTcpClient(HOST, port=PORT, timeout=5)
                    check(client.connect(), 'pymodbus cannot connect', failures)
                    if not failures:
                        run(client, root, failures)
                    client.close()
            finally:
                stop(process)
        if failures:
            print(logged.tail())
            return 1
    return 0


def main(program, defaults, run=run_cases, prepare=None):
    # Other programs on this machine may take the port for a while (a test of another build tree,
    # a controller started by hand): wait for it, and try again when the controller could not bind
    # it, for up to three minutes.
    deadline = time.monotonic() + 180
    while time.monotonic() < deadline:
        while port_open() and time.monotonic() < deadline:
            time.sleep(0.5)
        result = attempt(program, defaults, run, prepare)
        if result != BUSY:
            return result
        print('port %d was taken by another program; trying again' % PORT)
        time.sleep(2)
    print('another program holds port %d: skipped' % PORT)
    return SKIPPED


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
