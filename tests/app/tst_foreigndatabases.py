#!/usr/bin/python3
"""Acceptance run of a start on working databases of another kind: each is set aside.

A technician copies a wrong file into the working folder: the event log's default in the permanent
log's place, the permanent log's default in the event log's, the event log's default in the node
parameters'. Each such file is a sound database that holds none of its own tables. The controller
sets each aside once, under its dated name and with one line, and comes up on a copy of its
default: no statement fails on a missing table and the uptime is read. The next start finds sound
working files of their own kinds and sets nothing aside.

Usage: tst_foreigndatabases.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) while another program holds the port.
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_fulldiskstart as fulldiskstart  # noqa: E402
import tst_pymodbusholding as controller  # noqa: E402

EVENT_LOG = 'event-log.sqlite3'
ETERNAL_LOG = 'eternal-log.sqlite3'
NODE_PARAM = 'node-param.sqlite3'
# Each working database and the default whose copy takes its place.
FOREIGN_COPIES = {ETERNAL_LOG: EVENT_LOG, EVENT_LOG: ETERNAL_LOG, NODE_PARAM: EVENT_LOG}
# What the log shows of a database used as it is.
UNFIT_USE = ('no such table', 'could not be read from the database')


def prepare(defaults, data_folder):
    for name in fulldiskstart.WORKING_DATABASES:
        source = FOREIGN_COPIES.get(name, name)
        shutil.copy(os.path.join(defaults, source), os.path.join(data_folder, name))
        os.chmod(os.path.join(data_folder, name), 0o644)


def unfit_use(lines):
    return [text for text in lines if any(sign in text for sign in UNFIT_USE)]


def check_start(program, root, bin_dir, data_folder, name, lines_each, failures):
    """One start: each foreign file stays set aside once, the log has lines_each check failure and
    set-aside line of it, and no statement ran on a file of another kind. False when skipped."""
    lines = fulldiskstart.run_once(program, root, bin_dir, name, failures)
    if lines is None:
        return False
    for database in FOREIGN_COPIES:
        aside = fulldiskstart.set_aside(data_folder, database)
        controller.check(len(aside) == 1, '%s start: %s set aside as %s' % (name, database, aside), failures)
        for said in ('failed its check', 'has been set aside'):
            lines_said = [text for text in lines if said in text and database in text]
            controller.check(len(lines_said) == lines_each,
                             '%s start: the log says "%s" of %s: %s' % (name, said, database, lines_said), failures)
    controller.check(not unfit_use(lines), '%s start: a database is used as it is: %s' % (name, unfit_use(lines)[:5]),
                     failures)
    return True


def main(program, defaults):
    failures = []
    with tempfile.TemporaryDirectory(prefix='tst_foreigndatabases-') as root:
        bin_dir = controller.lay_out(root, defaults)
        data_folder = os.path.join(root, 'var/lib/tavo')
        prepare(defaults, data_folder)
        for name, lines_each in (('foreign', 1), ('again', 0)):
            if not check_start(program, root, bin_dir, data_folder, name, lines_each, failures):
                return controller.SKIPPED
        if failures:
            with open(os.path.join(root, 'foreign.log'), encoding='utf-8', errors='replace') as log:
                relevant = [text for text in log if 'sqlite3' in text or 'table' in text or 'uptime' in text]
            sys.stdout.write('--- first start:\n%s' % ''.join(relevant[-40:]))
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
