#!/usr/bin/env python3
"""Generate the menu's constant tables from the committed tables under tables/menu.

levels.csv     value, key: the menu levels, numbered 0 … N-1 without gap; fills the enumerators
               of a header template at its @TAVO_MENU_LEVELS@ line.
instances.csv  key, count, first subidx: the kinds of instance a page exists for (one coil, one
               fan …) and the sub-indices their pages take.
tree.csv       the menu tree, one row per entry in list order: loop, level, instances, only,
               entry, target, path, inner, flags, create. Consecutive rows of one loop number are
               written for each instance in turn (instance index i); "only" restricts a row to
               one instance; "entry" is menu (target a level) or point (target a parameter
               class at the path); the path is a catalogue function with its arguments (i, j or
               a number), optionally extended by +NodeClass@sub; "inner" repeats a row for
               j = 0 … inner-1; flags are element flag names; create is 1 or 0. Written into a
               C++ table whose level, parameter-class, node-class and path names the compiler
               checks once more.

Every row is checked (column count, a repeated key or value, a value outside 0 … N-1, a bad key,
the row count given by --level-count; in the tree an unknown level, parameter class, node class,
path function or flag, an argument outside its function's range, a per-instance level written
without its sub-index, a parameter without ReadOnly on a status or readings level); any fault is
reported as file:line and nothing is written.
Each output is written beside its target and renamed over it, so a failed run leaves the previous
file intact; an output whose text is unchanged is left as it is.
"""

import argparse
import csv
import os
import re
import sys

from gen_modbus_tables import write_atomically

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


INSTANCE_COLUMNS = ['key', 'count', 'first subidx']
TREE_COLUMNS = ['loop', 'level', 'instances', 'only', 'entry', 'target', 'path', 'inner', 'flags',
                'create']
FLAG_NAMES = ['ReadOnly', 'ExpertMode', 'StandardSecurityLevel', 'HighSecurityLevel']
# A level whose key starts so shows the unit's state: a parameter there is shown, never set.
STATUS_LEVEL_RE = re.compile(r'^(Status|Readings)')
PATH_RE = re.compile(r'^([a-z][A-Za-z0-9]*)\(([^()]*)\)(?:\+([A-Z][A-Za-z0-9]*)@(\d+))?$')


def read_table(path, columns, errors):
    """(line, record) pairs of a CSV table with the given header; blank rows are skipped."""
    rows = []
    try:
        with open(path, newline='', encoding='utf-8') as f:
            reader = csv.reader(f)
            if next(reader, None) != columns:
                errors.append('%s:1: expected the columns %s' % (path, ','.join(columns)))
                return rows
            for record in reader:
                if not record or all(not c.strip() for c in record):
                    continue
                if len(record) != len(columns):
                    errors.append('%s:%d: expected %d columns, found %d'
                                  % (path, reader.line_num, len(columns), len(record)))
                    continue
                rows.append((reader.line_num, dict(zip(columns, (c.strip() for c in record)))))
    except OSError as e:
        errors.append('%s: cannot read: %s' % (path, e.strerror))
    return rows


def read_keys(path, errors):
    """The key column of a schema table (id, key, …)."""
    keys = set()
    try:
        with open(path, newline='', encoding='utf-8') as f:
            for record in csv.DictReader(f):
                keys.add(record['key'].strip())
    except (OSError, KeyError) as e:
        errors.append('%s: cannot read its keys: %s' % (path, e))
    return keys


def read_data_point_types(path, errors):
    """Parameter class key -> its data point type (Param or ProcessData), from the schema table."""
    types = {}
    try:
        with open(path, newline='', encoding='utf-8') as f:
            for record in csv.DictReader(f):
                types[record['key'].strip()] = record['data_point_type'].strip()
    except (OSError, KeyError) as e:
        errors.append('%s: cannot read its data point types: %s' % (path, e))
    return types


def bound(text):
    """The exclusive upper bound of a range written "0..N" or as a count; None when empty."""
    text = text.strip()
    if not text:
        return None
    match = re.match(r'^0\.\.(\d+)$', text)
    return int(match.group(1)) + 1 if match else int(text)


def read_path_functions(folder, errors):
    """Catalogue function name -> list of argument bounds, from the path tables."""
    functions = {}
    for name, arg_columns in (('plain.csv', []), ('one_index.csv', ['range']),
                              ('two_index.csv', ['i bound', 'j bound'])):
        path = os.path.join(folder, name)
        try:
            with open(path, newline='', encoding='utf-8') as f:
                for record in csv.DictReader(f):
                    bounds = [bound(record[c]) for c in arg_columns]
                    functions[record['function'].strip()] = [b for b in bounds if b is not None]
        except (OSError, KeyError, ValueError) as e:
            errors.append('%s: cannot read the path functions: %s' % (path, e))
    return functions


def read_instances(path, errors):
    instances = {}
    for line, row in read_table(path, INSTANCE_COLUMNS, errors):
        if not re.match(r'^[1-9]\d*$', row['count']) or not re.match(r'^\d+$', row['first subidx']):
            errors.append('%s:%d: count and first subidx must be numbers' % (path, line))
        else:
            instances[row['key']] = (int(row['count']), int(row['first subidx']))
    return instances


class TreeContext:
    def __init__(self, levels, instances, params, node_classes, functions):
        self.levels = set(levels.values())
        self.instances = instances
        self.params = params
        self.node_classes = node_classes
        self.functions = functions


def check_path(text, kind, inner, ctx):
    """Returns (error or None, (function, args, extension))."""
    match = PATH_RE.match(text)
    if not match:
        return "path '%s' is not written function(arguments)" % text, None
    function, args_text, ext_class, ext_sub = match.groups()
    if function not in ctx.functions:
        return "unknown path function '%s'" % function, None
    args = [a.strip() for a in args_text.split(',')] if args_text.strip() else []
    bounds = ctx.functions[function]
    if len(args) != len(bounds):
        return "'%s' takes %d arguments, found %d" % (function, len(bounds), len(args)), None
    for arg, limit in zip(args, bounds):
        if arg == 'i':
            if kind == 'single':
                return "argument i on a single level", None
            highest = ctx.instances[kind][0] - 1
        elif arg == 'j':
            if inner is None:
                return "argument j of '%s' without an inner range" % function, None
            highest = inner - 1
        elif re.match(r'^\d+$', arg):
            highest = int(arg)
        else:
            return "argument '%s' of '%s' is not i, j or a number" % (arg, function), None
        if highest >= limit:
            return "argument %s of '%s' reaches %d, outside 0..%d" % (arg, function, highest, limit - 1), None
    if inner is not None and 'j' not in args:
        return "inner range %d but the path does not use j" % inner, None
    if ext_class and ext_class not in ctx.node_classes:
        return "unknown node class '%s'" % ext_class, None
    return None, (function, args, (ext_class, int(ext_sub)) if ext_class else None)


def read_tree(path, ctx, errors):
    """The checked rows of the tree table, as dicts with the parsed path."""
    rows = []
    level_kinds = {}
    last_loop = 0
    loop_kind = {}
    for line, row in read_table(path, TREE_COLUMNS, errors):
        where = '%s:%d' % (path, line)
        fault = tree_row_fault(row, ctx)
        if fault:
            errors.append('%s: %s' % (where, fault))
            continue
        loop, kind, level = int(row['loop']), row['instances'], row['level']
        if loop < last_loop:
            errors.append('%s: loop %d after loop %d' % (where, loop, last_loop))
            continue
        last_loop = loop
        if loop_kind.setdefault(loop, kind) != kind:
            errors.append("%s: loop %d is over '%s', not '%s'" % (where, loop, loop_kind[loop], kind))
            continue
        first = level_kinds.setdefault(level, (kind, line))
        if (first[0] == 'single') != (kind == 'single'):
            # Name the row written as single, after the first row that shows the level's kind.
            single_line, per, per_line = ((first[1], kind, line) if first[0] == 'single'
                                          else (line, first[0], first[1]))
            errors.append("%s:%d: level '%s' is per %s (line %d) but written without its sub-index"
                          % (path, single_line, level, per, per_line))
            continue
        inner = int(row['inner']) if row['inner'] else None
        parsed = None
        if row['entry'] == 'point':
            fault, parsed = check_path(row['path'], kind, inner, ctx)
            if fault:
                errors.append('%s: %s' % (where, fault))
                continue
        elif row['path'] or row['create'] != '1':
            errors.append('%s: a sub-menu entry takes no path and is always created' % where)
            continue
        row = dict(row, line=line, parsed=parsed, inner=inner or 1)
        rows.append(row)
    return rows


def tree_row_fault(row, ctx):
    if not re.match(r'^[1-9]\d*$', row['loop']):
        return "loop '%s' is not a number" % row['loop']
    if row['level'] not in ctx.levels:
        return "unknown level '%s'" % row['level']
    if row['instances'] not in ctx.instances:
        return "unknown instances '%s'" % row['instances']
    count = ctx.instances[row['instances']][0]
    if row['only'] and not (re.match(r'^\d+$', row['only']) and int(row['only']) < count):
        return "only '%s' outside the instances 0..%d" % (row['only'], count - 1)
    if row['entry'] == 'menu':
        if row['target'] not in ctx.levels:
            return "unknown level '%s'" % row['target']
    elif row['entry'] == 'point':
        if row['target'] not in ctx.params:
            return "unknown parameter class '%s'" % row['target']
    else:
        return "entry '%s' is neither menu nor point" % row['entry']
    if row['inner'] and not re.match(r'^[1-9]\d*$', row['inner']):
        return "inner '%s' is not a count" % row['inner']
    flags = row['flags'].split()
    unknown = [f for f in flags if f not in FLAG_NAMES]
    if unknown:
        return "unknown flag '%s'" % unknown[0]
    if (row['entry'] == 'point' and STATUS_LEVEL_RE.match(row['level'])
            and ctx.params[row['target']] == 'Param' and 'ReadOnly' not in flags):
        return ("parameter '%s' on the status or readings level '%s' is not ReadOnly"
                % (row['target'], row['level']))
    if row['create'] not in ('0', '1'):
        return "create '%s' is neither 1 nor 0" % row['create']
    return None


def path_function_source(name, parsed):
    function, args, extension = parsed
    used = set(args)
    params = ', '.join([('int i' if 'i' in used else 'int'), ('int j' if 'j' in used else 'int'),
                        ('PurePath &scratch' if extension else 'PurePath &')])
    call = 'Paths::%s(%s)' % (function, ', '.join(args))
    if not extension:
        body = '    return %s;\n' % call
    else:
        body = ('    scratch = %s;\n    scratch.append(NodeKey(NodeClass::Id::%s, %d));\n'
                '    return scratch;\n' % (call, extension[0], extension[1]))
    return 'const PurePath &%s(%s)\n{\n%s}\n' % (name, params, body)


def tree_source(rows, instances):
    functions = {}
    for row in rows:
        if row['parsed']:
            key = (row['parsed'][0], tuple(row['parsed'][1]), row['parsed'][2])
            functions.setdefault(key, 'menuTreePath%d' % len(functions))
    out = ['// Generated by tools/gen_menu_tables.py from tables/menu/tree.csv; do not edit.',
           '#include "menu/models/tree/MenuTreeEntry.h"', '',
           '#include "data/tree/NodeClass.h"', '#include "data/tree/node/NodeKey.h"',
           '#include "data/tree/Paths.h"', '#include "data/tree/node/PurePath.h"', '',
           'namespace Menu::Models {', '', 'namespace {', '',
           'using Data::Tree::NodeClass;', 'using Data::Tree::NodeKey;',
           'using Data::Tree::PurePath;', 'namespace Paths = Data::Tree::Paths;',
           'using Levels = MenuLevel::Levels;', 'using Flag = MenuElement::ElementFlag;',
           'using Data::Tree::ParamClass;', '']
    for (function, args, extension), name in functions.items():
        out.append(path_function_source(name, (function, list(args), extension)))
    out.append('const MenuTreeEntry menuTreeEntries[] = {')
    for row in rows:
        count, first = instances[row['instances']]
        flags = ' | '.join('Flag::%s' % f for f in row['flags'].split())
        flags = 'MenuElement::ElementFlags(%s)' % flags if flags else 'MenuElement::ElementFlags()'
        if row['parsed']:
            key = (row['parsed'][0], tuple(row['parsed'][1]), row['parsed'][2])
            child, param, function = 'Levels::Empty', 'ParamClass::%s' % row['target'], functions[key]
        else:
            child, param, function = 'Levels::%s' % row['target'], 'ParamClass::Id()', 'nullptr'
        out.append('    {%d, Levels::%s, %d, %d, %s, %s, %s, %s, %d, %s, %s},' % (
            int(row['loop']), row['level'], count, first,
            row['only'] if row['only'] else '-1', child, param, function, row['inner'], flags,
            'true' if row['create'] == '1' else 'false'))
    out += ['};', '', '} // namespace', '',
            'MenuTreeTable menuTreeTable()', '{',
            '    return {menuTreeEntries, sizeof(menuTreeEntries) / sizeof(menuTreeEntries[0])};',
            '}', '', '} // namespace Menu::Models', '']
    return '\n'.join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--levels', required=True)
    parser.add_argument('--level-count', type=int, required=True)
    parser.add_argument('--level-template', required=True)
    parser.add_argument('--level-header', required=True)
    parser.add_argument('--tree')
    parser.add_argument('--instances')
    parser.add_argument('--param-classes')
    parser.add_argument('--node-classes')
    parser.add_argument('--paths')
    parser.add_argument('--tree-source')
    args = parser.parse_args()

    errors = []
    levels = read_levels(args.levels, args.level_count, errors)
    tree = None
    if args.tree and not errors:
        instances = read_instances(args.instances, errors)
        ctx = TreeContext(levels, instances, read_data_point_types(args.param_classes, errors),
                          read_keys(args.node_classes, errors), read_path_functions(args.paths, errors))
        if not errors:
            tree = tree_source(read_tree(args.tree, ctx, errors), instances)
    if errors:
        for message in errors:
            print(message, file=sys.stderr)
        return 1
    enumerators = '\n'.join('        %s = %d,' % (levels[v], v) for v in range(args.level_count))
    with open(args.level_template, encoding='utf-8') as f:
        template = f.read()
    write_atomically(args.level_header, template.replace('        @TAVO_MENU_LEVELS@', enumerators))
    if tree is not None:
        write_atomically(args.tree_source, tree)
    return 0


if __name__ == '__main__':
    sys.exit(main())
