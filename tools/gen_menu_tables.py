#!/usr/bin/env python3
"""Generate the menu's constant tables from the committed tables under tables/menu.

levels.csv   value, key: the menu levels, numbered 0 … N-1 without gap; fills the enumerators
             of a header template at its @TAVO_MENU_LEVELS@ line.

Every row is checked (column count, a repeated key or value, a value outside 0 … N-1, a bad key,
the row count given by --level-count); any fault is reported as file:line and nothing is written.
The output is written beside its target and renamed over it, so a failed run leaves the previous
file intact.
"""

import argparse
import csv
import os
import re
import sys
import tempfile

KEY_RE = re.compile(r'^[A-Z][A-Za-z0-9]*$')
LEVEL_COLUMNS = ['value', 'key']


def read_levels(path, count, errors):
    levels = {}
    keys = {}
    try:
        with open(path, newline='', encoding='utf-8') as f:
            reader = csv.reader(f)
            if next(reader, None) != LEVEL_COLUMNS:
                errors.append('%s:1: expected the columns %s' % (path, ','.join(LEVEL_COLUMNS)))
                return levels
            for record in reader:
                where = '%s:%d' % (path, reader.line_num)
                if not record or all(not c.strip() for c in record):
                    continue
                if len(record) != len(LEVEL_COLUMNS):
                    errors.append('%s: expected 2 columns, found %d' % (where, len(record)))
                    continue
                text, key = (c.strip() for c in record)
                if not re.match(r'^\d+$', text):
                    errors.append("%s: value '%s' is not a number" % (where, text))
                    continue
                value = int(text)
                if not KEY_RE.match(key):
                    errors.append("%s: key '%s' is not an enumerator name" % (where, key))
                elif key in keys:
                    errors.append("%s: repeated key '%s' (first at line %d)" % (where, key, keys[key]))
                elif value in levels:
                    errors.append('%s: repeated value %d' % (where, value))
                elif value >= count:
                    errors.append('%s: value %d outside 0..%d' % (where, value, count - 1))
                else:
                    levels[value] = key
                    keys[key] = reader.line_num
    except OSError as e:
        errors.append('%s: cannot read: %s' % (path, e.strerror))
        return levels
    if not errors:
        missing = [v for v in range(count) if v not in levels]
        if missing:
            errors.append('%s: %d rows instead of %d; first missing value %d'
                          % (path, len(levels), count, missing[0]))
    return levels


def write_atomically(target, text):
    directory = os.path.dirname(os.path.abspath(target))
    os.makedirs(directory, exist_ok=True)
    fd, temp = tempfile.mkstemp(dir=directory, prefix='.tmp_')
    try:
        with os.fdopen(fd, 'w', encoding='utf-8') as f:
            f.write(text)
        os.replace(temp, target)
    except BaseException:
        os.unlink(temp)
        raise


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--levels', required=True)
    parser.add_argument('--level-count', type=int, required=True)
    parser.add_argument('--level-template', required=True)
    parser.add_argument('--level-header', required=True)
    args = parser.parse_args()

    errors = []
    levels = read_levels(args.levels, args.level_count, errors)
    if errors:
        for message in errors:
            print(message, file=sys.stderr)
        return 1
    enumerators = '\n'.join('        %s = %d,' % (levels[v], v) for v in range(args.level_count))
    with open(args.level_template, encoding='utf-8') as f:
        template = f.read()
    write_atomically(args.level_header, template.replace('        @TAVO_MENU_LEVELS@', enumerators))
    return 0


if __name__ == '__main__':
    sys.exit(main())
