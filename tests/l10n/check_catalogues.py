#!/usr/bin/env python3
"""Checks the translation catalogues l10n/merivane_{sq,en,sr}.ts against the code.

Fails, naming each fault:
- on a text of the code that a catalogue lacks (lupdate run over src/ and tools/ into a copy of each catalogue
  finds it new), and on a catalogue entry no text of the code asks for any more;
- on an entry without a translation, marked unfinished, obsolete or vanished, or a count without
  every plural form of its language (Albanian and English two, Serbian three);
- on a string literal of the program (src/) handed as user-visible text (a label's, a button's, a tooltip's, a title's,
  a message's ...) outside the translation functions, unless allowed_texts.txt beside this file
  lists it (codes, names, the authority's abbreviations and texts printed in Albanian whatever
  the language of the screen).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The folders whose texts the catalogues hold: the program and the tools that show its screens.
SOURCES = ('src', 'tools')
LANGUAGES = {'sq': ('sq', 2), 'en': ('en', 2), 'sr': ('sr_Latn', 3)}
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
# Calls whose text argument the user reads: (call, which arguments hold text).
SINKS = {
    'setText': [0], 'setPlaceholderText': [0], 'setToolTip': [0], 'setWindowTitle': [0], 'setTitle': [0],
    'setSubtitle': [0], 'setMessage': [0], 'setStatusTip': [0], 'setLabel': [0], 'setLabelText': [0],
    'setTabText': [1], 'addTab': [1], 'addItem': [0], 'insertItem': [1], 'addAction': [0, 1],
    'setHeaderLabels': [0], 'setHorizontalHeaderLabels': [0], 'showSnackBar': [1], 'styledLabel': [0],
    'showMessage': [0], 'setSpecialValueText': [0], 'setButtonText': [1],
    'QLabel': [0], 'QPushButton': [0, 1], 'QToolButton': [0], 'QCheckBox': [0], 'QRadioButton': [0],
    'QGroupBox': [0], 'QAction': [0, 1], 'QMenu': [0], 'ElidedLabel': [0],
    'information': [1, 2], 'warning': [1, 2], 'critical': [1, 2], 'question': [1, 2],
}
SINK = re.compile(r'\b(?:new\s+)?(' + '|'.join(SINKS) + r')\s*\(')
TRANSLATED = re.compile(r'\b(?:translate|QT_TRANSLATE_NOOP)\s*\(')


def message_keys(ts):
    keys = {}
    for context in ET.parse(ts).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            key = (name, message.findtext('source'), message.findtext('comment') or '', message.get('numerus') == 'yes')
            keys[key] = message
    return keys


def catalogue_faults(ts, language):
    _, forms = LANGUAGES[language]
    faults = []
    for (context, source, comment, numerus), message in message_keys(ts).items():
        where = f'{os.path.basename(ts)}: {context}: {source!r}' + (f' ({comment})' if comment else '')
        translation = message.find('translation')
        kind = translation.get('type')
        if kind in ('unfinished', 'obsolete', 'vanished'):
            faults.append(f'{where}: marked {kind}')
            continue
        texts = [f.text or '' for f in translation.findall('numerusform')] if numerus else [translation.text or '']
        if numerus and len(texts) != forms:
            faults.append(f'{where}: {len(texts)} plural forms, {language} has {forms}')
        if any(not t.strip() for t in texts):
            faults.append(f'{where}: no translation')
    return faults


def sync_faults(root, lupdate, ts, language):
    """The texts lupdate finds in the code against the catalogue's entries."""
    qt_language, _ = LANGUAGES[language]
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        subprocess.run([lupdate, '-silent', '-locations', 'none', '-no-obsolete', '-source-language', 'en',
                        '-target-language', qt_language, '-extensions', 'cpp,h', *[os.path.join(root, d) for d in SOURCES if os.path.isdir(os.path.join(root, d))],
                        '-ts', copy],
                       check=True, stderr=subprocess.DEVNULL)
        found = message_keys(copy)
    held = message_keys(ts)
    name = os.path.basename(ts)
    faults = [f'{name}: {k[0]}: {k[1]!r} is in the code but not in the catalogue' for k in found if k not in held]
    faults += [f'{name}: {k[0]}: {k[1]!r} is in the catalogue but no longer in the code' for k in held if k not in found]
    return faults


def without_comments(code):
    """The code with its comments blanked, lines kept in place."""
    out = []
    i = 0
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|' + LITERAL + r"|'(?:[^'\\\n]|\\.)*'", re.S)
    for m in pattern.finditer(code):
        out.append(code[i:m.start()])
        token = m.group(0)
        out.append(token if token[0] in '"\'' else re.sub(r'[^\n]', ' ', token))
        i = m.end()
    out.append(code[i:])
    return ''.join(out)


def arguments(code, start):
    """The top-level arguments of the call whose '(' ends just before `start`."""
    args, depth, begin, i = [], 0, start, start
    token = re.compile(LITERAL + r"|'(?:[^'\\\n]|\\.)*'")
    while i < len(code):
        m = token.match(code, i)
        if m:
            i = m.end()
            continue
        c = code[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            if depth == 0:
                args.append(code[begin:i])
                return args
            depth -= 1
        elif c == ',' and depth == 0:
            args.append(code[begin:i])
            begin = i + 1
        i += 1
    return args


def untranslated(argument):
    """The literals of an argument that no translation call holds."""
    found, i = [], 0
    token = re.compile(LITERAL)
    while i < len(argument):
        t = TRANSLATED.match(argument, i)
        if t:
            depth, j = 1, t.end()
            while j < len(argument) and depth:
                m = token.match(argument, j)
                if m:
                    j = m.end()
                    continue
                depth += {'(': 1, ')': -1}.get(argument[j], 0)
                j += 1
            i = j
            continue
        m = token.match(argument, i)
        if m:
            found.append(m.group(0)[1:-1])
            i = m.end()
            continue
        i += 1
    return found


def is_text(literal):
    if re.fullmatch(r'[a-z][A-Za-z0-9]*', literal):
        return False  # an object's name or a key, as the first argument of addAction(name, text)
    words = re.sub(r'%\d+|%n|\\[nt]|<[^>]*>|&[a-z]+;', ' ', literal)
    return re.search(r'[^\W\d_]{2,}', words) is not None


def literal_faults(root, allowed):
    faults = []
    listed = subprocess.run(['git', '-C', root, 'ls-files', 'src'], check=True, capture_output=True, text=True).stdout.split()
    for path in listed:
        if not path.endswith(('.cpp', '.h')):
            continue
        with open(os.path.join(root, path), encoding='utf-8') as f:
            code = without_comments(f.read())
        for m in SINK.finditer(code):
            args = arguments(code, m.end())
            for index in SINKS[m.group(1)]:
                if index >= len(args):
                    continue
                for literal in untranslated(args[index]):
                    if is_text(literal) and literal not in allowed:
                        line = code.count('\n', 0, m.start()) + 1
                        faults.append(f'{path}:{line}: "{literal}" is shown outside the translation functions')
    return faults


def read_allowed(path):
    with open(path, encoding='utf-8') as f:
        return {line.rstrip('\n') for line in f if line.strip() and not line.startswith('#')}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--root', required=True)
    parser.add_argument('--lupdate', required=True)
    parser.add_argument('--allowed', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), 'allowed_texts.txt'))
    options = parser.parse_args()
    faults = []
    for language in LANGUAGES:
        ts = os.path.join(options.root, 'l10n', f'merivane_{language}.ts')
        faults += catalogue_faults(ts, language)
        faults += sync_faults(options.root, options.lupdate, ts, language)
    faults += literal_faults(options.root, read_allowed(options.allowed))
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} faults; scripts/convert-texts-to-catalogues brings new three-language texts in, '
              f'README.md says how to update a language', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
