#!/usr/bin/python3
"""Acceptance run of a first start whose data tree finds no room in its commit.

The working data folder is a small tmpfs of its own (mounted in a private mount namespace, as in
tst_pymodbusfulldisk.py) holding fresh copies of the default databases, filled up to a little room:
enough for the journals, not for the commit of the nodes and first versions that the first start
builds. The real program comes up and says in one line that the data tree is not stored and no
setting is stored until it is. pymodbus writes ManualFanCv (holding 4099, 16-bit format): while
there is no room, each write is answered with exception 04 (server device failure), the register
reads as before, and the log says nothing more, while writes that store no setting are taken: the
bus master's fan control value (BusMasterFanCv, holding 7762, process data), a holding register and
a coil that hold nothing. Once room is freed, a write within the retry
interval is taken and stored, and the log says once that the tree is stored again and that storing
works again. The next start reads the value that was taken, and says nothing of storing.

Usage: tst_pymodbusunstoredtree.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus, where no private mount namespace can be made or no tmpfs
mounted in it, or while another program holds the port.
"""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusfulldisk as fulldisk  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402

SKIPPED = controller.SKIPPED
UNIT = controller.UNIT
MANUAL_FAN_CV = fulldisk.MANUAL_FAN_CV
SERVER_DEVICE_FAILURE = fulldisk.SERVER_DEVICE_FAILURE
WORKING_DATABASES = ('node-param.sqlite3', 'event-log.sqlite3', 'eternal-log.sqlite3', 'system-update.sqlite3')
# Left on the filled tmpfs: room for the journals and their shared memory, far less than the
# first commit's 250 KiB.
ROOM_LEFT = 128 << 10
REFUSED_VALUES = (1111, 2222, 3333)
# Written without storing a version: BusMasterFanCv at 50.00 %, and the first holding register and
# coil of the map's gaps.
BUS_MASTER_FAN_CV = 7762
BUS_MASTER_FAN_CV_VALUE = 5000
GAP_REGISTER = 4104
GAP_COIL = 3
TAKEN_VALUE = 4444
# The program tries to store the tree again at a write at most every ten seconds.
SECONDS_UNTIL_TAKEN = 60


def said(log, wanted):
    """What the whole log says that contains wanted, once the stream has caught up."""
    return [line.strip() for line in log.between(program_log.BEGINNING, wanted=wanted)]


def link_working_data(root, data_folder):
    working = os.path.join(root, 'var/lib/tavo')
    shutil.rmtree(working)
    os.symlink(data_folder, working)


def fill_but_a_little(defaults, data_folder):
    for name in WORKING_DATABASES:
        shutil.copy(os.path.join(defaults, name), data_folder)
    os.makedirs(os.path.join(data_folder, 'spool'))
    fulldisk.fill(data_folder)
    filler = os.path.join(data_folder, 'filler')
    os.truncate(filler, max(0, os.path.getsize(filler) - ROOM_LEFT))


def write_until_taken(client, value, before, failures):
    """Writes the value until it is answered normally; every refusal is exception 04 and leaves the
    register as it was. True when it was taken."""
    deadline = time.monotonic() + SECONDS_UNTIL_TAKEN
    while time.monotonic() < deadline:
        answer = client.write_register(MANUAL_FAN_CV, value, slave=UNIT)
        if not answer.isError():
            return True
        controller.check(fulldisk.exception_code(answer) == SERVER_DEVICE_FAILURE,
                         'with room again the write answers %s' % answer, failures)
        controller.check(fulldisk.read_register(client, failures) == before,
                         'a refused write left ManualFanCv at %s' % fulldisk.read_register(client, failures), failures)
        time.sleep(0.5)
    controller.check(False, 'no write was taken within %d s of room coming back' % SECONDS_UNTIL_TAKEN, failures)
    return False


def takes_what_stores_nothing(client, failures):
    answers = {
        'BusMasterFanCv': client.write_register(BUS_MASTER_FAN_CV, BUS_MASTER_FAN_CV_VALUE, slave=UNIT),
        'the gap register': client.write_register(GAP_REGISTER, 1, slave=UNIT),
        'the gap coil': client.write_coil(GAP_COIL, True, slave=UNIT),
    }
    for name, answer in answers.items():
        controller.check(not answer.isError(), 'without room the write of %s answers %s' % (name, answer), failures)
    read = client.read_holding_registers(BUS_MASTER_FAN_CV, 1, slave=UNIT)
    controller.check(not read.isError() and read.registers[0] == BUS_MASTER_FAN_CV_VALUE,
                     'without room BusMasterFanCv reads %s' % read, failures)


def full_then_room(client, root, failures, data_folder):
    log = program_log.open_log(root)
    log.wait_for(fulldisk.storing('fails:'))
    failing = said(log, fulldisk.storing('fails:'))
    controller.check(len(failing) == 1 and 'the data tree is not stored' in failing[0]
                     and 'no setting is stored until it is' in failing[0],
                     'the start says of storing: %s' % failing, failures)
    before = fulldisk.read_register(client, failures)
    for value in REFUSED_VALUES:
        answer = client.write_register(MANUAL_FAN_CV, value, slave=UNIT)
        controller.check(fulldisk.exception_code(answer) == SERVER_DEVICE_FAILURE,
                         'the write of %d without room answers %s' % (value, answer), failures)
        controller.check(fulldisk.read_register(client, failures) == before,
                         'after the refused write of %d ManualFanCv reads %s, before %s' %
                         (value, fulldisk.read_register(client, failures), before), failures)
    damage = said(log, ('FOREIGN KEY', 'temporary copy'))
    controller.check(not damage, 'the log speaks of damage or a temporary copy: %s' % damage, failures)
    refused_said = said(log, fulldisk.storing('fails:'))
    controller.check(refused_said == failing, 'the refused writes said more: %s' % refused_said, failures)
    takes_what_stores_nothing(client, failures)
    unstored_said = said(log, fulldisk.storing('fails:'))
    controller.check(unstored_said == failing, 'the writes that store nothing said more: %s' % unstored_said,
                     failures)
    print('%d writes refused without room; the log says: %s' % (len(REFUSED_VALUES), ' / '.join(failing)))

    os.remove(os.path.join(data_folder, 'filler'))
    if not write_until_taken(client, TAKEN_VALUE, before, failures):
        return
    database = os.path.join(data_folder, 'node-param.sqlite3')
    controller.check(fulldisk.stored_value(database) == TAKEN_VALUE and
                     fulldisk.read_register(client, failures) == TAKEN_VALUE,
                     'with room the write of %d is stored as %s and reads %s' %
                     (TAKEN_VALUE, fulldisk.stored_value(database), fulldisk.read_register(client, failures)),
                     failures)
    log.wait_for('the data tree is stored again')
    log.wait_for(fulldisk.storing('works again'))
    stored_again = said(log, 'the data tree is stored again')
    working = said(log, fulldisk.storing('works again'))
    controller.check(len(stored_again) == 1 and len(working) == 1
                     and len(said(log, fulldisk.storing('fails:'))) == 1,
                     'with room the log says: %s / %s' % (stored_again, working), failures)
    print('with room: %s' % ' / '.join(stored_again + working))


def after_restart(client, root, failures):
    controller.check(fulldisk.read_register(client, failures) == TAKEN_VALUE,
                     'the next start reads ManualFanCv %s, taken was %d' %
                     (fulldisk.read_register(client, failures), TAKEN_VALUE), failures)
    storing = said(program_log.open_log(root), fulldisk.storing('Storing in'))
    controller.check(not storing, 'the next start says of storing: %s' % storing, failures)


def inside(program, defaults, data_folder):
    if not fulldisk.mount_tmpfs(data_folder):
        return SKIPPED
    fill_but_a_little(defaults, data_folder)

    def prepare(root):
        link_working_data(root, data_folder)

    result = controller.main(program, defaults, run=lambda client, root, failures:
                             full_then_room(client, root, failures, data_folder), prepare=prepare)
    if result != 0:
        return result
    return controller.main(program, defaults, run=after_restart, prepare=prepare)


if __name__ == '__main__':
    fulldisk.script_main(__file__, __doc__, inside)
