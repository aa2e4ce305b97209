#!/usr/bin/python3
"""Start-up of the controller: time from the process start to READY=1 and the peak resident memory
(VmHWM) read at that moment. Not a test; it prints the median of each case over its runs.

Each run lays out a unit folder as tst_pymodbusholding.py does and starts the program three times:
on an empty data folder (the working databases are copied from the defaults), a second time on the
working databases the first start left, and once more after nine versions were added to every
parameter of them (a used database).

Usage: bench_startup.py PROGRAM DEFAULT_FOLDER [RUNS, default 3]
"""

import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402

CASES = ['Empty data folder', 'Second start on the same working databases',
         'Used database: nine more versions of every parameter']
ADDED_VERSIONS = 9
TYPES = ['bool', 'enum', 'float64', 'string', 'int64', 'date', 'time', 'node']


def peak_memory_kib(pid):
    with open('/proc/%d/status' % pid, encoding='ascii') as status:
        for line in status:
            if line.startswith('VmHWM:'):
                return int(line.split()[1])
    return 0


def measure_start(program, root, bin_dir):
    """Milliseconds to READY=1 and VmHWM in KiB then; None when the program reports no READY=1."""
    with open(os.path.join(root, 'controller.log'), 'a', encoding='utf-8') as log, \
            controller.notify_socket(root) as listener:
        started = time.monotonic()
        process = controller.start(program, root, bin_dir, log)
        try:
            if not controller.wait_ready(listener, process, 120):
                return None
            elapsed_ms = (time.monotonic() - started) * 1000
            return elapsed_ms, peak_memory_kib(process.pid)
        finally:
            process.terminate()
            process.wait(timeout=30)
            os.remove(os.path.join(root, 'notify'))


def add_versions(database):
    """Copies the newest version of every parameter ADDED_VERSIONS times with higher revisions."""
    with sqlite3.connect(database) as db:
        newest = db.execute(
            'SELECT param_objects_id, param_object_versions_id, MAX(param_object_versions_revision) '
            'FROM param_object_versions GROUP BY param_objects_id').fetchall()
        for param, version, revision in newest:
            for kind in TYPES:
                table = 'param_%s_object_versions' % kind
                value = db.execute('SELECT %s_value FROM %s WHERE param_object_versions_id = ?'
                                   % (table, table), (version,)).fetchone()
                if value is None:
                    continue
                for step in range(1, ADDED_VERSIONS + 1):
                    added = db.execute(
                        'INSERT INTO param_object_versions (param_objects_id, '
                        'param_object_versions_revision, param_object_versions_timestamp) '
                        "VALUES (?, ?, julianday('now'))", (param, revision + step)).lastrowid
                    db.execute('INSERT INTO %s VALUES (?, ?)' % table, (added, value[0]))
                break
        return (db.execute('SELECT COUNT(*) FROM node_objects').fetchone()[0],
                len(newest), db.execute('SELECT COUNT(*) FROM param_object_versions').fetchone()[0])


def main(program, defaults, runs):
    results = {case: [] for case in CASES}
    sizes = None
    for _ in range(runs):
        with tempfile.TemporaryDirectory(prefix='bench_startup-') as root:
            bin_dir = controller.lay_out(root, defaults)
            for case in CASES:
                if case == CASES[2]:
                    sizes = add_versions(os.path.join(root, 'var/lib/tavo/node-param.sqlite3'))
                result = measure_start(program, root, bin_dir)
                if result is None:
                    print(program_log.open_log(root).tail())
                    print('%s: no READY=1' % case)
                    return 1
                results[case].append(result)
    print('%d runs of %s; load average %s' % (runs, program, os.getloadavg()))
    print('Used database: %d nodes, %d parameters, %d versions' % sizes)
    print('| Case | READY=1 after | VmHWM |')
    print('|---|---:|---:|')
    for case in CASES:
        times = [elapsed for elapsed, _ in results[case]]
        peaks = [peak for _, peak in results[case]]
        print('| %s | %.0f ms | %.1f MiB |' % (case, statistics.median(times),
                                              statistics.median(peaks) / 1024))
    return 0


if __name__ == '__main__':
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), sys.argv[2],
                  int(sys.argv[3]) if len(sys.argv) == 4 else 3))
