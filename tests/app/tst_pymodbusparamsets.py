#!/usr/bin/python3
"""Acceptance run of parameter sets on a stick that is hostile or goes away, through the panel of the
running controller.

The bench of tst_pymodbusmotormanagement.py (a unit folder of an EC unit, pymodbus as the I/O
controller on a socat pseudo-terminal pair, whose keys the panel of panel_menu.py presses), run as
root of a user namespace of its own with private mounts: the stick is a small tmpfs on the unit's
mount point, which the test mounts and unmounts. The unit is commissioned over Modbus TCP, and the
panel saves its set in the unit's folder; the sets below are made from that one with sqlite3.

- An older set that holds a value of the unlock password (class 749), exported through the
  parameter-set page, reaches the stick without that value and readable by the owner only.
- A set whose param_bool_objects is an endless recursive view, chosen on the stick's load page, is
  refused with "Could not read parameter set", while Modbus TCP answers throughout (never silent for
  a second).
- A set of 100 MB (a sparse file: the unit refuses it by its size before it reads a byte), chosen
  there, is refused with "Parameter set too large", Modbus TCP answering throughout.
- With the stick unmounted while "Save the current parameter set?" shows, its device link staying
  (an unmount after an I/O error, an operator's umount), Save writes nothing into the bare mount
  point nor into the unit's folder, and the page says that the stick is not available.
- A set chosen on the stick's load page, with another set point, and the stick unmounted while its
  question stands: Yes says that the stick is not available and asks nothing more (no backup
  question), the controller does not restart, the set point reads as before, and a master's write
  of the PID gain is acknowledged and reads back, not answered with exception 06.
- The stick's unit folder a link to a folder of the unit: Save says "Could not save parameter set!"
  and writes nothing there. Links in a real unit folder named like the sets of the next two minutes,
  pointing off the stick: Save names a set of another name, and nothing is written where they point. A set on the stick that is a link to a set of the unit is not offered;
  a link put in place of the listed set before it is chosen is not read ("Could not read parameter
  set"), and nothing is loaded.
- A set previewed on the stick and then replaced there by another device's set with another set
  point: the confirmation loads what was previewed (the set point of coil 0, holding register 7812,
  reads the previewed set's value in the next pass). A master writes the PID gain (holding register
  7792) every 10 ms on a connection of its own meanwhile: from the first write answered with
  exception 06 (the confirmation) no write is acknowledged until the restarted controller serves,
  at most one request per connection goes without an answer, and the last acknowledged value reads
  back after the restart.

What the page shows, the program's log tells (its dialogs at debug).

Usage: tst_pymodbusparamsets.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus, socat or a private mount namespace, or while another
program holds the port.
"""

import contextlib
import glob
import logging
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import panel_menu  # noqa: E402
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusmotormanagement as bench  # noqa: E402
import tst_pymodbussteadyinputs as steady  # noqa: E402
from pymodbus.client import ModbusTcpClient  # noqa: E402
from pymodbus.exceptions import ModbusException, ModbusIOException  # noqa: E402

UNIT = controller.UNIT
PRIVATE_MOUNTS = 'TAVO_TEST_PRIVATE_MOUNTS'
STICK = 'media/tavo_usb_storage'
STICK_DEVICE = 'dev/tavo_usb_storage'
PARAM_SETS = 'var/lib/tavo/param-set'
SUFFIX = '.duvorar'
UNLOCK_PASSWORD_CLASS = 749
TEMP_SP_CLASS = 167
# Coil 0's set point in 16-bit SI: hundredths of a degree.
PREVIEWED_SP, SWAPPED_SP = 26.5, 31.5
OTHER_SERIAL = 9999
SERIAL_NUMBER_SERIAL = 13
READY_LINE = 'daemon is READY now'
# The master writing while a set is loaded: the saved set holds the gain that the bench commissions.
WRITE_PERIOD = 0.01
COMMISSIONED_GAIN = 500
BUSY_CODE = 6
REFUSAL_LINES = ('Parameter set load confirmed: Modbus writes are answered with exception 06',
                 'the restarted controller serves: Modbus writes are taken again')
# The longest Modbus may stay silent while a hostile set is refused.
SILENCE_SECONDS = 1.0
HUGE_SET_BYTES = 100 * 1024 * 1024


def enter_private_mount_namespace():
    """Runs this script again as root of a user namespace with mounts of its own, where it may
    mount the stick; returns only inside it, False where no such namespace can be made."""
    if os.environ.get(PRIVATE_MOUNTS):
        return True
    if not shutil.which('unshare') or subprocess.run(['unshare', '-rm', 'true'], stderr=subprocess.DEVNULL).returncode:
        return False
    os.environ[PRIVATE_MOUNTS] = '1'
    os.execvp('unshare', ['unshare', '-rm', sys.executable, os.path.abspath(__file__), *sys.argv[1:]])


def mount_stick(root):
    folder = os.path.join(root, STICK)
    os.makedirs(folder, exist_ok=True)
    return subprocess.run(['mount', '-t', 'tmpfs', '-o', 'size=4m', 'tmpfs', folder]).returncode == 0


def unmount_stick(root, quietly=False):
    return subprocess.run(['umount', os.path.join(root, STICK)],
                          stderr=subprocess.DEVNULL if quietly else None).returncode == 0


def remounted(root, failures):
    """The stick mounted again after a case that took it away."""
    if mount_stick(root):
        return True
    controller.check(False, 'the stick cannot be mounted again', failures)
    return False


def put_on_stick(root, source, name):
    """The stick holds that one set, as the load page lists it, or nothing without a source."""
    folder = os.path.join(root, STICK)
    for entry in os.listdir(folder):
        path = os.path.join(folder, entry)
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        else:
            os.unlink(path)
    if source:
        shutil.copyfile(source, os.path.join(folder, name))


def craft(source, target, *statements):
    shutil.copyfile(source, target)
    with contextlib.closing(sqlite3.connect(target)) as db, db:
        for statement in statements:
            db.execute(statement)


def secret_values(path):
    with contextlib.closing(sqlite3.connect('file:%s?mode=ro' % path, uri=True)) as db:
        return db.execute('SELECT COUNT(*) FROM param_int64_objects JOIN param_objects USING (param_objects_id) '
                          'WHERE param_classes_id = ?', (UNLOCK_PASSWORD_CLASS,)).fetchone()[0]


def with_unlock_password(saved, target):
    """A set as an earlier version saved it, with the unlock password's value."""
    craft(saved, target,
          'INSERT INTO param_int64_objects (param_objects_id, param_int64_objects_value) SELECT param_objects_id, '
          '4711 FROM param_objects WHERE param_classes_id = %d' % UNLOCK_PASSWORD_CLASS)
    return secret_values(target) == 1


def with_set_point(saved, target, celsius, serial=None):
    statements = ['UPDATE param_float64_objects SET param_float64_objects_value = %s WHERE param_objects_id IN '
                  '(SELECT param_objects_id FROM param_objects WHERE param_classes_id = %d)' % (celsius, TEMP_SP_CLASS)]
    if serial is not None:
        statements.append('UPDATE metadata SET metadata_value = %d WHERE metadata_id = %d' %
                          (serial, SERIAL_NUMBER_SERIAL))
    craft(saved, target, *statements)


def with_endless_view(saved, target):
    craft(saved, target, 'DROP TABLE param_bool_objects',
          'CREATE VIEW param_bool_objects AS WITH RECURSIVE endless(param_objects_id, param_bool_objects_value) AS '
          '(SELECT 1, 0 UNION ALL SELECT param_objects_id + 1, 0 FROM endless) SELECT * FROM endless')


def huge(saved, target):
    shutil.copyfile(saved, target)
    os.truncate(target, HUGE_SET_BYTES)


def wait_until(condition, seconds=panel_menu.PAGE_SECONDS):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def shows(panel, since, dialog, seconds=panel_menu.PAGE_SECONDS):
    """Whether the dialog (its kind, a colon and the start of its text) showed since the mark."""
    return panel.log.wait_for('Dialog ' + dialog, since, seconds) is not None


def logged(panel, since, text):
    """Whether a line since the mark holds the text, once the log has caught up with now."""
    return bool(panel.log.between(since, wanted=text))


class Poller:
    """Reads the set point over Modbus TCP on a connection of its own as fast as it answers; the
    longest silence between two answers is what a hang shows."""

    def __init__(self):
        self.client = ModbusTcpClient(controller.HOST, port=controller.PORT, timeout=5)
        self.running = True
        self.last = time.monotonic()
        self.longest = 0.0
        self.thread = threading.Thread(target=self._poll, daemon=True)
        self.thread.start()

    def _poll(self):
        while self.running:
            try:
                answered = self.client.connect() and not self.client.read_holding_registers(
                    bench.TEMP_SP, 1, slave=UNIT).isError()
            except ModbusException:
                answered = False
            if answered:
                now = time.monotonic()
                self.longest = max(self.longest, now - self.last)
                self.last = now

    def stop(self):
        self.running = False
        self.thread.join()
        self.client.close()
        return max(self.longest, time.monotonic() - self.last)


class Writer:
    """Writes the PID gain every WRITE_PERIOD, on a connection of its own and a new one after each
    loss, and notes every outcome as (connection, value, 'ok', 'busy', 'lost' or the exception, and
    the moments on the monotonic clock, in milliseconds, at which the connection was opened and the
    request was sent)."""

    def __init__(self):
        # The connections refused while the controller restarts are expected.
        self.quieted = logging.getLogger('pymodbus.client.tcp')
        self.level = self.quieted.level
        self.quieted.setLevel(logging.CRITICAL)
        self.outcomes = []
        self.connections = 0
        self.running = True
        self.thread = threading.Thread(target=self._write, daemon=True)
        self.thread.start()

    def _write(self):
        client = None
        while self.running:
            time.sleep(WRITE_PERIOD)
            if client is None:
                opened = program_log.now_ms()
                client = ModbusTcpClient(controller.HOST, port=controller.PORT, timeout=3, retries=0)
                # A refused connection sends no request.
                if not client.connect():
                    client = None
                    continue
                self.connections += 1
            value = COMMISSIONED_GAIN + 1 + len(self.outcomes) % 40
            sent = program_log.now_ms()
            outcome = self._outcome(client, value)
            self.outcomes.append((self.connections, value, outcome, opened, sent))
            if outcome == 'lost':
                client.close()
                client = None
        if client:
            client.close()

    @staticmethod
    def _outcome(client, value):
        try:
            answer = client.write_register(bench.PID_GAIN, value, slave=UNIT)
        except ModbusException:
            return 'lost'
        if not answer.isError():
            return 'ok'
        code = getattr(answer, 'exception_code', None)
        if code is None or isinstance(answer, ModbusIOException):
            return 'lost'
        return 'busy' if code == BUSY_CODE else 'exception %s' % code

    def stop(self):
        self.running = False
        self.thread.join()
        self.quieted.setLevel(self.level)
        return self.outcomes


def check_writes_during_load(client, outcomes, confirmed, lines, failures):
    """Every request sent after the confirmation (logged at the moment confirmed, in milliseconds)
    on a connection of the old pass refused or lost (at most one per connection), and the last
    acknowledged value stored after the restart. A moment in the millisecond of the confirmation
    counts as before it."""
    kinds = [outcome for _, _, outcome, _, _ in outcomes]
    controller.check(set(kinds) <= {'ok', 'busy', 'lost'}, 'writes answered with %s' %
                     sorted(set(kinds) - {'ok', 'busy', 'lost'}), failures)
    controller.check(confirmed is not None, 'the log has no confirmation of the load', failures)
    if confirmed is None:
        return
    window = [(connection, value, outcome) for connection, value, outcome, opened, sent in outcomes
              if sent > confirmed and opened <= confirmed]
    taken = [(connection, value) for connection, value, outcome in window if outcome == 'ok']
    controller.check(window and not taken, 'of %d writes sent after the confirmation to the passing controller, '
                     '%d were acknowledged, the first %s' % (len(window), len(taken), taken[:3]), failures)
    lost = {}
    for connection, _, outcome, _, _ in outcomes:
        lost[connection] = lost.get(connection, 0) + (outcome == 'lost')
    controller.check(max(lost.values()) <= 1, 'requests lost per connection: %s' % lost, failures)
    after = [value for connection, value, outcome, opened, _ in outcomes if opened > confirmed and outcome == 'ok']
    got = client.read_holding_registers(bench.PID_GAIN, 1, slave=UNIT)
    stored = None if got.isError() else got.registers[0]
    controller.check(after and stored == after[-1], 'the gain reads %s after the restart, the last acknowledged '
                     'write %s' % (stored, after[-1:]), failures)
    for line in REFUSAL_LINES:
        count = sum(line in text for text in lines)
        controller.check(count == 1, 'the log holds "%s" %d times' % (line, count), failures)
    if not failures:
        print('%d writes: %d sent after the confirmation to the passing controller, %d of them refused with '
              'exception 06, %d lost on %d connections, %d acknowledged by the next pass, the last one stored' %
              (len(kinds), len(window), kinds.count('busy'), kinds.count('lost'), len(lost), len(after)))


def run_steps(panel, what, steps, failures):
    for name, step in steps:
        if not step():
            controller.check(False, '%s, %s: the panel stays on %s (level %s)' %
                             (what, name, panel.page(), panel.level()), failures)
            return False
    return True


def open_page(panel, level, page):
    return panel.home() and panel.open_main_menu() and panel.open_levels('Service', 'ParamSet', *level) \
        and panel.open_level(page, page)


def save_in_unit(panel, root, failures):
    saved = lambda: glob.glob(os.path.join(root, PARAM_SETS, '*' + SUFFIX))  # noqa: E731
    if not run_steps(panel, 'save in the unit', [
            ('page', lambda: open_page(panel, ['ParamSetSave'], 'ParamSetSaveInternal')),
            ('saved', lambda: panel.answer_yes() and wait_until(saved)),
            ('done', lambda: panel.press(panel_menu.OK))], failures):
        return None
    # The sets of the cases are made from a copy of it, as it was saved.
    return shutil.copyfile(saved()[0], os.path.join(root, 'saved' + SUFFIX))


def export_old_set(panel, root, saved, failures):
    """The unit's one set, made an older one with the password, exported to the stick."""
    old = glob.glob(os.path.join(root, PARAM_SETS, '*' + SUFFIX))[0]
    if not with_unlock_password(saved, old):
        controller.check(False, 'no unlock password in the set %s' % old, failures)
        return None
    name = os.path.basename(old)
    exported = lambda: glob.glob(os.path.join(root, STICK, '*', name))  # noqa: E731
    since = program_log.mark()
    if not run_steps(panel, 'export', [
            ('page', lambda: open_page(panel, [], 'ParamSetExport')),
            ('preview', lambda: panel.press(panel_menu.OK) and shows(panel, since, 'question: ' + name)),
            ('exported', lambda: panel.answer_yes() and wait_until(exported)),
            ('done', lambda: panel.press(panel_menu.OK))], failures):
        return None
    path = exported()[0]
    mode = os.stat(path).st_mode & 0o777
    values = secret_values(path)
    controller.check(values == 0 and mode == 0o600, 'the exported set holds %d unlock password values and has mode '
                     '%o, expected none and 600' % (values, mode), failures)
    if values == 0 and mode == 0o600:
        print('exported without the unlock password, mode %o' % mode)
    return os.path.basename(os.path.dirname(path))


def refuse_hostile_set(panel, root, saved, failures, name, make, refusal):
    """The set that make crafts from the saved one, alone on the stick and chosen on its load page,
    is refused with that message, while a second master is answered throughout."""
    # Made on the stick itself: a copy would fill the sparse file.
    put_on_stick(root, saved, name + SUFFIX)
    make(saved, os.path.join(root, STICK, name + SUFFIX))
    if not run_steps(panel, name, [('page', lambda: open_page(panel, ['ParamSetLoad'],
                                                              'ParamSetLoadExternal'))], failures):
        return
    poller = Poller()
    chosen = program_log.mark()
    if not panel.press(panel_menu.OK):
        poller.stop()
        controller.check(False, '%s: the panel stopped reading its keys' % name, failures)
        return
    refused = shows(panel, chosen, 'message: ' + refusal)
    # The program must answer after the refusal too.
    wait_until(lambda: time.monotonic() - poller.last < SILENCE_SECONDS / 4, panel_menu.PAGE_SECONDS)
    silence = poller.stop()
    controller.check(refused, '%s: no refusal within %d s of the choice' % (name, panel_menu.PAGE_SECONDS), failures)
    controller.check(silence < SILENCE_SECONDS, '%s: Modbus TCP was silent for %.1f s' % (name, silence), failures)
    if refused and silence < SILENCE_SECONDS:
        after = (panel.log.stamp('Dialog message: ' + refusal, chosen) - chosen.ms) / 1000.0
        print('%s refused %.2f s after the choice, Modbus silent %.2f s at the most' % (name, after, silence))
    panel.press(panel_menu.OK)


def refuse_endless_view(panel, root, saved, failures):
    refuse_hostile_set(panel, root, saved, failures, 'endless', with_endless_view,
                       'Could not read parameter set endless' + SUFFIX)


def refuse_huge_set(panel, root, saved, failures):
    refuse_hostile_set(panel, root, saved, failures, 'huge', huge, 'Parameter set too large')


def save_to_gone_stick(panel, root, failures):
    """The stick's file system goes while the question stands; its device link stays."""
    in_unit = sorted(os.listdir(os.path.join(root, PARAM_SETS)))
    since = program_log.mark()
    if not run_steps(panel, 'save to a gone stick', [
            ('page', lambda: open_page(panel, ['ParamSetSave'], 'ParamSetSaveExternal')),
            ('question', lambda: shows(panel, since, 'question: Save the current parameter set?')),
            ('unmounted', lambda: unmount_stick(root)),
            ('refused', lambda: panel.answer_yes()
             and shows(panel, since, 'message: USB storage device not available.'))], failures):
        return
    written = os.listdir(os.path.join(root, STICK))
    written += sorted(set(os.listdir(os.path.join(root, PARAM_SETS))) - set(in_unit))
    kept = not written and not logged(panel, since, 'successfully saved') \
        and os.path.exists(os.path.join(root, STICK_DEVICE))
    controller.check(kept, 'a save to the unmounted stick wrote %s' % written, failures)
    if kept:
        print('the save to the unmounted stick wrote nothing')
    panel.press(panel_menu.OK)


def load_from_gone_stick(client, panel, root, saved, failures):
    """The set's question stands when the stick goes: nothing is loaded, and writes are taken."""
    other = os.path.join(root, 'other' + SUFFIX)
    with_set_point(saved, other, SWAPPED_SP)
    put_on_stick(root, other, 'set' + SUFFIX)
    before, after = [None], [None]
    read_set_point(client, before)
    since = program_log.mark()
    if not run_steps(panel, 'load from a gone stick', [
            ('page', lambda: open_page(panel, ['ParamSetLoad'], 'ParamSetLoadExternal')),
            ('preview', lambda: panel.press(panel_menu.OK) and shows(panel, since, 'question: set' + SUFFIX)),
            ('unmounted', lambda: unmount_stick(root)),
            ('refused', lambda: panel.answer_yes()
             and shows(panel, since, 'message: USB storage device not available.'))], failures):
        return
    gain = COMMISSIONED_GAIN + 7
    written = client.write_register(bench.PID_GAIN, gain, slave=UNIT)
    got = client.read_holding_registers(bench.PID_GAIN, 1, slave=UNIT)
    read_set_point(client, after)
    shown = '\n'.join(panel.log.between(since))
    passes = shown.count(READY_LINE)
    kept = not passes and 'question: Save backup' not in shown \
        and REFUSAL_LINES[0] not in shown and before[0] is not None and after[0] == before[0]
    controller.check(kept, 'a load from the gone stick went on: %d passes started, set point %s before and %s '
                     'after' % (passes, before[0], after[0]), failures)
    taken = not written.isError() and not got.isError() and got.registers[0] == gain
    controller.check(taken, 'after the load from the gone stick the gain write was answered with %s and reads %s' %
                     (written, None if got.isError() else got.registers[0]), failures)
    if kept and taken:
        print('the load from the gone stick loaded nothing, and a write was taken after it')
    panel.press(panel_menu.OK)


def save_to_linked_folder(panel, root, device_folder, failures):
    """The stick's unit folder a link to an empty folder of the unit."""
    outside = os.path.join(root, 'outside')
    os.makedirs(outside)
    put_on_stick(root, None, None)
    os.symlink(outside, os.path.join(root, STICK, device_folder))
    since = program_log.mark()
    if not run_steps(panel, 'save to a linked folder', [
            ('page', lambda: open_page(panel, ['ParamSetSave'], 'ParamSetSaveExternal')),
            ('question', lambda: shows(panel, since, 'question: Save the current parameter set?')),
            ('refused', lambda: panel.answer_yes()
             and shows(panel, since, 'message: Could not save parameter set!'))], failures):
        return
    written = os.listdir(outside)
    kept = not written and not logged(panel, since, 'successfully saved')
    controller.check(kept, 'a save through the linked folder wrote %s' % written, failures)
    if kept:
        print('the save through the linked folder wrote nothing')
    panel.press(panel_menu.OK)


def save_beside_linked_names(panel, root, device_folder, failures):
    """In the stick's unit folder, links named like the sets of the next two minutes, pointing off
    the stick: the set is saved under a name that no link has, and nothing is written where they
    point."""
    outside = os.path.join(root, 'outside')
    put_on_stick(root, None, None)
    folder = os.path.join(root, STICK, device_folder)
    os.makedirs(folder)
    now = time.time()
    for second in range(-1, 120):
        name = time.strftime('%Y-%m-%d_%H-%M-%S', time.localtime(now + second)) + SUFFIX
        os.symlink(os.path.join(outside, name), os.path.join(folder, name))
    since = program_log.mark()
    if not run_steps(panel, 'save beside linked names', [
            ('page', lambda: open_page(panel, ['ParamSetSave'], 'ParamSetSaveExternal')),
            ('question', lambda: shows(panel, since, 'question: Save the current parameter set?')),
            ('saved', lambda: panel.answer_yes()
             and shows(panel, since, 'message: Parameter set successfully saved as'))], failures):
        return
    written = os.listdir(outside)
    saved = [entry for entry in os.listdir(folder) if not os.path.islink(os.path.join(folder, entry))]
    kept = not written and len(saved) == 1 and os.path.isfile(os.path.join(folder, saved[0]))
    controller.check(kept, 'a save beside linked names wrote %s outside, %s on the stick' % (written, saved),
                     failures)
    if kept:
        print('the save beside linked names wrote %s on the stick and nothing through a link' % saved[0])
    panel.press(panel_menu.OK)


def load_linked_set(panel, root, saved, failures):
    """Beside a set, a link to a set of the unit that would be listed first: the set alone is
    offered, and once it is swapped for a link too, choosing it reads nothing."""
    outside = os.path.join(root, 'outside', 'set' + SUFFIX)
    with_set_point(saved, outside, SWAPPED_SP)
    put_on_stick(root, saved, 'set' + SUFFIX)
    os.symlink(outside, os.path.join(root, STICK, 'a' + SUFFIX))
    since = program_log.mark()
    if not run_steps(panel, 'linked set', [
            ('page', lambda: open_page(panel, ['ParamSetLoad'], 'ParamSetLoadExternal')),
            ('linked', lambda: os.unlink(os.path.join(root, STICK, 'set' + SUFFIX)) or
             os.symlink(outside, os.path.join(root, STICK, 'set' + SUFFIX)) or True),
            ('not read', lambda: panel.press(panel_menu.OK)
             and shows(panel, since, 'message: Could not read parameter set set' + SUFFIX))], failures):
        return
    refused = not logged(panel, since, READY_LINE) and panel.log.contains('symbolic link', since)
    controller.check(refused, 'the set swapped for a link was read', failures)
    if refused:
        print('a set that is a link is neither offered nor read')
    panel.press(panel_menu.OK)


def load_swapped_set(client, panel, root, saved, failures):
    """The set previewed, then another device's set in its place: the previewed one is loaded,
    while a master writes."""
    previewed, swapped = os.path.join(root, 'previewed' + SUFFIX), os.path.join(root, 'swapped' + SUFFIX)
    with_set_point(saved, previewed, PREVIEWED_SP)
    with_set_point(saved, swapped, SWAPPED_SP, OTHER_SERIAL)
    put_on_stick(root, previewed, 'set' + SUFFIX)
    since = program_log.mark()
    writer = [None]
    if not run_steps(panel, 'swapped set', [
            ('page', lambda: open_page(panel, ['ParamSetLoad'], 'ParamSetLoadExternal')),
            ('preview', lambda: panel.press(panel_menu.OK) and shows(panel, since, 'question: set' + SUFFIX)),
            ('swapped', lambda: shutil.copyfile(swapped, os.path.join(root, STICK, 'set' + SUFFIX)) is not None),
            ('writing', lambda: writer.__setitem__(0, Writer()) or wait_until(lambda: writer[0].outcomes)),
            # Loading, then no backup of the running set.
            ('loaded', lambda: panel.answer_yes() and panel.answer_no()
             and panel.log.wait_for(READY_LINE, since, 60) is not None),
            ('written after the restart', lambda: wait_until(
                lambda: [outcome[2] for outcome in writer[0].outcomes[-5:]] == ['ok'] * 5))], failures):
        if writer[0]:
            writer[0].stop()
        return
    lines = panel.log.between(since)
    check_writes_during_load(client_of_next_pass(client), writer[0].stop(), panel.log.stamp(REFUSAL_LINES[0], since),
                             lines, failures)
    controller.check(not any('Saved on another device' in line for line in lines), 'the preview named another device',
                     failures)
    expected = round(PREVIEWED_SP * 100)
    got = [None]
    wait_until(lambda: read_set_point(client, got) == expected)
    controller.check(got[0] == expected, 'the set point reads %s after the load, expected %d (the swapped set: %d)' %
                     (got[0], expected, round(SWAPPED_SP * 100)), failures)
    if got[0] == expected:
        print('the previewed set was loaded')


def client_of_next_pass(client):
    """The client, connected again after the restart has dropped its connection."""
    client.close()
    wait_until(client.connect)
    return client


def read_set_point(client, got):
    """The set point as the next pass serves it, or None while it does not answer."""
    got[0] = None
    try:
        answer = client.read_holding_registers(bench.TEMP_SP, 1, slave=UNIT) if client.connect() else None
        got[0] = answer.registers[0] if answer and not answer.isError() else None
    except ModbusException:
        client.close()
    return got[0]


def run_cases(client, panel, root, failures):
    bench.write(failures, 'Modbus TCP port', client.write_register(bench.MODBUS_TCP_PORT, controller.PORT, slave=UNIT))
    bench.write(failures, 'Modbus TCP on', client.write_coil(bench.MODBUS_TCP_ON, True, slave=UNIT))
    bench.commission(client, failures)
    saved = save_in_unit(panel, root, failures) if not failures else None
    if not saved:
        return
    device_folder = export_old_set(panel, root, saved, failures)
    for case in (refuse_endless_view, refuse_huge_set):
        case(panel, root, saved, failures)
    save_to_gone_stick(panel, root, failures)
    if not remounted(root, failures):
        return
    load_from_gone_stick(client, panel, root, saved, failures)
    if not remounted(root, failures):
        return
    if device_folder:
        save_to_linked_folder(panel, root, device_folder, failures)
        save_beside_linked_names(panel, root, device_folder, failures)
    load_linked_set(panel, root, saved, failures)
    load_swapped_set(client, panel, root, saved, failures)


def main(program, defaults):
    if not enter_private_mount_namespace():
        print('no private mount namespace here: skipped')
        return controller.SKIPPED
    if not controller.wait_port_free():
        print('another program holds port %d: skipped' % controller.PORT)
        return controller.SKIPPED
    # The panel finds its way by the pages and levels that the user interface logs.
    os.environ['QT_LOGGING_RULES'] = panel_menu.LOGGING_RULES
    failures = []
    with tempfile.TemporaryDirectory(prefix='tst_pymodbusparamsets-') as root:
        if not mount_stick(root):
            print('no tmpfs can be mounted here: skipped')
            return controller.SKIPPED
        try:
            bin_dir = controller.lay_out(root, defaults)
            bench.prepare(root)
            # The stick's device link, as udev makes it; it stays when the file system goes.
            open(os.path.join(root, STICK_DEVICE), 'a').close()
            bench.start_io_controller(root)
            panel = panel_menu.Panel(bench.PEERS[-1], os.path.join(root, 'paramsets.log'))
            steady.run_program(program, root, bin_dir, lambda client, _: run_cases(client, panel, root, failures),
                               'paramsets', failures)
        finally:
            unmount_stick(root, quietly=True)
    return 1 if failures else 0


if __name__ == '__main__':
    bench.run_script(__doc__, main)
