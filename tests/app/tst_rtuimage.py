#!/usr/bin/python3
"""Acceptance run of what the RS-485 slave serves, as a master sees it right after its own write.

Starts the controller as tst_rtunoise.py does, with its Modbus RTU slave line (dev/ttyO1: address 1,
before commissioning) on a pseudo-terminal whose other end this script speaks raw RTU on, beside a
pymodbus master on Modbus TCP, all in the 16-bit data format.
- A set point (holding 7812) written 2345, then RTU writes of ModbusMapping (holding 0) that switch
  to the compatibility map and back, on a board whose variant turns motor management on: the three
  reads sent at once after each switch back read 2345 or exception 06 (busy), never another value,
  and once the slave is no longer busy the set point reads 2345.
- A force listen-only mode (diagnostics sub-function 4) to address 1 is answered with exception 01,
  the same as a broadcast gets no answer, and after each the set point still reads 2345.
- While the TCP master writes holding 7412-7431 in turn as 100..119 and 200..219, every RTU read of
  the block shows one of the two writes whole.
- The line's device ends and is made again behind the same name: the slave answers within a few
  seconds, with one line when the line is lost and, once it has stayed open for the quiet minute,
  one when it is back.

Usage: tst_rtuimage.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import sys
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusmotormanagement as board  # noqa: E402
import tst_rtunoise as rtu  # noqa: E402

SLAVE = 1
DATA_FORMAT, FORMAT_16_BIT = 2, 1
SETPOINT, SETPOINT_VALUE = 7812, 2345
MODBUS_MAPPING, STANDARD_MAP, COMPATIBILITY_MAP = 0, 1, 2
MAP_SWITCHES = 4
BLOCK, BLOCK_SIZE = 7412, 20
BLOCK_WRITES = (list(range(100, 100 + BLOCK_SIZE)), list(range(200, 200 + BLOCK_SIZE)))
BUSY = 0x06
DIAGNOSTICS, FORCE_LISTEN_ONLY_MODE, ILLEGAL_FUNCTION = 0x08, 0x0004, 0x01
BROADCAST = 0
LOST = 'RTU Server serial line lost: '
BACK = 'RTU Server serial line open again: '
# The quiet minute, and time for the controller on a loaded machine.
BACK_DEADLINE_S = 150


def framed(body):
    return body + rtu.crc16(body)


def write_register(address, value):
    return framed(bytes([SLAVE, 0x06, address >> 8, address & 0xFF, value >> 8, value & 0xFF]))


def ask(request, expected_size, seconds=10):
    """One request and its answer: an exception answer is five bytes, a normal one expected_size."""
    rtu.send(request)
    reply = rtu.answer(5, seconds)
    if len(reply) == 5 and reply[1] & 0x80:
        return reply
    return reply + rtu.answer(expected_size - len(reply), seconds)


def when_ready(request, expected_size, seconds=30):
    """A request sent again while the slave answers it busy, as a master does: a switch of the map
    is answered at once, and what follows waits until the new map is there."""
    deadline = time.monotonic() + seconds
    reply = ask(request, expected_size)
    while is_busy(reply, request[1]) and time.monotonic() < deadline:
        time.sleep(0.05)
        reply = ask(request, expected_size)
    return reply


def is_busy(reply, function):
    return reply == framed(bytes([SLAVE, function | 0x80, BUSY]))


def registers(reply):
    """The registers of a read's answer whose CRC checks; None for anything else."""
    if len(reply) < 5 or reply[1] != 0x03 or rtu.crc16(reply[:-2]) != reply[-2:]:
        return None
    data = reply[3:-2]
    return [data[i] << 8 | data[i + 1] for i in range(0, len(data), 2)]


def reads_after_map_rebuilds(client, failures):
    answer = client.write_register(SETPOINT, SETPOINT_VALUE, slave=SLAVE)
    controller.check(not answer.isError(), 'the set point write answers %s' % answer, failures)
    seen = []
    for _ in range(MAP_SWITCHES):
        for mapping in (COMPATIBILITY_MAP, STANDARD_MAP):
            request = write_register(MODBUS_MAPPING, mapping)
            reply = when_ready(request, len(request))
            controller.check(reply == request, 'ModbusMapping := %d answers %s' % (mapping, reply.hex()), failures)
        for _ in range(3):
            reply = ask(rtu.read_holding(SETPOINT, 1), 7)
            seen.append(reply.hex())
            controller.check(is_busy(reply, 0x03) or registers(reply) == [SETPOINT_VALUE],
                             'after the switch back the set point reads %s' % reply.hex(), failures)
        reply = when_ready(rtu.read_holding(SETPOINT, 1), 7)
        controller.check(registers(reply) == [SETPOINT_VALUE], 'once the map is there the set point reads %s'
                         % reply.hex(), failures)
    print('reads after the map rebuilds: %s' % ' '.join(seen))


def listen_only_mode_refused(failures):
    for address in (SLAVE, BROADCAST):
        request = framed(bytes([address, DIAGNOSTICS, FORCE_LISTEN_ONLY_MODE >> 8, FORCE_LISTEN_ONLY_MODE & 0xFF,
                                0, 0]))
        if address == BROADCAST:
            # Unanswered: the read waits until the slave has taken it, so the two are not read as one.
            rtu.send(request)
            rtu.wait_until_taken()
        else:
            reply = ask(request, len(request))
            controller.check(reply == framed(bytes([SLAVE, DIAGNOSTICS | 0x80, ILLEGAL_FUNCTION])),
                             'force listen-only mode answers %s' % reply.hex(), failures)
        reply = ask(rtu.read_holding(SETPOINT, 1), 7)
        controller.check(registers(reply) == [SETPOINT_VALUE], 'after force listen-only mode to address %d the '
                         'set point reads %s' % (address, reply.hex()), failures)


def block_writes_seen_whole(client, failures):
    answer = client.write_registers(BLOCK, BLOCK_WRITES[0], slave=SLAVE)
    controller.check(not answer.isError(), 'the first block write answers %s' % answer, failures)
    stop = threading.Event()
    written = []

    def write_in_turn():
        writer = controller.ModbusTcpClient(controller.HOST, port=controller.PORT, timeout=5)
        writer.connect()
        while not stop.is_set():
            values = BLOCK_WRITES[len(written) % 2]
            written.append(not writer.write_registers(BLOCK, values, slave=SLAVE).isError())
        writer.close()

    thread = threading.Thread(target=write_in_turn)
    thread.start()
    torn, reads = [], 0
    try:
        for _ in range(300):
            values = registers(ask(rtu.read_holding(BLOCK, BLOCK_SIZE), 5 + 2 * BLOCK_SIZE))
            if values is None:
                continue
            reads += 1
            if values not in BLOCK_WRITES:
                torn.append(values)
    finally:
        stop.set()
        thread.join()
    controller.check(all(written) and len(written) > 10, '%d TCP block writes, %d refused' %
                     (len(written), written.count(False)), failures)
    controller.check(reads > 100 and not torn, '%d of %d RTU reads torn, first: %s' %
                     (len(torn), reads, torn[:1]), failures)
    print('%d RTU reads while %d TCP block writes: none torn' % (reads, len(written)))


def remake_line(root):
    """Ends the line's pseudo-terminal and makes another one behind the same name."""
    link = os.path.join(root, 'dev/ttyO1')
    rtu.close_line()
    os.remove(link)
    master, slave = os.openpty()
    tty.setraw(slave)
    os.symlink(os.ttyname(slave), link)
    rtu.LINE.update(master=master, slave=slave)


def line_comes_back(root, failures):
    log = program_log.open_log(root)
    remade = program_log.mark()
    remake_line(root)
    controller.check(log.wait_for(LOST, remade) is not None, 'no line says that the RTU line was lost', failures)
    reply = b''
    deadline = time.monotonic() + 10
    while registers(reply) is None and time.monotonic() < deadline:
        # A request sent before the line is open again is lost, as on a bus.
        reply = ask(rtu.read_holding(SETPOINT, 1), 7, seconds=0.5)
    controller.check(registers(reply) == [SETPOINT_VALUE], 'after the line came back the set point reads %s'
                     % reply.hex(), failures)
    controller.check(log.wait_for(BACK, remade, BACK_DEADLINE_S) is not None, 'no line says that the RTU line is back',
                     failures)
    lines = log.between(program_log.BEGINNING, wanted='RTU Server serial line')
    controller.check(len(lines) == 2, 'the line lost and back logged %d lines:\n%s' % (len(lines), '\n'.join(lines)),
                     failures)


def prepare(root):
    """The RTU line on a pseudo-terminal, and the board's variant that turns motor management on."""
    rtu.prepare(root)
    board.write_board_eeprom(root)


def run(client, root, failures):
    answer = client.write_register(DATA_FORMAT, FORMAT_16_BIT, slave=SLAVE)
    controller.check(not answer.isError(), 'the 16-bit format answers %s' % answer, failures)
    reads_after_map_rebuilds(client, failures)
    listen_only_mode_refused(failures)
    block_writes_seen_whole(client, failures)
    line_comes_back(root, failures)


def main(program, defaults):
    return rtu.main_on_line(program, defaults, run, prepare)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
