#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""The page's own Song and Hei faces, for a device that has none: for each
face the page shows, Noto Serif CJK SC or Noto Sans CJK SC cut down to the
characters it shows in that face (pagetool faces lists them), as WOFF2.
Writes OUT/FACE.woff2 for each FACES_DIR/FACE.txt, and their licence.

usage: make_page_fonts.py OUT FACES_DIR FONT_DIR LICENCE
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

# A face's name in pagetool's list: (collection in FONT_DIR, family)
SOURCES = {
    'song': ('NotoSerifCJK-Regular.ttc', 'Noto Serif CJK SC'),
    'song-later': ('NotoSerifCJK-Regular.ttc', 'Noto Serif CJK SC'),
    'song-bold': ('NotoSerifCJK-Bold.ttc', 'Noto Serif CJK SC'),
    'hei': ('NotoSansCJK-Regular.ttc', 'Noto Sans CJK SC'),
    'hei-bold': ('NotoSansCJK-Bold.ttc', 'Noto Sans CJK SC'),
}


def face(collection_path, family):
    """The face of that family in a font collection (.ttc)."""
    collection = TTCollection(collection_path, lazy=True)
    for font in collection.fonts:
        if font['name'].getDebugName(1) == family:
            return font
    sys.exit(f'{collection_path}: no face of the family {family}')


def main():
    out, faces_dir, font_dir, licence = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    options = subset.Options()
    # Outlines and metrics only: the page's texts need none of the faces'
    # layout features (a third of their size) nor their hints.
    options.flavor = 'woff2'
    options.layout_features = []
    options.hinting = False
    options.desubroutinize = True  # smaller once compressed
    options.notdef_outline = True
    for name in sorted(os.listdir(faces_dir)):
        if not name.endswith('.txt'):
            continue
        key = name[:-4]
        with open(os.path.join(faces_dir, name), encoding='utf-8') as f:
            text = f.read()
        collection, family = SOURCES[key]
        font = face(os.path.join(font_dir, collection), family)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        font.flavor = 'woff2'
        font.save(os.path.join(out, f'{key}.woff2'))
    with open(licence, encoding='utf-8') as f, \
            open(os.path.join(out, 'LICENSE.txt'), 'w', encoding='utf-8') as copy:
        copy.write('The fonts in this folder are subsets of Noto Serif CJK and Noto Sans CJK\n'
                   'as Debian packages them (fonts-noto-cjk). Their copyright and licence:\n\n')
        copy.write(f.read())


if __name__ == '__main__':
    main()
