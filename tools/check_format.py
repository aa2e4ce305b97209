#!/usr/bin/env python3
"""Checks that the C++ sources are in the tree's clang-format style (.clang-format at the root).

usage: check_format.py <clang-format> <checkout> <folder>...

The sources are the .cpp and .h files below each folder of the checkout: the files git tracks there, or
every such file where the checkout is not a git work tree. Each file not in the style is printed,
followed by the command that formats them; the exit code is 1 if there is one.
"""

import concurrent.futures
import os
import subprocess
import sys

SOURCE_SUFFIXES = ('.cpp', '.h')
BATCH = 64
# Beyond this many files the command that formats them names them by their folders.
MAX_LISTED = 20


def sources(checkout, folders):
    listed = subprocess.run(['git', '-C', checkout, 'ls-files', '--'] + folders,
                            capture_output=True, text=True)
    if listed.returncode == 0:
        files = listed.stdout.split()
    else:
        files = [os.path.relpath(os.path.join(root, name), checkout)
                 for folder in folders
                 for root, _, names in os.walk(os.path.join(checkout, folder)) for name in names]
    return sorted(f for f in files if f.endswith(SOURCE_SUFFIXES))


def unformatted(clang_format, checkout, batch):
    """The files of batch that clang-format would change."""
    result = subprocess.run([clang_format, '--dry-run', '--Werror', '--style=file'] + batch,
                            cwd=checkout, capture_output=True, text=True)
    if result.returncode == 0:
        return []
    faulty = {line.split(':', 1)[0] for line in result.stderr.splitlines() if ': error:' in line}
    if not faulty:
        raise RuntimeError(result.stderr.strip() or 'clang-format failed')
    return sorted(faulty)


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    clang_format, checkout, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    files = sources(checkout, folders)
    if not files:
        print('no sources below %s' % ' '.join(folders))
        return 1
    batches = [files[i:i + BATCH] for i in range(0, len(files), BATCH)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        faulty = sorted(f for found in pool.map(lambda b: unformatted(clang_format, checkout, b), batches)
                        for f in found)
    for name in faulty:
        print('%s: not in the clang-format style' % name)
    if faulty:
        listed = ' '.join(faulty) if len(faulty) <= MAX_LISTED else \
            "$(git ls-files -- %s | grep -E '\\.(cpp|h)$')" % ' '.join(folders)
        print('Format them with: (cd %s && %s -i %s)' % (checkout, clang_format, listed))
        return 1
    print('%d sources in the clang-format style' % len(files))
    return 0


if __name__ == '__main__':
    sys.exit(main())
