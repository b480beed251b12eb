#!/usr/bin/env python3
"""Draws the strip of data-set state glyphs, pixel by pixel, as a 24-bit BMP file: eight cells of 14 by 14 on an
olive ground that is left out when they are drawn.

It is committed, so run this only to change it: python3 resources/draw_state_glyphs.py
"""
import os
import struct

# One character a pixel.
COLORS = {
    '.': (128, 128, 0),  # the transparent ground
    'k': (0, 0, 0),
    'g': (128, 128, 128),
    's': (192, 192, 192),
    'w': (255, 255, 255),
    'G': (0, 160, 0),
    'L': (96, 224, 96),
    'y': (255, 224, 0),  # the pencil's, and no other glyph's
    'a': (224, 176, 64),  # brass
    'o': (192, 128, 0),
    'p': (255, 160, 160),
    'b': (0, 0, 160),
    'c': (64, 128, 255),
    'r': (208, 0, 0),
    'd': (128, 64, 0),
}

# A database that is shut: a grey drum with its lid on.
INACTIVE = [
    "..............",
    "....kkkkkk....",
    "..kkwwwwwwkk..",
    ".kswwwwwwwwsk.",
    ".kgsswwwwssgk.",
    ".kggggssggggk.",
    ".kssggggggssk.",
    ".kgssssssssgk.",
    ".kggggssggggk.",
    ".kssggggggssk.",
    ".kgssssssssgk.",
    "..kkggssggkk..",
    "....kkkkkk....",
    "..............",
]
# Moving through the records: a green arrow to the right.
BROWSING = [
    "..............",
    "..............",
    "......kk......",
    "......kLk.....",
    "......kGLk....",
    ".kkkkkkGGLk...",
    ".kLLLLLGGGLk..",
    ".kGGGGGGGGGGk.",
    ".kkkkkkGGGGk..",
    "......kGGGk...",
    "......kGGk....",
    "......kGk.....",
    "......kk......",
    "..............",
]
# Editing: a pencil, its point to the lower left.
EDITING = [
    "..............",
    "..........kk..",
    ".........kppk.",
    "........kkppk.",
    ".......kyykk..",
    "......kyyyok..",
    ".....kyyyok...",
    "....kyyyok....",
    "...kyyyok.....",
    "..kwyyok......",
    "..kwwok.......",
    "..kkwk........",
    "..kkk.........",
    "..............",
]
# Inserting: a new sheet with a green plus.
INSERTING = [
    "..............",
    ".kkkkkkk......",
    ".kwwwwwkk.....",
    ".kwwwwwkwk....",
    ".kwwwwwkkkk...",
    ".kwwwwwwwwk...",
    ".kwwwwwkkkk...",
    ".kwwwwwkLLk...",
    ".kwwwkkkGGkkk.",
    ".kwwwkLLGGLLk.",
    ".kwwwkGGGGGGk.",
    ".kkkkkkkGGkkk.",
    "........kGGk..",
    "........kkkk..",
]
# Setting a key: a brass key.
SETKEY = [
    "..............",
    "..............",
    "..kkkk........",
    ".kaaaak.......",
    "kaa..aak......",
    "kaa..aakkkkkkk",
    "kaaaaaaaaaaaak",
    "kooooooookokok",
    ".kooook.kk.k.k",
    "..kkkk........",
    "..............",
    "..............",
    "..............",
    "..............",
]
# Calculating fields: a sum sign.
CALCULATING = [
    "..............",
    "..bbbbbbbbbb..",
    "..bbbbbbbbbb..",
    "..bbb.....bb..",
    "...bbb........",
    "....bbb.......",
    ".....bbb......",
    ".....bbb......",
    "....bbb.......",
    "...bbb........",
    "..bbb.....bb..",
    "..bbbbbbbbbb..",
    "..bbbbbbbbbb..",
    "..............",
]
# Filtering: a funnel.
FILTER = [
    "..............",
    ".kkkkkkkkkkkk.",
    ".kwccccccccck.",
    "..kwccccccck..",
    "...kwccccck...",
    "....kwccck....",
    ".....kwck.....",
    ".....kwck.....",
    ".....kwck.....",
    ".....kwck.....",
    ".....kwck.....",
    ".....kcck.....",
    "......kk......",
    "..............",
]
# No data set: a red ring with a bar across.
NOT_AVAILABLE = [
    "..............",
    ".....rrrr.....",
    "...rrrrrrrr...",
    "..rrr....rrr..",
    "..rr....rrrr..",
    ".rr....rrr.rr.",
    ".rr...rrr..rr.",
    ".rr..rrr...rr.",
    ".rr.rrr....rr.",
    "..rrrr....rr..",
    "..rrr....rrr..",
    "...rrrrrrrr...",
    ".....rrrr.....",
    "..............",
]


def side_by_side(*pictures):
    return [''.join(rows) for rows in zip(*pictures)]


def write_bmp(name, rows):
    height = len(rows)
    width = len(rows[0])
    assert all(len(row) == width for row in rows), name
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for character in row:
            red, green, blue = COLORS[character]
            line += bytes((blue, green, red))
        pixels += line + bytes(stride - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), 'wb') as file:
        file.write(header + info + pixels)


CELLS = [INACTIVE, BROWSING, EDITING, INSERTING, SETKEY, CALCULATING, FILTER, NOT_AVAILABLE]
assert all(len(cell) == 14 and all(len(row) == 14 for row in cell) for cell in CELLS)
write_bmp('state_glyphs.bmp', side_by_side(*CELLS))
