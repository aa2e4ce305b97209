#!/usr/bin/env python3
"""Check that the six committed catalogues translate every text the program marks.

lupdate scans the given source folders into a fresh catalogue in a temporary folder; every text it
finds must have a finished translation in each committed catalogue, and each translation (every
plural form) must carry the same %1…%9 and %n markers as its source. Prints one line per fault and
exits 1 when there is any.

usage: check_catalogues.py LUPDATE CATALOGUE_DIR [-I INCLUDE_DIR] SOURCE_DIR...
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ['de_DE', 'en_US', 'es_ES', 'fr_FR', 'ja_JP', 'pt_PT']
MARKER = re.compile(r'%(?:[1-9]|n)')


def messages(path):
    """(context, source, comment) -> message element."""
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            key = (name, message.findtext('source'), message.findtext('comment'))
            found[key] = message
    return found


def translations(message):
    translation = message.find('translation')
    if translation is None:
        return None, []
    if message.get('numerus') == 'yes':
        return translation, [form.text or '' for form in translation.iter('numerusform')]
    return translation, [translation.text or '']


def check(catalogue, marked, language):
    faults = []
    present = messages(catalogue)
    for key in sorted(marked, key=lambda k: tuple(x or '' for x in k)):
        where = '%s: %s "%s"' % (language, key[0], key[1])
        message = present.get(key)
        if message is None:
            faults.append('%s: missing' % where)
            continue
        translation, forms = translations(message)
        if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete') \
                or not any(forms):
            faults.append('%s: not translated' % where)
            continue
        expected = sorted(set(MARKER.findall(key[1])))
        for form in forms:
            if sorted(set(MARKER.findall(form))) != expected:
                faults.append('%s: markers %s in "%s"' % (where, ' '.join(expected) or 'none', form))
    return faults


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, catalogue_dir, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as work:
        scanned = os.path.join(work, 'scanned.ts')
        result = subprocess.run([lupdate, '-silent', '-locations', 'none', '-source-language', 'en']
                                + sources + ['-ts', scanned], capture_output=True, text=True)
        if result.returncode != 0 or not os.path.exists(scanned):
            print('lupdate failed: %s' % result.stderr.strip())
            return 1
        marked = set(messages(scanned))
    if not marked:
        print('lupdate found no texts in %s' % ' '.join(sources))
        return 1
    faults = []
    for language in LANGUAGES:
        faults += check(os.path.join(catalogue_dir, 'tavo_%s.ts' % language), marked, language)
    for fault in faults:
        print(fault)
    print('%d texts, %d faults' % (len(marked), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
