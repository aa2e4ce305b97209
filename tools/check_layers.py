#!/usr/bin/env python3
"""Checks that the includes of the sources follow the layer table.

usage: check_layers.py <src folder> <layer>...

Each <layer> names the top-level folders of one layer, separated by spaces, from the bottom up
(the table in src/CMakeLists.txt). A source may include its own folder and the folders of the
layers below its own; an include of a higher layer, or of another folder of the same layer,
breaks the table. Includes are written relative to src/ ("data/tree/node/Node.h"); an include without
a folder names a generated state-chart header or a file beside the source and is not checked.

Every breach is printed as <file>:<line>: <reason>; the exit code is 1 if there is one.
"""

import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.in')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def parse_table(layers):
    """Returns {folder: layer index}; raises ValueError for a folder named twice."""
    rank = {}
    for index, layer in enumerate(layers):
        for folder in layer.split():
            if folder in rank:
                raise ValueError(f"folder '{folder}' is in two layers of the table")
            rank[folder] = index
    if not rank:
        raise ValueError('the layer table is empty')
    return rank


def unplaced(folder):
    return f"folder '{folder}' is in no layer: place it in the layer table (src/CMakeLists.txt)"


def check_file(path, shown, folder, rank):
    problems = []
    with open(path, encoding='utf-8', errors='replace') as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match or '/' not in match.group(1):
                continue
            include = match.group(1)
            target = include.split('/')[0]
            where = f'{shown}:{number}'
            if target == folder:
                continue
            if target not in rank:
                problems.append(f'{where}: include "{include}": {unplaced(target)}')
            elif rank[target] > rank[folder]:
                problems.append(f"{where}: include \"{include}\": '{target}' is in a layer above '{folder}'")
            elif rank[target] == rank[folder]:
                problems.append(f"{where}: include \"{include}\": '{target}' and '{folder}' are in one "
                                'layer and must not include each other')
    return problems


def check_tree(src, rank):
    """Returns (problems, number of files checked)."""
    problems = []
    checked = 0
    for directory, folders, files in os.walk(src):
        folders.sort()
        relative = os.path.relpath(directory, src)
        if relative == '.':
            continue  # the files beside the folders (the precompiled header) belong to no layer
        folder = relative.split(os.sep)[0]
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(directory, name)
            shown = os.path.join('src', os.path.relpath(path, src))
            if folder not in rank:
                problems.append(f'{shown}:1: {unplaced(folder)}')
                continue
            problems.extend(check_file(path, shown, folder, rank))
            checked += 1
    return problems, checked


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src, layers = argv[1], argv[2:]
    try:
        rank = parse_table(layers)
    except ValueError as error:
        print(f'check_layers: {error}', file=sys.stderr)
        return 2
    problems, checked = check_tree(src, rank)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f'check_layers: {len(problems)} include(s) break the layer table', file=sys.stderr)
        return 1
    print(f'check_layers: {checked} files follow the layer table: ' + ' < '.join(layers))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
