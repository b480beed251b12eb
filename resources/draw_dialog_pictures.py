#!/usr/bin/env python3
"""Draws the pictures of the file edits' button and of the tip box, pixel by pixel, as 24-bit BMP files.

They are committed, so run this only to change one: python3 resources/draw_dialog_pictures.py
"""
import os
import struct

# One character a pixel.
COLORS = {
    '.': (255, 0, 255),  # the glyphs' transparent ground
    'r': (255, 0, 0),  # the tip picture's transparent ground
    'k': (0, 0, 0),
    'g': (128, 128, 128),
    's': (192, 192, 192),
    'w': (255, 255, 255),
    'y': (255, 255, 0),
    'o': (192, 160, 0),
    'b': (0, 0, 128),
    'c': (0, 128, 192),
    'l': (255, 255, 192),
    'm': (224, 224, 128),
}

# A folder whose lid opens to the right, and a disk, 13 by 14 each.
OPEN = [
    ".............",
    ".............",
    ".kkk.........",
    "kyyyk........",
    "kyyyykkkkk...",
    "kyyyyyyyyk...",
    "kyyykkkkkkkkk",
    "kyykooooooook",
    "kyykoooooook.",
    "kykoooooook..",
    "kykooooook...",
    "kkoooooook...",
    "kkkkkkkkk....",
    ".............",
]
SAVE = [
    ".............",
    "kkkkkkkkkkkkk",
    "kcwwwwwwwwwck",
    "kcwgggggggwck",
    "kcwwwwwwwwwck",
    "kcwgggggggwck",
    "kcwwwwwwwwwck",
    "kccccccccccck",
    "kccssssssscck",
    "kccsskkssscck",
    "kccsskkssscck",
    "kccssssssscck",
    "kkkkkkkkkkkkk",
    ".............",
]
# A light bulb on its screw base, with a glint and rays, 26 by 34.
BULB = [
    "rrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrkrrrrrrrrrrrrr",
    "rrrrkrrrrrrrkrrrrrrrkrrrrr",
    "rrrrrkrrrrrrkrrrrrrkrrrrrr",
    "rrrrrrkrrrrrrrrrrrkrrrrrrr",
    "rrrrrrrrrrkkkkkrrrrrrrrrrr",
    "rrrrrrrrkkllllykkrrrrrrrrr",
    "rrrrrrrkllwwllyyykrrrrrrrr",
    "rrrrrrklwwlllllyyykrrrrrrr",
    "rrrrrrklwllllllyyykrrrrrrr",
    "rkkkrrklwlllllllyyykrrkkkr",
    "rrrrrklwllllllllyyyykrrrrr",
    "rrrrrkllllllllllyyyykrrrrr",
    "rrrrrkllllllllllyyyykrrrrr",
    "rrrrrkllllllllllyyyykrrrrr",
    "rrrrrkllllllllllyyyykrrrrr",
    "rrrrrrklllllllllyyykrrrrrr",
    "rrrrrrkllllllllyyyykrrrrrr",
    "rrrrrrrkllllllyyyykrrrrrrr",
    "rrrrrrrrkllllyyyykrrrrrrrr",
    "rrrrrrrrkllllyyyykrrrrrrrr",
    "rrrrrrrrrkllyyyykrrrrrrrrr",
    "rrrrrrrrrkmmmmmmkrrrrrrrrr",
    "rrrrrrrrrkkkkkkkkrrrrrrrrr",
    "rrrrrrrrrksssssskrrrrrrrrr",
    "rrrrrrrrrkggggggkrrrrrrrrr",
    "rrrrrrrrrksssssskrrrrrrrrr",
    "rrrrrrrrrkggggggkrrrrrrrrr",
    "rrrrrrrrrksssssskrrrrrrrrr",
    "rrrrrrrrrrkggggkrrrrrrrrrr",
    "rrrrrrrrrrrkkkkrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrr",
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


write_bmp('file_edit_glyphs.bmp', side_by_side(OPEN, SAVE))
write_bmp('tip_picture.bmp', BULB)
