#!/usr/bin/python3
"""Acceptance run of writes refused on a full disk, read back on both endpoints.

Starts the controller as tst_pymodbusfulldisk.py does, its working data folder on a full tmpfs of
its own, and with its Modbus RTU slave line (dev/ttyO1: address 1, before commissioning) on a
pseudo-terminal whose other end this script speaks raw RTU on, as tst_rtuimage.py does. Once storing
fails (a write of ManualFanCv answers exception 04), each request below is sent over TCP (pymodbus)
and over RTU: it names a stored value and registers or coils that no data point covers, and is
answered with exception 04 (server device failure). Afterwards every register and coil it names
reads as before, on both endpoints:
- FC16 of holding 2-12: the data format (holding 2) changed, 101..110 into holding 3-12;
- FC15 of coils 306-319: the noise balancer's switch (coil 306) changed, and coils 312-319.

Usage: tst_pymodbusrefusedwrites.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus, where no private mount namespace can be made, or while
another program holds the port.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_pymodbusfulldisk as fulldisk  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402
import tst_rtuimage as rtuimage  # noqa: E402
import tst_rtunoise as rtu  # noqa: E402

SLAVE = rtuimage.SLAVE
DATA_FORMAT, FORMAT_16_BIT, FORMAT_32_BIT = 2, 1, 2
MANUAL_FAN_CV = fulldisk.MANUAL_FAN_CV
SERVER_DEVICE_FAILURE = fulldisk.SERVER_DEVICE_FAILURE
READ_COILS, WRITE_COILS, WRITE_REGISTERS = 0x01, 0x0F, 0x10
# What each request names: its function, its first address (a stored value), its count.
REQUESTS = [
    ('FC16 of the data format and holding 3-12', WRITE_REGISTERS, DATA_FORMAT, 11),
    ('FC15 of the noise balancer and coils 312-319', WRITE_COILS, 306, 14),
]


def read_tcp(client, function, start, count):
    if function == WRITE_COILS:
        return client.read_coils(start, count, slave=SLAVE).bits[:count]
    return client.read_holding_registers(start, count, slave=SLAVE).registers


def read_rtu(function, start, count):
    """The registers or coils as the RTU slave answers them; None for an answer that does not fit."""
    code = READ_COILS if function == WRITE_COILS else 0x03
    size = (count + 7) // 8 if code == READ_COILS else 2 * count
    reply = rtuimage.ask(rtuimage.framed(bytes([SLAVE, code, start >> 8, start & 0xFF, 0, count])), 5 + size)
    if len(reply) != 5 + size or reply[1] != code or rtu.crc16(reply[:-2]) != reply[-2:]:
        return None
    data = reply[3:-2]
    if code == READ_COILS:
        return [bool(data[i // 8] >> (i % 8) & 1) for i in range(count)]
    return [data[i] << 8 | data[i + 1] for i in range(0, size, 2)]


def changing_values(function, before):
    """The stored value at the start changed, every register or coil behind the stored ones changed
    too (101..110 into holding registers that held 0)."""
    if function == WRITE_COILS:
        return [not before[0]] + before[1:6] + [not value for value in before[6:]]
    first = FORMAT_32_BIT if before[0] == FORMAT_16_BIT else FORMAT_16_BIT
    return [first] + [(value + 100 + i) & 0xFFFF for i, value in enumerate(before[1:], 1)]


def write_tcp(client, function, start, values):
    if function == WRITE_COILS:
        return fulldisk.exception_code(client.write_coils(start, values, slave=SLAVE))
    return fulldisk.exception_code(client.write_registers(start, values, slave=SLAVE))


def write_rtu(function, start, values):
    """The exception code of the RTU slave's answer; None for a normal answer or none."""
    if function == WRITE_COILS:
        data = bytearray((len(values) + 7) // 8)
        for i, value in enumerate(values):
            data[i // 8] |= int(bool(value)) << (i % 8)
    else:
        data = b''.join(bytes([value >> 8, value & 0xFF]) for value in values)
    body = bytes([SLAVE, function, start >> 8, start & 0xFF, 0, len(values), len(data)]) + bytes(data)
    reply = rtuimage.ask(rtuimage.framed(body), 8)
    if len(reply) == 5 and reply[1] == function | 0x80 and rtu.crc16(reply[:3]) == reply[3:]:
        return reply[2]
    return None


def wait_until_storing_fails(client, failures):
    """Writes ManualFanCv until a write is refused: the disk is full."""
    for value in range(1000, 1000 + fulldisk.MAX_WRITES_UNTIL_FULL):
        answer = client.write_register(MANUAL_FAN_CV, value, slave=SLAVE)
        if answer.isError():
            controller.check(fulldisk.exception_code(answer) == SERVER_DEVICE_FAILURE,
                             'a write on the full disk answers %s' % answer, failures)
            return True
    controller.check(False, 'every write was stored on the full disk', failures)
    return False


def run(client, root, failures, data_folder):
    answer = client.write_register(DATA_FORMAT, FORMAT_16_BIT, slave=SLAVE)
    controller.check(not answer.isError(), 'the 16-bit format answers %s' % answer, failures)
    fulldisk.fill(data_folder)
    if not wait_until_storing_fails(client, failures):
        return
    for what, function, start, count in REQUESTS:
        for endpoint, write in (('TCP', lambda values: write_tcp(client, function, start, values)),
                                ('RTU', lambda values: write_rtu(function, start, values))):
            before = read_tcp(client, function, start, count)
            controller.check(read_rtu(function, start, count) == before,
                             '%s: RTU reads %s before the write, TCP %s' %
                             (what, read_rtu(function, start, count), before), failures)
            code = write(changing_values(function, before))
            controller.check(code == SERVER_DEVICE_FAILURE, '%s over %s answers exception %s' %
                             (what, endpoint, code), failures)
            for reader, read in (('TCP', lambda: read_tcp(client, function, start, count)),
                                 ('RTU', lambda: read_rtu(function, start, count))):
                after = read()
                controller.check(after == before, '%s refused over %s: %s reads %s, before %s' %
                                 (what, endpoint, reader, after, before), failures)
    print('%d requests refused on the full disk over TCP and RTU, each leaving what it names' %
          (2 * len(REQUESTS)))


def inside(program, defaults, data_folder):
    """In the private mount namespace: the tmpfs on data_folder, the RS-485 line on a pseudo-terminal."""
    if not fulldisk.mount_tmpfs(data_folder):
        return fulldisk.SKIPPED

    def prepare(root):
        rtu.prepare(root)
        fulldisk.link_working_data(root, data_folder)

    return rtu.main_on_line(program, defaults, lambda client, root, failures: run(client, root, failures, data_folder),
                            prepare)


if __name__ == '__main__':
    fulldisk.script_main(__file__, __doc__, inside)
