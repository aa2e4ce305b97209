#!/usr/bin/python3
"""The RTU watchdog's discrete inputs, read from the running controller by pymodbus over TCP.

Usage: modbus_watchdog_inputs.py PROGRAM DEFAULT_DIR

Runs PROGRAM (tavo_startup: folders relative to its working folder, a test user interface that
calls the server method named by its argument) in a temporary folder laid out like the unit, with
the watchdog timeout shortened to 2 s in its copy of the default database, and acts as the
building-management system on 127.0.0.1 (port 1502, or TAVO_MODBUS_TCP_PORT): coil 257
(ModbusWatchdogOn of the RTU endpoint) on turns discrete input 336 to 1; with no RTU master the
watchdog then raises 335 and the unit's watchdog warning 339, and the working event log holds a
running event of class 98; coil 257 off turns all three to 0 again. Exits 77 (skipped) where
pymodbus is missing.

Port 1502 is the developer build's, shared by every controller started on this machine without a
port of its own in TAVO_MODBUS_TCP_PORT: the test waits until the port is free (skipped when it
stays busy, or when another controller takes it before its own) and talks to the port only once its
own controller holds it.
"""

import glob
import os
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402

try:
    from pymodbus.client import ModbusTcpClient
except ImportError:
    print("pymodbus is not installed: skipped")
    sys.exit(77)

PORT = int(os.environ.get('TAVO_MODBUS_TCP_PORT', '1502'))
UNIT = 1
WATCHDOG_TIMEOUT_S = 2
RTU_WATCHDOG_ON = 257
RTU_ALARM, RTU_MONITOR, WARNING = 335, 336, 339
RTU_WATCHDOG_EVENT_CLASS = 98
# How long a loaded machine may take to show a change on the bus and in the event log.
SHOWN_S = 20


def lay_out(root, default_dir):
    for folder in ("var/lib/tavo/spool", "usr/share/tavo/default", "bin"):
        os.makedirs(os.path.join(root, folder))
    # The clock asks timedatectl for its status: a stand-in answers, the real command never runs.
    timedatectl = os.path.join(root, "bin", "timedatectl")
    with open(timedatectl, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\necho 'Network time on: no'\n")
    os.chmod(timedatectl, 0o755)
    defaults = os.path.join(root, "usr/share/tavo/default")
    for database in glob.glob(os.path.join(default_dir, "*.sqlite3")):
        shutil.copy(database, defaults)
    with sqlite3.connect(os.path.join(defaults, "node-param.sqlite3")) as db:
        changed = db.execute(
            "UPDATE param_int64_classes SET param_int64_classes_default = ? WHERE param_classes_id = "
            "(SELECT param_classes_id FROM param_classes WHERE param_classes_name = "
            "'ModbusWatchdogTimeout')", (WATCHDOG_TIMEOUT_S,)).rowcount
    if changed != 1:
        raise RuntimeError("no ModbusWatchdogTimeout in the default database")


def port_free():
    with socket.socket() as probe:
        probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            probe.bind(("127.0.0.1", PORT))
        except OSError:
            return False
    return True


def listens_on_port(pid):
    """Whether the process holds the listening socket of the port (from /proc)."""
    inodes = set()
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        try:
            with open(table, encoding="ascii") as f:
                rows = [line.split() for line in f.readlines()[1:]]
        except OSError:
            continue
        for row in rows:
            if row[1].endswith(":%04X" % PORT) and row[3] == "0A":
                inodes.add("socket:[%s]" % row[9])
    fds = "/proc/%d/fd" % pid
    try:
        return any(os.readlink(os.path.join(fds, fd)) in inodes for fd in os.listdir(fds))
    except OSError:
        return False


def wait_for(what, condition, timeout_s):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def inputs(client):
    reply = client.read_discrete_inputs(RTU_ALARM, WARNING - RTU_ALARM + 1, slave=UNIT)
    if reply.isError():
        raise AssertionError("FC02 refused: %s" % reply)
    bits = reply.bits
    return {RTU_ALARM: bits[0], RTU_MONITOR: bits[1], WARNING: bits[WARNING - RTU_ALARM]}


def running_events(root):
    path = os.path.join(root, "var/lib/tavo/event-log.sqlite3")
    if not os.path.exists(path):
        return 0
    with sqlite3.connect("file:%s?mode=ro" % path, uri=True) as db:
        return db.execute("SELECT COUNT(*) FROM event_objects WHERE event_classes_id = ? AND "
                          "event_objects_stop IS NULL", (RTU_WATCHDOG_EVENT_CLASS,)).fetchone()[0]


def check(root, controller, client):
    wait_for("the controller to listen on port %d" % PORT, lambda: listens_on_port(controller.pid), 30)
    assert client.connect(), "no connection"
    assert inputs(client) == {RTU_ALARM: False, RTU_MONITOR: False, WARNING: False}, inputs(client)

    assert not client.write_coil(RTU_WATCHDOG_ON, True, slave=UNIT).isError()
    wait_for("input 336", lambda: inputs(client)[RTU_MONITOR], SHOWN_S)
    wait_for("inputs 335 and 339", lambda: inputs(client) == {
        RTU_ALARM: True, RTU_MONITOR: True, WARNING: True}, WATCHDOG_TIMEOUT_S + 10)
    wait_for("a running event of class 98", lambda: running_events(root) == 1, SHOWN_S)

    assert not client.write_coil(RTU_WATCHDOG_ON, False, slave=UNIT).isError()
    wait_for("inputs 335, 336 and 339 back to 0", lambda: inputs(client) == {
        RTU_ALARM: False, RTU_MONITOR: False, WARNING: False}, SHOWN_S)
    wait_for("the event to end", lambda: running_events(root) == 0, SHOWN_S)


def main(program, default_dir):
    with tempfile.TemporaryDirectory() as root:
        lay_out(root, default_dir)
        environment = program_log.environment(dict(os.environ, QT_QPA_PLATFORM="offscreen",
                                                   PATH=os.path.join(root, "bin") + ":/usr/bin:/bin"))
        for name in ("NOTIFY_SOCKET", "WATCHDOG_USEC", "WATCHDOG_PID"):
            environment.pop(name, None)
        log_path = os.path.join(root, "controller.log")
        try:
            wait_for("port %d to be free" % PORT, port_free, 90)
        except AssertionError:
            print("port %d stayed busy: skipped" % PORT)
            return 77
        # toString changes nothing: the program just keeps running.
        with open(log_path, "w", encoding="utf-8") as log:
            controller = subprocess.Popen([program, "toString"], cwd=root, env=environment,
                                          stdout=log, stderr=subprocess.STDOUT)
        # The port listens before the controller has finished its start: the first answer comes
        # after it, several seconds later on a loaded machine.
        client = ModbusTcpClient("127.0.0.1", port=PORT, timeout=20)
        try:
            check(root, controller, client)
        except AssertionError as error:
            log = program_log.ProgramLog(log_path)
            if not listens_on_port(controller.pid) and log.contains("address is already in use"):
                print("port %d was taken by another controller before ours: skipped" % PORT)
                return 77
            sys.stderr.write(log.tail() + "\n")
            print("FAIL:", error)
            return 1
        finally:
            client.close()
            controller.terminate()
            try:
                controller.wait(10)
            except subprocess.TimeoutExpired:
                controller.kill()
                controller.wait()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
