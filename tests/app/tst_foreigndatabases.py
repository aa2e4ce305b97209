#!/usr/bin/python3
"""Acceptance run of starts on working databases of another kind, and on an older permanent log.

A technician copies a wrong file into the working folder: the event log's default in the permanent
log's place, the permanent log's default in the event log's, the event log's default in the node
parameters', the node parameters' default in the system updates'. Each such file is a sound
database without the tables of its own kind. The controller sets each aside once, under its dated
name and with one line, and comes up on a copy of its default: no statement fails on a missing
table. The next start finds sound working files of their
own kinds and sets nothing aside.

An older unit (a rail board whose variant has the wetted pads) has the parameter-set skeleton over
its node parameters, which shares two tables with them, an empty system-update database, a
permanent log with history (the unit's counters, a fan) that lacks the pad service intervals of
today's default, and an event log with an event that lacks the relayed frequency-drive events. The
node parameters and the system updates are set aside once before anything reads them: no "no such
table" line at all. The permanent log and the event log are kept with their history and take the
table, once, as the default has it; the pads, switched on over Modbus TCP, open their service
interval in the permanent log, and neither that start nor the next logs an SQL error of either.

Usage: tst_foreigndatabases.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) while another program holds the port.
"""

import contextlib
import os
import shutil
import sqlite3
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_fulldiskstart as fulldiskstart  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusmotormanagement as board  # noqa: E402

EVENT_LOG = 'event-log.sqlite3'
ETERNAL_LOG = 'eternal-log.sqlite3'
NODE_PARAM = 'node-param.sqlite3'
PARAM_SET = 'param-set.sqlite3'
SYSTEM_UPDATE = 'system-update.sqlite3'
# Each working database and the default whose copy takes its place; None: an empty file.
FOREIGN_COPIES = {ETERNAL_LOG: EVENT_LOG, EVENT_LOG: ETERNAL_LOG, NODE_PARAM: EVENT_LOG, SYSTEM_UPDATE: NODE_PARAM}
OLDER_UNIT_COPIES = {NODE_PARAM: PARAM_SET, SYSTEM_UPDATE: None}
# What the log shows of a database used as it is.
UNFIT_USE = ('no such table', 'could not be read from the database', 'QSqlError', 'Unable to fetch row')

TAVO_RAIL = 2
VOSK1 = 2
HYDRO_PAD_ON = 1
PAD_INTERVALS = 'hydropad_service_intervals'
RELAYED_EVENTS = 'vfd_relayed_event_objects'
# Each older working database and the table it lacks.
OLDER_TABLES = {ETERNAL_LOG: PAD_INTERVALS, EVENT_LOG: RELAYED_EVENTS}
HISTORY = ('SELECT * FROM controller', 'SELECT * FROM fans')
EVENTS = 'SELECT event_objects_id, event_classes_id, event_objects_start FROM event_objects WHERE event_objects_id = 1'
INTERVAL_SECONDS = 10


def copy_databases(defaults, data_folder, copies):
    for name in fulldiskstart.WORKING_DATABASES:
        copy = copies.get(name, name)
        if copy is None:
            open(os.path.join(data_folder, name), 'wb').close()
        else:
            shutil.copy(os.path.join(defaults, copy), os.path.join(data_folder, name))
        os.chmod(os.path.join(data_folder, name), 0o644)


def read_database(data_folder, name, statements):
    """The rows of each statement. Closed at once: an open reader keeps the running controller from
    taking the file out of its write-ahead log at its end."""
    path = os.path.join(data_folder, name)
    with contextlib.closing(sqlite3.connect('file:%s?mode=ro' % path, uri=True, timeout=5)) as db:
        return [db.execute(statement).fetchall() for statement in statements]


def read_eternal_log(data_folder, statements):
    return read_database(data_folder, ETERNAL_LOG, statements)


def history(data_folder):
    return read_eternal_log(data_folder, HISTORY) + read_database(data_folder, EVENT_LOG, [EVENTS])


def newest_interval(data_folder):
    """The id of the newest pad service interval; 0 without one or without their table."""
    try:
        newest = read_eternal_log(data_folder, ['SELECT MAX(hydropad_service_intervals_id) FROM ' + PAD_INTERVALS])
    except sqlite3.OperationalError:
        return 0
    return newest[0][0][0] or 0


def make_older(data_folder):
    """Today's permanent log without its pad service intervals, with the history of a unit, and
    today's event log without the relayed drive events, with a start-up event."""
    connection = sqlite3.connect(os.path.join(data_folder, ETERNAL_LOG))
    with connection:
        connection.execute('DROP TABLE ' + PAD_INTERVALS)
        connection.execute('UPDATE controller SET controller_energy_consumption = 4321, '
                           'controller_motor_regl_operation_active_time = 765, controller_timestamp_stop = 2460311.5')
        connection.execute("INSERT INTO fans (fan_serial_number, fan_motor_type, fan_serial_numbers_timestamp_start) "
                           "VALUES ('A1234', 3, 2460300.25)")
    connection.close()
    connection = sqlite3.connect(os.path.join(data_folder, EVENT_LOG))
    with connection:
        connection.execute('DROP TABLE ' + RELAYED_EVENTS)
        connection.execute('INSERT INTO event_objects (event_classes_id, event_objects_start, event_objects_stop) '
                           'VALUES (35, 2460311.25, 2460311.25)')
    connection.close()


def has_table(data_folder, name, table):
    rows = read_database(data_folder, name, ["SELECT count(*) FROM sqlite_master WHERE name = '%s'" % table])
    return rows[0][0][0] == 1


def pads_on(data_folder):
    """Switches the pads on over Modbus TCP and waits until they have opened their interval."""
    def run(failures):
        client = controller.ModbusTcpClient(controller.HOST, port=controller.PORT, timeout=5)
        controller.check(client.connect(), 'pymodbus cannot connect', failures)
        answer = client.write_coil(HYDRO_PAD_ON, True, slave=controller.UNIT)
        client.close()
        controller.check(not answer.isError(), 'switching the pads on answers %s' % answer, failures)
        deadline = time.monotonic() + INTERVAL_SECONDS
        while newest_interval(data_folder) < 2 and time.monotonic() < deadline:
            time.sleep(0.1)
        controller.check(newest_interval(data_folder) >= 2, 'the pads opened no service interval', failures)
    return run


def unfit_use(lines):
    return [text for text in lines if any(sign in text for sign in UNFIT_USE)]


def check_start(program, root, bin_dir, data_folder, copies, name, lines_each, failures, while_running=None):
    """One start: each foreign file stays set aside once, the log has lines_each check failure and
    set-aside line of it, and no statement failed on a database. Its log, or None when skipped."""
    lines = fulldiskstart.run_once(program, root, bin_dir, name, failures, while_running)
    if lines is None:
        return None
    for database in copies:
        aside = fulldiskstart.set_aside(data_folder, database)
        controller.check(len(aside) == 1, '%s start: %s set aside as %s' % (name, database, aside), failures)
        for said in ('failed its check', 'has been set aside'):
            lines_said = [text for text in lines if said in text and database in text]
            controller.check(len(lines_said) == lines_each,
                             '%s start: the log says "%s" of %s: %s' % (name, said, database, lines_said), failures)
    controller.check(not unfit_use(lines), '%s start: a database is used as it is: %s' % (name, unfit_use(lines)[:5]),
                     failures)
    return lines


def copies_of_other_kinds(program, defaults, root, bin_dir, failures):
    data_folder = os.path.join(root, 'var/lib/tavo')
    copy_databases(defaults, data_folder, FOREIGN_COPIES)
    for name, lines_each in (('foreign', 1), ('again', 0)):
        if check_start(program, root, bin_dir, data_folder, FOREIGN_COPIES, name, lines_each, failures) is None:
            return False
    return True


def older_unit(program, defaults, root, bin_dir, failures):
    data_folder = os.path.join(root, 'var/lib/tavo')
    board.write_board_eeprom(root, TAVO_RAIL, VOSK1)
    copy_databases(defaults, data_folder, OLDER_UNIT_COPIES)
    make_older(data_folder)
    kept = history(data_folder)
    for name, lines_each in (('older', 1), ('older again', 0)):
        lines = check_start(program, root, bin_dir, data_folder, OLDER_UNIT_COPIES, name, lines_each, failures,
                            pads_on(data_folder))
        if lines is None:
            return False
        for database in OLDER_TABLES:
            controller.check(not fulldiskstart.set_aside(data_folder, database),
                             '%s start: the older %s is set aside' % (name, database), failures)
        controller.check(history(data_folder) == kept, '%s start: the logs hold %s, before they held %s' %
                         (name, history(data_folder), kept), failures)
        for database, table in OLDER_TABLES.items():
            created = [text for text in lines if 'lacked %s of its default: created' % table in text]
            controller.check(len(created) == lines_each, '%s start: the log says %s' % (name, created), failures)
            controller.check(has_table(data_folder, database, table),
                             '%s start: %s still lacks %s' % (name, database, table), failures)
    return True


def main(program, defaults):
    failures = []
    for unit in (copies_of_other_kinds, older_unit):
        with tempfile.TemporaryDirectory(prefix='tst_foreigndatabases-') as root:
            if not unit(program, defaults, root, controller.lay_out(root, defaults), failures):
                return controller.SKIPPED
            if failures:
                for log_name in sorted(name for name in os.listdir(root) if name.endswith('.log')):
                    relevant = program_log.open_log(root, log_name).lines(wanted=('sqlite3', 'table'))
                    print('--- %s:\n%s' % (log_name, '\n'.join(relevant[-40:])))
                break
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
