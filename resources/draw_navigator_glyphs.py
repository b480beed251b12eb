#!/usr/bin/env python3
"""Draws the navigator's two glyph strips, 23 cells of 14 by 13 pixels, as 24-bit BMP files.

navigator_glyphs_black.bmp holds each glyph once, in black; navigator_glyphs_colored.bmp holds each twice, in colour
and then as it looks disabled. The cells follow the navigator's button kinds: first, prior, next, last, insert,
delete, edit, post, cancel, refresh, set, go to and delete bookmark, search, set and remove filter, clear, open, close,
find first, prior, next and last.

They are committed, so run this only to change one: python3 resources/draw_navigator_glyphs.py
"""
import os
import struct

WIDTH, HEIGHT = 14, 13
GROUND = (255, 0, 255)  # transparent: the bottom left pixel of every cell

# The colour of each letter in the coloured strip. Letters in FILLS are the ground in the black strip; all others are
# black there.
COLORS = {
    'k': (0, 0, 0),
    'b': (0, 0, 160),
    'g': (0, 128, 0),
    'r': (192, 0, 0),
    'o': (128, 64, 0),
    'y': (255, 224, 64),
    'c': (160, 224, 255),
    'w': (255, 255, 255),
    'p': (255, 160, 176),
    't': (96, 176, 176),
}
FILLS = set('ycwpt')
DISABLED_DARK = (128, 128, 128)
DISABLED_LIGHT = (255, 255, 255)


def blank():
    return [['.'] * WIDTH for _ in range(HEIGHT)]


def put(cell, x, y, letter):
    if 0 <= x < WIDTH and 0 <= y < HEIGHT:
        cell[y][x] = letter


def art(*rows):
    assert len(rows) == HEIGHT and all(len(row) == WIDTH for row in rows), rows
    return [list(row) for row in rows]


def triangle(cell, tip_x, pointing, letter, top=2, half=4, hollow=False):
    """A triangle 2 * half + 1 rows high, whose tip points left (-1) or right (+1)."""
    for d in range(-half, half + 1):
        length = half - abs(d) + 1
        for i in range(length):
            x = tip_x - pointing * (abs(d) + i)
            inner = 0 < i < length - 1 and abs(d) < half
            put(cell, x, top + half + d, 'c' if hollow and inner else letter)


def bar(cell, x, letter, top=2, height=9, width=2):
    for y in range(top, top + height):
        for dx in range(width):
            put(cell, x + dx, y, letter)


def lens(cell, x, y):
    """A small magnifying glass, 6 by 7, with its top left corner at (x, y)."""
    shape = [".kkk..", "kccck.", "kccck.", "kccck.", ".kkk..", "....kk", ".....k"]
    for dy, row in enumerate(shape):
        for dx, letter in enumerate(row):
            if letter != '.':
                put(cell, x + dx, y + dy, letter)


def moving(kind, find=False):
    """First, prior, next and last; narrower, beside a lens, for the find kinds."""
    cell = blank()
    if not find:
        if kind == 'first':
            bar(cell, 3, 'b')
            triangle(cell, 5, -1, 'b', half=4)
        elif kind == 'prior':
            triangle(cell, 4, -1, 'b')
        elif kind == 'next':
            triangle(cell, 9, 1, 'b')
        else:
            triangle(cell, 8, 1, 'b')
            bar(cell, 9, 'b')
        return cell
    if kind == 'first':
        bar(cell, 0, 'b', top=1, height=7)
        triangle(cell, 2, -1, 'b', top=1, half=3)
    elif kind == 'prior':
        triangle(cell, 1, -1, 'b', top=1, half=3)
    elif kind == 'next':
        triangle(cell, 4, 1, 'b', top=1, half=3)
    else:
        triangle(cell, 3, 1, 'b', top=1, half=3)
        bar(cell, 4, 'b', top=1, height=7)
    lens(cell, 7, 5)
    return cell


def plus(cell, cx, cy, arm, letter, thick=2):
    for d in range(-arm, arm + thick):
        for t in range(thick):
            put(cell, cx + d, cy + t, letter)
            put(cell, cx + t, cy + d, letter)


def thick_line(cell, points, letter, thick=2):
    (x0, y0), (x1, y1) = points
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for s in range(steps + 1):
        x = x0 + round((x1 - x0) * s / steps)
        y = y0 + round((y1 - y0) * s / steps)
        for t in range(thick):
            put(cell, x, y + t, letter)


def ribbon(cell, letter):
    """A bookmark ribbon, 6 wide, with a notch at its foot, at the left of the cell."""
    for y in range(1, 12):
        for x in range(1, 7):
            put(cell, x, y, letter)
    put(cell, 3, 11, '.')
    put(cell, 4, 11, '.')
    put(cell, 3, 10, '.')
    put(cell, 4, 10, '.')
    put(cell, 2, 11, '.')
    put(cell, 5, 11, '.')


def bookmark(sign):
    cell = blank()
    ribbon(cell, 'r')
    if sign == 'set':
        plus(cell, 10, 4, 2, 'g')
    elif sign == 'goto':
        for x in range(8, 12):
            put(cell, x, 6, 'k')
            put(cell, x, 7, 'k')
        triangle(cell, 13, 1, 'k', top=4, half=2)
    else:
        for x in range(8, 14):
            put(cell, x, 6, 'r')
            put(cell, x, 7, 'r')
    return cell


GLYPHS = [
    moving('first'),
    moving('prior'),
    moving('next'),
    moving('last'),
    None,  # insert, below
    None,  # delete
    art(
        "..............",
        "..........kk..",
        ".........kyyk.",
        "........kyyk..",
        ".......kyyk...",
        "......kyyk....",
        ".....kyyk.....",
        "....kyyk......",
        "...kyyk.......",
        "..kkyk........",
        "..kkk.........",
        "..kk..........",
        "..............",
    ),
    None,  # post
    None,  # cancel
    art(
        "..............",
        ".....bbbb.....",
        "...bb....bb.b.",
        "..b........bb.",
        "..b.......bbb.",
        ".b.....bbbbb..",
        ".b............",
        ".b...........b",
        "..b.........b.",
        "..b.........b.",
        "...bb....bb...",
        ".....bbbb.....",
        "..............",
    ),
    bookmark('set'),
    bookmark('goto'),
    bookmark('delete'),
    art(
        "..............",
        "...kkkk.......",
        "..kccccck.....",
        ".kccwcccck....",
        ".kcwccccck....",
        ".kccccccck....",
        ".kccccccck....",
        "..kccccck.....",
        "...kkkkkkk....",
        ".......kkk....",
        "........kkk...",
        ".........kkk..",
        "..........kk..",
    ),
    art(
        "..............",
        ".kkkkkkkkkkkk.",
        ".kyyyyyyyyyyk.",
        "..kyyyyyyyyk..",
        "...kyyyyyyk...",
        "....kyyyyk....",
        ".....kyyk.....",
        ".....kyyk.....",
        ".....kyyk.....",
        ".....kyyk.....",
        ".....kyyk.....",
        ".....kkkk.....",
        "..............",
    ),
    art(
        "..............",
        "kkkkkkkkk.....",
        "kyyyyyyyk.....",
        ".kyyyyyk......",
        "..kyyyk.......",
        "...kyk........",
        "...kyk........",
        "...kyk..r...r.",
        "...kyk...r.r..",
        "...kkk....r...",
        ".........r.r..",
        "........r...r.",
        "..............",
    ),
    art(
        "..............",
        "..............",
        "......kkkkkkk.",
        ".....kwwwwwwk.",
        "....kwwwwwwkk.",
        "...kpppwwwkk..",
        "..kpppppwkk...",
        ".kpppppkkk....",
        ".kppppkkk.....",
        ".kpppkkk......",
        ".kkkkkk.......",
        "..............",
        "..............",
    ),
    art(
        "..kkkkk.......",
        ".ktttttk......",
        ".kkttttkk.....",
        ".ktkkkktk.....",
        ".kttttttk.....",
        ".kttttttk..g..",
        ".kttttttk..gg.",
        ".kttttttk..ggg",
        ".kttttttk..gg.",
        ".kttttttk..g..",
        ".kkttttkk.....",
        "..kkkkkk......",
        "..............",
    ),
    art(
        "..kkkkk.......",
        ".ktttttk......",
        ".kkttttkk.....",
        ".ktkkkktk.....",
        ".kttttttk.....",
        ".kttttttk.rrrr",
        ".kttttttk.rrrr",
        ".kttttttk.rrrr",
        ".kttttttk.rrrr",
        ".kttttttk.....",
        ".kkttttkk.....",
        "..kkkkkk......",
        "..............",
    ),
    moving('first', find=True),
    moving('prior', find=True),
    moving('next', find=True),
    moving('last', find=True),
]


def insert():
    cell = blank()
    plus(cell, 6, 6, 4, 'g')
    return cell


def delete():
    cell = blank()
    for x in range(2, 12):
        put(cell, x, 6, 'r')
        put(cell, x, 7, 'r')
    return cell


def post():
    cell = blank()
    thick_line(cell, ((2, 5), (5, 8)), 'g', 3)
    thick_line(cell, ((5, 8), (11, 2)), 'g', 3)
    return cell


def cancel():
    cell = blank()
    for d in range(9):
        for t in range(2):
            put(cell, 2 + d + t, 2 + d, 'r')
            put(cell, 11 - d - t, 2 + d, 'r')
    return cell


GLYPHS[4], GLYPHS[5], GLYPHS[7], GLYPHS[8] = insert(), delete(), post(), cancel()
assert len(GLYPHS) == 23


def black(cell):
    return [[GROUND if c == '.' or c in FILLS else COLORS['k'] for c in row] for row in cell]


def colored(cell):
    return [[GROUND if c == '.' else COLORS[c] for c in row] for row in cell]


def disabled(cell):
    """Embossed grey: the glyph's dark pixels grey, with a white edge below and to the right of them."""
    dark = [[c != '.' and c not in FILLS for c in row] for row in cell]
    pixels = [[GROUND] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if dark[y][x] and x + 1 < WIDTH and y + 1 < HEIGHT - 1:
                pixels[y + 1][x + 1] = DISABLED_LIGHT
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if dark[y][x]:
                pixels[y][x] = DISABLED_DARK
    return pixels


def strip(cells):
    return [sum((cell[y] for cell in cells), []) for y in range(HEIGHT)]


def write_bmp(name, rows):
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for red, green, blue in row:
            line += bytes((blue, green, red))
        pixels += line + bytes(stride - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), 'wb') as file:
        file.write(header + info + pixels)


write_bmp('navigator_glyphs_black.bmp', strip([black(cell) for cell in GLYPHS]))
write_bmp('navigator_glyphs_colored.bmp', strip([part for cell in GLYPHS for part in (colored(cell), disabled(cell))]))
