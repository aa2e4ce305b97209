#!/usr/bin/env python3
"""Generate the path catalogue Data::Tree::Paths from the tables under tables/paths.

Three tables describe the catalogue:

  plain.csv      function, keys (node keys below the server, joined by "/"), plus ("+": built by
                 extending the path of the entry one level up)
  one_index.csv  function, range ("0..N-1"; empty for a function without argument built on an
                 indexed one at a fixed index), range constant, built from, appended keys
  two_index.csv  function, i bound, i range constant, j bound (empty for a function that fixes
                 the second index), j range constant, built from, appended key

A node key is written Name(id)@sub with sub 0, or i / j where the index argument goes.
"Built from" names a catalogue function with its arguments: name, name(i), name(1), name(i,j),
name(i,1).

Every row is checked (duplicate function, node class key or id against node_classes.csv,
unknown built-from function, index placement and ranges, the naming rule); any fault is reported
as file:line and nothing is written. The outputs are written beside their targets and renamed
over them, so a failed run leaves the previous files intact.
"""

import argparse
import csv
import os
import re
import sys
import tempfile

KEY_RE = re.compile(r'^([A-Za-z][A-Za-z0-9]*)\((-?\d+)\)@(\d+|[ij])$')
NAME_RE = re.compile(r'^[a-z][A-Za-z0-9]*$')
BUILT_RE = re.compile(r'^([A-Za-z_][A-Za-z0-9_]*)(?:\(\s*([^()]*?)\s*\))?$')
RANGE_RE = re.compile(r'^0\.\.(\d+)$')
COUNT_RE = re.compile(r'^[1-9]\d*$')

PLAIN_COLUMNS = ['function', 'keys', 'plus']
ONE_COLUMNS = ['function', 'range', 'range constant', 'built from', 'appended']
TWO_COLUMNS = ['function', 'i bound', 'i range constant', 'j bound', 'j range constant',
               'built from', 'appended']


class Errors:
    def __init__(self):
        self.messages = []

    def add(self, where, text):
        self.messages.append('%s: %s' % (where, text))


class Key:
    """One node key of a path; sub is an int or the name of an index argument ('i', 'j')."""

    def __init__(self, name, class_id, sub):
        self.name = name
        self.class_id = class_id
        self.sub = sub

    def with_args(self, args):
        if isinstance(self.sub, str) and self.sub in args:
            return Key(self.name, self.class_id, args[self.sub])
        return self


class Row:
    def __init__(self, kind, where, name):
        self.kind = kind            # 'plain', 'one', 'two'
        self.where = where
        self.name = name
        self.params = []            # index argument names in order: [], ['i'], ['i', 'j']
        self.bounds = {}            # index argument -> count
        self.constants = {}         # index argument -> range constant name
        self.keys = []              # plain: keys below the server
        self.plus = False
        self.built_name = None
        self.built_args = []        # each an int or an index argument name
        self.appended = []
        self.path = None            # resolved keys below the server (subs: int or 'i'/'j')
        self.parent = None          # plain + entries: the entry that is extended
        self.failed = False         # resolving failed and was reported once


def read_table(path, columns, errors):
    rows = []
    try:
        with open(path, newline='', encoding='utf-8') as f:
            reader = csv.reader(f)
            header = next(reader, None)
            if header != columns:
                errors.add('%s:1' % path, 'expected the columns %s' % ','.join(columns))
                return rows
            for record in reader:
                where = '%s:%d' % (path, reader.line_num)
                if not record or all(not c.strip() for c in record):
                    continue
                if len(record) != len(columns):
                    errors.add(where, 'expected %d columns, found %d' % (len(columns), len(record)))
                    continue
                rows.append((where, [c.strip() for c in record]))
    except OSError as e:
        errors.add(path, 'cannot read: %s' % e.strerror)
    return rows


def read_node_classes(path, errors):
    by_key = {}
    try:
        with open(path, newline='', encoding='utf-8') as f:
            reader = csv.DictReader(f)
            if not reader.fieldnames or 'id' not in reader.fieldnames or 'key' not in reader.fieldnames:
                errors.add('%s:1' % path, 'expected the columns id and key')
                return by_key
            for record in reader:
                try:
                    by_key[record['key'].strip()] = int(record['id'])
                except (TypeError, ValueError):
                    errors.add('%s:%d' % (path, reader.line_num), 'bad node class id')
    except OSError as e:
        errors.add(path, 'cannot read: %s' % e.strerror)
    return by_key


def parse_keys(text, where, allowed_subs, node_classes, errors):
    keys = []
    if not text:
        errors.add(where, 'no node keys')
        return None
    ok = True
    for token in text.split('/'):
        token = token.strip()
        m = KEY_RE.match(token)
        if not m:
            errors.add(where, "bad node key '%s' (expected Name(id)@sub)" % token)
            ok = False
            continue
        name, class_id, sub = m.group(1), int(m.group(2)), m.group(3)
        if sub.isdigit():
            sub = int(sub)
        if sub not in allowed_subs:
            errors.add(where, "node key '%s': sub-index must be one of %s"
                       % (token, ', '.join(str(s) for s in allowed_subs)))
            ok = False
        if name not in node_classes:
            errors.add(where, "node key '%s': no node class '%s' in the schema" % (token, name))
            ok = False
        elif node_classes[name] != class_id:
            errors.add(where, "node key '%s': the schema gives %s the id %d"
                       % (token, name, node_classes[name]))
            ok = False
        keys.append(Key(name, class_id, sub))
    return keys if ok else None


def parse_built_from(text, where, errors):
    m = BUILT_RE.match(text)
    if not m:
        errors.add(where, "bad built-from '%s'" % text)
        return None, None
    args = []
    if m.group(2) is not None:
        for a in m.group(2).split(','):
            a = a.strip()
            if a in ('i', 'j'):
                args.append(a)
            elif a.isdigit():
                args.append(int(a))
            else:
                errors.add(where, "bad argument '%s' in built-from '%s'" % (a, text))
                return None, None
    return m.group(1), args


def check_constant(row, param, text, constants, errors):
    if not NAME_RE.match(text):
        errors.add(row.where, "bad range constant name '%s'" % text)
        return
    row.constants[param] = text
    known = constants.get(text)
    if known is None:
        constants[text] = (row.bounds[param], row.where)
    elif known[0] != row.bounds[param]:
        errors.add(row.where, "range constant %s is %d here but %d at %s"
                   % (text, row.bounds[param], known[0], known[1]))


def load(args, errors):
    node_classes = read_node_classes(args.node_classes, errors)
    if errors.messages:
        return None, None
    rows = []
    constants = {}

    for where, (name, keys, plus) in read_table(args.plain, PLAIN_COLUMNS, errors):
        row = Row('plain', where, name)
        row.keys = parse_keys(keys, where, [0], node_classes, errors)
        if plus not in ('', '+'):
            errors.add(where, "plus column must be '+' or empty, not '%s'" % plus)
        row.plus = plus == '+'
        rows.append(row)

    for where, (name, rng, const, built, appended) in read_table(args.one_index, ONE_COLUMNS, errors):
        row = Row('one', where, name)
        if rng:
            m = RANGE_RE.match(rng)
            if not m:
                errors.add(where, "bad range '%s' (expected 0..N-1)" % rng)
            else:
                row.params = ['i']
                row.bounds['i'] = int(m.group(1)) + 1
                check_constant(row, 'i', const, constants, errors)
        elif const:
            errors.add(where, 'a range constant without a range')
        row.built_name, row.built_args = parse_built_from(built, where, errors)
        row.appended = parse_keys(appended, where, [0, 'i'], node_classes, errors)
        rows.append(row)

    for where, (name, ib, ic, jb, jc, built, appended) in read_table(args.two_index, TWO_COLUMNS, errors):
        row = Row('two', where, name)
        if not COUNT_RE.match(ib):
            errors.add(where, "bad i bound '%s'" % ib)
        else:
            row.params = ['i']
            row.bounds['i'] = int(ib)
            check_constant(row, 'i', ic, constants, errors)
            if jb:
                if not COUNT_RE.match(jb):
                    errors.add(where, "bad j bound '%s'" % jb)
                else:
                    row.params.append('j')
                    row.bounds['j'] = int(jb)
                    check_constant(row, 'j', jc, constants, errors)
            elif jc:
                errors.add(where, 'a j range constant without a j bound')
        row.built_name, row.built_args = parse_built_from(built, where, errors)
        row.appended = parse_keys(appended, where, [0, 'i', 'j'], node_classes, errors)
        rows.append(row)
    return rows, constants


def index_rows(rows, constants, errors):
    by_name = {}
    for row in rows:
        if not NAME_RE.match(row.name):
            errors.add(row.where, "bad function name '%s'" % row.name)
            continue
        if row.name in by_name:
            errors.add(row.where, "duplicate function '%s' (first at %s)"
                       % (row.name, by_name[row.name].where))
            continue
        by_name[row.name] = row
    for name, (_, where) in constants.items():
        if name in by_name:
            errors.add(where, "range constant '%s' has the name of a function" % name)
    return by_name


def link_plain(rows, errors):
    by_path = {}
    for row in rows:
        if row.kind == 'plain' and row.keys:
            by_path.setdefault(tuple((k.name, k.class_id) for k in row.keys), row)
    for row in rows:
        if row.kind != 'plain' or not row.keys:
            continue
        row.path = list(row.keys)
        if row.plus:
            parent = by_path.get(tuple((k.name, k.class_id) for k in row.keys[:-1]))
            if parent is None:
                errors.add(row.where, "entry marked + but no entry returns its parent path")
            else:
                row.parent = parent


def resolve(row, by_name, errors, visiting):
    """Fill row.path (keys below the server) from the function it is built from."""
    if row.path is not None or row.kind == 'plain':
        return row.path
    if row.name in visiting:
        errors.add(row.where, "built-from cycle through '%s'" % row.name)
        return None
    if row.failed:
        return None
    row.failed = True
    if row.built_name is None or row.appended is None:
        return None
    source = by_name.get(row.built_name)
    if source is None:
        errors.add(row.where, "unknown built-from function '%s'" % row.built_name)
        return None
    if len(row.built_args) != len(source.params):
        errors.add(row.where, "'%s' takes %d index argument(s), built-from gives %d"
                   % (source.name, len(source.params), len(row.built_args)))
        return None
    visiting.add(row.name)
    base = resolve(source, by_name, errors, visiting)
    visiting.discard(row.name)
    if base is None:
        return None

    ok = True
    fixed_args = {}
    for param, arg in zip(source.params, row.built_args):
        if isinstance(arg, int):
            if arg >= source.bounds[param]:
                errors.add(row.where, "fixed index %d is outside the range of '%s'" % (arg, source.name))
                ok = False
            fixed_args[param] = arg
        elif arg not in row.params:
            errors.add(row.where, "built-from passes '%s', which '%s' does not take" % (arg, row.name))
            ok = False
        elif arg != param:
            errors.add(row.where, "built-from must pass its indexes in their order")
            ok = False
        elif row.bounds[arg] != source.bounds[param]:
            errors.add(row.where, "range of %s is %d but '%s' has %d"
                       % (arg, row.bounds[arg], source.name, source.bounds[param]))
            ok = False
    # Every index argument of the function appears exactly once in its path.
    passed = [a for a in row.built_args if isinstance(a, str)]
    for param in row.params:
        in_appended = sum(1 for k in row.appended if k.sub == param)
        if (param in passed) + in_appended != 1:
            errors.add(row.where, "index %s must stand on exactly one key of the path" % param)
            ok = False
    for k in row.appended:
        if isinstance(k.sub, str) and k.sub not in row.params:
            errors.add(row.where, "appended key %s carries %s, which '%s' does not take"
                       % (k.name, k.sub, row.name))
            ok = False
    if not ok:
        return None
    row.path = [k.with_args(fixed_args) for k in base] + list(row.appended)
    row.failed = False
    return row.path


def expected_name(path):
    parts = []
    for k in path:
        parts.append(k.name + (str(k.sub) if isinstance(k.sub, int) and k.sub != 0 else ''))
    word = ''.join(parts)
    return word[:1].lower() + word[1:]


def check(rows, by_name, errors):
    link_plain(rows, errors)
    for row in rows:
        if by_name.get(row.name) is row:
            resolve(row, by_name, errors, set())
    for row in rows:
        if row.path is None and not errors.messages:
            errors.add(row.where, "path of '%s' could not be resolved" % row.name)
        if row.path is None or by_name.get(row.name) is not row:
            continue
        name = expected_name(row.path)
        if name != row.name:
            errors.add(row.where, "function name '%s' breaks the naming rule: its path gives '%s'"
                       % (row.name, name))


# ---------------------------------------------------------------------------------------------
# Emitting C++

def cpp_key(key, names):
    sub = names.get(key.sub, key.sub) if isinstance(key.sub, str) else key.sub
    return 'NodeKey(NodeClass::Id::%s, %s)' % (key.name, sub)


def cpp_params(row):
    return ', '.join('int %s' % p for p in row.params)


def cpp_call(row, names):
    args = [names[a] if isinstance(a, str) else str(a) for a in row.built_args]
    return '%s(%s)' % (row.built_name, ', '.join(args))


def cpp_extended(row, names):
    keys = ', '.join(cpp_key(k, names) for k in row.appended)
    return 'extended(%s, {%s})' % (cpp_call(row, names), keys)


def emit_function(row, out):
    out.append('const PurePath& %s(%s)' % (row.name, cpp_params(row)))
    out.append('{')
    if row.kind == 'plain':
        if row.plus:
            out.append('    static const PurePath path = extended(%s(), {%s});'
                       % (row.parent.name, cpp_key(row.keys[-1], {})))
        else:
            items = ['PathItem(PathItem::SpecialItem::Root)', 'PathItem(serverKey())']
            items += ['PathItem(%s)' % cpp_key(k, {}) for k in row.keys]
            out.append('    static const PurePath path{')
            out.append('        ' + ',\n        '.join(items) + '};')
        out.append('    return path;')
    elif not row.params:
        out.append('    static const PurePath path = %s;' % cpp_extended(row, {}))
        out.append('    return path;')
    elif row.params == ['i']:
        names = {'i': 'n'}
        out.append('    static const IndexTable table = [] {')
        out.append('        IndexTable t;')
        out.append('        for (int n = 0; n < %s; ++n)' % row.constants['i'])
        out.append('            t.emplace(n, %s);' % cpp_extended(row, names))
        out.append('        return t;')
        out.append('    }();')
        out.append('    return table.at(i);')
    else:
        names = {'i': 'n', 'j': 'm'}
        out.append('    static const TwoIndexTable table = [] {')
        out.append('        TwoIndexTable t;')
        out.append('        for (int n = 0; n < %s; ++n) {' % row.constants['i'])
        out.append('            IndexTable& entries = t[n];')
        out.append('            for (int m = 0; m < %s; ++m)' % row.constants['j'])
        out.append('                entries.emplace(m, %s);' % cpp_extended(row, names))
        out.append('        }')
        out.append('        return t;')
        out.append('    }();')
        out.append('    return table.at(i).at(j);')
    out.append('}')
    out.append('')


def generate_header(rows, constants):
    out = [
        '// Generated by tools/gen_paths.py from tables/paths. Do not edit.',
        '#pragma once',
        '',
        '#include "data/tree/node/PurePath.h"',
        '',
        '// The path catalogue: one function per constant path from the root to a node.',
        '// Each path or table of paths is built on the first call (thread-safe) and lives until the',
        '// process exits; every call returns the same object. An indexed function throws',
        '// std::out_of_range ("map::at") for an index outside its range, so callers check the index',
        '// against the range constants below first.',
        'namespace Data::Tree::Paths {',
        '',
        '// Number of instances of each index family: a function indexed by a family accepts',
        '// 0 to count - 1.',
    ]
    for name in sorted(constants):
        out.append('constexpr int %s = %d;' % (name, constants[name][0]))
    out.append('')
    for kind, title in (('plain', 'Plain paths'), ('one', 'Paths indexed once'),
                        ('two', 'Paths indexed twice')):
        out.append('// %s' % title)
        for row in rows:
            if row.kind == kind:
                out.append('const PurePath& %s(%s);' % (row.name, cpp_params(row)))
        out.append('')
    out.append('} // namespace Data::Tree::Paths')
    out.append('')
    return '\n'.join(out)


def generate_source(rows, header_include):
    out = [
        '// Generated by tools/gen_paths.py from tables/paths. Do not edit.',
        '#include "%s"' % header_include,
        '',
        '#include <initializer_list>',
        '#include <map>',
        '',
        'namespace Data::Tree::Paths {',
        '',
        'namespace {',
        '',
        'using IndexTable = std::map<int, PurePath>;',
        'using TwoIndexTable = std::map<int, IndexTable>;',
        '',
        'NodeKey serverKey()',
        '{',
        '    return NodeKey(NodeClass::Id::Server, 0);',
        '}',
        '',
        '// A copy of a catalogue path (never the static itself) extended by the given keys.',
        'PurePath extended(const PurePath& base, std::initializer_list<NodeKey> keys)',
        '{',
        '    PurePath path(base);',
        '    for (const NodeKey& key : keys)',
        '        path.append(key);',
        '    return path;',
        '}',
        '',
        '} // namespace',
        '',
    ]
    for row in rows:
        emit_function(row, out)
    out.append('} // namespace Data::Tree::Paths')
    out.append('')
    return '\n'.join(out)


def generate_list(rows, header_include):
    """A list of every catalogue function with its bounds, for tests that sweep the catalogue."""
    out = [
        '// Generated by tools/gen_paths.py from tables/paths. Do not edit.',
        '// Every function of the path catalogue with its index bounds; used by tests.',
        '#pragma once',
        '',
        '#include "%s"' % header_include,
        '',
        'namespace Data::Tree::Paths {',
        '',
        'struct PlainFunction',
        '{',
        '    const char* name;',
        '    const PurePath& (*function)();',
        '};',
        '',
        'struct IndexedFunction',
        '{',
        '    const char* name;',
        '    const PurePath& (*function)(int);',
        '    int count;',
        '};',
        '',
        'struct TwoIndexFunction',
        '{',
        '    const char* name;',
        '    const PurePath& (*function)(int, int);',
        '    int iCount;',
        '    int jCount;',
        '};',
        '',
    ]
    for kind, type_name, list_name in (('plain', 'PlainFunction', 'plainFunctions'),
                                       ('one', 'PlainFunction', 'fixedIndexFunctions'),
                                       ('one', 'IndexedFunction', 'indexedFunctions'),
                                       ('two', 'IndexedFunction', 'fixedSecondIndexFunctions'),
                                       ('two', 'TwoIndexFunction', 'twoIndexFunctions')):
        arity = {'PlainFunction': 0, 'IndexedFunction': 1, 'TwoIndexFunction': 2}[type_name]
        selected = [r for r in rows if r.kind == kind and len(r.params) == arity]
        out.append('inline const %s %s[] = {' % (type_name, list_name))
        for r in selected:
            bounds = ''.join(', %s' % r.constants[p] for p in r.params)
            out.append('    {"%s", &%s%s},' % (r.name, r.name, bounds))
        if not selected:
            out.append('    {}')
        out.append('};')
        out.append('')
    out.append('} // namespace Data::Tree::Paths')
    out.append('')
    return '\n'.join(out)


def write_atomically(outputs):
    """Write every (path, text) beside its target, then rename all of them over the targets."""
    mask = os.umask(0)
    os.umask(mask)
    temps = []
    try:
        for path, text in outputs:
            directory = os.path.dirname(os.path.abspath(path))
            os.makedirs(directory, exist_ok=True)
            fd, temp = tempfile.mkstemp(prefix='.' + os.path.basename(path) + '.', dir=directory)
            temps.append((temp, path))
            with os.fdopen(fd, 'w', encoding='utf-8') as f:
                f.write(text)
            os.chmod(temp, 0o666 & ~mask)
        for temp, path in temps:
            os.replace(temp, path)
    except OSError:
        for temp, _ in temps:
            if os.path.exists(temp):
                os.remove(temp)
        raise


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--node-classes', required=True, help='schema/node_classes.csv')
    parser.add_argument('--plain', required=True, help='table of plain paths')
    parser.add_argument('--one-index', required=True, help='table of paths indexed once')
    parser.add_argument('--two-index', required=True, help='table of paths indexed twice')
    parser.add_argument('--header', help='generated header (Paths.h)')
    parser.add_argument('--source', help='generated source (Paths.cpp)')
    parser.add_argument('--list', help='generated list of all functions for tests')
    parser.add_argument('--header-include', default='data/tree/Paths.h',
                        help='how the source includes the header')
    args = parser.parse_args(argv)

    errors = Errors()
    rows, constants = load(args, errors)
    if rows is not None:
        by_name = index_rows(rows, constants, errors)
        check(rows, by_name, errors)
    if errors.messages:
        for message in errors.messages:
            print(message, file=sys.stderr)
        print('gen_paths: %d error(s); nothing written' % len(errors.messages), file=sys.stderr)
        return 1

    outputs = []
    if args.header:
        outputs.append((args.header, generate_header(rows, constants)))
    if args.source:
        outputs.append((args.source, generate_source(rows, args.header_include)))
    if args.list:
        outputs.append((args.list, generate_list(rows, args.header_include)))
    try:
        write_atomically(outputs)
    except OSError as e:
        print('gen_paths: cannot write %s: %s' % (e.filename, e.strerror), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
