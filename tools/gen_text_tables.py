#!/usr/bin/env python3
"""Generate the menu's text tables: the English source texts that the Menu::Texts classes translate.

Parameter-class and node-class texts are the key names of schema/param_classes.csv and
schema/node_classes.csv (less the node classes listed in node_classes_without_text.csv). The other
tables come from the folder given by --texts:

menu_levels.csv               level, text: the title of a menu level (key of tables/menu/levels.csv)
enum_options.csv              enum_type, option, text: the text of one option of an enum type
units.csv                     unit, symbol, name: the symbol (may be empty) and name of a unit type
bool_texts.csv                type, false, true: the texts of one bool text type (0 to 5)
bool_types.csv                param_class, type: the bool text type of a parameter class
locales.csv                   language, locale: the locale of a Language option
node_classes_without_text.csv node_class: node classes that have no text

Every source text is marked with QT_TRANSLATE_NOOP in its table's context, so lupdate finds it in
the generated sources. Every row is checked (column count, an unknown key, a repeated key, an empty
text, a bool type outside 0 to 5); any fault is reported as file:line and nothing is written.
The menu's tables go to --menu-source, the option and unit texts (which the data tree's events use
too) to --data-source, each when given; an output is written beside its target and renamed over it.
"""

import argparse
import csv
import os
import re
import sys

from gen_modbus_tables import write_atomically

LOCALE_RE = re.compile(r'^[a-z]{2}_[A-Z]{2}$')


class Table:
    """Rows of one CSV file with the line number of each, after checking the header."""

    def __init__(self, path, columns, errors):
        self.path = path
        self.rows = []
        try:
            with open(path, newline='', encoding='utf-8') as f:
                reader = csv.reader(f)
                if next(reader, None) != columns:
                    errors.append('%s:1: expected the columns %s' % (path, ','.join(columns)))
                    return
                for record in reader:
                    if not record or all(not c.strip() for c in record):
                        continue
                    if len(record) != len(columns):
                        errors.append('%s:%d: expected %d columns, found %d'
                                      % (path, reader.line_num, len(columns), len(record)))
                        continue
                    self.rows.append((reader.line_num, [c.strip() for c in record]))
        except OSError as e:
            errors.append('%s: cannot read: %s' % (path, e.strerror))

    def where(self, line):
        return '%s:%d' % (self.path, line)


def enum_values(path, errors):
    table = Table(path, ['enum_type', 'subidx', 'key', 'assumed'], errors)
    return {(row[0], int(row[1])): row[2] for _, row in table.rows if row[1].isdigit()}


def unique(table, rows, key_of, known, what, errors):
    """Keeps the rows whose key is known and not repeated; reports the others."""
    seen = {}
    kept = []
    for line, row in rows:
        key = key_of(row)
        if key not in known:
            errors.append("%s: unknown %s '%s'" % (table.where(line), what, key))
        elif key in seen:
            errors.append("%s: repeated %s '%s' (first at line %d)"
                          % (table.where(line), what, key, seen[key]))
        else:
            seen[key] = line
            kept.append((line, row))
    return kept


def need_text(table, line, text, errors):
    if not text:
        errors.append('%s: empty text' % table.where(line))
        return False
    return True


def literal(text):
    return '"%s"' % text.replace('\\', '\\\\').replace('"', '\\"')


def noop(context, text):
    # A text ending in "(s)" ("Month(s)") is shown with a count and gets plural forms.
    macro = 'QT_TRANSLATE_N_NOOP' if text.endswith('(s)') else 'QT_TRANSLATE_NOOP'
    return '%s(%s, %s)' % (macro, literal(context), literal(text))


def schema_keys(path, errors):
    return [row[1] for _, row in Table(path, ['id', 'key'], errors).rows]


def build(args, errors):
    d = args.texts
    param_table = Table(args.param_classes, PARAM_COLUMNS, errors)
    params = [row[1] for _, row in param_table.rows]
    nodes = schema_keys(args.node_classes, errors)
    enum_types = schema_keys(args.enum_types, errors)
    units = schema_keys(args.unit_types, errors)
    options = enum_values(args.enum_values, errors)
    level_table = Table(args.levels, ['value', 'key'], errors)
    levels = {row[1] for _, row in level_table.rows}

    without = Table(os.path.join(d, 'node_classes_without_text.csv'), ['node_class'], errors)
    without_keys = {row[0] for _, row in unique(without, without.rows, lambda r: r[0], set(nodes),
                                                 'node class', errors)}

    t = Table(os.path.join(d, 'menu_levels.csv'), ['level', 'text'], errors)
    level_rows = [(row[0], row[1]) for line, row in unique(t, t.rows, lambda r: r[0], levels,
                                                           'menu level', errors)
                  if need_text(t, line, row[1], errors)]

    t = Table(os.path.join(d, 'enum_options.csv'), ['enum_type', 'option', 'text'], errors)
    option_rows = {}
    for line, row in unique(t, t.rows, lambda r: (r[0], r[1]), KeyUniverse(enum_types),
                            'enum type', errors):
        if not row[1].isdigit():
            errors.append("%s: option '%s' is not a number" % (t.where(line), row[1]))
        elif (row[0], int(row[1])) not in options:
            errors.append("%s: enum type %s has no option %s" % (t.where(line), row[0], row[1]))
        elif need_text(t, line, row[2], errors):
            option_rows.setdefault(row[0], []).append((int(row[1]), row[2]))

    t = Table(os.path.join(d, 'units.csv'), ['unit', 'symbol', 'name'], errors)
    unit_rows = [(row[0], row[1], row[2]) for line, row in unique(t, t.rows, lambda r: r[0],
                                                                  set(units), 'unit type', errors)
                 if need_text(t, line, row[2], errors)]

    t = Table(os.path.join(d, 'bool_texts.csv'), ['type', 'false', 'true'], errors)
    bool_rows = []
    for line, row in unique(t, t.rows, lambda r: r[0], {str(i) for i in range(6)}, 'bool type',
                            errors):
        if need_text(t, line, row[1], errors) and need_text(t, line, row[2], errors):
            bool_rows.append((int(row[0]), row[1], row[2]))

    t = Table(os.path.join(d, 'bool_types.csv'), ['param_class', 'type'], errors)
    bool_type_rows = []
    for line, row in unique(t, t.rows, lambda r: r[0], set(params), 'parameter class', errors):
        if row[1] not in {str(i) for i in range(6)}:
            errors.append("%s: bool type '%s' outside 0 to 5" % (t.where(line), row[1]))
        else:
            bool_type_rows.append((row[0], int(row[1])))

    t = Table(os.path.join(d, 'locales.csv'), ['language', 'locale'], errors)
    languages = {key for (typ, _), key in options.items() if typ == 'Language'}
    locale_rows = []
    for line, row in unique(t, t.rows, lambda r: r[0], languages, 'language', errors):
        if not LOCALE_RE.match(row[1]):
            errors.append("%s: '%s' is not a locale name" % (t.where(line), row[1]))
        else:
            locale_rows.append((row[0], row[1]))

    node_rows = [n for n in nodes if n not in without_keys]
    return menu_source(params, node_rows, level_rows, bool_rows, bool_type_rows, locale_rows), \
        data_source(option_rows, unit_rows)


class KeyUniverse:
    """Accepts (enum type, option) keys whose type is known."""

    def __init__(self, types):
        self.types = set(types)

    def __contains__(self, key):
        return key[0] in self.types


PARAM_COLUMNS = ['id', 'key', 'data_type', 'data_point_type', 'persistent', 'unit', 'min', 'max',
                 'decimals', 'default', 'pattern', 'enum_type', 'node_interface', 'assumed']

HEADER = '// Generated by tools/gen_text_tables.py from tables/texts and schema/; edit those, not this file.\n'


def menu_source(params, nodes, levels, bools, bool_types, locales):
    out = [HEADER,
           '#include "menu/locale/LocaleManager.h"',
           '#include "menu/texts/TextsBoolType.h"',
           '#include "menu/texts/TextsMenuLevel.h"',
           '#include "menu/texts/TextsNodeClass.h"',
           '#include "menu/texts/TextsParamClass.h"',
           '',
           '#include <QtGlobal>',
           '',
           'namespace Menu::Texts {',
           '',
           'using Data::Tree::NodeClass;',
           'using Data::Tree::ParamClass;',
           'using Menu::Models::MenuLevel;',
           '',
           'const std::map<ParamClass::Id, const char *> TextsParamClass::m_texts{']
    out += ['    {ParamClass::%s, %s},' % (p, noop('TextsParamClass', p)) for p in params]
    out += ['};', '', 'const std::map<NodeClass::Id, const char *> TextsNodeClass::m_texts{']
    out += ['    {NodeClass::%s, %s},' % (n, noop('TextsNodeClass', n)) for n in nodes]
    out += ['};', '', 'const std::map<MenuLevel::Levels, const char *> TextsMenuLevel::m_texts{']
    out += ['    {MenuLevel::Levels::%s, %s},' % (k, noop('TextsMenuLevel', v)) for k, v in levels]
    out += ['};', '', 'const std::map<int, std::map<bool, const char *>> TextsBoolType::m_texts{']
    out += ['    {%d, {{false, %s}, {true, %s}}},' % (t, noop('TextsBoolType', f), noop('TextsBoolType', tr))
            for t, f, tr in bools]
    out += ['};', '', 'const std::map<ParamClass::Id, int> TextsBoolType::m_typeIds{']
    out += ['    {ParamClass::%s, %d},' % (p, t) for p, t in bool_types]
    out += ['};', '', '} // namespace Menu::Texts', '', 'namespace Menu::Locale {', '',
            'const std::map<Data::Enum::Language::Id, QString> LocaleManager::m_locales{']
    out += ['    {Data::Enum::Language::%s, QStringLiteral(%s)},' % (k, literal(v)) for k, v in locales]
    out += ['};', '', '} // namespace Menu::Locale', '']
    return '\n'.join(out)


def data_source(options, units):
    out = [HEADER,
           '#include "data/evt/menutexts/TextsEnumType.h"',
           '#include "data/evt/menutexts/TextsUnitTypeId.h"',
           '',
           '#include <QtGlobal>',
           '',
           'namespace Menu::Texts {',
           '',
           'using Data::Tree::EnumType;',
           'using Data::Tree::UnitType;',
           '',
           'const std::map<EnumType::Id, std::map<int, const char *>> TextsEnumType::m_textsEnumTypeId{']
    for typ, rows in options.items():
        out.append('    {EnumType::%s,' % typ)
        out.append('        {')
        out += ['            {%d, %s},' % (v, noop('TextsEnumType', text)) for v, text in rows]
        out.append('        }},')
    out += ['};', '',
            'const std::map<UnitType::Id, std::pair<const char *, const char *>> TextsUnitTypeId::m_texts{']
    out += ['    {UnitType::%s, {%s, %s}},' % (u, noop('TextsUnitTypeId', s) if s else '""',
                                                noop('TextsUnitTypeId', n)) for u, s, n in units]
    out += ['};', '', '} // namespace Menu::Texts', '']
    return '\n'.join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    for name in ('texts', 'param-classes', 'node-classes', 'enum-types', 'enum-values',
                 'unit-types', 'levels'):
        parser.add_argument('--' + name, required=True)
    parser.add_argument('--menu-source')
    parser.add_argument('--data-source')
    args = parser.parse_args()
    errors = []
    menu, data = build(args, errors)
    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        return 1
    if args.menu_source:
        write_atomically(args.menu_source, menu)
    if args.data_source:
        write_atomically(args.data_source, data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
