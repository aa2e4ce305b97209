#!/usr/bin/python3
"""Acceptance run of the password protection's state through the running controller.

Starts the controller as tst_pymodbusholding.py does, three times on one unit folder, with every
logging category at debug, and reads over Modbus TCP on 127.0.0.1 with pymodbus:
1. a first start lays out the password protection's rows in the node-parameter database;
2. with security level High stored and no password, the lock (discrete input 340) reads 0 and the
   level's status (input register 314) reads 2: a unit without a password never locks;
3. with a password stored as well, the lock reads 1 after the next start;
4. a newer password version without its value row, then
5. one whose value sits in another type's table keep the lock at 1 (the version before each holds
   no password), each with the line that a password that cannot be read gives.
The password must not appear in any of the logs.

Usage: tst_pymodbuspassword.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import re
import sqlite3
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402

LOCK_ACTIVE = 340
LEVEL_STATUS = 314
HIGH = 2
PASSWORD = 8093
UNREADABLE_LINE = 'The stored unlock password could not be read'
PROTECTION_PATH = [('Root', 0), ('Server', 0), ('System', 0), ('PasswordProtection', 0)]
# Nothing else in the log may look like the password: a number of its own.
PASSWORD_PATTERN = re.compile(r'(?<![0-9A-Za-z])%d(?![0-9A-Za-z])' % PASSWORD)


def store_version(database, param_class, table, value):
    """Stores a newer version of the password protection's parameter, as the menu would; without a
    table, the version row alone."""
    with sqlite3.connect(database, timeout=5) as db:
        node = None
        for name, subidx in PROTECTION_PATH:
            parent = 'node_objects_parent IS NULL' if node is None else 'node_objects_parent = %d' % node
            node = db.execute(
                'SELECT node_objects_id FROM node_objects JOIN node_classes USING (node_classes_id) '
                'WHERE node_classes_name = ? AND node_objects_subidx = ? AND ' + parent,
                (name, subidx)).fetchone()[0]
        param = db.execute(
            'SELECT param_objects_id FROM param_objects JOIN param_classes USING (param_classes_id) '
            'WHERE param_classes_name = ? AND node_objects_id = ?', (param_class, node)).fetchone()[0]
        cursor = db.execute(
            'INSERT INTO param_object_versions (param_objects_id, param_object_versions_revision, '
            'param_object_versions_timestamp) SELECT :id, COALESCE(MAX(param_object_versions_revision), 0) + 1, '
            "julianday('now') FROM param_object_versions WHERE param_objects_id = :id", {'id': param})
        if table:
            db.execute('INSERT INTO %s (param_object_versions_id, %s_value) VALUES (?, ?)' % (table, table),
                       (cursor.lastrowid, value))


def store_broken_password(database, table):
    """A version without a password (as a reset stores), then a newer one whose value is not in
    the password's table: falling back to the one before would unlock."""
    store_version(database, 'PasswordProtectionPassword', 'param_int64_object_versions', None)
    store_version(database, 'PasswordProtectionPassword', table, 'x')


def run_once(program, root, bin_dir, name, case, failures):
    """One start of the controller on the unit folder; case(client) reads, then it is stopped.
    Returns the log, or None when another program held the port."""
    log_path = os.path.join(root, name + '.log')
    notify = os.path.join(root, 'notify')
    if os.path.exists(notify):
        os.remove(notify)
    with open(log_path, 'w', encoding='utf-8') as log, controller.notify_socket(root) as listener:
        process = controller.start(program, root, bin_dir, log)
        try:
            logged = program_log.ProgramLog(log_path)
            ready = controller.wait_ready(listener, process, 60) and controller.wait_ready_logged(logged)
            if logged.contains('bound address is already in use'):
                return None
            controller.check(ready and process.poll() is None and controller.port_open(),
                             '%s: the controller serves no Modbus TCP' % name, failures)
            if ready and case:
                client = controller.ModbusTcpClient(controller.HOST, port=controller.PORT, timeout=5)
                controller.check(client.connect(), '%s: pymodbus cannot connect' % name, failures)
                case(client, name, failures)
                client.close()
        finally:
            controller.stop(process)
    # The stop has flushed the log: it is whole.
    return logged.text()


def expect(lock, status):
    def case(client, name, failures):
        inputs = client.read_discrete_inputs(LOCK_ACTIVE, 1, slave=controller.UNIT)
        registers = client.read_input_registers(LEVEL_STATUS, 1, slave=controller.UNIT)
        got_lock = None if inputs.isError() else int(inputs.bits[0])
        got_status = None if registers.isError() else registers.registers[0]
        controller.check(got_lock == lock and got_status == status,
                         '%s: discrete input %d reads %s, input register %d reads %s; expected %s and %s'
                         % (name, LOCK_ACTIVE, got_lock, LEVEL_STATUS, got_status, lock, status), failures)
        print('%s: lock %s, level status %s' % (name, got_lock, got_status))
    return case


def attempt(program, defaults):
    with tempfile.TemporaryDirectory(prefix='tst_pymodbuspassword-') as root:
        bin_dir = controller.lay_out(root, defaults)
        database = os.path.join(root, 'var/lib/tavo/node-param.sqlite3')
        failures = []
        logs = []
        steps = [
            ('first start', None, None, False),
            ('level High without password', expect(0, HIGH),
             lambda: store_version(database, 'PasswordProtectionSecurityLevel', 'param_enum_object_versions', HIGH),
             False),
            ('level High with password', expect(1, HIGH),
             lambda: store_version(database, 'PasswordProtectionPassword', 'param_int64_object_versions', PASSWORD),
             False),
            ('newest password without value row', expect(1, HIGH), lambda: store_broken_password(database, None), True),
            ("newest password in another type's table", expect(1, HIGH),
             lambda: store_broken_password(database, 'param_string_object_versions'), True),
        ]
        for name, case, prepare, unreadable in steps:
            if prepare:
                prepare()
            log = run_once(program, root, bin_dir, name.replace(' ', '-'), case, failures)
            if log is None:
                return controller.BUSY
            logs.append(log)
            controller.check(unreadable == (UNREADABLE_LINE in log),
                             '%s: the line "%s" is %s' % (name, UNREADABLE_LINE, 'there' if UNREADABLE_LINE in log
                                                         else 'missing'), failures)
            if failures:
                break
        everything = ''.join(logs)
        controller.check('setProtectionActive:' in everything,
                         'the password protection wrote no debug line: debug was not on', failures)
        leaks = [line for line in everything.splitlines() if PASSWORD_PATTERN.search(line)]
        controller.check(not leaks, 'the password reached the log: %s' % leaks[:3], failures)
        # A stream that lags (a loaded machine) may make the program drop lines: they never reach a
        # log, but this run has not seen them either.
        dropped = [line for line in everything.splitlines() if program_log.DROPPED in line]
        if dropped:
            print('the program dropped lines for a stream that lagged; the password was looked for in the rest: %s'
                  % dropped[:3])
        if failures:
            sys.stdout.write(''.join(logs[-1].splitlines(True)[-40:]) if logs else '')
            return 1
    return 0


def main(program, defaults):
    deadline = time.monotonic() + 180
    while time.monotonic() < deadline:
        while controller.port_open() and time.monotonic() < deadline:
            time.sleep(0.5)
        result = attempt(program, defaults)
        if result != controller.BUSY:
            return result
        print('port %d was taken by another program; trying again' % controller.PORT)
        time.sleep(2)
    print('another program holds port %d: skipped' % controller.PORT)
    return controller.SKIPPED


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    os.environ['QT_LOGGING_RULES'] = '*.debug=true'
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
