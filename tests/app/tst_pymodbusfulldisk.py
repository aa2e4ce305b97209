#!/usr/bin/python3
"""Acceptance run of Modbus writes on a full disk.

Starts the controller as tst_pymodbusholding.py does, with its working data folder on a small
tmpfs of its own (mounted in a private mount namespace). Once the controller runs, the tmpfs is
filled to the last byte, and pymodbus writes the persistent ManualFanCv (holding 4099, 16-bit
format) with changing values: every write that is answered normally is the newest stored
version, and once storing fails a write is answered with exception 04 (server device failure),
the register reads the stored value and the database holds no new version. After space returns,
the same write is answered and stored. The log names the node-parameter database once when
storing starts to fail and once when it works again, not at every write: the writes between that
store nothing (a value that ManualFanCv refuses, the bus master's fan value, which is not
persistent) say nothing about storing, so it works again only with the first write stored.

Usage: tst_pymodbusfulldisk.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus, where no private mount namespace can be made, or while
another program holds the port.
"""

import errno
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402

SKIPPED = controller.SKIPPED
UNIT = controller.UNIT
DATA_FORMAT, FORMAT_16_BIT = 2, 1
MANUAL_FAN_CV = 4099
# Above ManualFanCv's 100 %: refused, nothing to store.
REFUSED_FAN_CV = 10001
# The bus master's fan value of coil 0 (BusMasterFanCv), a parameter that is not persistent.
BUS_MASTER_FAN_CV = 7762
MANUAL_MODE_PATH = [('Root', 0), ('Server', 0), ('MotorManagement', 0), ('Features', 0),
                    ('ManualMode', 0)]
SERVER_DEVICE_FAILURE = 4
# Writes that may still be stored once the disk is full: the write-ahead log reuses the space it has.
MAX_WRITES_UNTIL_FULL = 300
WRITES_ON_FULL_DISK = 20
TMPFS_SIZE = '8m'
INSIDE = '--inside-namespace'


def fill(folder):
    """Writes a file into the folder until the file system has not a byte left."""
    with open(os.path.join(folder, 'filler'), 'wb', buffering=0) as filler:
        for size in (1 << 16, 1 << 10, 1):
            chunk = b'\0' * size
            try:
                while True:
                    filler.write(chunk)
            except OSError as error:
                if error.errno != errno.ENOSPC:
                    raise


def stored_value(database):
    """The newest stored ManualFanCv, read as its 16-bit register."""
    _, value = controller.newest_version(database, MANUAL_MODE_PATH, 'ManualFanCv')
    return None if value is None else round(value * 100)


def read_register(client, failures):
    read = client.read_holding_registers(MANUAL_FAN_CV, 1, slave=UNIT)
    if read.isError():
        controller.check(False, 'reading ManualFanCv answers %s' % read, failures)
        return None
    return read.registers[0]


def exception_code(answer):
    return getattr(answer, 'exception_code', None) if answer.isError() else None


def storing(kind):
    """The lines that say of storing in the node-parameter database that it fails or works again."""
    return lambda text: 'node-param.sqlite3' in text and kind in text


def storing_said(log):
    """What the whole log says of storing, failing and working again, once the stream has caught up."""
    return (log.between(program_log.BEGINNING, wanted=storing('fails:')),
            log.between(program_log.BEGINNING, wanted=storing('works again')))


def run(client, root, failures, data_folder):
    database = os.path.join(data_folder, 'node-param.sqlite3')
    answer = client.write_register(DATA_FORMAT, FORMAT_16_BIT, slave=UNIT)
    controller.check(not answer.isError(), 'the 16-bit format answers %s' % answer, failures)
    fill(data_folder)

    values = iter(range(1000, 1000 + MAX_WRITES_UNTIL_FULL))
    refused = None
    for value in values:
        answer = client.write_register(MANUAL_FAN_CV, value, slave=UNIT)
        if answer.isError():
            refused = value
            break
        controller.check(stored_value(database) == value,
                         'write of %d answered, but %s is stored' % (value, stored_value(database)), failures)
    controller.check(refused is not None and exception_code(answer) == SERVER_DEVICE_FAILURE,
                     'a write on the full disk answers %s' % answer, failures)
    if refused is None:
        return
    kept = stored_value(database)
    print('the first write that could not be stored: %d; stored stays %s' % (refused, kept))
    for value in [refused] + [next(values) for _ in range(WRITES_ON_FULL_DISK)]:
        answer = client.write_register(MANUAL_FAN_CV, value, slave=UNIT)
        controller.check(exception_code(answer) == SERVER_DEVICE_FAILURE,
                         'write of %d on the full disk answers %s' % (value, answer), failures)
        controller.check(read_register(client, failures) == kept,
                         'after the write of %d the register reads %s, stored is %s' %
                         (value, read_register(client, failures), kept), failures)
        client.write_register(MANUAL_FAN_CV, REFUSED_FAN_CV, slave=UNIT)
        answer = client.write_register(BUS_MASTER_FAN_CV, value % 10000, slave=UNIT)
        controller.check(not answer.isError(), 'the bus master\'s fan value answers %s' % answer, failures)
    controller.check(stored_value(database) == kept, 'the database holds %s after the refused writes, '
                     'expected %s' % (stored_value(database), kept), failures)
    log = program_log.open_log(root)
    failing, working = storing_said(log)
    controller.check(len(failing) == 1 and not working,
                     'on the full disk the log reports storing %d times as failing and %d times as working '
                     'again' % (len(failing), len(working)), failures)

    os.remove(os.path.join(data_folder, 'filler'))
    answer = client.write_register(MANUAL_FAN_CV, refused, slave=UNIT)
    controller.check(not answer.isError(), 'the write after space returned answers %s' % answer, failures)
    controller.check(stored_value(database) == refused and read_register(client, failures) == refused,
                     'after space returned %d is stored as %s and reads %s' %
                     (refused, stored_value(database), read_register(client, failures)), failures)

    log.wait_for(storing('works again'))
    failing, working = storing_said(log)
    controller.check(len(failing) == 1 and len(working) == 1,
                     'the log reports storing %d times as failing and %d times as working again' %
                     (len(failing), len(working)), failures)
    print('%d writes refused on the full disk; the log says: %s' %
          (WRITES_ON_FULL_DISK + 1, ' / '.join(failing + working)))


def mount_tmpfs(data_folder):
    """In the private mount namespace: a small tmpfs on data_folder; False, said, where none can be
    mounted."""
    if subprocess.call(['mount', '-t', 'tmpfs', '-o', 'size=' + TMPFS_SIZE, 'tmpfs', data_folder]) != 0:
        print('no tmpfs can be mounted in the private namespace: skipped')
        return False
    return True


def link_working_data(root, data_folder):
    """The unit folder's working data folder becomes a link to data_folder."""
    working = os.path.join(root, 'var/lib/tavo')
    shutil.rmtree(working)
    os.makedirs(os.path.join(data_folder, 'spool'))
    os.symlink(data_folder, working)


def inside(program, defaults, data_folder):
    """In the private mount namespace: the tmpfs on data_folder, the unit folder's working data
    folder a link to it."""
    if not mount_tmpfs(data_folder):
        return SKIPPED

    def run_here(client, root, failures):
        run(client, root, failures, data_folder)

    return controller.main(program, defaults, run=run_here,
                           prepare=lambda root: link_working_data(root, data_folder))


def run_in_namespace(script, program, defaults):
    """Runs the script again as root of a user and mount namespace of its own, where it calls its
    inside(program, defaults, folder) with a new folder: what it mounts needs no rights on the host
    and goes with the namespace, also when a case fails. 77 where no such namespace can be made."""
    if shutil.which('unshare') is None or subprocess.call(['unshare', '-rm', 'true']) != 0:
        print('no private mount namespace can be made here: skipped')
        return SKIPPED
    prefix = os.path.splitext(os.path.basename(script))[0] + '-'
    with tempfile.TemporaryDirectory(prefix=prefix) as folder:
        try:
            return subprocess.call(['unshare', '-rm', sys.executable, os.path.abspath(script), INSIDE,
                                    program, defaults, folder])
        finally:
            # Left by the program's own user inside the namespace, which is gone by now.
            shutil.rmtree(folder, ignore_errors=True)


def script_main(script, usage, inside):
    """The command line of a script run through run_in_namespace."""
    if len(sys.argv) == 5 and sys.argv[1] == INSIDE:
        sys.exit(inside(os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]), sys.argv[4]))
    if len(sys.argv) != 3:
        print(usage)
        sys.exit(2)
    sys.exit(run_in_namespace(script, os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))


if __name__ == '__main__':
    script_main(__file__, __doc__, inside)
