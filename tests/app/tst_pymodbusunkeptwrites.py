#!/usr/bin/python3
"""Acceptance run of Modbus writes on a pass that cannot keep its settings.

Starts the controller as tst_pymodbusholding.py does, with its RS-485 line (dev/ttyO1, address 1
before commissioning) on a pseudo-terminal as tst_rtunoise.py has it, and its working data folder
outside the unit folder in a private mount namespace, in two cases where the pass has no working
node-parameter database it can write:
- a fresh copy of the default, never started on, on a read-only mount;
- a file cut short, set aside at the start, in a folder too full for the copy of the default that
  would take its place.
In both the controller serves, and the log says in the order things happened that the pass runs
on a temporary copy whose changes will not persist: for the read-only file in one line, and for the
full folder only after the copy failed. ManualFanCv (holding 4099, 16-bit format), a persistent
parameter, is refused with exception 04 (server device failure) on Modbus TCP and on RTU and keeps
reading its value; the bus master's fan value of coil 0, which is not persistent, is written as usual.

Usage: tst_pymodbusunkeptwrites.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus, where no private mount namespace can be made or nothing
can be mounted in it, or while another program holds the port.
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusfulldisk as fulldisk  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_rtunoise as line  # noqa: E402

SKIPPED = controller.SKIPPED
UNIT = controller.UNIT
MANUAL_FAN_CV = 4099
WRITTEN_FAN_CV = 1234
# The bus master's fan value of coil 0 (BusMasterFanCv), a parameter that is not persistent.
BUS_MASTER_FAN_CV = 7762
SERVER_DEVICE_FAILURE = 4
WRITE_SINGLE_REGISTER = 0x06
NODE_PARAM = 'node-param.sqlite3'
# The working databases besides the node parameters, in place before the folder is filled.
OTHER_DATABASES = ('eternal-log.sqlite3', 'event-log.sqlite3', 'system-update.sqlite3')
TMPFS_SIZE = '8m'
# Left free on the full folder: room for the lock and the logs' headers, not for the default's copy.
FREE_BYTES = 64 * 1024


def mount(*arguments):
    return subprocess.call(['mount'] + list(arguments)) == 0


def read_only_fresh_copy(defaults, data_folder):
    """The default node parameters copied into the folder and mounted read-only on themselves."""
    working = os.path.join(data_folder, NODE_PARAM)
    shutil.copy(os.path.join(defaults, NODE_PARAM), working)
    return mount('--bind', working, working) and mount('-o', 'remount,bind,ro', working)


def cut_short_in_full_folder(defaults, data_folder):
    """A small tmpfs holding the working databases, the node parameters cut short, filled up to
    a little less than the default node parameters need."""
    if not mount('-t', 'tmpfs', '-o', 'size=' + TMPFS_SIZE, 'tmpfs', data_folder):
        return False
    for name in OTHER_DATABASES:
        shutil.copy(os.path.join(defaults, name), data_folder)
    with open(os.path.join(defaults, NODE_PARAM), 'rb') as default:
        head = default.read(2000)
    with open(os.path.join(data_folder, NODE_PARAM), 'wb') as working:
        working.write(head)
    os.makedirs(os.path.join(data_folder, 'spool'))
    fulldisk.fill(data_folder)
    filler = os.path.join(data_folder, 'filler')
    os.truncate(filler, max(0, os.path.getsize(filler) - FREE_BYTES))
    return os.statvfs(data_folder).f_bavail * os.statvfs(data_folder).f_frsize < os.path.getsize(
        os.path.join(defaults, NODE_PARAM))


def log_lines(root):
    """The whole log, once the stream has caught up."""
    return program_log.open_log(root).between(program_log.BEGINNING)


def exception_code(answer):
    return getattr(answer, 'exception_code', None) if answer.isError() else None


def rtu_exchange(request, expected_size, seconds=30):
    """The RTU answer to the request; asked again until the slave has opened its line."""
    deadline = time.monotonic() + seconds
    reply = b''
    while not reply and time.monotonic() < deadline:
        line.wait_until_taken()
        line.send(request)
        reply = line.answer(expected_size, seconds=2)
    return reply


def rtu_exception(function, code):
    body = bytes([UNIT, function | 0x80, code])
    return body + line.crc16(body)


def check_writes(client, failures):
    """Reads go on; a persistent write is refused on both endpoints, a process value's is taken."""
    read = client.read_holding_registers(MANUAL_FAN_CV, 1, slave=UNIT)
    if read.isError():
        controller.check(False, 'reading ManualFanCv answers %s' % read, failures)
        return
    before = read.registers[0]
    answer = client.write_register(MANUAL_FAN_CV, WRITTEN_FAN_CV, slave=UNIT)
    controller.check(exception_code(answer) == SERVER_DEVICE_FAILURE, 'ManualFanCv over TCP answers %s' % answer,
                     failures)
    read = client.read_holding_registers(MANUAL_FAN_CV, 1, slave=UNIT)
    controller.check(not read.isError() and read.registers[0] == before,
                     'after the refused write ManualFanCv reads %s, before %d' % (read, before), failures)

    reply = rtu_exchange(line.write_holding(MANUAL_FAN_CV, WRITTEN_FAN_CV), 5)
    controller.check(reply == rtu_exception(WRITE_SINGLE_REGISTER, SERVER_DEVICE_FAILURE),
                     'ManualFanCv over RTU answers %s' % reply.hex(), failures)
    body = bytes([UNIT, 0x03, 2, before >> 8, before & 0xFF])
    reply = rtu_exchange(line.read_holding(MANUAL_FAN_CV, 1), 7)
    controller.check(reply == body + line.crc16(body), 'ManualFanCv reads %s over RTU' % reply.hex(), failures)

    answer = client.write_register(BUS_MASTER_FAN_CV, 4321, slave=UNIT)
    controller.check(not answer.isError(), 'the bus master\'s fan value answers %s' % answer, failures)
    read = client.read_holding_registers(BUS_MASTER_FAN_CV, 1, slave=UNIT)
    controller.check(not read.isError() and read.registers[0] == 4321,
                     'the bus master\'s fan value reads %s' % read, failures)


def temporary_lines(lines):
    return [index for index, text in enumerate(lines) if 'temporary copy' in text]


def check_read_only_log(root, failures):
    lines = log_lines(root)
    said = [lines[index] for index in temporary_lines(lines)]
    controller.check(len(said) == 1 and NODE_PARAM in said[0] and 'cannot be written' in said[0]
                     and 'will not persist' in said[0],
                     'the log says of the temporary copy: %s' % said, failures)
    working = [text for text in lines if 'var/lib/tavo/' + NODE_PARAM in text and 'SQLite database' not in text]
    controller.check(working == said, 'the log says of the working file: %s' % working, failures)
    statements = [text for text in lines if 'lastError' in text]
    controller.check(not statements, 'failed statements in the log: %s' % statements[:3], failures)


def check_full_folder_log(root, failures):
    lines = log_lines(root)
    set_aside = [index for index, text in enumerate(lines) if NODE_PARAM in text and 'has been set aside as' in text]
    copy_failed = [index for index, text in enumerate(lines) if 'Could not copy' in text and NODE_PARAM in text]
    temporary = temporary_lines(lines)
    controller.check(len(set_aside) == 1 and len(copy_failed) == 1 and len(temporary) == 1
                     and set_aside[0] < copy_failed[0] < temporary[0] and 'will not persist' in lines[temporary[0]],
                     'set aside at %s, copy failed at %s, temporary copy at %s' % (set_aside, copy_failed, temporary),
                     failures)
    claims = [text for text in lines if 'takes its place' in text]
    controller.check(not claims, 'the log claims a copy in place: %s' % claims, failures)


CASES = {
    'read-only fresh copy': (read_only_fresh_copy, check_read_only_log),
    'cut short in a full folder': (cut_short_in_full_folder, check_full_folder_log),
}


def run_case(program, defaults, data_folder, lay_out, check_log):
    os.makedirs(data_folder)
    if not lay_out(defaults, data_folder):
        print('the working folder cannot be prepared in the private namespace: skipped')
        return SKIPPED

    def prepare(root):
        line.prepare(root)
        working = os.path.join(root, 'var/lib/tavo')
        shutil.rmtree(working)
        os.makedirs(os.path.join(data_folder, 'spool'), exist_ok=True)
        os.symlink(data_folder, working)

    def run(client, root, failures):
        check_writes(client, failures)
        check_log(root, failures)

    try:
        return controller.main(program, defaults, run=run, prepare=prepare)
    finally:
        line.close_line()


def inside(program, defaults, folder):
    results = []
    for index, (name, (lay_out, check_log)) in enumerate(CASES.items()):
        print('case:', name)
        results.append(run_case(program, defaults, os.path.join(folder, str(index)), lay_out, check_log))
    if any(result not in (0, SKIPPED) for result in results):
        return 1
    return SKIPPED if SKIPPED in results else 0


if __name__ == '__main__':
    fulldisk.script_main(__file__, __doc__, inside)
