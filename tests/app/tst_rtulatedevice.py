#!/usr/bin/python3
"""Acceptance run of the RS-485 slave against a line whose device comes after the start.

Starts the controller as tst_rtunoise.py does, but its Modbus RTU slave line (dev/ttyO1: address 1,
before commissioning) is not there: the unit folder's dev/ holds no link yet, as with a USB adapter
that is enumerated late. Once the controller serves Modbus TCP (its RTU slave has found no line by
then), the link to a pseudo-terminal is made, whose other end this script speaks raw RTU on: a read
of two holding registers is answered within a few seconds. A line that came within its first
minute adds no line about it at the default level, and the pseudo-terminal's missing RS-485 mode is
said once.

Usage: tst_rtulatedevice.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus (the Modbus TCP side of the start) or while another
program holds the port.
"""

import os
import sys
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_rtunoise as rtu  # noqa: E402

SLAVE = 1
# The slave tries its line every second; time for the controller on a loaded machine.
ANSWER_DEADLINE_S = 15
LINE_LINES = 'RTU Server serial line'
NO_RS485 = 'Failed to get RS485 config'


def prepare(root):
    """A pseudo-terminal held by this script, not yet linked as the controller's dev/ttyO1."""
    rtu.close_line()
    master, slave = os.openpty()
    tty.setraw(slave)
    os.makedirs(os.path.join(root, 'dev'))
    rtu.LINE.update(master=master, slave=slave)


def answered(reply):
    return len(reply) == 9 and reply[:3] == bytes([SLAVE, 0x03, 4]) and rtu.crc16(reply[:-2]) == reply[-2:]


def run(client, root, failures):
    os.symlink(os.ttyname(rtu.LINE['slave']), os.path.join(root, 'dev/ttyO1'))
    linked = time.monotonic()
    reply = b''
    while not answered(reply) and time.monotonic() - linked < ANSWER_DEADLINE_S:
        # A request sent before the line is open is lost, as on a bus.
        rtu.send(rtu.read_holding(1, 2))
        reply = rtu.answer(9, seconds=0.5)
    controller.check(answered(reply), 'no answer over RTU within %d s of the line coming: %s' %
                     (ANSWER_DEADLINE_S, reply.hex()), failures)
    if answered(reply):
        print('answered %.1f s after the line came' % (time.monotonic() - linked))
    log = program_log.open_log(root)
    log.wait_for(NO_RS485)
    lines = log.between(program_log.BEGINNING, wanted=(LINE_LINES, NO_RS485))
    controller.check(len(lines) == 1 and NO_RS485 in lines[0], 'the late line logged:\n%s' % '\n'.join(lines),
                     failures)


def main(program, defaults):
    return rtu.main_on_line(program, defaults, run, prepare)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
