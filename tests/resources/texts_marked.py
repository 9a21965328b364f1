#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the code that reads as words to a player is marked for translation.

Usage: texts_marked.py SOURCE_DIR...

A string literal of two or more words in the C++ sources of SOURCE_DIR must be an
argument of tr(), QCoreApplication::translate() or QT_TRANSLATE_NOOP() (directly or
through QStringLiteral and its kin), unless it is not for the player's eyes: a settings
key or value handed to the profile file's Read and Write calls (or to the helpers that
write them: Integer, Bool, HasKey, Numbered), an object's name, a style sheet, a message
for the log, or markup, a path or a file name. A statement with a comment
"untranslated: WHY" just above it, or in it, is left as it is (the terminal's texts). The
window test finds the unmarked texts of the windows it opens; this one also finds those of
a message, a dialog or a state that no test opens.
"""
import re
import sys
from pathlib import Path

LITERAL = re.compile(r'(?:u8|u|L)?"((?:[^"\\\n]|\\.)*)"')
WORDS = re.compile(r'[A-Za-z]{2,}[ ,.:;!?]+[A-Za-z]{2,}')
# Calls whose text is translated, and calls whose text no player sees.
MARKING = {'tr', 'translate', 'QT_TRANSLATE_NOOP', 'QT_TR_NOOP', 'QT_TRANSLATE_NOOP3'}
UNSEEN = re.compile(r'^(Read\w*|Write\w*|EraseSection|Integer|Bool|HasKey|Numbered|setObjectName|setStyleSheet|findChild|'
                    r'qWarning|qDebug|qInfo|qCritical|qFatal|property|setProperty|inherits)$')
WRAPPERS = {'QStringLiteral', 'QLatin1String', 'QLatin1StringView', 'QStringView', 'fromUtf8',
            'fromLatin1', 'QString', 'QByteArray', 'QByteArrayLiteral'}
# Markup, a path, a file name, a style sheet: never words a player reads.
NOT_WORDS = re.compile(r'[<>{}/=]|\.\w{1,4}$|^\w+\.\w+$')


def blank(match):
    return re.sub(r'[^\n]', ' ', match.group(0))


def without_comments(text):
    # Literals first, so that "//" inside one is not taken for a comment.
    out, pos = [], 0
    token = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', re.S)
    for m in token.finditer(text):
        out.append(text[pos:m.start()])
        out.append(m.group(0) if m.group(0)[0] in '"\'' else blank(m))
        pos = m.end()
    out.append(text[pos:])
    return ''.join(out)


def enclosing_call(text, at):
    """The name of the call whose parentheses hold position `at`, past the wrappers."""
    depth = 0
    i = at - 1
    while i >= 0:
        c = text[i]
        if c == '"':   # skip an earlier literal of the same call
            i -= 1
            while i >= 0 and not (text[i] == '"' and text[i - 1] != '\\'):
                i -= 1
        elif c in ')]}':
            depth += 1
        elif c in '([{':
            if depth == 0:
                if c != '(':
                    return ''
                name = re.search(r'([A-Za-z_]\w*)\s*$', text[:i])
                name = name.group(1) if name else ''
                if name in WRAPPERS:
                    return enclosing_call(text, i)
                return name
            depth -= 1
        elif c == ';' and depth == 0:
            return ''
        i -= 1
    return ''


def statement_start(text, at):
    return max(text.rfind(c, 0, at) for c in ';{}') + 1


def unmarked(path):
    source = path.read_text(encoding='utf-8')
    text = without_comments(source)
    # Where each "untranslated:" comment stands (the blanked text keeps every position).
    exempt = [m.start() for m in re.finditer(r'//[^\n]*untranslated:', source)
              if text[m.start():m.start() + 2] == '  ']
    # The same with every literal emptied: a ";" or a "(" inside one is no code.
    code = LITERAL.sub(lambda m: '"' + ' ' * (len(m.group(0)) - 2) + '"', text)
    found = []
    for m in LITERAL.finditer(text):
        s = m.group(1)
        if text[:m.start()].rstrip().endswith('#include'):
            continue
        if not WORDS.search(s) or NOT_WORDS.search(s):
            continue
        start = statement_start(code, m.start())
        if any(start <= e < m.start() for e in exempt):
            continue
        call = enclosing_call(text, m.start())
        if call in MARKING or UNSEEN.match(call):
            continue
        found.append((text.count('\n', 0, m.start()) + 1, s))
    return found


def main(dirs):
    failures = 0
    files = sorted(f for d in dirs for f in Path(d).rglob('*') if f.suffix in ('.cpp', '.h'))
    for f in files:
        for line, s in unmarked(f):
            print('%s:%d: "%s" is not marked for translation (tr(), QT_TRANSLATE_NOOP())' % (f, line, s))
            failures += 1
    print('%d source files, %d unmarked texts' % (len(files), failures))
    return 1 if failures or not files else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
