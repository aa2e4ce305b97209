#!/usr/bin/python3
"""Acceptance run of a start on a full disk: a full disk is not damage.

The working data folder is a small tmpfs of its own (mounted in a private mount namespace, as in
tst_pymodbusfulldisk.py) holding sound working databases with events in the event log, and a
permanent log cut short; the tmpfs is filled before the controller starts, to the last byte or up
to a little room (room for the write-ahead log's header, not for its shared memory, in some). The
controller comes up and sets the damaged permanent log aside (its default cannot be copied), but
keeps the sound event log where it is: no file of it is set aside, and the log says at most once
that the pass runs on a temporary copy of it (never of its default). Once room is freed, the next
start uses the working event log as it was: it holds the events it had, and the log says nothing
of it.

Usage: tst_fulldiskstart.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) where no private mount namespace can be made or no tmpfs mounted in it, or
while another program holds the port.
"""

import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusfulldisk as fulldisk  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402

SKIPPED = controller.SKIPPED
TMPFS_SIZE = '8m'
EVENT_LOG = 'event-log.sqlite3'
ETERNAL_LOG = 'eternal-log.sqlite3'
WORKING_DATABASES = ('node-param.sqlite3', EVENT_LOG, ETERNAL_LOG, 'system-update.sqlite3')
# Momentary events of the basic category (start-up done, parameter set and factory settings loaded),
# with the julian days of their start and stop.
STORED_EVENTS = [(35, 2460311.25), (64, 2460312.5), (65, 2460313.75)]
READY_SECONDS = 60
# The room left on the filled tmpfs, in bytes.
ROOM_LEFT = {'full to the last byte': 0, '40 KiB left': 40 << 10, '48 KiB left': 48 << 10,
             '128 KiB left': 128 << 10}


def event_rows(database):
    with sqlite3.connect('file:%s?mode=ro' % database, uri=True) as connection:
        return connection.execute('SELECT event_objects_id, event_classes_id, event_objects_start, '
                                  'event_objects_stop FROM event_objects ORDER BY event_objects_id').fetchall()


def prepare_data(defaults, data_folder):
    """Sound working databases, events in the event log, the permanent log cut short."""
    for name in WORKING_DATABASES:
        shutil.copy(os.path.join(defaults, name), data_folder)
        os.chmod(os.path.join(data_folder, name), 0o644)
    os.makedirs(os.path.join(data_folder, 'spool'))
    with sqlite3.connect(os.path.join(data_folder, EVENT_LOG)) as connection:
        connection.executemany('INSERT INTO event_objects (event_classes_id, event_objects_start, event_objects_stop) '
                               'VALUES (?, ?, ?)', [(cls, day, day) for cls, day in STORED_EVENTS])
    connection.close()
    eternal = os.path.join(data_folder, ETERNAL_LOG)
    os.truncate(eternal, os.path.getsize(eternal) // 3)


def run_once(program, root, bin_dir, name, failures, while_running=None, ready_seconds=READY_SECONDS,
             comes_up=True):
    """Starts the controller until it reports READY=1 within ready_seconds, runs while_running(failures)
    if given, and ends it: its log, whole once the program has ended. One that must not come up must
    end with an error within ready_seconds instead."""
    log_path = os.path.join(root, name + '.log')
    if not controller.wait_port_free():
        return None
    with open(log_path, 'w', encoding='utf-8') as log, controller.notify_socket(root) as listener:
        process = controller.start(program, root, bin_dir, log)
        try:
            ready = controller.wait_ready(listener, process, ready_seconds)
            if comes_up:
                controller.check(ready, '%s start: the controller reports no READY=1' % name, failures)
            else:
                controller.check(not ready and process.poll() not in (None, 0),
                                 '%s start: READY %s, exit code %s' % (name, ready, process.poll()), failures)
            if ready and while_running:
                while_running(failures)
        finally:
            controller.stop(process)
        os.remove(os.path.join(root, 'notify'))
    return program_log.ProgramLog(log_path).lines()


def set_aside(data_folder, name):
    return sorted(entry for entry in os.listdir(data_folder) if entry.startswith(name + '.damaged-'))


def run(program, defaults, data_folder, room_left):
    failures = []
    with tempfile.TemporaryDirectory(prefix='tst_fulldiskstart-') as root:
        bin_dir = controller.lay_out(root, defaults)
        shutil.rmtree(os.path.join(root, 'var/lib/tavo'))
        os.symlink(data_folder, os.path.join(root, 'var/lib/tavo'))
        prepare_data(defaults, data_folder)
        events = event_rows(os.path.join(data_folder, EVENT_LOG))
        controller.check(len(events) == len(STORED_EVENTS), 'the event log holds %s' % events, failures)
        fulldisk.fill(data_folder)
        filler = os.path.join(data_folder, 'filler')
        os.truncate(filler, max(0, os.path.getsize(filler) - room_left))

        lines = run_once(program, root, bin_dir, 'full', failures)
        if lines is None:
            return SKIPPED
        controller.check(set_aside(data_folder, ETERNAL_LOG), 'the damaged permanent log is not set aside', failures)
        controller.check(not set_aside(data_folder, EVENT_LOG),
                         'the sound event log is set aside: %s' % set_aside(data_folder, EVENT_LOG), failures)
        said = [text for text in lines if EVENT_LOG in text and 'temporary copy' in text]
        controller.check(len(said) <= 1 and all('temporary copy of it,' in text for text in said),
                         'the log says of the event log\'s temporary copy: %s' % said, failures)
        print('on the full disk: %s' % (' / '.join(said) or 'the event log is used in place'))

        os.remove(filler)
        lines = run_once(program, root, bin_dir, 'with room', failures)
        if lines is None:
            return SKIPPED
        kept = event_rows(os.path.join(data_folder, EVENT_LOG))
        controller.check(kept[:len(events)] == events,
                         'with room again the event log holds %s, before it held %s' % (kept, events), failures)
        controller.check(not set_aside(data_folder, EVENT_LOG), 'the event log is set aside with room', failures)
        said = [text for text in lines if EVENT_LOG in text and ('temporary' in text or 'set aside' in text)]
        controller.check(not said, 'with room the log says of the event log: %s' % said, failures)
        if failures:
            for name in ('full', 'with room'):
                relevant = program_log.open_log(root, name + '.log').lines(wanted=('sqlite3', 'Journal'))
                print('--- %s start:\n%s' % (name, '\n'.join(relevant[-40:])))
    return 1 if failures else 0


def inside(program, defaults, folder):
    results = []
    for index, (name, room_left) in enumerate(ROOM_LEFT.items()):
        print('case:', name)
        data_folder = os.path.join(folder, str(index))
        os.makedirs(data_folder)
        if subprocess.call(['mount', '-t', 'tmpfs', '-o', 'size=' + TMPFS_SIZE, 'tmpfs', data_folder]) != 0:
            print('no tmpfs can be mounted in the private namespace: skipped')
            return SKIPPED
        results.append(run(program, defaults, data_folder, room_left))
        if results[-1] == SKIPPED:
            print('another program holds port %d: skipped' % controller.PORT)
            return SKIPPED
    return 1 if any(results) else 0


if __name__ == '__main__':
    fulldisk.script_main(__file__, __doc__, inside)
