#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
"""Draws Pralvix's pictures as pixel art and writes them into resources/.

Run it after changing a picture; its output is committed, so the build does
not need Python (the `pictures` test runs it again and finds it unchanged):
  circuit.h          the circuit drawing behind the resistor slots
  hand.h             the hand pointer (hot spot 12,1), also the window icon
  pralvix.ico        the program file's icon (16/20 px 16 colours, 20/24 px
                     256 colours, 24 px true colour with alpha)
  icons/pralvix-N.png  the same picture for desktop entries (N = 16..64) and
                     for the web page installed as an app (N = 192, 512)
  pralvix.icns       the same for a macOS bundle (16, 32 and 64 px PNGs)
  make_pictures.py [OUT]   writes them into OUT instead of resources/
"""
import math
import os
import sys
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

# --- the circuit drawing ----------------------------------------------------

BG, WIRE, LEAD, BOX, DOT = "#BCBEBC", "#04027C", "#040204", "#0402FC", "#7C0204"
R_GLYPH = [
    "#######...", ".##...##..", ".##....##.", ".##....##.", ".##...##..", ".######...",
    ".##..##...", ".##...##..", ".##....##.", ".##....##.", "####...###",
]
DIGITS = {
    "1": ["..##..", ".###..", "#.##..", "..##..", "..##..", "..##..", "..##..", "..##..",
          "..##..", "..##..", "######"],
    "2": [".####.", "##..##", "##..##", "....##", "...##.", "..##..", ".##...", "##....",
          "##....", "##...#", "######"],
    "3": [".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "....##",
          "....##", "##..##", ".####."],
    "4": ["....##", "...###", "..#.##", "..#.##", ".#..##", ".#..##", "#...##", "######",
          "....##", "....##", "...###"],
    "5": ["######", "##....", "##....", "##....", "#####.", "....##", "....##", "....##",
          "....##", "##..##", ".####."],
}
DOT_ROWS = [4, 6, 8, 8, 8, 8, 6, 4]


def circuit():
    w, h = 270, 307
    px = [[BG] * w for _ in range(h)]

    def rect(c0, r0, c1, r1, colour):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                px[r][c] = colour

    def glyph(rows, c0, r0):
        for dr, line in enumerate(rows):
            for dc, ch in enumerate(line):
                if ch == "#":
                    px[r0 + dr][c0 + dc] = WIRE

    def dot(c0, r0):
        for dr, width in enumerate(DOT_ROWS):
            start = c0 + (8 - width) // 2
            rect(start, r0 + dr, start + width - 1, r0 + dr, DOT)

    rect(24, 34, 25, 301, WIRE)  # left bus bar
    rect(157, 34, 158, 263, WIRE)  # right bus bar
    for i in range(5):
        y = 34 + 57 * i
        rect(24, y, 44, y + 1, WIRE)
        rect(45, y, 61, y + 1, LEAD)
        rect(121, y, 137, y + 1, LEAD)
        rect(138, y, 158, y + 1, WIRE)
        top, bottom = 28 + 57 * i, 41 + 57 * i
        rect(62, top, 120, top + 1, BOX)
        rect(62, bottom - 1, 120, bottom, BOX)
        rect(62, top, 63, bottom, BOX)
        rect(119, top, 120, bottom, BOX)
        glyph(R_GLYPH, 61, 12 + 57 * i)
        glyph(DIGITS[str(i + 1)], 72, 12 + 57 * i)
    # output loop with its two open terminals at rows 187 and 224
    rect(162, 91, 253, 92, WIRE)
    rect(252, 91, 253, 187, WIRE)
    rect(252, 224, 253, 301, WIRE)
    rect(24, 300, 253, 301, WIRE)
    for i in range(1, 5):
        dot(21, 31 + 57 * i)
    for i in range(1, 4):
        dot(154, 31 + 57 * i)
    return px


# --- the hand pointer -------------------------------------------------------

HAND_SPANS = {  # row: (first column, last column) of the hand, outline included
    1: (11, 14), 2: (11, 14), 3: (11, 14), 4: (11, 14), 5: (11, 14),
    6: (11, 23), 7: (11, 23), 8: (11, 23), 9: (11, 23), 10: (9, 23), 11: (8, 23),
    12: (7, 22), 13: (6, 22), 14: (5, 22), 15: (7, 22), 16: (8, 22), 17: (9, 22),
    18: (10, 22), 19: (10, 21), 20: (11, 21), 21: (11, 21), 22: (12, 21), 23: (12, 20),
}
GREY, BLACK, SILVER, WHITE, NAVY, BLUE = "#808080", "#000000", "#C0C0C0", "#FFFFFF", "#000080", "#0000FF"


def hand():
    size = 32
    px = [[None] * size for _ in range(size)]

    def inside(c, r):
        span = HAND_SPANS.get(r)
        return span is not None and span[0] <= c <= span[1]

    for r, (c0, c1) in HAND_SPANS.items():
        for c in range(c0, c1 + 1):
            if not inside(c + 1, r) or not inside(c, r + 1):
                px[r][c] = BLACK
            elif not inside(c - 1, r) or not inside(c, r - 1):
                px[r][c] = GREY
            elif not inside(c + 2, r):
                px[r][c] = SILVER
            else:
                px[r][c] = WHITE
    # creases between the folded fingers
    for c in (15, 19):
        for r in range(7, 11):
            px[r][c] = GREY
    for r in range(24, 30):
        for c in range(11, 22):
            px[r][c] = BLUE if c in (13, 14) else NAVY
    return px


# --- the program icon -------------------------------------------------------

PHONE, SCREEN, KEYS, NOTE = "#E8305A", "#C8F0C0", "#A01838", "#2040E0"


def icon_sample(x, y):
    """Colour at a point of the unit square, or None outside the picture."""
    # a tilted phone: rotate the point into the phone's own frame
    a = math.radians(-18)
    cx, cy = 0.42, 0.56
    u = (x - cx) * math.cos(a) - (y - cy) * math.sin(a)
    v = (x - cx) * math.sin(a) + (y - cy) * math.cos(a)
    # note: round head at lower left, stem, flag to the right
    if (x - 0.74) ** 2 + (y - 0.36) ** 2 <= 0.085 ** 2:
        return NOTE
    if 0.80 <= x <= 0.87 and 0.06 <= y <= 0.36:
        return NOTE
    if 0.80 <= x <= 0.98 and 0.06 <= y <= 0.14 + (x - 0.80) * 0.4:
        return NOTE
    if abs(u) <= 0.19 and abs(v) <= 0.40:
        if abs(u) <= 0.13 and -0.32 <= v <= -0.04:
            return SCREEN
        if abs(u) <= 0.13 and 0.04 <= v <= 0.32 and (round(v * 20) % 2 == 0):
            return KEYS
        return PHONE
    return None


def icon(size, alpha):
    """Pixels as (r, g, b, a); hard edges unless alpha is wanted."""
    n = 4
    out = []
    for r in range(size):
        row = []
        for c in range(size):
            hits = {}
            for sy in range(n):
                for sx in range(n):
                    colour = icon_sample((c + (sx + 0.5) / n) / size, (r + (sy + 0.5) / n) / size)
                    hits[colour] = hits.get(colour, 0) + 1
            inked = {k: v for k, v in hits.items() if k is not None}
            if not inked:
                row.append((0, 0, 0, 0))
                continue
            rgb = [0.0, 0.0, 0.0]
            total = sum(inked.values())
            for k, v in inked.items():
                for j in range(3):
                    rgb[j] += int(k[1 + 2 * j:3 + 2 * j], 16) * v / total
            coverage = total / (n * n)
            if alpha:
                row.append((round(rgb[0]), round(rgb[1]), round(rgb[2]), round(255 * coverage)))
            elif coverage >= 0.5:
                best = max(inked, key=inked.get)
                row.append(tuple(int(best[1 + 2 * j:3 + 2 * j], 16) for j in range(3)) + (255,))
            else:
                row.append((0, 0, 0, 0))
        out.append(row)
    return out


# --- writers ----------------------------------------------------------------

def write_indexed(path, name, what, px):
    """Writes a picture as C++ data laid out as QImage keeps an 8-bit indexed
    image: its colour table and an index a pixel, each row padded to a 32-bit
    word, so that the program hands it to QImage as it stands. A transparent
    pixel's colour is transparent black (0), as Qt's XPM reader made it."""
    colours = sorted({p for row in px for p in row}, key=lambda c: (c is None, c or ""))
    index = {c: i for i, c in enumerate(colours)}
    width, height = len(px[0]), len(px)
    padding = [0] * (-width % 4)
    lines = [
        "// clang-format off",
        "// %s, %d x %d pixels." % (what, width, height),
        "// Made by resources/tools/make_pictures.py, which draws it: change the",
        "// drawing there and run it again.",
        "#pragma once",
        "",
        "namespace %s {" % name,
        "",
        "inline constexpr int kWidth = %d;" % width,
        "inline constexpr int kHeight = %d;" % height,
        "inline constexpr int kBytesPerLine = %d;" % (width + len(padding)),
        "inline constexpr unsigned int kColours[] = {%s};" % ", ".join(
            "0x%08x" % (0xFF000000 | int(c[1:], 16) if c else 0) for c in colours),
        "alignas(4) inline constexpr unsigned char kPixels[] = {",
    ]
    for row in px:
        lines.append(",".join(str(index[p]) for p in row) +
                     "".join(",0" for _ in padding) + ",")
    lines += ["};", "", "} // namespace %s" % name]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def png_bytes(pixels):
    h, w = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def nearest(palette, rgb):
    return min(range(len(palette)), key=lambda i: sum((palette[i][j] - rgb[j]) ** 2 for j in range(3)))


def ico_image(pixels, bits):
    """One icon image as a DIB: XOR bitmap (bottom-up) followed by the AND mask."""
    size = len(pixels)
    if bits == 32:
        palette = []
    elif bits == 4:
        palette = VGA16
    else:
        # index 0 stays black for the transparent pixels
        palette = [(0, 0, 0)] + sorted({p[:3] for row in pixels for p in row if p[3]})
        palette += [(0, 0, 0)] * (256 - len(palette))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0,
                         len(palette) if bits != 32 else 0, 0)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    xor = b""
    for row in reversed(pixels):
        if bits == 32:
            line = b"".join(bytes((p[2], p[1], p[0], p[3])) for p in row)
        else:
            idx = [nearest(palette[1:] if bits == 8 else palette, p[:3]) + (bits == 8)
                   if p[3] else 0 for p in row]
            if bits == 4:
                line = bytes((idx[i] << 4) | idx[i + 1] for i in range(0, size, 2))
            else:
                line = bytes(idx)
        xor += line + b"\0" * (-len(line) % 4)
    mask = b""
    for row in reversed(pixels):
        # One bit a pixel, 1 for transparent, packed from the most significant
        # bit of the first byte: a row that is no whole number of bytes is
        # padded on the right.
        line = bytearray((size + 7) // 8)
        for c, p in enumerate(row):
            if not p[3]:
                line[c // 8] |= 0x80 >> (c % 8)
        mask += bytes(line) + b"\0" * (-len(line) % 4)
    return header + pal + xor + mask


def write_ico(path, images):
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for size, bits in images:
        blob = ico_image(icon(size, alpha=(bits == 32)), bits)
        colours = 16 if bits == 4 else 0
        entries += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(blob), offset)
        blobs += blob
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + entries + blobs)


def write_icns(path, sizes):
    # Each entry: its type, its length with this header, a PNG.
    types = {16: b"icp4", 32: b"icp5", 64: b"icp6"}
    body = b""
    for size in sizes:
        data = png_bytes(icon(size, alpha=True))
        body += types[size] + struct.pack(">I", 8 + len(data)) + data
    with open(path, "wb") as f:
        f.write(b"icns" + struct.pack(">I", 8 + len(body)) + body)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    write_indexed(os.path.join(out, "circuit.h"), "circuit_picture",
                  "The circuit drawing behind the resistor slots", circuit())
    write_indexed(os.path.join(out, "hand.h"), "hand_picture",
                  "The hand pointer (its hot spot at 12,1)", hand())
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    write_ico(os.path.join(out, "icons", "pralvix.ico"),
              [(16, 4), (20, 4), (20, 8), (24, 8), (24, 32)])
    for size in (16, 24, 32, 48, 64, 192, 512):
        with open(os.path.join(out, "icons", "pralvix-%d.png" % size), "wb") as f:
            f.write(png_bytes(icon(size, alpha=True)))
    write_icns(os.path.join(out, "icons", "pralvix.icns"), (16, 32, 64))


if __name__ == "__main__":
    main()
