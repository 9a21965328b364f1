#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the code is in every language's .ts file, translated.

Usage: translations_complete.py LUPDATE SOURCE_DIR... -- TS_FILE...

The texts are found afresh with lupdate, as `make translations` finds them, so a text
that was added or changed without running it is missed here. Each translation keeps
the source's place markers (%1, %2), its one access letter ("&" before it) when the
source has one, and its leading and trailing blanks (the layouts count on them). The
win display's two words have at most four letters, one for each stack of a column.
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(ts_path):
    """(context, source, comment) -> (translation texts, finished) of a .ts file."""
    found = {}
    for context in ET.parse(ts_path).getroot().iter('context'):
        name = context.findtext('name')
        for m in context.iter('message'):
            key = (name, m.findtext('source'), m.findtext('comment') or '')
            t = m.find('translation')
            forms = [f.text or '' for f in t.iter('numerusform')] if m.get('numerus') == 'yes' else [t.text or '']
            finished = t.get('type') not in ('unfinished', 'obsolete', 'vanished')
            found[key] = (forms, finished)
    return found


def accelerators(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def problems(key, text):
    context, source, _ = key
    out = []
    if sorted(re.findall(r'%n|%\d+', source)) != sorted(re.findall(r'%n|%\d+', text)):
        out.append('its place markers differ')
    if accelerators(source) != accelerators(text):
        out.append('it has %d access letters, the source %d' % (accelerators(text), accelerators(source)))
    lead = lambda s: len(s) - len(s.lstrip(' '))
    trail = lambda s: len(s) - len(s.rstrip(' '))
    if (lead(source), trail(source)) != (lead(text), trail(text)):
        out.append('its leading or trailing blanks differ')
    if context == 'GameRules' and source in ('You', 'Won') and len(text) > 4:
        out.append('the win display has four places a column')
    return out


def main(argv):
    split = argv.index('--')
    lupdate, sources, ts_files = argv[1], argv[2:split], argv[split + 1:]
    if not ts_files:
        print('no translations found')
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        fresh = Path(tmp) / 'quillmoor_xx.ts'
        subprocess.run([lupdate, '-silent', '-locations', 'none', *sources, '-ts', str(fresh)],
                       check=True)
        wanted = messages(fresh)
    failures = []
    for ts in ts_files:
        language = Path(ts).stem.split('_', 1)[1]
        have = messages(ts)
        for key in wanted:
            where = '%s: %s "%s"' % (language, key[0], key[1])
            if key not in have:
                failures.append(where + ': missing (run `make translations`, then translate it)')
                continue
            forms, finished = have[key]
            if not finished or not all(f.strip() for f in forms):
                failures.append(where + ': not translated')
                continue
            failures += ['%s: %s' % (where, p) for f in forms for p in problems(key, f)]
    for f in failures:
        print(f)
    print('%d texts, %d languages, %d problems' % (len(wanted), len(ts_files), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
