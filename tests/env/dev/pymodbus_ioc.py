#!/usr/bin/python3
"""Stands in for the on-board I/O controller with pymodbus: an RTU server (unit 1, 115200 8E1) on
a serial device, with 256 input and 256 holding registers addressed as on the wire (from 0).

Usage: pymodbus_ioc.py DEVICE [ADDRESS=VALUE ...]
Each ADDRESS=VALUE presets an input register (values may be written as 0x...).

Prints "ready 8E1" once the device is open, then one line per holding-register write:
"write START VALUE VALUE ..." (decimal). A line "set ADDRESS VALUE" on stdin changes an input
register (the operator panel's keys, an input that moves); once a read that covers it has been
answered, "taken ADDRESS" is printed. Exits on SIGTERM or when stdin closes.

Some kernels refuse the parity flag on a pseudo-terminal. A pseudo-terminal carries no parity
bit either way, so the server then opens the line without parity, prints "ready 8N1" instead and
exchanges the same bytes.
"""

import asyncio
import os
import signal
import sys

import serial

from pymodbus.datastore import (
    ModbusSequentialDataBlock,
    ModbusServerContext,
    ModbusSlaveContext,
)
from pymodbus.framer.rtu_framer import ModbusRtuFramer
from pymodbus.server.async_io import ModbusSerialServer

BANK_SIZE = 256
UNIT = 1


class ReportingBlock(ModbusSequentialDataBlock):
    """Holding registers that report every write on stdout."""

    def setValues(self, address, values):  # pylint: disable=invalid-name
        if not isinstance(values, list):
            values = [values]
        super().setValues(address, values)
        print("write", address, *values, flush=True)


class WatchedBlock(ModbusSequentialDataBlock):
    """Input registers that report the first read of each register set from stdin."""

    def __init__(self, address, values):
        super().__init__(address, values)
        self.pending = set()

    def getValues(self, address, count=1):  # pylint: disable=invalid-name
        values = super().getValues(address, count)
        for taken in sorted(a for a in self.pending if address <= a < address + count):
            self.pending.discard(taken)
            print("taken", taken, flush=True)
        return values

    def set_from(self, line):
        """A line "set ADDRESS VALUE"; other lines are ignored."""
        words = line.split()
        if len(words) == 3 and words[0] == "set":
            address = int(words[1], 0)
            self.setValues(address, [int(words[2], 0) & 0xFFFF])
            self.pending.add(address)


def input_registers(presets):
    registers = [0] * BANK_SIZE
    for preset in presets:
        address, value = preset.split("=", 1)
        registers[int(address, 0)] = int(value, 0) & 0xFFFF
    return registers


def parities(device):
    """Even parity first; none as well on a pseudo-terminal."""
    if os.path.realpath(device).startswith("/dev/pts/"):
        return [serial.PARITY_EVEN, serial.PARITY_NONE]
    return [serial.PARITY_EVEN]


async def open_server(context, device):
    """The server on the open device, or None."""
    for parity in parities(device):
        server = ModbusSerialServer(
            context,
            ModbusRtuFramer,
            port=device,
            baudrate=115200,
            bytesize=8,
            parity=parity,
            stopbits=1,
            timeout=0.005,
        )
        await server.start()
        if server.transport is not None:
            return server
        print("cannot open", device, "with parity", parity, file=sys.stderr, flush=True)
    return None


async def serve(device, presets):
    # zero_mode: the request's address is the register's index, without the usual offset of one.
    inputs = WatchedBlock(0, input_registers(presets))
    store = ModbusSlaveContext(
        ir=inputs,
        hr=ReportingBlock(0, [0] * BANK_SIZE),
        zero_mode=True,
    )
    context = ModbusServerContext(slaves={UNIT: store}, single=False)
    server = await open_server(context, device)
    if server is None:
        return 1

    loop = asyncio.get_running_loop()
    stop = asyncio.Event()
    loop.add_signal_handler(signal.SIGTERM, stop.set)
    loop.add_signal_handler(signal.SIGINT, stop.set)
    # The test closing our stdin (or dying) ends the server as well.
    received = bytearray()

    def read_commands():
        chunk = sys.stdin.buffer.read1(4096)
        if not chunk:
            stop.set()
            return
        received.extend(chunk)
        while b"\n" in received:
            line, _, rest = bytes(received).partition(b"\n")
            received[:] = rest
            inputs.set_from(line.decode(errors="replace"))

    loop.add_reader(sys.stdin.fileno(), read_commands)

    print("ready", "8" + server.parity + "1", flush=True)
    await stop.wait()
    await server.shutdown()
    return 0


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    return asyncio.run(serve(sys.argv[1], sys.argv[2:]))


if __name__ == "__main__":
    sys.exit(main())
