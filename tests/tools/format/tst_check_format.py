#!/usr/bin/env python3
"""The format check on a small tree outside git: a source in the style passes, one line out of it fails
with the file named and the command that formats it."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = sys.argv.pop(1)
CLANG_FORMAT = sys.argv.pop(1)
CHECK = os.path.join(SOURCE_DIR, 'tools', 'check_format.py')

IN_STYLE = '''namespace Util {

int twice(int value)
{
    return 2 * value;
}

} // namespace Util
'''


class CheckFormat(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        shutil.copy(os.path.join(SOURCE_DIR, '.clang-format'), self.tree)
        os.makedirs(os.path.join(self.tree, 'src', 'util'))
        for name in ('Twice.cpp', 'Other.h'):
            self.write(name, IN_STYLE)

    def tearDown(self):
        shutil.rmtree(self.tree)

    def write(self, name, text):
        with open(os.path.join(self.tree, 'src', 'util', name), 'w') as f:
            f.write(text)

    def check(self):
        return subprocess.run([sys.executable, CHECK, CLANG_FORMAT, self.tree, 'src'],
                              capture_output=True, text=True)

    def test_in_style(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn('2 sources in the clang-format style', result.stdout)

    def test_one_line_out_of_style(self):
        self.write('Twice.cpp', IN_STYLE.replace('    return 2 * value;', 'return 2*value;'))
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn('src/util/Twice.cpp: not in the clang-format style', result.stdout)
        self.assertNotIn('Other.h', result.stdout.splitlines()[0])
        self.assertIn('-i src/util/Twice.cpp', result.stdout)


if __name__ == '__main__':
    unittest.main()
