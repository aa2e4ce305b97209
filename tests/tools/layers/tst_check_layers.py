#!/usr/bin/env python3
"""Runs tools/check_layers.py on a small source tree that follows its table, and on copies with one
include planted against it.

Usage: tst_check_layers.py <source dir>
"""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None

TABLE = ['util', 'data', 'net', 'env regl', 'app']

# A tree that keeps the table: includes of its own folder and of lower layers, a generated chart
# header without a folder, system headers, and a commented-out include.
CLEAN = {
    'util/Logging.h': '#include <QLoggingCategory>\n',
    'data/tree/Node.h': '#include "util/Logging.h"\n#include "data/Quantity.h"\n',
    'data/Quantity.h': '#pragma once\n',
    'net/modbus/Storage.cpp': '#include "net/modbus/Storage.h"\n#include "data/tree/Node.h"\n',
    'net/modbus/Storage.h': '// #include "app/Server.h" would break the table\n',
    'env/Environment.cpp': '#include "net/modbus/Storage.h"\n#include "ExtDeviceMonitorSc.h"\n',
    'regl/Core.cpp': '  #  include "data/tree/Node.h"\n',
    'app/Server.cpp': '#include "env/Environment.h"\n#include "regl/Core.h"\n',
}

# (name, file, planted text, line of the planted include, fragment of the message)
PLANTED = [
    ('lower layer includes a higher one', 'net/modbus/Storage.cpp', '#include "env/Environment.h"\n', 3,
     "\"env/Environment.h\": 'env' is in a layer above 'net'"),
    ('lowest layer includes the top', 'util/Logging.h', '#include "app/Server.h"\n', 2,
     "'app' is in a layer above 'util'"),
    ('two folders of one layer', 'env/Environment.cpp', '#include "regl/Core.h"\n', 3,
     "'regl' and 'env' are in one layer and must not include each other"),
    ('folder outside the table', 'regl/Core.cpp', '#include "maps/Map.h"\n', 2,
     "folder 'maps' is in no layer: place it in the layer table"),
]


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.src = os.path.join(self.folder.name, 'src')
        for name, text in CLEAN.items():
            self.write(name, text)

    def write(self, name, text, mode='w'):
        path = os.path.join(self.src, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, mode, encoding='utf-8') as f:
            f.write(text)

    def check(self, table=TABLE):
        command = [sys.executable, os.path.join(SOURCE_DIR, 'tools', 'check_layers.py'), self.src] + table
        return subprocess.run(command, capture_output=True, text=True)

    def test_tree_that_keeps_the_table(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(f'{len(CLEAN)} files', result.stdout)

    def test_planted_include(self):
        for name, file, planted, line, message in PLANTED:
            with self.subTest(name):
                self.write(file, planted, mode='a')
                result = self.check()
                self.write(file, CLEAN[file])
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f'src/{file}:{line}: include', result.stderr)
                self.assertIn(message, result.stderr)

    def test_source_in_a_folder_outside_the_table(self):
        self.write('maps/Map.cpp', '#include "data/tree/Node.h"\n')
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/maps/Map.cpp:1: folder 'maps' is in no layer: place it in the layer table",
                      result.stderr)

    def test_folder_in_two_layers(self):
        result = self.check(['util', 'data util'])
        self.assertEqual(result.returncode, 2)
        self.assertIn("folder 'util' is in two layers", result.stderr)


if __name__ == '__main__':
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
