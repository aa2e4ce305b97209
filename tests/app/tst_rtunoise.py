#!/usr/bin/python3
"""Acceptance run of a noisy RS-485 line against the running controller.

Starts the controller as tst_pymodbusholding.py does, with its Modbus RTU slave line (dev/ttyO1 of a
unit without board EEPROM: address 1, before commissioning) on a pseudo-terminal whose other end
this script writes as a master on a noisy bus. First, as a building-management system on a clean
bus, it sends 200 valid requests, writes and reads of ManualFanCv (holding 4099, 16-bit format):
each is answered, and at the default logging none adds a line to the log. Then 1000 malformed
frames (half with a wrong CRC, half one byte short) give one warning line for each kind of fault in
the log, not one per frame, and a valid request after them is still answered. Once no malformed
frame has come for a minute, one line says that the warnings have stopped; the next malformed frame
is a new fault, written as it comes, with no count of earlier ones.

Usage: tst_rtunoise.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus (the Modbus TCP side of the start) or while another
program holds the port.
"""

import array
import fcntl
import os
import select
import sys
import termios
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402

SLAVE = 1
NOISE_FRAMES = 1000
CLEAN_REQUESTS = 200
DATA_FORMAT, FORMAT_16_BIT = 2, 1
MANUAL_FAN_CV = 4099
# The library's warnings about a frame it cannot use.
MALFORMED = ('Discarding request with wrong CRC', 'ADU does not match expected size', 'Incomplete ADU')
STOPPED = 'No more warnings about Modbus traffic'
# More than the 3.5 character times that end an RTU frame at 9600 Bd (4 ms).
FRAME_GAP_S = 0.01
# The quiet minute, and time for the controller on a loaded machine.
STOPPED_DEADLINE_S = 150

LINE = {}


def crc16(frame):
    crc = 0xFFFF
    for byte in frame:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return bytes([crc & 0xFF, crc >> 8])


def read_holding(start, count):
    body = bytes([SLAVE, 0x03, start >> 8, start & 0xFF, count >> 8, count & 0xFF])
    return body + crc16(body)


def write_holding(address, value):
    body = bytes([SLAVE, 0x06, address >> 8, address & 0xFF, value >> 8, value & 0xFF])
    return body + crc16(body)


def noise(index):
    """A read request with its CRC spoilt, or one cut a byte short."""
    frame = read_holding(index % 100, 1)
    if index % 2:
        return frame[:-1]
    return frame[:-2] + bytes([frame[-2] ^ 0xFF, frame[-1]])


def prepare(root):
    """The controller's RTU line dev/ttyO1 leads to a pseudo-terminal held by this script."""
    close_line()
    master, slave = os.openpty()
    tty.setraw(slave)
    os.makedirs(os.path.join(root, 'dev'))
    os.symlink(os.ttyname(slave), os.path.join(root, 'dev/ttyO1'))
    LINE.update(master=master, slave=slave)


def close_line():
    for fd in LINE.values():
        os.close(fd)
    LINE.clear()


def send(frame):
    os.write(LINE['master'], frame)
    time.sleep(FRAME_GAP_S)


def wait_until_taken(seconds=30):
    """Waits until the controller has read every byte written so far, then keeps the line quiet
    for well over a frame gap, so that the next frame is not joined to the last one in its read."""
    pending = array.array('i', [0])
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        fcntl.ioctl(LINE['slave'], termios.FIONREAD, pending)
        if pending[0] == 0:
            break
        time.sleep(0.05)
    time.sleep(10 * FRAME_GAP_S)


def answer(expected_size, seconds=10):
    """The bytes the controller sends back, up to expected_size, within the time given."""
    received = b''
    deadline = time.monotonic() + seconds
    while len(received) < expected_size and time.monotonic() < deadline:
        ready, _, _ = select.select([LINE['master']], [], [], 0.2)
        if ready:
            received += os.read(LINE['master'], 256)
    return received


def run_clean_requests(log, failures):
    """Writes and reads that a master on a clean bus sends: each answered, none logged."""
    clean = program_log.mark()
    unanswered = []
    for index in range(CLEAN_REQUESTS):
        value = 1000 + index // 2
        if index % 2 == 0:
            request, expected = write_holding(MANUAL_FAN_CV, value), write_holding(MANUAL_FAN_CV, value)
        else:
            request = read_holding(MANUAL_FAN_CV, 1)
            body = bytes([SLAVE, 0x03, 2, value >> 8, value & 0xFF])
            expected = body + crc16(body)
        send(request)
        reply = answer(len(expected), seconds=3)
        if reply != expected:
            unanswered.append('%s -> %s' % (request.hex(), reply.hex()))
    controller.check(not unanswered, '%d of %d requests not answered as expected, first: %s' %
                     (len(unanswered), CLEAN_REQUESTS, unanswered[:1]), failures)
    lines = log.between(clean)
    controller.check(not lines, '%d requests on a clean bus logged:\n%s' % (CLEAN_REQUESTS, '\n'.join(lines[:10])),
                     failures)


def run_noise(client, root, failures):
    answer_tcp = client.write_register(DATA_FORMAT, FORMAT_16_BIT, slave=SLAVE)
    controller.check(not answer_tcp.isError(), 'the 16-bit format answers %s' % answer_tcp, failures)
    log = program_log.open_log(root)
    run_clean_requests(log, failures)
    noisy = program_log.mark()
    for index in range(NOISE_FRAMES):
        send(noise(index))
    # A valid request after the noise: two registers of the map, answered with their four bytes.
    # On a loaded machine the controller may still read it together with a noise frame, as on a
    # real bus: then, like a master, it asks again after its timeout.
    reply = b''
    for _ in range(3):
        wait_until_taken()
        send(read_holding(1, 2))
        reply = answer(9, seconds=3)
        if reply:
            break
    controller.check(len(reply) == 9 and reply[:3] == bytes([SLAVE, 0x03, 4]) and crc16(reply[:-2]) == reply[-2:],
                     'the request after the noise is answered with %s' % reply.hex(), failures)
    log.wait_for(MALFORMED, noisy)
    lines = log.between(noisy, wanted=MALFORMED)
    kinds = [warning for warning in MALFORMED if any(warning in line for line in lines)]
    controller.check(lines and len(lines) == len(kinds), '%d frames gave %d warning lines:\n%s'
                     % (NOISE_FRAMES, len(lines), '\n'.join(lines[:5])), failures)

    # Quiet for the minute: one line ends the warnings.
    controller.check(log.wait_for(STOPPED, noisy, STOPPED_DEADLINE_S) is not None,
                     'no end of the warnings within %d s' % STOPPED_DEADLINE_S, failures)

    # A malformed frame afterwards is a new fault: its line comes at once, without a count.
    again = program_log.mark()
    send(noise(0))
    log.wait_for(MALFORMED, again)
    after = log.between(again, wanted=MALFORMED)
    controller.check(len(after) == 1 and 'still failing' not in after[0],
                     'after the end %d warning lines:\n%s' % (len(after), '\n'.join(after[:5])), failures)
    print('%d malformed frames: %d lines, then one for the next fault' % (NOISE_FRAMES, len(lines)))


def main_on_line(program, defaults, run, prepare_line):
    """Runs the controller as tst_pymodbusholding.py does, its RS-485 line prepared by prepare_line,
    and closes the line's pseudo-terminal afterwards."""
    try:
        return controller.main(program, defaults, run, prepare_line)
    finally:
        close_line()


def main(program, defaults):
    return main_on_line(program, defaults, run_noise, prepare)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
