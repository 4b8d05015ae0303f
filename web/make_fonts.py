#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The Song and Hei faces the web page carries, since a browser offers a
program no system fonts: Noto Serif CJK SC and Noto Sans CJK SC, regular and
bold, cut down to the characters the program can show.

Those are every character of its sources (captions, status and error texts,
the unit words the value boxes accept), of Qt's own texts that it can show
(a value box's menu, a box's buttons) in the Qt translation it carries,
printable ASCII, and the full-width forms an input method types. Writes
OUT/fonts/*.otf, their licence beside them, and OUT/fonts.json, the list the
loader fetches into the program's file system before it starts.

usage: make_fonts.py OUT FONT_DIR LICENCE QT_TRANSLATION SOURCE...
"""
import json
import os
import struct
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

# (file in FONT_DIR, family inside the collection)
FACES = [
    ('NotoSerifCJK-Regular.ttc', 'Noto Serif CJK SC'),
    ('NotoSerifCJK-Bold.ttc', 'Noto Serif CJK SC'),
    ('NotoSansCJK-Regular.ttc', 'Noto Sans CJK SC'),
    ('NotoSansCJK-Bold.ttc', 'Noto Sans CJK SC'),
]

# Where the program looks for them (ui/platform/webpage.cpp).
DESTINATION = '/pralvix/fonts'

EXTRA = (
    [chr(c) for c in range(0x20, 0x7F)]  # ASCII
    + [chr(c) for c in range(0xFF01, 0xFF5F)]  # full-width forms
    + ['\u3000', '\u00B5', '\u03BC', '\u03A9', '\u2126', '\u00A0', '\u2026']
)


# Of Qt's own texts, those the program's windows can show: a value box's
# menu, and the buttons of its boxes (None: every text of the class).
QT_TEXTS = {'QLineEdit': None, 'QPlatformTheme': {'OK', 'Cancel'}}

QM_MAGIC = bytes.fromhex('3cb86418caef9c95cd211cbf60a1bddd')


def qt_translations(path):
    """(context, source text, translation) of each message of a Qt .qm file."""
    with open(path, 'rb') as f:
        data = f.read()
    if not data.startswith(QM_MAGIC):
        sys.exit(f'{path}: not a Qt translation (.qm)')
    pos = len(QM_MAGIC)
    while pos + 5 <= len(data):
        tag, size = data[pos], struct.unpack_from('>I', data, pos + 1)[0]
        block = data[pos + 5:pos + 5 + size]
        pos += 5 + size
        if tag != 0x69:  # the messages; the rest are hashes and plural rules
            continue
        at, context, source, translations = 0, None, None, []
        while at < len(block):
            field = block[at]
            at += 1
            if field == 1:  # end of a message
                for text in translations:
                    yield context, source, text
                context, source, translations = None, None, []
                continue
            if field in (5, 9):  # obsolete markers without data
                continue
            length = struct.unpack_from('>I', block, at)[0]
            at += 4
            if length == 0xFFFFFFFF:  # a null translation
                continue
            value = block[at:at + length]
            at += length
            if field == 3:
                translations.append(value.decode('utf-16-be'))
            elif field == 6:
                source = value.decode('utf-8')
            elif field == 7:
                context = value.decode('utf-8')


def characters(qt_translation, sources):
    found = set(EXTRA)
    shown = set()
    for context, source, text in qt_translations(qt_translation):
        if context in QT_TEXTS and (QT_TEXTS[context] is None or source in QT_TEXTS[context]):
            shown.add((context, source))
            found.update(c for c in text if c.isprintable())
    if ('QPlatformTheme', 'OK') not in shown:
        sys.exit(f'{qt_translation}: no Chinese for the OK button; not Qt\'s Chinese texts?')
    for path in sources:
        with open(path, encoding='utf-8') as f:
            found.update(c for c in f.read() if c.isprintable())
    return ''.join(sorted(found))


def face(collection_path, family):
    collection = TTCollection(collection_path, lazy=True)
    for font in collection.fonts:
        if font['name'].getDebugName(1) == family:
            return font
    sys.exit(f'{collection_path}: no face of the family {family}')


def main():
    out, font_dir, licence, qt_translation, *sources = sys.argv[1:]
    text = characters(qt_translation, sources)
    os.makedirs(os.path.join(out, 'fonts'), exist_ok=True)
    options = subset.Options()
    options.name_IDs = ['*']  # the family name is how the program asks for it
    options.name_languages = ['*']
    options.notdef_outline = True
    preload = []
    for file, family in FACES:
        font = face(os.path.join(font_dir, file), family)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        name = family.replace(' ', '') + '-' + file.split('-')[1].replace('.ttc', '.otf')
        font.save(os.path.join(out, 'fonts', name))
        preload.append({'source': f'fonts/{name}', 'destination': f'{DESTINATION}/{name}'})
    with open(licence, encoding='utf-8') as f, \
            open(os.path.join(out, 'fonts', 'LICENSE.txt'), 'w', encoding='utf-8') as copy:
        copy.write('The fonts in this folder are subsets of Noto Serif CJK and Noto Sans CJK\n'
                   'as Debian packages them (fonts-noto-cjk). Their copyright and licence:\n\n')
        copy.write(f.read())
    with open(os.path.join(out, 'fonts.json'), 'w', encoding='utf-8') as f:
        json.dump(preload, f, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
