#!/usr/bin/env python3
"""Builds one installed default database from its committed SQL script.

Usage:
    gen_defaults.py --script FILE.sql --database FILE.sqlite3

The script is the whole database: the application id where the file needs one, the tables and
their fixed rows. Its statements run one at a time, with foreign keys enforced, on a new file
beside the target. The first failing statement stops the run with "file:line: reason" (the line
where the statement begins) and exit code 1; the finished file must also pass SQLite's integrity
and foreign-key checks. Only then is it renamed over the target, so a failed run leaves no
partial file and the previous database untouched.
"""

import argparse
import os
import sqlite3
import sys
import tempfile


class ScriptError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


def read_statements(path):
    """The script's statements as (line of their first word, text)."""
    try:
        with open(path, encoding="utf-8") as handle:
            lines = handle.read().splitlines(keepends=True)
    except OSError as error:
        raise ScriptError(path, 0, f"cannot read: {error.strerror}")
    except UnicodeDecodeError:
        raise ScriptError(path, 0, "not UTF-8")
    statements = []
    text = ""
    start = 0
    for number, line in enumerate(lines, start=1):
        if not text:
            stripped = line.strip()
            if not stripped or stripped.startswith("--"):
                continue
            start = number
        text += line
        if sqlite3.complete_statement(text):
            statements.append((start, text.strip()))
            text = ""
    if text.strip():
        raise ScriptError(path, start, "statement does not end with ';'")
    if not statements:
        raise ScriptError(path, 1, "no statement")
    return statements


def build(path, statements, target):
    connection = sqlite3.connect(target, isolation_level=None)
    try:
        connection.execute("PRAGMA foreign_keys = ON")
        connection.execute("BEGIN")
        for line, statement in statements:
            try:
                connection.execute(statement)
            except (sqlite3.Error, sqlite3.Warning) as error:
                raise ScriptError(path, line, str(error))
        connection.execute("COMMIT")
        if connection.execute("PRAGMA integrity_check").fetchall() != [("ok",)]:
            raise ScriptError(path, 0, "the database fails SQLite's integrity check")
        broken = connection.execute("PRAGMA foreign_key_check").fetchone()
        if broken is not None:
            raise ScriptError(path, 0, f"row {broken[1]} of table {broken[0]} refers to a missing"
                                       f" row of {broken[2]}")
    finally:
        connection.close()


def write_database(script, database):
    statements = read_statements(script)
    directory = os.path.dirname(os.path.abspath(database))
    os.makedirs(directory, exist_ok=True)
    handle, temporary = tempfile.mkstemp(prefix="." + os.path.basename(database) + ".",
                                         suffix=".tmp", dir=directory)
    os.close(handle)
    os.remove(temporary)  # sqlite3 creates the file itself
    try:
        build(script, statements, temporary)
        os.replace(temporary, database)
    finally:
        for leftover in (temporary, temporary + "-journal"):
            if os.path.exists(leftover):
                os.remove(leftover)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--script", required=True)
    parser.add_argument("--database", required=True)
    args = parser.parse_args(argv)
    try:
        write_database(args.script, args.database)
    except ScriptError as error:
        print(f"gen_defaults: {error}", file=sys.stderr)
        return 1
    except (OSError, sqlite3.Error) as error:
        print(f"gen_defaults: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
