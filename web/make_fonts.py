#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The Song and Hei faces the web page carries, since a browser offers a
program no system fonts: Noto Serif CJK SC and Noto Sans CJK SC, regular and
bold, cut down to the characters the program can show.

Those are every character of its sources (captions, status and error texts,
the unit words the value boxes accept), printable ASCII, and the full-width
forms an input method types. Writes OUT/fonts/*.otf, their licence beside
them, and OUT/fonts.json, the list the loader fetches into the program's file
system before it starts.

usage: make_fonts.py OUT FONT_DIR LICENCE SOURCE...
"""
import json
import os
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


def characters(sources):
    found = set(EXTRA)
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
    out, font_dir, licence, *sources = sys.argv[1:]
    text = characters(sources)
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
