#!/usr/bin/python3
"""Acceptance run of what stands in a working database's place, at the start and while the unit runs.

A technician leaves something else where a working database belongs, or takes the file away under
the running controller. The real program, in a unit folder of its own, against pymodbus on
127.0.0.1:

- FIFOs and a socket in the place of the node parameters, the event log, the permanent log and the
  system updates: the controller comes up without waiting on any of them, sets each aside once
  with one line that names it, and takes a setting (holding register 4099, the manual fan control
  value) that the next start still has. A FIFO in the data folder's own place: it comes up too.
- Links into the defaults in the same places (symbolic ones as `ln -sf ../../../usr/share/...`
  makes them, a hard link): each is set aside once with one line, the setting is stored in a
  copy of its own, and the defaults' bytes stay as they were.
- A FIFO in the place of a default, in a fresh unit folder, is a missing default: the controller
  never opens it. Without the node parameters' default it ends with an error within seconds; a
  FIFO in the place of the event log's, the permanent log's and the system updates' defaults leaves
  it coming up all the same, answering on TCP.
- A FIFO at each other file that the start opens (the CANopen master's description, the device
  data, the board and module EEPROMs, the node parameters' journal): the controller comes up
  within seconds, answers on TCP and says one line of it; the journal is set aside, the others
  are taken for missing and stay as they are.
- A folder or a FIFO in the place of the permanent log's default, in a fresh unit folder: the pass
  keeps no permanent log and says so once, and no statement of it fails on a missing table.
- A link at the node parameters' journal and log, and at the event log's and the permanent log's
  log, leading to no file or to a file: SQLite opens none through a link, so each is set aside with
  the one line that names it, and the setting is stored in the working file; no SQL statement fails.
- An empty file or another kind's default in the place of each working database's default, in a
  fresh unit folder: a missing default, never copied. Without the node parameters' the start ends
  with an error; with another the controller comes up, stores the setting and says once that the
  default cannot be copied and once what the pass does without it. Nothing is set aside, no SQL
  statement fails, and the next start finds the same.
- The node parameters removed, or moved into another folder, while the unit runs, after the event
  log was removed: the next setting is answered with exception 04 and reads as before, the log
  says once what happened to each file, and the next start does not have the refused value.

Usage: tst_databaseplaces.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import contextlib
import glob
import os
import shutil
import socket
import stat
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_fulldiskstart as fulldiskstart  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusmotormanagement as board  # noqa: E402
from pymodbus.client import ModbusTcpClient  # noqa: E402

UNIT = controller.UNIT
MANUAL_FAN_CV = 4099
NODE_PARAM = 'node-param.sqlite3'
EVENT_LOG = 'event-log.sqlite3'
ETERNAL_LOG = 'eternal-log.sqlite3'
SYSTEM_UPDATE = 'system-update.sqlite3'
# The RTU watchdog, which warns with no RTU master on the line: an event for the event log.
RTU_WATCHDOG_ON = 257
RTU_WATCHDOG_TIMEOUT = 259
ALL_WARNING = 309
SLAVE_DEVICE_FAILURE = 4
DEFAULTS = 'usr/share/tavo/default'
# A pad unit's board, whose pad service keeps its intervals in the permanent log.
TAVO_RAIL = 2
VOSK1 = 2
# How long a start without its node parameters' default may take to end.
EXIT_SECONDS = 20
# How long a start with something else than a file at one of its paths may take to come up.
NON_FILE_READY_SECONDS = 20
# What a pass says it does without a database that it has no default for.
PASS_WITHOUT = {EVENT_LOG: '- events are not recorded', ETERNAL_LOG: 'this pass keeps no permanent log',
                SYSTEM_UPDATE: 'the slot page stays empty'}


def make_socket(path):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as bound:
        bound.bind(path)


@contextlib.contextmanager
def connected_client(failures):
    client = ModbusTcpClient(controller.HOST, port=controller.PORT, timeout=5)
    controller.check(client.connect(), 'pymodbus cannot connect', failures)
    try:
        yield client
    finally:
        client.close()


def write_setting(client, value, failures, refused=False):
    answer = client.write_register(MANUAL_FAN_CV, value, slave=UNIT)
    if refused:
        controller.check(answer.isError() and getattr(answer, 'exception_code', None) == SLAVE_DEVICE_FAILURE,
                         'writing %d answers %s, not exception 04' % (value, answer), failures)
    else:
        controller.check(not answer.isError(), 'writing %d answers %s' % (value, answer), failures)


def read_setting(client, failures):
    answer = client.read_holding_registers(MANUAL_FAN_CV, 1, slave=UNIT)
    controller.check(not answer.isError(), 'reading the setting answers %s' % answer, failures)
    return None if answer.isError() else answer.registers[0]


def storing(value):
    def act(failures):
        with connected_client(failures) as client:
            write_setting(client, value, failures)
    return act


def reading(readings):
    def act(failures):
        with connected_client(failures) as client:
            readings.append(read_setting(client, failures))
    return act


def said(lines, text, name):
    return [line for line in lines if text in line and name in line]


def check_set_aside_once(data_folder, lines, what, names, failures):
    for name in names:
        aside = fulldiskstart.set_aside(data_folder, name)
        controller.check(len(aside) == 1, '%s: %s set aside as %s' % (what, name, aside), failures)
        check_lines = said(lines, 'failed its check: it is %s, not a file of its own' % what, name)
        controller.check(len(check_lines) == 1, '%s: the log says of %s %s' % (what, name, check_lines), failures)
        controller.check(os.path.isfile(os.path.join(data_folder, name))
                         and not os.path.islink(os.path.join(data_folder, name)),
                         '%s: no file of its own stands at %s' % (what, name), failures)


def check_second_start(program, root, bin_dir, data_folder, what, failures):
    readings = []
    lines = fulldiskstart.run_once(program, root, bin_dir, what + '-again', failures, reading(readings))
    if lines is None:
        return False
    controller.check(readings == [1111], '%s: the next start reads the setting %s' % (what, readings), failures)
    controller.check(not [line for line in lines if 'failed its check' in line],
                     '%s: the next start sets something aside' % what, failures)
    return True


def non_files(program, root, bin_dir, data_folder, failures):
    """FIFOs and a socket in the working databases' places."""
    for name in (NODE_PARAM, EVENT_LOG, SYSTEM_UPDATE):
        os.mkfifo(os.path.join(data_folder, name))
    make_socket(os.path.join(data_folder, ETERNAL_LOG))
    lines = fulldiskstart.run_once(program, root, bin_dir, 'non-files', failures, storing(1111))
    if lines is None:
        return False
    check_set_aside_once(data_folder, lines, 'a FIFO', (NODE_PARAM, EVENT_LOG, SYSTEM_UPDATE), failures)
    check_set_aside_once(data_folder, lines, 'a socket', (ETERNAL_LOG,), failures)
    return check_second_start(program, root, bin_dir, data_folder, 'non-files', failures)


def folder_fifo(program, root, bin_dir, data_folder, failures):
    """A FIFO where the data folder belongs: the pass runs on temporary copies and keeps no setting."""
    shutil.rmtree(data_folder)
    os.mkfifo(data_folder)

    def refused(failures):
        with connected_client(failures) as client:
            write_setting(client, 1111, failures, refused=True)
    return fulldiskstart.run_once(program, root, bin_dir, 'folder-fifo', failures, refused) is not None


def links_into_defaults(program, root, bin_dir, data_folder, failures):
    defaults = os.path.join(root, 'usr/share/tavo/default')
    for name in (NODE_PARAM, EVENT_LOG, ETERNAL_LOG):
        os.symlink(os.path.join('../../../usr/share/tavo/default', name), os.path.join(data_folder, name))
    os.link(os.path.join(defaults, SYSTEM_UPDATE), os.path.join(data_folder, SYSTEM_UPDATE))
    before = folder_bytes(defaults)
    lines = fulldiskstart.run_once(program, root, bin_dir, 'links', failures, storing(1111))
    if lines is None:
        return False
    check_set_aside_once(data_folder, lines, 'a link into the defaults',
                         (NODE_PARAM, EVENT_LOG, ETERNAL_LOG, SYSTEM_UPDATE), failures)
    changed = sorted(set(before.items()) ^ set(folder_bytes(defaults).items()))
    controller.check(not changed, 'the defaults changed: %s' % sorted({name for name, _ in changed}), failures)
    return check_second_start(program, root, bin_dir, data_folder, 'links', failures)


def fifo_defaults(root, names):
    for name in names:
        os.remove(os.path.join(root, DEFAULTS, name))
        os.mkfifo(os.path.join(root, DEFAULTS, name))


def check_fifo_defaults(root, lines, names, what, failures):
    for name in names:
        controller.check(said(lines, 'the default is a FIFO', name),
                         '%s: the log says nothing of the FIFO at the default %s' % (what, name), failures)
        controller.check(stat.S_ISFIFO(os.stat(os.path.join(root, DEFAULTS, name)).st_mode),
                         '%s: the default %s is no longer the FIFO' % (what, name), failures)


def other_fifo_defaults(program, root, bin_dir, data_folder, failures):
    """FIFOs in the defaults' places of the event log, the permanent log and the system updates."""
    names = (EVENT_LOG, ETERNAL_LOG, SYSTEM_UPDATE)
    fifo_defaults(root, names)
    readings = []
    lines = fulldiskstart.run_once(program, root, bin_dir, 'fifo-defaults', failures, reading(readings))
    if lines is None:
        return False
    controller.check(len(readings) == 1 and readings[0] is not None, 'FIFO defaults: TCP reads %s' % readings,
                     failures)
    check_fifo_defaults(root, lines, names, 'FIFO defaults', failures)
    return True


def node_param_fifo_default(program, root, bin_dir, data_folder, failures):
    """A FIFO in the node parameters' default's place: the start ends with an error."""
    fifo_defaults(root, (NODE_PARAM,))
    lines = fulldiskstart.run_once(program, root, bin_dir, 'node-param-fifo-default', failures,
                                   ready_seconds=EXIT_SECONDS, comes_up=False)
    if lines is None:
        return False
    check_fifo_defaults(root, lines, (NODE_PARAM,), 'node-param FIFO default', failures)
    return True


def quick_start(program, root, bin_dir, what, failures):
    """A start that comes up within seconds and answers on TCP: its log, or None."""
    readings = []
    lines = fulldiskstart.run_once(program, root, bin_dir, 'quick', failures, reading(readings),
                                   NON_FILE_READY_SECONDS)
    if lines is not None:
        controller.check(len(readings) == 1 and readings[0] is not None, '%s: TCP reads %s' % (what, readings),
                         failures)
    return lines


def fifo_at(relative, set_aside):
    """A FIFO at a file that the start opens: set aside (a working file's companion) or taken for
    a missing file, with one line that names it."""
    def case(program, root, bin_dir, data_folder, failures):
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if relative.endswith('-journal'):
            shutil.copy(os.path.join(root, DEFAULTS, NODE_PARAM), data_folder)
        os.mkfifo(path)
        lines = quick_start(program, root, bin_dir, relative, failures)
        if lines is None:
            return False
        told = said(lines, 'a FIFO', '/'.join(relative.split('/')[-2:]))
        controller.check(len(told) == 1, '%s: the log says of the FIFO %s' % (relative, told), failures)
        still_there = os.path.exists(path) and stat.S_ISFIFO(os.stat(path).st_mode)
        controller.check(still_there != set_aside, '%s: the FIFO is %s' % (
            relative, 'still there' if still_there else 'gone'), failures)
        return True
    return case


def no_eternal_log_default(stranger, *unit):
    """No permanent log's default to start from, on a unit (board.write_board_eeprom's device type
    and variant) whose statistics use it: the pass keeps nothing, says so once, and no statement of
    it fails."""
    def case(program, root, bin_dir, data_folder, failures):
        board.write_board_eeprom(root, *unit)
        path = os.path.join(root, DEFAULTS, ETERNAL_LOG)
        os.remove(path)
        if stranger == 'folder':
            os.makedirs(path)
        else:
            os.mkfifo(path)
        lines = quick_start(program, root, bin_dir, stranger, failures)
        if lines is None:
            return False
        told = [line for line in lines if 'this pass keeps no permanent log' in line]
        controller.check(len(told) == 1, '%s: the log says %s' % (stranger, told), failures)
        raw = [line for line in lines if 'QSqlError' in line or 'no such table' in line]
        controller.check(not raw, '%s: raw SQL lines %s' % (stranger, raw[:3]), failures)
        return True
    return case


def raw_sql_lines(lines):
    return [line for line in lines if 'QSqlError' in line or 'no such table' in line]


def link_at(relative, to_file):
    """A link at a working database's companion, to a file or to none: set aside with one line."""
    def case(program, root, bin_dir, data_folder, failures):
        path = os.path.join(root, relative)
        database = relative[:relative.rindex('-')]
        shutil.copy(os.path.join(root, DEFAULTS, os.path.basename(database)), data_folder)
        target = os.path.join(root, 'elsewhere')
        if to_file:
            with open(target, 'wb'):
                pass
        os.symlink(target, path)
        what = '%s, a link to %s' % (relative, 'a file' if to_file else 'no file')

        def read(lines, failures):
            named = [line for line in lines if relative in line]
            controller.check(len(named) == 1 and 'has been set aside as' in named[0],
                             '%s: the log says of it %s' % (what, named), failures)
            controller.check(not raw_sql_lines(lines), '%s: raw SQL lines %s' % (what, raw_sql_lines(lines)[:3]),
                             failures)
            temporary = [line for line in lines if 'temporary copy' in line]
            controller.check(not temporary, '%s: %s' % (what, temporary), failures)
        lines = fulldiskstart.run_once(program, root, bin_dir, 'link', failures, storing(1111))
        if lines is None:
            return False
        read(lines, failures)
        aside = fulldiskstart.set_aside(data_folder, os.path.basename(relative))
        controller.check(len(aside) == 1 and not os.path.lexists(path), '%s: set aside as %s' % (what, aside),
                         failures)
        controller.check(os.path.isfile(target) == to_file, '%s: its target changed' % what, failures)
        return check_second_start(program, root, bin_dir, data_folder, 'link', failures)
    return case


def unusable_default(name, foreign=None):
    """An empty file, or the default of the foreign kind, in the place of a default, in a fresh unit
    folder: a missing default at every start, never copied and nothing set aside."""
    def case(program, root, bin_dir, data_folder, failures):
        path = os.path.join(root, DEFAULTS, name)
        if foreign:
            shutil.copy(os.path.join(root, DEFAULTS, foreign), path)
        else:
            open(path, 'wb').close()
        before = folder_bytes(os.path.join(root, DEFAULTS))
        what = '%s\'s default %s' % (name, 'the default of ' + foreign if foreign else 'empty')
        readings = []
        # The first start stores the setting, the second reads it.
        for start, act in (('first', storing(1111)), ('second', reading(readings))):
            if name == NODE_PARAM:
                lines = fulldiskstart.run_once(program, root, bin_dir, start, failures, ready_seconds=EXIT_SECONDS,
                                               comes_up=False)
            else:
                lines = fulldiskstart.run_once(program, root, bin_dir, start, failures, act)
            if lines is None:
                return False
            check_missing_default(lines, name, PASS_WITHOUT.get(name), what, failures)
            controller.check(not os.path.lexists(os.path.join(data_folder, name)),
                             '%s: the %s start copied it' % (what, start), failures)
            aside = [entry for entry in os.listdir(data_folder) if '.damaged-' in entry]
            controller.check(not aside, '%s: the %s start set aside %s' % (what, start, aside), failures)
        controller.check(folder_bytes(os.path.join(root, DEFAULTS)) == before, '%s: the defaults changed' % what,
                         failures)
        controller.check(name == NODE_PARAM or readings == [1111], '%s: the second start reads the setting %s' % (
            what, readings), failures)
        return True
    return case


def check_missing_default(lines, name, pass_without, what, failures):
    refused = [line for line in lines if 'Could not copy' in line and os.path.join(DEFAULTS, name) in line]
    controller.check(len(refused) == 1 and 'the default failed its check' in refused[0],
                     '%s: the log says of its copy %s' % (what, refused), failures)
    if pass_without:
        told = [line for line in lines if pass_without in line]
        controller.check(len(told) == 1, '%s: the log says of the pass %s' % (what, told), failures)
    controller.check(not raw_sql_lines(lines), '%s: raw SQL lines %s' % (what, raw_sql_lines(lines)[:3]), failures)


def folder_bytes(folder):
    contents = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), 'rb') as file:
            contents[name] = file.read()
    return contents


def wait_warning(client, expected, failures):
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        answer = client.read_discrete_inputs(ALL_WARNING, 1, slave=UNIT)
        if not answer.isError() and int(answer.bits[0]) == expected:
            return
        time.sleep(0.2)
    controller.check(False, 'the total warning does not read %d' % expected, failures)


def taken_away(how, data_folder):
    """The node parameters removed or moved away under the running unit, after the event log."""
    def act(failures):
        with connected_client(failures) as client:
            write_setting(client, 1111, failures)
            for path in glob.glob(os.path.join(data_folder, EVENT_LOG + '*')):
                os.remove(path)
            # The watchdog's warning starts and stops an event.
            write_setting_pair(client, failures)
            wait_warning(client, 1, failures)
            client.write_coil(RTU_WATCHDOG_ON, False, slave=UNIT)
            wait_warning(client, 0, failures)
            if how == 'removed':
                for path in glob.glob(os.path.join(data_folder, NODE_PARAM + '*')):
                    os.remove(path)
            else:
                os.makedirs(os.path.join(data_folder, 'old'))
                os.rename(os.path.join(data_folder, NODE_PARAM), os.path.join(data_folder, 'old', NODE_PARAM))
            for value in (2222, 3333):
                write_setting(client, value, failures, refused=True)
            shown = read_setting(client, failures)
            controller.check(shown == 1111, '%s: the setting reads %s after the refusals' % (how, shown), failures)
    return act


def write_setting_pair(client, failures):
    for answer in (client.write_register(RTU_WATCHDOG_TIMEOUT, 2, slave=UNIT),
                   client.write_coil(RTU_WATCHDOG_ON, True, slave=UNIT)):
        controller.check(not answer.isError(), 'switching the watchdog on answers %s' % answer, failures)


def removed_while_running(how):
    def case(program, root, bin_dir, data_folder, failures):
        lines = fulldiskstart.run_once(program, root, bin_dir, how, failures, taken_away(how, data_folder))
        if lines is None:
            return False
        gone = said(lines, 'is no longer at its path: it has been removed or moved away', NODE_PARAM)
        controller.check(len(gone) == 1, '%s: the log says of the node parameters %s' % (how, gone), failures)
        events = said(lines, 'no file stands at its path', EVENT_LOG) + said(lines, 'is no longer at its path', EVENT_LOG)
        controller.check(events, '%s: no line says that the event log is gone' % how, failures)
        readings = []
        if fulldiskstart.run_once(program, root, bin_dir, how + '-again', failures, reading(readings)) is None:
            return False
        controller.check(readings and readings[0] not in (2222, 3333),
                         '%s: the next start reads the refused setting %s' % (how, readings), failures)
        return True
    return case


CASES = [('FIFOs and a socket', non_files), ('a FIFO as the data folder', folder_fifo),
         ('links into the defaults', links_into_defaults),
         ('FIFOs in the other defaults\' places', other_fifo_defaults),
         ('a FIFO in the node parameters\' default\'s place', node_param_fifo_default),
         ('node parameters removed while running', removed_while_running('removed')),
         ('node parameters moved while running', removed_while_running('moved')),
         ('a FIFO as the CANopen master\'s description', fifo_at('usr/share/tavo/co-nmt-master.dcf', False)),
         ('a FIFO as the device data', fifo_at('var/lib/tavo/device-data.json', False)),
         ('a FIFO as the board EEPROM', fifo_at('sys/bus/i2c/devices/1-0050/eeprom', False)),
         ('a FIFO as the module EEPROM', fifo_at('sys/bus/i2c/devices/0-0052/eeprom', False)),
         ('a FIFO as the node parameters\' journal', fifo_at('var/lib/tavo/node-param.sqlite3-journal', True)),
         ('a folder as the permanent log\'s default', no_eternal_log_default('folder')),
         ('a FIFO as the permanent log\'s default of a pad unit', no_eternal_log_default('FIFO', TAVO_RAIL, VOSK1))]
CASES += [('a link to %s as the %s' % ('a file' if to_file else 'no file', what),
           link_at('var/lib/tavo/' + companion, to_file))
          for what, companion, to_file in (('node parameters\' journal', NODE_PARAM + '-journal', False),
                                           ('node parameters\' journal', NODE_PARAM + '-journal', True),
                                           ('node parameters\' log', NODE_PARAM + '-wal', False),
                                           ('node parameters\' log', NODE_PARAM + '-wal', True),
                                           ('event log\'s log', EVENT_LOG + '-wal', False),
                                           ('permanent log\'s log', ETERNAL_LOG + '-wal', True))]
CASES += [('%s\'s default %s' % (name, 'of another kind' if foreign else 'empty'), unusable_default(name, foreign))
          for name, other in ((NODE_PARAM, 'param-set.sqlite3'), (EVENT_LOG, ETERNAL_LOG), (ETERNAL_LOG, EVENT_LOG),
                              (SYSTEM_UPDATE, NODE_PARAM))
          for foreign in (None, other)]


def main(program, defaults):
    failures = []
    for title, case in CASES:
        print('case:', title)
        with tempfile.TemporaryDirectory(prefix='tst_databaseplaces-') as root:
            bin_dir = controller.lay_out(root, defaults)
            if not case(program, root, bin_dir, os.path.join(root, 'var/lib/tavo'), failures):
                print('another program holds port %d: skipped' % controller.PORT)
                return controller.SKIPPED
            if failures:
                for log_path in sorted(glob.glob(os.path.join(root, '*.log'))):
                    with open(log_path, encoding='utf-8', errors='replace') as log:
                        relevant = [text for text in log if 'sqlite3' in text or 'data folder' in text]
                    sys.stdout.write('--- %s:\n%s' % (os.path.basename(log_path), ''.join(relevant[-30:])))
                return 1
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
