#!/usr/bin/python3
"""Acceptance run of a master that polls while other connections hold every place of the endpoint.

Starts the controller as tst_pymodbusholding.py does. Then, in turn:
- 50 connections that connect and send nothing, and stay open;
- 8 connections that send a read request one byte a second, over and over;
and meanwhile a master connects once a second, reads a holding register and closes again. Every
poll is answered: the idle connections never lock it out. The test prints how long the slowest
poll took from its connect; it is given ANSWER_WITHIN, a deadline that a loaded machine meets.

Usage: tst_pymodbusidleconnections.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import socket
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_pymodbusholding as controller  # noqa: E402
from pymodbus.exceptions import ModbusException  # noqa: E402

HOST, PORT, UNIT = controller.HOST, controller.PORT, controller.UNIT
IDLE_CONNECTIONS = 50
SLOW_SENDERS = 8
# A slow sender's unfinished frame counts as idle after three seconds: the polls outlast that a few
# times over.
POLLS = 10
POLL_INTERVAL = 1.0
# A master that is locked out waits for ever: this only leaves a loaded machine its time.
ANSWER_WITHIN = 10.0
# The current map's data format register.
POLLED_REGISTER = 2


def read_request(transaction):
    """An MBAP frame reading one holding register."""
    return struct.pack('>HHHBBHH', transaction, 0, 6, UNIT, 3, POLLED_REGISTER, 1)


def poll(failures, name):
    """Connects, reads a register and closes: the seconds from the connect to the answer."""
    started = time.monotonic()
    client = controller.ModbusTcpClient(HOST, port=PORT, timeout=ANSWER_WITHIN)
    try:
        if not client.connect():
            controller.check(False, '%s: the master cannot connect' % name, failures)
            return None
        try:
            answer = client.read_holding_registers(POLLED_REGISTER, 1, slave=UNIT)
        except ModbusException as error:
            answer = error
        elapsed = time.monotonic() - started
        answered = not isinstance(answer, ModbusException) and not answer.isError()
        controller.check(answered and elapsed <= ANSWER_WITHIN,
                         '%s: the poll answers %s after %.2f s' % (name, answer, elapsed), failures)
        return elapsed
    finally:
        client.close()


def poll_while(failures, name):
    slowest = 0.0
    for _ in range(POLLS):
        next_poll = time.monotonic() + POLL_INTERVAL
        slowest = max(slowest, poll(failures, name) or 0.0)
        time.sleep(max(0.0, next_poll - time.monotonic()))
    print('%s: %d polls, the slowest answered %.3f s after its connect' % (name, POLLS, slowest))


def connected_sockets(count):
    sockets = []
    for _ in range(count):
        sockets.append(socket.create_connection((HOST, PORT), timeout=5))
    return sockets


def send_slowly(sockets, stop):
    """One byte a second on each socket, of read requests one after the other."""
    frames = [read_request(transaction) for transaction in range(1, 64)]
    stream = b''.join(frames)
    position = 0
    while not stop.wait(1.0):
        for connection in sockets:
            try:
                connection.send(stream[position:position + 1])
            except OSError:
                pass  # closed by the endpoint to make room: the test goes on without it
        position = (position + 1) % len(stream)


def run(client, root, failures):
    # The connection of the start stays open without a request: idle like the others.
    idle = connected_sockets(IDLE_CONNECTIONS)
    poll_while(failures, '%d idle connections' % IDLE_CONNECTIONS)
    for connection in idle:
        connection.close()

    slow = connected_sockets(SLOW_SENDERS)
    stop = threading.Event()
    sender = threading.Thread(target=send_slowly, args=(slow, stop))
    sender.start()
    try:
        poll_while(failures, '%d slow senders' % SLOW_SENDERS)
    finally:
        stop.set()
        sender.join()
        for connection in slow:
            connection.close()


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), run=run))
