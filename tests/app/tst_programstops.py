#!/usr/bin/python3
"""Acceptance run of how the controller ends: a stop at any moment, and a log reader that goes away.

The real program, in a unit folder of its own, against pymodbus on 127.0.0.1:

- SIGTERM (as systemd sends it) or SIGINT at several moments of the start, from just after the exec
  to after READY=1, also on a start that first sets a damaged event log aside: the controller ends
  in order (STOPPING=1 to systemd, its databases closed) with exit code 0 within seconds, whether it
  had reported READY=1 or not, and never ends by the signal.
- Its standard output and error on a pipe whose reader ends after READY=1, as in `tavo | tee log`:
  the lines it logs then (a master connecting, the RTU watchdog's warning) are dropped, the unit
  goes on answering, and SIGTERM still ends it in order with exit code 0.
- Its standard output and error on a pipe of one page that nobody reads, from the exec on: it
  starts, answers, keeps a write, and SIGTERM ends it in order with exit code 0.
- The same pipe read until READY=1, then not read while a master changes the temperature sensor
  count (two lines a change) until the lines fill the pipe and the controller's queue, then read
  again: every write is answered, and one line says how many lines were dropped.

Usage: tst_programstops.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import fcntl
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_databaseplaces as places  # noqa: E402
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402

SKIPPED = controller.SKIPPED
# Seconds from the exec to the signal; None: once the controller has reported READY=1.
STOPS = [
    ('SIGTERM 30 ms after the exec', signal.SIGTERM, 0.03, False),
    ('SIGTERM 50 ms after the exec', signal.SIGTERM, 0.05, False),
    ('SIGTERM 80 ms after the exec', signal.SIGTERM, 0.08, False),
    ('SIGTERM 150 ms after the exec', signal.SIGTERM, 0.15, False),
    ('SIGTERM 300 ms after the exec', signal.SIGTERM, 0.3, False),
    ('SIGTERM 150 ms into a start that sets a database aside', signal.SIGTERM, 0.15, True),
    ('SIGTERM 300 ms into a start that sets a database aside', signal.SIGTERM, 0.3, True),
    ('SIGINT 50 ms after the exec', signal.SIGINT, 0.05, False),
    ('SIGTERM after READY', signal.SIGTERM, None, False),
]
# A page: the least a pipe holds.
PIPE_BYTES = 4096
TEMP_SENSOR_COUNT = 279
# Enough changes of the sensor count to fill the pipe and the controller's queue of log lines.
SENSOR_COUNT_CHANGES = 600
DROPPED = re.compile(r'(\d+) log lines were dropped while the log stream took none')
# Long enough for a loaded machine to finish the start it is in and end in order.
END_SECONDS = 30
READY_SECONDS = 60


def environment(root, bin_dir):
    variables = dict(os.environ)
    variables['NOTIFY_SOCKET'] = os.path.join(root, 'notify')
    variables.pop('WATCHDOG_USEC', None)
    variables['PATH'] = bin_dir + ':/usr/bin:/bin'
    variables['QT_QPA_PLATFORM'] = 'offscreen'
    return variables


def notifications(listener):
    """What the controller has told systemd so far."""
    said = []
    while True:
        try:
            said += listener.recv(4096).decode(errors='replace').split('\n')
        except (BlockingIOError, OSError):
            return said


def catches(process, number):
    """True once the process has a handler of its own for the signal."""
    try:
        with open('/proc/%d/status' % process.pid, encoding='ascii') as status:
            caught = next(line for line in status if line.startswith('SigCgt:'))
    except (OSError, StopIteration):
        return False
    return bool(int(caught.split()[1], 16) & (1 << (number - 1)))


def signal_after(process, number, delay):
    """Sends the signal delay seconds after the start, or as soon as the handler is in place where
    loading the program's libraries takes longer (a loaded machine): before it nothing can catch it."""
    started = time.monotonic()
    while not catches(process, number) and process.poll() is None and time.monotonic() < started + READY_SECONDS:
        time.sleep(0.001)
    time.sleep(max(0.0, started + delay - time.monotonic()))
    process.send_signal(number)


def wait_end(process, seconds):
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None


def check_orderly_end(name, code, told, failures):
    controller.check(code == 0, '%s: the controller ends with %s, not 0 within %d s' % (name, code, END_SECONDS),
                     failures)
    controller.check('STOPPING=1' in told, '%s: systemd hears no STOPPING=1 (%s)' % (name, told), failures)


def stop_during_start(program, defaults, name, number, delay, damaged, failures):
    with tempfile.TemporaryDirectory(prefix='tst_programstops-') as root:
        bin_dir = controller.lay_out(root, defaults)
        if damaged:
            with open(os.path.join(root, 'var/lib/tavo', places.EVENT_LOG), 'wb') as damaged_file:
                damaged_file.write(b'not a database' * 100)
        with open(os.path.join(root, 'controller.log'), 'w', encoding='utf-8') as log, \
                controller.notify_socket(root) as listener:
            process = subprocess.Popen([program, 'toString'], cwd=root, env=environment(root, bin_dir),
                                       stdout=log, stderr=subprocess.STDOUT)
            if delay is None:
                controller.check(controller.wait_ready(listener, process, READY_SECONDS),
                                 '%s: the controller reports no READY=1' % name, failures)
                process.send_signal(number)
            else:
                signal_after(process, number, delay)
            code = wait_end(process, END_SECONDS)
            listener.setblocking(False)
            check_orderly_end(name, code, notifications(listener), failures)
        # Whole, since the controller has ended.
        received = program_log.open_log(root).lines(wanted='Signal %d received' % number)
        controller.check(len(received) == 1, '%s: the log says of the signal %s' % (name, received), failures)
        print('%s: exit code %s' % (name, code))


class PipeReader(threading.Thread):
    """Reads the controller's output from a pipe, keeping it, until told to stop, then closes its
    end; while paused it reads nothing."""

    def __init__(self, descriptor):
        super().__init__(daemon=True)
        self.descriptor = descriptor
        self.stopping = threading.Event()
        self.reading = threading.Event()
        self.reading.set()
        self.text = b''

    def run(self):
        while not self.stopping.is_set():
            if not self.reading.wait(0.1):
                continue
            if select.select([self.descriptor], [], [], 0.1)[0]:
                read = os.read(self.descriptor, 65536)
                if not read:
                    break
                self.text += read
        os.close(self.descriptor)

    def pause(self):
        self.reading.clear()

    def resume(self):
        self.reading.set()

    def wait_text(self, pattern, seconds):
        """The matches of the pattern in what was read, once there is one or the time is up."""
        deadline = time.monotonic() + seconds
        while not pattern.findall(self.text.decode(errors='replace')) and time.monotonic() < deadline:
            time.sleep(0.1)
        return pattern.findall(self.text.decode(errors='replace'))

    def close(self):
        self.stopping.set()
        self.join()


def small_pipe():
    read_end, write_end = os.pipe()
    fcntl.fcntl(write_end, fcntl.F_SETPIPE_SZ, PIPE_BYTES)
    return read_end, write_end


def run_on_pipe(program, defaults, name, write_end, act, failures):
    """Runs the controller with its output on the pipe, acts once it is ready, then stops it."""
    with tempfile.TemporaryDirectory(prefix='tst_programstops-') as root:
        bin_dir = controller.lay_out(root, defaults)
        with controller.notify_socket(root) as listener:
            process = subprocess.Popen([program, 'toString'], cwd=root, env=environment(root, bin_dir),
                                       stdout=write_end, stderr=write_end)
            os.close(write_end)
            try:
                ready = controller.wait_ready(listener, process, READY_SECONDS)
                controller.check(ready, '%s: the controller reports no READY=1' % name, failures)
                if ready:
                    act(process)
            finally:
                process.send_signal(signal.SIGTERM)
                code = wait_end(process, END_SECONDS)
            listener.setblocking(False)
            check_orderly_end(name, code, notifications(listener), failures)
        print('%s: exit code %s' % (name, code))


def closed_log_pipe(program, defaults, failures):
    read_end, write_end = os.pipe()
    reader = PipeReader(read_end)
    reader.start()

    def act(process):
        reader.close()
        answer_after_the_close(process, failures)
    run_on_pipe(program, defaults, 'a closed log pipe', write_end, act, failures)
    if reader.is_alive():
        reader.close()


def unread_log_pipe(program, defaults, failures):
    read_end, write_end = small_pipe()

    def act(process):
        with places.connected_client(failures) as client:
            places.write_setting(client, 1111, failures)
            shown = places.read_setting(client, failures)
            controller.check(shown == 1111, 'on an unread log pipe the setting reads %s' % shown, failures)
        controller.check(process.poll() is None, 'on an unread log pipe the controller ended', failures)
    try:
        run_on_pipe(program, defaults, 'an unread log pipe', write_end, act, failures)
    finally:
        os.close(read_end)


def stalled_log_pipe(program, defaults, failures):
    read_end, write_end = small_pipe()
    reader = PipeReader(read_end)
    reader.start()

    def act(process):
        reader.pause()
        with places.connected_client(failures) as client:
            for change in range(SENSOR_COUNT_CHANGES):
                answer = client.write_register(TEMP_SENSOR_COUNT, 2 + change % 2, slave=controller.UNIT)
                if answer.isError():
                    controller.check(False, 'change %d of the sensor count on a stalled log pipe answers %s' %
                                     (change, answer), failures)
                    break
        reader.resume()
        dropped = reader.wait_text(DROPPED, END_SECONDS)
        controller.check(len(dropped) == 1 and int(dropped[0]) > 0,
                         'the log read again says of the dropped lines %s' % dropped, failures)
        print('a log pipe that stalls: %s lines dropped' % dropped)
    try:
        run_on_pipe(program, defaults, 'a log pipe that stalls', write_end, act, failures)
    finally:
        reader.close()


def answer_after_the_close(process, failures):
    """A master connects and the RTU watchdog warns, both with lines that go nowhere now; the unit
    still answers."""
    with places.connected_client(failures) as client:
        places.write_setting_pair(client, failures)
        places.wait_warning(client, 1, failures)
        client.write_coil(places.RTU_WATCHDOG_ON, False, slave=controller.UNIT)
        places.wait_warning(client, 0, failures)
        places.write_setting(client, 1111, failures)
        shown = places.read_setting(client, failures)
        controller.check(shown == 1111, 'after the log reader ended the setting reads %s' % shown, failures)
    controller.check(process.poll() is None, 'the controller ended with %s after its log reader' % process.poll(),
                     failures)


def main(program, defaults):
    failures = []
    for name, number, delay, damaged in STOPS:
        if not controller.wait_port_free():
            return SKIPPED
        stop_during_start(program, defaults, name, number, delay, damaged, failures)
    if not controller.wait_port_free():
        return SKIPPED
    for pipe_case in (closed_log_pipe, unread_log_pipe, stalled_log_pipe):
        if not controller.wait_port_free():
            return SKIPPED
        pipe_case(program, defaults, failures)
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
