#!/usr/bin/env python3
"""Draws Quendrel's built-in pictures and sample maps.

Regenerate everything, from the repository root:

    python3 resources/generator/make_resources.py

(On Debian the interpreter needs Pillow, package python3-pil; /usr/bin/python3
has it.)  The run rewrites in place, byte for byte the same on every run:

    resources/tilesets/Ruby.gif Sapphire.gif Emerald.gif   128 x 128, 16 colours
    resources/tilesets/FireRed.gif                          72 x 120, 16 colours
    resources/tilesets/LeafGreen.gif                        328 x 24, 32 colours
    resources/tilesets/World.bmp                            256 x 128, 24 bit
    resources/tilesets/README.md                            what each tile number holds
    resources/icon/quendrel.png (256 x 256), quendrel-64.png (64 x 64)
    resources/maps/Ruby.raw ... Emerald.raw                 intro screens, 4bpp cells
    resources/maps/WorldRS.raw                              world map, 8bpp cells

and then checks what it wrote (formats, sizes, palettes, map lengths and tile
numbers).  Other modes:

    --check          only check the files already in resources/
    --preview DIR    also write enlarged PNG views of every tileset and map
                     (maps composed tile by tile with their flips) into DIR

Every pixel comes from the drawing code below.  The tile-name tables are the
single place that gives tiles their numbers: the tilesets are drawn from them,
the maps are written through them and the README is generated from them.
"""

import argparse
import math
import struct
import sys
from pathlib import Path

try:
    from PIL import Image
except ImportError:
    sys.exit("make_resources.py needs Pillow (Debian package python3-pil); "
             "on Debian run it with /usr/bin/python3")

RES = Path(__file__).resolve().parent.parent
T = 8  # tile side in pixels

# ---------------------------------------------------------------------------
# Small helpers
# ---------------------------------------------------------------------------


def mix32(*values):
    """Deterministic integer hash (Python's hash() is salted per run)."""
    h = 0x811C9DC5
    for v in values:
        v &= 0xFFFFFFFF
        for shift in (0, 8, 16, 24):
            h ^= (v >> shift) & 0xFF
            h = (h * 0x01000193) & 0xFFFFFFFF
    h ^= h >> 15
    h = (h * 0x2C1B3C6D) & 0xFFFFFFFF
    h ^= h >> 12
    return h


def unit(*values):
    """Deterministic pseudo-random number in [0, 1)."""
    return mix32(*values) / 4294967296.0


def grid(value):
    return [[value] * T for _ in range(T)]


def flip_h(tile):
    return [list(reversed(row)) for row in tile]


def flip_v(tile):
    return [list(row) for row in reversed(tile)]


def transpose(tile):
    return [[tile[x][y] for x in range(T)] for y in range(T)]


BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither_pick(ramp, t, x, y):
    """Colour of a position t in [0, 1] along ramp, ordered-dithered at (x, y)."""
    t = min(max(t, 0.0), 1.0) * (len(ramp) - 1)
    i = min(int(t), len(ramp) - 2)
    frac = t - i
    return ramp[i + 1] if frac * 16 > BAYER4[y % 4][x % 4] + 0.5 else ramp[i]


# ---------------------------------------------------------------------------
# Intro tilesets: palette roles
# ---------------------------------------------------------------------------
# A palette index has the same role in every intro set, so one drawing serves
# all five colour schemes.

BG, M1, M2, M3, M4, M5, A1, A2, A3, W, K, G1, G2, Y1, Y2, BG2 = range(16)
FINE = list(range(16, 24))   # LeafGreen only: an 8-step leafy ramp
WARM = list(range(24, 32))   # LeafGreen only: an 8-step autumn ramp

ROLE_NAMES = ["background", "main 1 (darkest)", "main 2", "main 3", "main 4",
              "main 5 (lightest)", "accent 1", "accent 2", "accent 3", "white",
              "black", "light grey", "dark grey", "gold", "light gold",
              "background 2"]

# Characters used in hand-drawn pixel art.
ART = {".": BG, ",": BG2, "k": K, "1": M1, "2": M2, "3": M3, "4": M4, "5": M5,
       "a": A1, "b": A2, "c": A3, "w": W, "g": G1, "G": G2, "y": Y1, "Y": Y2}


def art(rows):
    assert len(rows) == T and all(len(r) == T for r in rows), rows
    return [[ART[ch] for ch in row] for row in rows]


def rgb(hexstr):
    return tuple(int(hexstr[i:i + 2], 16) for i in (0, 2, 4))


def palette(*hexes):
    return [rgb(h) for h in hexes]


# Role order: BG M1 M2 M3 M4 M5 A1 A2 A3 W K G1 G2 Y1 Y2 BG2
INTRO_SETS = {
    "Ruby": dict(
        cols=16, rows=16,
        colours=palette("2a0810", "5a0e1c", "8c1424", "c42430", "e85448",
                        "ff9a80", "8a3a10", "d07828", "ffbe5a", "fff4e6",
                        "100408", "d8c0bc", "6e5a60", "e6b428", "ffec8c",
                        "3c0e1c"),
        frames=(("bevel", "main"), ("double", "gold"), ("round", "accent")),
        name="Edizione Rubino", line="È ora di giocare!"),
    "Sapphire": dict(
        cols=16, rows=16,
        colours=palette("060c28", "0e1e50", "18388c", "2860c8", "5096f0",
                        "a0d2ff", "1c5a64", "3caab4", "8ce6e6", "f0f8ff",
                        "02040e", "b4bed2", "5a6482", "e6c850", "fff0aa",
                        "0c163a"),
        frames=(("double", "main"), ("round", "accent"), ("bevel", "gold")),
        name="Edizione Zaffiro", line="Più mappe, più città!"),
    "Emerald": dict(
        cols=16, rows=16,
        colours=palette("041e14", "0a3c24", "106438", "1e9650", "46c878",
                        "a0f0b4", "3c5a1e", "8cb428", "d2f078", "f0fff4",
                        "020c06", "bed2c4", "5a6e64", "dcbe3c", "fff0a0",
                        "082c1e"),
        frames=(("round", "main"), ("bevel", "accent"), ("double", "gold")),
        name="Edizione Smeraldo", line="Perché no? Si parte!"),
    "FireRed": dict(
        cols=9, rows=15,
        colours=palette("1e0804", "641404", "aa2808", "e65a10", "ff961e",
                        "ffd25a", "6e0a1e", "c81e28", "ff645a", "fffae6",
                        "0c0200", "c8beaa", "645046", "ffc800", "fffaaa",
                        "300e06"),
        frames=(("bevel", "main"), ("round", "gold")),
        name="Rosso Fuoco", line="Il viaggio è iniziato"),
    "LeafGreen": dict(
        cols=41, rows=3,
        colours=palette("0c1c08", "1e3c10", "326418", "509624", "82c83c",
                        "c8f082", "5a3c14", "a06e28", "dcb45a", "faffec",
                        "040a02", "c8d2b4", "646e5a", "f0c828", "fff5a0",
                        "14280c",
                        # FINE: leafy ramp, dark to light
                        "16300e", "224a12", "2e6416", "3e7e1c", "569a26",
                        "74b634", "9ad254", "c4ea8a",
                        # WARM: autumn ramp, light to dark
                        "fff096", "f5d25a", "ebaa32", "dc8228", "c85a1e",
                        "a03c14", "782810", "501a0a"),
        frames=(("round", "main"),),
        name="Verde Foglia", line="Così si gioca!"),
}

FAMILIES = {  # light to dark
    "main": (M5, M4, M3, M2, M1),
    "accent": (A3, A3, A2, A1, K),
    "gold": (W, Y2, Y1, A2, A1),
}

# ---------------------------------------------------------------------------
# Intro tilesets: the pixel font
# ---------------------------------------------------------------------------
# Glyphs are 5 pixels wide (placed in columns 1-5), capitals 7 rows tall with
# the baseline on row 6, descenders reaching row 7.  Each gets a one-pixel
# drop shadow down and to the right.

GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "b": ["#....", "#....", "####.", "#...#", "#...#", "#...#", "####."],
    "c": [".....", ".....", ".###.", "#...#", "#....", "#...#", ".###."],
    "d": ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "f": ["..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."],
    "g": [".....", ".....", ".####", "#...#", "#...#", ".####", "....#", ".###."],
    "h": ["#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#"],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "j": ["...#.", ".....", "..##.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#...#"],
    "n": [".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "p": [".....", ".....", "####.", "#...#", "#...#", "####.", "#....", "#...."],
    "q": [".....", ".....", ".####", "#...#", "#...#", ".####", "....#", "....#"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "t": [".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "w": [".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "y": [".....", ".....", "#...#", "#...#", "#...#", ".####", "....#", ".###."],
    "z": [".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"],
    # Accented small letters: the accent on rows 0-1, a free row, then a
    # letter body one row shorter than usual so the two never touch.
    "à": [".#...", "..#..", ".....", ".###.", "#...#", "#..##", ".##.#"],
    "è": [".#...", "..#..", ".....", ".###.", "#####", "#....", ".###."],
    "é": ["...#.", "..#..", ".....", ".###.", "#####", "#....", ".###."],
    "ì": [".#...", "..#..", ".....", ".##..", "..#..", "..#..", ".###."],
    "ò": [".#...", "..#..", ".....", ".###.", "#...#", "#...#", ".###."],
    "ù": [".#...", "..#..", ".....", "#...#", "#...#", "#..##", ".##.#"],
    # Accented capitals: the accent on rows 0-1 over a five-row letter.
    "È": [".#...", "..#..", "#####", "#....", "####.", "#....", "#####"],
    "À": [".#...", "..#..", ".###.", "#...#", "#####", "#...#", "#...#"],
    "É": ["...#.", "..#..", "#####", "#....", "####.", "#....", "#####"],
    "Ì": [".#...", "..#..", ".###.", "..#..", "..#..", "..#..", ".###."],
    "Ò": [".#...", "..#..", ".###.", "#...#", "#...#", "#...#", ".###."],
    "Ù": [".#...", "..#..", "#...#", "#...#", "#...#", "#...#", ".###."],
    "!": ["..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    ",": [".....", ".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."],
    ":": [".....", ".##..", ".##..", ".....", ".....", ".##..", ".##.."],
    ";": [".....", ".##..", ".##..", ".....", ".....", ".##..", "..#..", ".#..."],
    "-": [".....", ".....", ".....", ".####", ".....", ".....", "....."],
    "'": ["..#..", "..#..", ".#...", ".....", ".....", ".....", "....."],
    '"': [".#.#.", ".#.#.", ".....", ".....", ".....", ".....", "....."],
    "(": ["...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."],
    ")": [".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."],
    "/": ["....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "*": [".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}

# The copyright sign needs seven columns.
WIDE_GLYPHS = {
    "©": [".#####.", "#.....#", "#.###.#", "#.#...#", "#.###.#", "#.....#",
          ".#####."],
}


def glyph_bits(ch):
    if ch in WIDE_GLYPHS:
        rows, left = WIDE_GLYPHS[ch], 0
    else:
        rows, left = GLYPHS[ch], 1
    bits = [[False] * T for _ in range(T)]
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c == "#":
                bits[y][left + x] = True
    return bits


def draw_glyph(ch, fg=W, shadow=M2):
    bits = glyph_bits(ch)
    tile = grid(BG)
    for y in range(T):
        for x in range(T):
            if bits[y][x]:
                tile[y][x] = fg
            elif x > 0 and y > 0 and bits[y - 1][x - 1]:
                tile[y][x] = shadow
    return tile


def tall_glyph(ch):
    """A 8 x 16 title letter: the small glyph doubled in height, emboldened,
    shaded top to bottom and outlined.  Returns (top, bottom) tiles."""
    small = glyph_bits(ch)
    # The small glyph occupies columns 1-5 (0-6 for wide ones); emboldening
    # widens it by one column to the right.
    big = [[False] * T for _ in range(16)]
    for y in range(16):
        src = (y - 1) // 2 if y >= 1 else -1
        for x in range(T):
            if 0 <= src < T:
                if small[src][x] or (x > 0 and small[src][x - 1]):
                    big[y][x] = True
    shade = [W, W, W, Y2, Y2, Y2, Y2, M5, M5, M5, M4, M4, M4, M3, M3, M3]
    out = [[BG] * T for _ in range(16)]
    for y in range(16):
        for x in range(T):
            if big[y][x]:
                out[y][x] = shade[y]
                continue
            near = any(0 <= y + dy < 16 and 0 <= x + dx < T and big[y + dy][x + dx]
                       for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1)))
            diag = y > 0 and x > 0 and big[y - 1][x - 1]
            if near:
                out[y][x] = K
            elif diag:
                out[y][x] = M1
    return out[:T], out[T:]


# ---------------------------------------------------------------------------
# Intro tilesets: fills, frames and shapes
# ---------------------------------------------------------------------------


def solid(c):
    return lambda ctx: grid(c)


def checker(a, b, size=1):
    return lambda ctx: [[a if ((x // size) + (y // size)) % 2 == 0 else b
                         for x in range(T)] for y in range(T)]


def bg_pattern(ctx):
    tile = grid(BG)
    for x, y in ((1, 1), (5, 5)):
        tile[y][x] = BG2
    return tile


def dots(c, density):
    """Ordered-dither dots of colour c over the background (density 0..1)."""
    def draw(ctx):
        return [[c if BAYER4[y % 4][x % 4] < density * 16 else BG
                 for x in range(T)] for y in range(T)]
    return draw


def stripes(a, b):
    return lambda ctx: [[a if y % 2 == 0 else b for x in range(T)] for y in range(T)]


def gradient(ramp16, ramp32=None, height=1, part=0):
    """Vertical gradient across `height` stacked tiles; this is tile `part`."""
    def draw(ctx):
        ramp = ramp32 if (ramp32 and ctx["ncolours"] == 32) else ramp16
        tile = grid(BG)
        total = height * T
        for y in range(T):
            gy = part * T + y
            for x in range(T):
                if len(ramp) >= total:
                    tile[y][x] = ramp[gy * len(ramp) // total]
                else:
                    tile[y][x] = dither_pick(ramp, gy / (total - 1), x, gy)
        return tile
    return draw


def frame_profile(style, family):
    f = FAMILIES[family]
    if style == "double":
        return [BG, f[0], f[2], BG, f[1], BG, BG, BG]
    if style == "bevel":
        return [K, (f[0], f[3]), (f[1], f[3]), (f[1], f[4]), (f[2], f[4]), K, BG, BG]
    if style == "round":
        return [BG, f[0], f[1], f[1], f[3], K, BG, BG]
    raise ValueError(style)


def frame_piece(index, piece):
    """One of the eight frame pieces (tl t tr l r bl b br) of the set's
    frame style number `index`.  Edges are a colour profile read from the
    outside in; top and left sides take the light half of a bevel pair,
    bottom and right the dark half, so pieces join whichever way they meet."""
    def pick(entry, light):
        if isinstance(entry, tuple):
            return entry[0] if light else entry[1]
        return entry

    def draw(ctx):
        style, family = ctx["frames"][index]
        prof = frame_profile(style, family)
        tile = grid(BG)
        for y in range(T):
            for x in range(T):
                if piece == "t":
                    c = pick(prof[y], True)
                elif piece == "b":
                    c = pick(prof[T - 1 - y], False)
                elif piece == "l":
                    c = pick(prof[x], True)
                elif piece == "r":
                    c = pick(prof[T - 1 - x], False)
                else:
                    top = piece[0] == "t"
                    left = piece[1] == "l"
                    dv = y if top else T - 1 - y      # to the horizontal side
                    dh = x if left else T - 1 - x     # to the vertical side
                    if style == "round":
                        r = math.hypot(T - (dh + 0.5), T - (dv + 0.5))
                        d = max(0, min(T - 1, int(T - r)))
                        c = pick(prof[d], top)
                    elif dv <= dh:
                        c = pick(prof[dv], top)
                    else:
                        c = pick(prof[dh], left)
                tile[y][x] = c
        return tile
    return draw


def capsule(part):
    """Title-bar pieces: a rounded bar 6 pixels tall."""
    shade = {1: M5, 2: M4, 3: M4, 4: M3, 5: M3, 6: M2}

    def draw(ctx):
        tile = grid(BG)
        for y in range(T):
            for x in range(T):
                cy = y + 0.5
                cx = x + 0.5
                if part == "l" and cx < 4:
                    d = math.hypot(cx - 4, cy - 4)
                elif part == "r" and cx > 4:
                    d = math.hypot(cx - 4, cy - 4)
                else:
                    d = abs(cy - 4)
                if d <= 3.0:
                    tile[y][x] = K if d > 2.25 else shade.get(y, M3)
        return tile
    return draw


def sphere(cx, cy, r, ramp, size=T, highlight=W):
    """Shaded ball, lit from the upper left. Returns a size x size grid."""
    out = [[BG] * size for _ in range(size)]
    lx, ly, lz = -0.5, -0.6, 0.63
    for y in range(size):
        for x in range(size):
            dx = (x + 0.5 - cx) / r
            dy = (y + 0.5 - cy) / r
            d2 = dx * dx + dy * dy
            if d2 > 1.0:
                continue
            dz = math.sqrt(1.0 - d2)
            lum = max(0.0, dx * lx + dy * ly + dz * lz)
            if lum > 0.93:
                out[y][x] = highlight
            else:
                out[y][x] = dither_pick(ramp, min(lum * 1.05, 1.0), x, y)
    return out


def orb(ctx):
    return sphere(4.0, 4.0, 3.6, [M1, M2, M3, M4, M5])


def ring(ctx):
    tile = grid(BG)
    for y in range(T):
        for x in range(T):
            d = math.hypot(x + 0.5 - 4, y + 0.5 - 4)
            if 2.2 <= d <= 3.7:
                tile[y][x] = A3 if (x + y) < 8 else A2
    return tile


def crescent(cx, cy, r, size, shift):
    out = [[BG] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            inside = math.hypot(px - cx, py - cy) <= r
            cut = math.hypot(px - cx - shift * r, py - cy + 0.35 * shift * r) <= r * 0.92
            if inside and not cut:
                edge = math.hypot(px - cx, py - cy) > r - 1.1
                out[y][x] = Y1 if edge else Y2
    return out


def moon(ctx):
    return crescent(4.0, 4.0, 3.6, T, 0.55)


def tri_right():
    return art(["..y.....",
                "..Yy....",
                "..YYy...",
                "..YwYy..",
                "..YYy...",
                "..Yy....",
                "..y.....",
                "........"])


SHAPES = {
    "star.small": ["........",
                   "....y...",
                   "...yYy..",
                   "..yYwYy.",
                   "...yYy..",
                   "....y...",
                   "........",
                   "........"],
    "star.big": ["....y...",
                 "...yYy..",
                 "yyyYwYyy",
                 ".yYYYYy.",
                 "..yYYy..",
                 "..yYyYy.",
                 ".yy...yy",
                 "........"],
    "sparkle": ["....w...",
                "....Y...",
                "...yYy..",
                ".wYYwYYw",
                "...yYy..",
                "....Y...",
                "....w...",
                "........"],
    "heart": ["........",
              ".33..33.",
              "3w533333",
              "35333332",
              ".333332.",
              "..3332..",
              "...32...",
              "........"],
    "gem": ["........",
            "..cccc..",
            ".cwcccb.",
            "ccccbbba",
            ".bbbbba.",
            "..bbaa..",
            "...ba...",
            "........"],
    "leaf": [".....445",
             "...44554",
             "..45w543",
             ".4555432",
             ".45442..",
             ".3432...",
             ".32.....",
             "2......."],
    "block": ["wwwwwwwg",
              "wggggggG",
              "wggggggG",
              "wggggggG",
              "wggggggG",
              "wggggggG",
              "wggggggG",
              "gGGGGGGk"],
    "star.tiny": ["........",
                  "........",
                  "...Y....",
                  "..YwY...",
                  "...Y....",
                  "........",
                  "........",
                  "........"],
    "flame": ["...3....",
              "...33...",
              "..343.3.",
              "..3443..",
              ".34Y443.",
              ".3YwY43.",
              "..3YY3..",
              "........"],
    "flower": ["..c..c..",
               ".cbccbc.",
               "..cYYc..",
               ".cbYYbc.",
               "..c..c..",
               "....3...",
               "...33.3.",
               "....333."],
    "cloud.l": ["........",
                "........",
                "......gw",
                "....gwww",
                "..gwwwww",
                ".gwwwwww",
                ".Ggggggg",
                "..GGGGGG"],
    "cloud.m": ["..gww...",
                ".gwwwwg.",
                "gwwwwwww",
                "wwwwwwww",
                "wwwwwwww",
                "wwwwwwww",
                "gggggggg",
                "GGGGGGGG"],
    "cloud.r": ["........",
                "........",
                "wg......",
                "wwwg....",
                "wwwwwg..",
                "wwwwwwg.",
                "ggggggG.",
                "GGGGGG.."],
    "hill.l": ["........",
               "........",
               "........",
               "......43",
               "....4433",
               "..443332",
               ".4433322",
               "44333222"],
    "hill.top": ["..4444..",
                 ".455543.",
                 "45554333",
                 "45543332",
                 "44433322",
                 "33333222",
                 "33332222",
                 "33222222"],
    "hill.r": ["........",
               "........",
               "........",
               "32......",
               "3222....",
               "322222..",
               "2222222.",
               "22222222"],
    "ground": ["22222222",
               "21222212",
               "22221222",
               "12222222",
               "22222122",
               "22122222",
               "22222221",
               "21222222"],
    "waves": ["........",
              ".444....",
              "4...4..4",
              ".....44.",
              "........",
              "...333..",
              "33....33",
              "........"],
    "bricks": ["22222221",
               "22222221",
               "11111111",
               "22212222",
               "22212222",
               "11111111",
               "22222221",
               "22222221"],
    "lattice": ["...aa...",
                "..a..a..",
                ".a....a.",
                "a......a",
                "a......a",
                ".a....a.",
                "..a..a..",
                "...aa...",
                ],
}


def shape(name):
    return lambda ctx: art(SHAPES[name])


def big_star(ctx_unused=None):
    """16 x 16 five-pointed star."""
    pts = []
    for i in range(10):
        ang = -math.pi / 2 + i * math.pi / 5
        rad = 7.6 if i % 2 == 0 else 3.2
        pts.append((8.0 + rad * math.cos(ang), 8.6 + rad * math.sin(ang)))

    def inside(px, py):
        c = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c

    out = [[BG] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            if inside(x + 0.5, y + 0.5):
                edge = not all(inside(x + 0.5 + dx, y + 0.5 + dy)
                               for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                d = math.hypot(x + 0.5 - 7, y + 0.5 - 7)
                out[y][x] = Y1 if edge else (W if d < 1.6 else Y2)
    return out


def big_planet(ctx_unused=None):
    out = sphere(8.0, 8.0, 6.2, [M1, M2, M3, M4, M5], size=16)
    # A tilted ring in front of the ball and behind it.
    for y in range(16):
        for x in range(16):
            px, py = x + 0.5 - 8, y + 0.5 - 8
            u = px * 0.94 + py * 0.34
            v = -px * 0.34 + py * 0.94
            e = (u / 7.6) ** 2 + (v / 2.2) ** 2
            if 0.72 <= e <= 1.0:
                front = v > 0
                if front or out[y][x] == BG:
                    out[y][x] = A3 if u < 0 else A2
    return out


def big_heart(ctx_unused=None):
    out = [[BG] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            px = (x + 0.5 - 8) / 6.6
            py = -(y + 0.5 - 7.2) / 6.6
            v = (px * px + py * py - 1) ** 3 - px * px * py ** 3
            if v <= 0:
                shade = 1.0 - (x + y) / 30.0
                out[y][x] = M5 if shade > 0.8 else M4 if shade > 0.6 else M3 if shade > 0.3 else M2
    for x, y in ((4, 4), (5, 4), (4, 5)):
        out[y][x] = W
    return out


def big_moon(ctx_unused=None):
    out = crescent(8.0, 8.0, 7.2, 16, 0.55)
    for x, y in ((4, 9), (5, 9), (4, 10), (6, 12), (3, 6)):
        if out[y][x] != BG:
            out[y][x] = Y1
    return out


def quarter(big, qx, qy):
    return lambda ctx: [row[qx * T:(qx + 1) * T] for row in big(ctx)[qy * T:(qy + 1) * T]]


def tall_part(ch, part):
    return lambda ctx: tall_glyph(ch)[part]


# ---------------------------------------------------------------------------
# Intro tilesets: layout
# ---------------------------------------------------------------------------
# Tiles 0-122 are the same in all five intro sets, FireRed adds 123-134 and
# the three 256-tile sets add 123-255.  Each font character sits at its ASCII
# code (so "A" is tile 65 everywhere); code points of symbols the sets do not
# draw hold the Italian accented letters and a few pieces instead.

FRAME_PIECES = ["tl", "t", "tr", "l", "r", "bl", "b", "br"]
TALL_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?.-':"


def build_intro_layout():
    """List of (number, name, group, drawer)."""
    entries = []

    def put(num, name, group, drawer):
        entries.append((num, name, group, drawer))

    put(0, "background", "fill", solid(BG))
    for c in range(1, 8):
        put(c, f"solid.{c}", "fill", solid(c))
    put(8, "background.dots", "fill", bg_pattern)
    put(9, "checker.bg-main1", "fill", checker(BG, M1))
    put(10, "checker.main2-main3", "fill", checker(M2, M3))
    put(11, "checker.main4-main5", "fill", checker(M4, M5))
    put(12, "dots.main3", "fill", dots(M3, 0.25))
    put(13, "stripes", "fill", stripes(M2, M3))
    put(14, "gradient.main", "fill", gradient([M1, M2, M3, M4, M5], FINE))
    put(15, "gradient.accent", "fill", gradient([A1, A2, A3, Y2], WARM[::-1]))
    for i, p in enumerate(FRAME_PIECES):
        put(16 + i, f"frameA.{p}", "frame A", frame_piece(0, p))
    for i, n in enumerate(["star.small", "star.big", "sparkle", "heart", "gem"]):
        put(24 + i, n, "shape", shape(n))
    put(29, "orb", "shape", orb)
    put(30, "leaf", "shape", shape("leaf"))
    put(31, "block", "shape", shape("block"))

    slot_chars = {35: "à", 36: "è", 37: "é", 38: "ì", 42: "ò", 43: "ù", 47: "È", 64: "©"}
    for code in range(32, 123):
        ch = slot_chars.get(code, chr(code))
        if ch in GLYPHS or ch in WIDE_GLYPHS:
            put(code, f"char:{ch}", "font", (lambda c: lambda ctx: draw_glyph(c))(ch))
    put(60, "arrow.left", "shape", lambda ctx: flip_h(tri_right()))
    put(61, "rule", "shape", lambda ctx: [[M4 if y == 3 else M2 if y == 4 else BG
                                           for x in range(T)] for y in range(T)])
    put(62, "arrow.right", "shape", lambda ctx: tri_right())
    put(91, "bar.left", "bar", capsule("l"))
    put(92, "bar.middle", "bar", capsule("m"))
    put(93, "bar.right", "bar", capsule("r"))
    put(94, "arrow.up", "shape", lambda ctx: flip_v(transpose(tri_right())))
    put(95, "arrow.down", "shape", lambda ctx: transpose(tri_right()))
    put(96, "moon", "shape", moon)

    # 123-134: FireRed and the 256-tile sets
    for i, p in enumerate(FRAME_PIECES):
        put(123 + i, f"frameB.{p}", "frame B", frame_piece(1, p))
    put(131, "star.tiny", "shape", shape("star.tiny"))
    put(132, "ring", "shape", ring)
    put(133, "flame", "shape", shape("flame"))
    put(134, "flower", "shape", shape("flower"))

    # 135-255: only the 256-tile sets
    for c in range(8, 16):
        put(127 + c, f"solid.{c}", "fill", solid(c))
    put(143, "checker.large", "fill", checker(M2, M3, size=2))
    for i, p in enumerate(FRAME_PIECES):
        put(144 + i, f"frameC.{p}", "frame C", frame_piece(2, p))
    for i, ch in enumerate("ÀÉÌÒÙ/+*"):
        put(152 + i, f"char:{ch}", "font", (lambda c: lambda ctx: draw_glyph(c))(ch))
    bigs = [("bigstar", big_star), ("planet", big_planet), ("bigheart", big_heart),
            ("bigmoon", big_moon)]
    for k, (name, fn) in enumerate(bigs):
        col = 2 * k
        for qy in range(2):
            for qx in range(2):
                part = ["tl", "tr", "bl", "br"][qy * 2 + qx]
                put(160 + 16 * qy + col + qx, f"{name}.{part}", "big", quarter(fn, qx, qy))
    sky = [BG, BG2, M1, M2, M3, M4]
    dusk = [BG, A1, A2, A3, Y2]
    for part in range(2):
        put(168 + 16 * part, f"sky.{part}", "fill", gradient(sky, height=2, part=part))
        put(169 + 16 * part, f"dusk.{part}", "fill", gradient(dusk, height=2, part=part))
    for i, n in enumerate(["cloud.l", "cloud.m", "cloud.r", "waves", "bricks", "lattice"]):
        put(170 + i, n, "scene", shape(n))
    for i, n in enumerate(["hill.l", "hill.top", "hill.r", "ground"]):
        put(186 + i, n, "scene", shape(n))
    put(190, "dots.main1.25", "fill", dots(M1, 0.25))
    put(191, "dots.main1.75", "fill", dots(M1, 0.75))
    # Title letters 8 x 16: the top half in one sheet row, the bottom half
    # right below it.
    for i, ch in enumerate(TALL_CHARS):
        base = 192 + (i // 16) * 32 + (i % 16)
        put(base, f"tall:{ch}.top", "title font", tall_part(ch, 0))
        put(base + 16, f"tall:{ch}.bottom", "title font", tall_part(ch, 1))

    nums = [e[0] for e in entries]
    assert len(nums) == len(set(nums)), "two intro tiles share a number"
    assert sorted(nums) == list(range(256)), sorted(set(range(256)) - set(nums))
    names = [e[1] for e in entries]
    assert len(names) == len(set(names)), "two intro tiles share a name"
    return sorted(entries)


INTRO_LAYOUT = build_intro_layout()
INTRO_TILES = {name: num for num, name, _, _ in INTRO_LAYOUT}


def intro_tile_count(setname):
    s = INTRO_SETS[setname]
    return s["cols"] * s["rows"]


def draw_intro_tiles(setname):
    s = INTRO_SETS[setname]
    count = intro_tile_count(setname)
    ctx = {"ncolours": len(s["colours"]), "frames": s["frames"]}
    tiles = {}
    for num, name, _, drawer in INTRO_LAYOUT:
        if num < count:
            tiles[num] = drawer(ctx)
    return tiles


def intro_image(setname):
    s = INTRO_SETS[setname]
    cols, rows = s["cols"], s["rows"]
    tiles = draw_intro_tiles(setname)
    img = Image.new("P", (cols * T, rows * T), 0)
    flat = []
    for c in s["colours"]:
        flat.extend(c)
    img.putpalette(flat)
    px = img.load()
    ncol = len(s["colours"])
    for num, tile in tiles.items():
        tx, ty = (num % cols) * T, (num // cols) * T
        for y in range(T):
            for x in range(T):
                assert 0 <= tile[y][x] < ncol, (setname, num, tile[y][x])
                px[tx + x, ty + y] = tile[y][x]
    return img


# ---------------------------------------------------------------------------
# World tileset (24-bit, 32 x 16 tiles)
# ---------------------------------------------------------------------------
# Terrain meets terrain through corner-based transition tiles: every map
# vertex (tile corner) carries one terrain, and a tile is chosen by the
# terrains at its four corners.  Neighbouring tiles share two corners, so
# coasts and forest edges always join.  The tile picture is a field made of
# the bilinear blend of the four corners plus a noise that repeats every 8
# pixels; the field is continuous across tile borders, so the drawn edges
# line up too.

SUMMER = {
    "deep": (28, 58, 130), "deep_hi": (46, 84, 162),
    "shallow": (58, 120, 198), "shallow_hi": (104, 166, 228), "foam": (216, 238, 250),
    "sand": (232, 212, 146), "sand_dk": (204, 178, 110), "sand_lt": (248, 234, 184),
    "grass": (92, 170, 64), "grass_dk": (66, 136, 46), "grass_lt": (130, 200, 88),
    "leaf": (38, 112, 46), "leaf_lt": (66, 150, 60), "leaf_dk": (20, 72, 32),
    "trunk": (96, 62, 34),
    "rock": (150, 128, 104), "rock_lt": (192, 174, 148), "rock_dk": (104, 86, 70),
    "rock_ln": (70, 56, 46),
    "snow": (248, 250, 255), "snow_sh": (196, 212, 234),
    "road": (214, 180, 120), "road_dk": (164, 124, 74),
    "wood": (156, 104, 54), "wood_dk": (102, 64, 30), "wood_lt": (196, 146, 84),
    "roof": (198, 58, 44), "roof_dk": (140, 36, 30), "roof_b": (58, 92, 178),
    "wall": (242, 230, 198), "wall_sh": (196, 180, 150), "door": (86, 52, 28),
    "stone": (172, 172, 182), "stone_dk": (108, 108, 122), "stone_lt": (216, 216, 226),
    "flag": (232, 40, 40), "gold": (244, 204, 60), "ink": (26, 26, 34),
    "flower_r": (236, 70, 90), "flower_y": (250, 226, 80), "field": (210, 180, 70),
    "field_dk": (170, 132, 50), "mud": (96, 110, 60), "cactus": (52, 140, 70),
}

# The winter copy of the set (tiles 256-511) redraws every tile with these.
WINTER = dict(SUMMER)
WINTER.update({
    "deep": (34, 58, 112), "deep_hi": (56, 84, 140),
    "shallow": (112, 160, 204), "shallow_hi": (170, 208, 236), "foam": (236, 246, 255),
    "sand": (214, 214, 206), "sand_dk": (180, 180, 176), "sand_lt": (236, 236, 232),
    "grass": (232, 240, 248), "grass_dk": (192, 206, 226), "grass_lt": (252, 254, 255),
    "leaf": (40, 88, 70), "leaf_lt": (214, 232, 240), "leaf_dk": (24, 60, 50),
    "rock": (132, 128, 136), "rock_lt": (220, 226, 236), "rock_dk": (90, 88, 100),
    "road": (170, 156, 140), "road_dk": (128, 112, 98),
    "field": (226, 232, 240), "field_dk": (190, 200, 216), "mud": (150, 170, 190),
    "flower_r": (200, 220, 240), "flower_y": (240, 248, 255), "cactus": (60, 120, 90),
})

TERRAINS = ["deep", "shallow", "grass", "sand", "forest", "rock", "snow"]

# Which pairs of terrains have transition tiles (lower first).  The pairs form
# a tree, so forbidding every other pair inside a tile is a local rule.
WANG_BLOCKS = [  # (lower, upper, first column in the sheet)
    ("deep", "shallow", 1),
    ("shallow", "grass", 6),
    ("grass", "sand", 11),
    ("grass", "forest", 16),
    ("grass", "rock", 21),
    ("rock", "snow", 26),
]
# Corner bits: NW 1, NE 2, SW 4, SE 8 (a set bit means the upper terrain).
# Placement in each 5 x 3 block: an island (3 x 3), a lake (2 x 2) and the
# two diagonals.
WANG_POS = {8: (0, 0), 12: (0, 1), 4: (0, 2), 7: (0, 3), 11: (0, 4),
            10: (1, 0), 15: (1, 1), 5: (1, 2), 13: (1, 3), 14: (1, 4),
            2: (2, 0), 3: (2, 1), 1: (2, 2), 6: (2, 3), 9: (2, 4)}
WANG_PIECE = {8: "tl", 12: "t", 4: "tr", 7: "lake.tl", 11: "lake.tr",
              10: "l", 15: "full", 5: "r", 13: "lake.bl", 14: "lake.br",
              2: "bl", 3: "b", 1: "br", 6: "diag.ne-sw", 9: "diag.nw-se"}

ROAD_N, ROAD_E, ROAD_S, ROAD_W = 1, 2, 4, 8


def periodic_noise(seed):
    """Smooth noise repeating every 8 pixels in both directions."""
    ph = [unit(seed, i) * 2 * math.pi for i in range(6)]
    tau = 2 * math.pi / T
    out = [[0.0] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            px, py = x + 0.5, y + 0.5
            v = (math.sin(tau * px + ph[0]) * math.cos(tau * py + ph[1]) * 0.6
                 + math.sin(2 * tau * px + ph[2]) * math.sin(tau * py + ph[3]) * 0.25
                 + math.cos(tau * px + ph[4]) * math.sin(2 * tau * py + ph[5]) * 0.25)
            out[y][x] = v
    return out


def corner_field(index, noise, amp):
    """Upper-terrain membership in [0, 1] (>0.5 means upper) for every pixel,
    and the same field one pixel outside the tile (for outlines)."""
    nw, ne, sw, se = (index >> 0) & 1, (index >> 1) & 1, (index >> 2) & 1, (index >> 3) & 1

    def f(px, py):
        u = (px + 0.5) / T
        v = (py + 0.5) / T
        base = (nw * (1 - u) * (1 - v) + ne * u * (1 - v) + sw * (1 - u) * v + se * u * v)
        n = noise[py % T][px % T] * amp
        # The noise fades out at a corner shared by one terrain only, so the
        # all-lower and all-upper tiles stay solid.
        return base + n * (4 * base * (1 - base) if 0 < index < 15 else 0.0)
    return f


def texture(name, C):
    """Repeating 8 x 8 ground pictures."""
    t = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            if name == "deep":
                c = C["deep"]
                if (y == 2 and 1 <= x <= 3) or (y == 6 and 5 <= x <= 7) or (y == 1 and x in (0, 4)) or (y == 5 and x == 4):
                    c = C["deep_hi"]
            elif name == "shallow":
                c = C["shallow"]
                if (y == 1 and x in (5, 6)) or (y == 0 and x in (4, 7)) or (y == 5 and x in (1, 2)) or (y == 4 and x in (0, 3)):
                    c = C["shallow_hi"]
            elif name == "grass":
                c = C["grass"]
                if (x, y) in ((1, 1), (5, 4), (2, 6), (6, 0)):
                    c = C["grass_dk"]
                elif (x, y) in ((1, 0), (5, 3), (2, 5)):
                    c = C["grass_lt"]
            elif name == "sand":
                c = C["sand"]
                if (x, y) in ((2, 1), (6, 5), (1, 6)):
                    c = C["sand_dk"]
                elif (x, y) in ((5, 1), (3, 4)):
                    c = C["sand_lt"]
            elif name == "forest":
                # Two rounded crowns per tile, lit from the upper left.
                c = C["leaf_dk"]
                for cx, cy in ((2.0, 2.5), (6.0, 6.5), (6.0, -1.5), (-2.0, 6.5), (10.0, 2.5), (2.0, 10.5)):
                    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                    if d < 2.6:
                        lit = (x + 0.5 - cx) + (y + 0.5 - cy) < -0.8
                        c = C["leaf_lt"] if lit else C["leaf"]
            elif name == "rock":
                c = C["rock"]
                if (x, y) in ((1, 2), (2, 2), (5, 6), (6, 5)):
                    c = C["rock_dk"]
                elif (x, y) in ((1, 1), (5, 5), (4, 1)):
                    c = C["rock_lt"]
            elif name == "snow":
                c = C["snow"]
                if (x, y) in ((2, 2), (6, 6), (5, 1)):
                    c = C["snow_sh"]
            t[y][x] = c
    return t


def wang_tile(lower, upper, index, C):
    noise = periodic_noise(TERRAINS.index(lower) * 7 + TERRAINS.index(upper))
    amp = 0.32
    f = corner_field(index, noise, amp)
    lo_t, hi_t = texture(lower, C), texture(upper, C)
    tile = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            v = f(x, y)
            up = v > 0.5
            nb = [f(x + dx, y + dy) > 0.5 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            edge = any(n != up for n in nb)
            c = hi_t[y][x] if up else lo_t[y][x]
            pair = (lower, upper)
            if pair == ("deep", "shallow"):
                if abs(v - 0.5) < 0.09 and (x + y) % 2 == 0:
                    c = C["shallow"] if not up else C["deep"]
            elif pair == ("shallow", "grass"):
                if up and v < 0.68:
                    c = C["sand"] if v < 0.62 else C["sand_lt"]
                elif not up and edge:
                    c = C["foam"]
            elif pair == ("grass", "sand"):
                if abs(v - 0.5) < 0.08 and (x + y) % 2 == 0:
                    c = C["sand_dk"] if up else C["sand"]
            elif pair == ("grass", "forest"):
                if up and edge:
                    c = C["leaf_dk"]
                elif not up and f(x - 1, y - 1) > 0.5:
                    c = C["grass_dk"]      # the wood's shadow
            elif pair == ("grass", "rock"):
                if up and edge:
                    c = C["rock_ln"]
            elif pair == ("rock", "snow"):
                if up and edge:
                    c = C["snow_sh"]
            tile[y][x] = c
    if index == 15 and upper in ("rock", "snow"):
        tile = peak(tile, C, snowy=(upper == "snow"))
    return tile


def peak(base, C, snowy):
    """A mountain filling the tile; side by side they make a range."""
    tile = [list(r) for r in base]
    for y in range(T):
        for x in range(T):
            half = (y + 1) * 0.5
            dx = x + 0.5 - 4
            if abs(dx) <= half:
                edge = abs(dx) > half - 0.8
                if snowy:
                    c = C["snow"] if dx < -0.3 else C["snow_sh"]
                    if edge:
                        c = C["snow_sh"] if dx < 0 else C["rock_lt"]
                else:
                    c = C["rock_lt"] if dx < -0.3 else C["rock_dk"]
                    if edge:
                        c = C["rock_ln"]
                tile[y][x] = c
    return tile


def paint(base, rows, C, key):
    """Overlays pixel art on a tile; key maps art characters to colour names,
    '.' keeps the base picture."""
    tile = [list(r) for r in base]
    for y, row in enumerate(rows):
        assert len(row) == T, row
        for x, ch in enumerate(row):
            if ch != ".":
                tile[y][x] = C[key[ch]]
    return tile


WKEY = {
    "k": "ink", "r": "roof", "R": "roof_dk", "b": "roof_b", "w": "wall", "W": "wall_sh",
    "d": "door", "s": "stone", "S": "stone_dk", "t": "stone_lt", "f": "flag",
    "o": "gold", "l": "leaf", "L": "leaf_lt", "D": "leaf_dk", "n": "trunk",
    "q": "rock", "Q": "rock_dk", "e": "rock_lt", "E": "rock_ln", "x": "snow", "X": "snow_sh",
    "u": "wood", "U": "wood_dk", "v": "wood_lt", "a": "sand", "A": "sand_dk",
    "g": "grass_dk", "G": "grass_lt", "p": "flower_r", "y": "flower_y",
    "h": "field", "H": "field_dk", "m": "mud", "c": "cactus", "z": "foam",
    "i": "shallow_hi", "j": "deep_hi", "J": "shallow",
}

WORLD_ART = {
    "village": ["........",
                ".rr.....",
                "rRRr.rr.",
                "wwdw.RRr",
                "wwdwwwdw",
                "....wwdw",
                "........",
                "........"],
    "town": ["...f....",
             "...s....",
             ".rrs.rr.",
             "rRRsrRRr",
             "wdwswwdw",
             "wdwswwdw",
             "........",
             "........"],
    "city": ["ssssssss",
             "srrs.rrs",
             "sRRsrRRs",
             "swdsWwds",
             "s.rrr..s",
             "sRRRRr.s",
             "swwdwws.",
             "sssSSsss"],
    "castle": [".f....f.",
               "sS....sS",
               "sSs.s.sS",
               "sSssssSS",
               "sSsttsSS",
               "sSskksSS",
               "SSSkkSSS",
               "........"],
    "tower": ["...r....",
              "..rRr...",
              "..sSs...",
              "..sks...",
              "..sSs...",
              "..sks...",
              "..sSs...",
              ".SSSSS.."],
    "port": ["........",
             "..bb....",
             ".bbbb...",
             ".wdww...",
             ".wdww...",
             "uuuuuuuu",
             "U..U..U.",
             "........"],
    "lighthouse": ["...o....",
                   "..kok...",
                   "..wWw...",
                   "..rRr...",
                   "..wWw...",
                   "..rRr...",
                   ".swWws..",
                   ".SSSSS.."],
    "temple": ["...t....",
               "..tttt..",
               ".tttttt.",
               ".SSSSSS.",
               ".t.t.t..",
               ".t.t.t..",
               "tttttttt",
               "SSSSSSSS"],
    "ruins": ["........",
              ".s....s.",
              ".sS...sS",
              ".sS.s.sS",
              ".sS.sSsS",
              "ssSSssSS",
              "........",
              "........"],
    "cave": ["........",
             "...qqq..",
             "..qeqqQ.",
             ".qekkkQ.",
             ".qkkkkQQ",
             "qQkkkkQQ",
             "QQkkkkQQ",
             "........"],
    "farm": ["hHhHhHhH",
             "hHhHhHhH",
             "........",
             "hHhHhHhH",
             "hHhHhHhH",
             "........",
             "hHhHhHhH",
             "hHhHhHhH"],
    "camp": ["........",
             "...r....",
             "..rRr...",
             ".rRkRr..",
             "rRkkkRr.",
             "........",
             ".....uu.",
             "....o..."],
    "tree": ["..lLL...",
             ".lLLLl..",
             "llLLlll.",
             "lllllDl.",
             ".lllDD..",
             "...n....",
             "...n....",
             "..g.g..."],
    "bush": ["........",
             "........",
             "..lL....",
             ".lLLl.l.",
             ".lllllL.",
             "..DDDDD.",
             "........",
             "........"],
    "flowers": [".p......",
                "......y.",
                "...y....",
                "p.......",
                ".....p..",
                "..y.....",
                "......p.",
                ".p..y..."],
    "tallgrass": ["........",
                  ".g...g..",
                  ".g.g.g..",
                  "gg.g.gg.",
                  ".......g",
                  "..g...g.",
                  "g.g.g.g.",
                  "........"],
    "rocks": ["........",
              "........",
              "..eq....",
              ".eqqQ...",
              ".qqQQ.e.",
              "..QQ.eqQ",
              ".....QQ.",
              "........"],
    "hill": ["........",
             "........",
             "...GG...",
             "..GGGg..",
             ".GGGggg.",
             "GGggggg.",
             "gggggggg",
             "........"],
    "swamp": ["........",
              ".mmm..g.",
              "mmmmm.g.",
              ".mmm....",
              "....g...",
              "..g.mmm.",
              "..gmmmmm",
              "....mmm."],
    "pine": ["...l....",
             "..lLl...",
             "..lLl...",
             ".lLLll..",
             ".lLlll..",
             "lllllDl.",
             "...n....",
             "...n...."],
    "signpost": ["........",
                 ".uuuuv..",
                 ".uUUUuv.",
                 ".uuuuu..",
                 "...U....",
                 "...U....",
                 "...U....",
                 "..g.g..."],
    "palm": ["..LL.L..",
             ".L.lLL..",
             "....nlL.",
             "...n..L.",
             "...n....",
             "..n.....",
             "..n.....",
             ".AAA...."],
    "cactus": ["........",
               "...c....",
               ".c.c....",
               ".ccc.c..",
               "...ccc..",
               "...c....",
               "...c....",
               "..AAA..."],
    "dune": ["........",
             "........",
             "...aa...",
             "..aaaA..",
             ".aaaaAA.",
             "aaaaAAAA",
             "........",
             "........"],
    "searock": ["........",
                "........",
                "...eq...",
                "..eqqQ..",
                ".zqqQQz.",
                "..zzzz..",
                "........",
                "........"],
    "whirlpool": ["........",
                  "..jjjj..",
                  ".j....j.",
                  "j..jj..j",
                  "j.j..j.j",
                  "j..j...j",
                  ".j....j.",
                  "..jjj..."],
    "ship": ["...w....",
             "...wW...",
             "...wWW..",
             "...wWWW.",
             "...u....",
             "uuuuuuuu",
             ".UUUUUU.",
             "..zzzz.."],
    "reef": ["........",
             ".zz.....",
             "zqqz..z.",
             ".zz..zqz",
             "......z.",
             "..z.....",
             ".zqz....",
             "..z....."],
    "islet": ["........",
              "...L....",
              "..LnL...",
              "..zan...",
              ".zaaaz..",
              "..zzz...",
              "........",
              "........"],
    "buoy": ["........",
             "........",
             "...f....",
             "...f....",
             "..ffw...",
             "..wwf...",
             ".zzzzz..",
             "........"],
}

# A 2 x 2 castle and a 2 x 2 compass rose, each 16 x 16.
BIG_CASTLE = ["..f..........f..",
              "..s..........s..",
              ".sSs..f.....sSs.",
              ".sSs..s.....sSs.",
              ".sSs.sSs....sSs.",
              ".sSsssSsssssSSs.",
              ".sSstsSstststSs.",
              ".sSssssssssssSs.",
              ".sSsrRrsssrRrSs.",
              ".sSswdwsssswdSs.",
              ".sSsssskkssssSs.",
              ".sSsssskkkssSSs.",
              ".sSsssskkkssSSs.",
              ".SSSSSSkkkSSSSS.",
              "................",
              "................"]
COMPASS = ["................",
           ".......x........",
           ".......x........",
           "......xXx.......",
           "......xXx.......",
           "....k.xXx.k.....",
           ".....kxXxk......",
           "..xxxxxoXXXXxx..",
           "..XXXXXoxxxxXX..",
           ".....kXxXk......",
           "....k.XxX.k.....",
           "......XxX.......",
           "......XxX.......",
           ".......X........",
           ".......X........",
           "................"]


def road_tile(mask, C, base=None):
    """Road (4 pixels wide) on grass; mask says which sides it leaves by."""
    tile = [list(r) for r in (base or texture("grass", C))]
    for y in range(T):
        for x in range(T):
            inner = 2 <= x <= 5 and 2 <= y <= 5
            arm = ((mask & ROAD_N and y < 2 and 2 <= x <= 5) or
                   (mask & ROAD_S and y > 5 and 2 <= x <= 5) or
                   (mask & ROAD_W and x < 2 and 2 <= y <= 5) or
                   (mask & ROAD_E and x > 5 and 2 <= y <= 5))
            if mask == 0:
                inner = math.hypot(x + 0.5 - 4, y + 0.5 - 4) < 3.0
            elif bin(mask).count("1") == 1:
                # A dead end finishes in a rounded cap.
                cx = 4 + (2 if mask & ROAD_E else -2 if mask & ROAD_W else 0)
                cy = 4 + (2 if mask & ROAD_S else -2 if mask & ROAD_N else 0)
                inner = (2 <= x <= 5 and 2 <= y <= 5 and
                         math.hypot(x + 0.5 - (cx + 4) / 2, y + 0.5 - (cy + 4) / 2) < 2.6)
            if inner or arm:
                tile[y][x] = C["road"]
    # Darker rim where road meets grass.
    out = [list(r) for r in tile]
    for y in range(T):
        for x in range(T):
            if tile[y][x] == C["road"]:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < T and 0 <= ny < T and tile[ny][nx] != C["road"]:
                        out[y][x] = C["road_dk"]
                        break
    return out


def bridge_tile(direction, C, coast_index=None):
    """Wooden deck running east-west ('h') or north-south ('v') over shallow
    water, or from a coast tile onto the water."""
    if coast_index is None:
        base = texture("shallow", C)
        land = lambda x, y: False
    else:
        base = wang_tile("shallow", "grass", coast_index, C)
        f = corner_field(coast_index, periodic_noise(TERRAINS.index("shallow") * 7 + 2), 0.32)
        land = lambda x, y: f(x, y) > 0.68
    tile = [list(r) for r in base]
    for y in range(T):
        for x in range(T):
            a, b = (y, x) if direction == "h" else (x, y)   # a across, b along
            if land(x, y) and not any(not land(x + dx, y + dy) for dx in (-2, 0, 2) for dy in (-2, 0, 2)):
                if 2 <= a <= 5:
                    tile[y][x] = C["road_dk"] if a in (2, 5) else C["road"]
                continue
            if a in (1, 6):
                tile[y][x] = C["wood_dk"]
            elif 2 <= a <= 5:
                tile[y][x] = C["wood_dk"] if b % 3 == 2 else C["wood"] if a > 2 else C["wood_lt"]
    return tile


def build_world_layout():
    """List of (number, name, drawer(C) -> 8x8 RGB) for tiles 0-255; the
    winter copies 256-511 come from the same drawers."""
    entries = []

    def put(num, name, drawer):
        entries.append((num, name, drawer))

    def at(row, col):
        return row * 32 + col

    put(0, "deep", lambda C: texture("deep", C))
    put(at(1, 0), "deep.waves", lambda C: paint(texture("deep", C), [
        "........", ".jj.....", "j..j....", "........",
        "....jj..", "...j..j.", "........", "........"], C, WKEY))
    put(at(2, 0), "shallow.glint", lambda C: paint(texture("shallow", C), [
        "........", "....z...", "...zi...", "....i...",
        "........", ".i......", "........", "........"], C, WKEY))
    for lower, upper, col in WANG_BLOCKS:
        for idx, (r, c) in WANG_POS.items():
            name = upper if idx == 15 else f"{lower}-{upper}.{WANG_PIECE[idx]}"
            put(at(r, col + c), name, (lambda lo, up, i: lambda C: wang_tile(lo, up, i, C))(lower, upper, idx))
    put(at(0, 31), "grass.flowers", lambda C: paint(texture("grass", C), WORLD_ART["flowers"], C, WKEY))
    put(at(1, 31), "grass.tufts", lambda C: paint(texture("grass", C), WORLD_ART["tallgrass"], C, WKEY))
    put(at(2, 31), "sand.dune", lambda C: paint(texture("sand", C), WORLD_ART["dune"], C, WKEY))

    roads = [[ROAD_E | ROAD_S, ROAD_E | ROAD_S | ROAD_W, ROAD_S | ROAD_W, ROAD_N | ROAD_S, ROAD_S, ROAD_E],
             [ROAD_N | ROAD_E | ROAD_S, 15, ROAD_N | ROAD_S | ROAD_W, ROAD_E | ROAD_W, ROAD_N, ROAD_W],
             [ROAD_N | ROAD_E, ROAD_N | ROAD_E | ROAD_W, ROAD_N | ROAD_W, 0]]
    for r, row in enumerate(roads):
        for c, mask in enumerate(row):
            put(at(3 + r, c), f"road.{mask}", (lambda m: lambda C: road_tile(m, C))(mask))
    put(at(5, 4), "signpost", lambda C: paint(texture("grass", C), WORLD_ART["signpost"], C, WKEY))
    put(at(5, 5), "rocks", lambda C: paint(texture("grass", C), WORLD_ART["rocks"], C, WKEY))
    put(at(3, 6), "bridge.w-end", lambda C: bridge_tile("h", C, 5))
    put(at(3, 7), "bridge.h", lambda C: bridge_tile("h", C))
    put(at(3, 8), "bridge.e-end", lambda C: bridge_tile("h", C, 10))
    put(at(3, 9), "bridge.n-end", lambda C: bridge_tile("v", C, 3))
    put(at(4, 9), "bridge.v", lambda C: bridge_tile("v", C))
    put(at(5, 9), "bridge.s-end", lambda C: bridge_tile("v", C, 12))
    for c, n in enumerate(["searock", "whirlpool", "ship"]):
        put(at(4, 6 + c), n, (lambda n: lambda C: paint(texture("deep", C), WORLD_ART[n], C, WKEY))(n))
    for c, n in enumerate(["reef", "islet", "buoy"]):
        put(at(5, 6 + c), n, (lambda n: lambda C: paint(texture("shallow", C), WORLD_ART[n], C, WKEY))(n))
    towns = ["village", "town", "city", "castle", "tower", "port", "lighthouse",
             "temple", "ruins", "cave", "farm", "camp"]
    for c, n in enumerate(towns):
        put(at(3, 10 + c), n, (lambda n: lambda C: paint(texture("grass", C), WORLD_ART[n], C, WKEY))(n))
    greens = ["tree", "bush", "flowers", "tallgrass", "rocks", "hill", "swamp", "pine"]
    for c, n in enumerate(greens):
        if n in ("flowers", "tallgrass", "rocks"):
            continue  # already placed above
        put(at(4, 10 + c), n, (lambda n: lambda C: paint(texture("grass", C), WORLD_ART[n], C, WKEY))(n))
    put(at(4, 11 + 1), "grass.plain", lambda C: [[C["grass"]] * T for _ in range(T)])
    put(at(4, 11 + 2), "grass.dark", lambda C: paint(texture("grass", C), [
        "g...g...", "..g...g.", "g...g...", "..g...g.",
        "g...g...", "..g...g.", "g...g...", "..g...g."], C, WKEY))
    for c, n in enumerate(["palm", "cactus"]):
        put(at(4, 18 + c), n, (lambda n: lambda C: paint(texture("sand", C), WORLD_ART[n], C, WKEY))(n))
    put(at(4, 20), "snow.peak", lambda C: mountain_tile(C, snowy=True))
    put(at(4, 21), "rock.peak", lambda C: mountain_tile(C, snowy=False))

    def big(art_rows, qx, qy, ground):
        def draw(C):
            rows = [r[qx * T:(qx + 1) * T] for r in art_rows[qy * T:(qy + 1) * T]]
            return paint(texture(ground, C), rows, C, WKEY)
        return draw
    for qy in range(2):
        for qx in range(2):
            part = ["tl", "tr", "bl", "br"][qy * 2 + qx]
            put(at(3 + qy, 22 + qx), f"bigcastle.{part}", big(BIG_CASTLE, qx, qy, "grass"))
            put(at(3 + qy, 24 + qx), f"compass.{part}", big(COMPASS, qx, qy, "deep"))

    used = {n for n, _, _ in entries}
    free = [n for n in range(255) if n not in used]
    # Tile 255 is left plain: an 8bpp map cannot tell it from "no tile" in a
    # 512-tile set, so the maps never use it.
    names = [e[1] for e in entries]
    assert len(names) == len(set(names)), [n for n in names if names.count(n) > 1]
    return sorted(entries), free


def mountain_tile(C, snowy):
    """A lone peak standing on grass (for single mountains outside ranges)."""
    tile = texture("grass", C)
    for y in range(T):
        for x in range(T):
            half = (y + 1) * 0.55
            dx = x + 0.5 - 4
            if y >= 1 and abs(dx) <= half:
                c = C["rock_lt"] if dx < -0.3 else C["rock_dk"]
                if abs(dx) > half - 0.9:
                    c = C["rock_ln"]
                if snowy and y <= 3:
                    c = C["snow"] if dx < 0.5 else C["snow_sh"]
                tile[y][x] = c
    tile[0][4] = C["snow"] if snowy else C["rock_ln"]
    return tile


WORLD_LAYOUT, WORLD_FREE = build_world_layout()
WORLD_TILES = {name: num for num, name, _ in WORLD_LAYOUT}
WORLD_COLS, WORLD_ROWS = 32, 16


def world_image():
    img = Image.new("RGB", (WORLD_COLS * T, WORLD_ROWS * T))
    px = img.load()
    drawers = {num: d for num, _, d in WORLD_LAYOUT}
    plain = lambda C: texture("deep", C)
    for season, C in ((0, SUMMER), (1, WINTER)):
        for n in range(256):
            tile = drawers.get(n, plain)(C)
            num = season * 256 + n
            tx, ty = (num % WORLD_COLS) * T, (num // WORLD_COLS) * T
            for y in range(T):
                for x in range(T):
                    px[tx + x, ty + y] = tile[y][x]
    return img


# ---------------------------------------------------------------------------
# World map (66 x 63 cells, one byte per cell)
# ---------------------------------------------------------------------------

MAP_W, MAP_H = 66, 63
ALLOWED = {frozenset(p[:2]) for p in WANG_BLOCKS}


def value_noise(x, y, scale, seed):
    gx, gy = x / scale, y / scale
    x0, y0 = math.floor(gx), math.floor(gy)
    fx, fy = gx - x0, gy - y0
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    v00, v10 = unit(seed, x0, y0), unit(seed, x0 + 1, y0)
    v01, v11 = unit(seed, x0, y0 + 1), unit(seed, x0 + 1, y0 + 1)
    return (v00 * (1 - sx) + v10 * sx) * (1 - sy) + (v01 * (1 - sx) + v11 * sx) * sy


def fbm(x, y, seed):
    return (value_noise(x, y, 9.0, seed) * 0.55 + value_noise(x, y, 4.5, seed + 1) * 0.3
            + value_noise(x, y, 2.2, seed + 2) * 0.15)


def blob_sum(x, y, blobs):
    return sum(w * math.exp(-((x - cx) / rx) ** 2 - ((y - cy) / ry) ** 2)
               for cx, cy, rx, ry, w in blobs)


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def poly_dist(px, py, pts):
    return min(seg_dist(px, py, *pts[i], *pts[i + 1]) for i in range(len(pts) - 1))


LAND_BLOBS = [(31, 29, 20, 16, 1.0), (45, 42, 12, 10, 0.75), (16, 44, 10, 8, 0.7),
              (38, 15, 13, 7, 0.6), (19, 18, 8, 7, 0.5), (52, 22, 6, 5, 0.5)]
BAYS = [(61, 33, 7, 4, 0.9), (5, 24, 6, 5, 0.6), (36, 62, 9, 5, 0.8), (24, 4, 7, 4, 0.5)]
ISLETS = [(57, 12, 3.6, 3.2, 1.0), (9, 54, 2.8, 2.4, 1.0)]
RIDGE = [(18, 14), (27, 11), (37, 12), (42, 16)]
FOREST_BLOBS = [(13, 26, 6, 8, 1.0), (52, 36, 5, 7, 1.0), (24, 48, 7, 4, 1.0),
                (42, 27, 5, 3, 0.9), (21, 22, 4, 3, 0.8), (38, 36, 3, 3, 0.7)]
DESERT = (46, 46, 7, 5, 1.0)
LAKE = (19, 35, 2.6, 2.2)
RIVERS = [  # vertex paths, four-connected, carved as narrow water
    [(35, 16), (35, 27), (31, 27), (31, 44), (31, 58)],
    [(19, 35), (10, 35), (3, 35)],
]
# Vertex rectangles (x0, y0, x1, y1 inclusive) set by hand: a straight strait
# so a bridge can reach the north-east island.
FORCED = [(47, 12, 51, 13, "grass"), (52, 12, 55, 13, "shallow"), (56, 12, 58, 13, "grass")]
# Towns, by cell; the big castle takes its cell and the three to its right
# and below.
TOWNS = {
    "castle": ("bigcastle", (36, 31)),
    "west": ("village", (12, 40)),
    "lake": ("village", (24, 31)),
    "east": ("town", (47, 30)),
    "port": ("port", (39, 47)),
    "temple": ("temple", (51, 41)),
    "cave": ("cave", (24, 17)),
    "north": ("city", (48, 19)),
    "isle": ("tower", (58, 11)),
}
ROUTES = [("castle", "east"), ("castle", "lake"), ("lake", "west"),
          ("castle", "port"), ("lake", "cave"),
          ("east", "north"), ("north", "isle")]
# Single landmarks off the roads.
LANDMARKS = [("ruins", (20, 26)), ("lighthouse", (9, 38)), ("camp", (42, 38)),
             ("tower", (16, 46))]


def world_vertices():
    """Terrain at each of the (MAP_W + 1) x (MAP_H + 1) tile corners."""
    VW, VH = MAP_W + 1, MAP_H + 1
    v = [["deep"] * VW for _ in range(VH)]
    for y in range(VH):
        for x in range(VW):
            h = (blob_sum(x, y, LAND_BLOBS) - blob_sum(x, y, BAYS)
                 + 0.8 * (fbm(x, y, 11) - 0.5))
            h = max(h, blob_sum(x, y, ISLETS))
            border = min(x, y, VW - 1 - x, VH - 1 - y)
            if border < 3:
                h -= 0.5
            if h > 0.52:
                t = "grass"
                ridge = poly_dist(x, y, RIDGE) + 2.2 * (fbm(x, y, 23) - 0.5)
                if ridge < 0.9:
                    t = "snow"
                elif ridge < 3.8:
                    t = "rock"
                elif blob_sum(x, y, FOREST_BLOBS) + 0.6 * (fbm(x, y, 37) - 0.5) > 0.55:
                    t = "forest"
                elif blob_sum(x, y, [DESERT]) + 0.5 * (fbm(x, y, 41) - 0.5) > 0.5:
                    t = "sand"
                v[y][x] = t
            elif h > 0.36:
                v[y][x] = "shallow"
    for x0, y0, x1, y1, t in FORCED:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                v[y][x] = t
    lx, ly, lrx, lry = LAKE
    for y in range(VH):
        for x in range(VW):
            if ((x - lx) / lrx) ** 2 + ((y - ly) / lry) ** 2 <= 1.0:
                v[y][x] = "shallow"
    for path in RIVERS:
        for (ax, ay), (bx, by) in zip(path, path[1:]):
            assert ax == bx or ay == by, "river legs run straight"
            for t in range(max(abs(bx - ax), abs(by - ay)) + 1):
                x = ax + (t if bx > ax else -t if bx < ax else 0)
                y = ay + (t if by > ay else -t if by < ay else 0)
                if v[y][x] != "deep":
                    v[y][x] = "shallow"
    legalise(v)
    return v


def demote(t):
    return {"deep": "shallow", "snow": "rock", "sand": "grass", "forest": "grass",
            "rock": "grass"}[t]


def legalise(v):
    """Changes corners until every tile's corners hold at most two terrains
    that have transition tiles (deep next to land becomes shallow, a forest
    touching water becomes grass, ...)."""
    water = {"deep", "shallow"}
    keep = {"rock": 3, "forest": 2, "sand": 1}
    changed = True
    while changed:
        changed = False
        for y in range(len(v)):
            for x in range(len(v[0])):
                a = v[y][x]
                for dy in (-1, 0, 1):
                    for dx in (-1, 0, 1):
                        ny, nx = y + dy, x + dx
                        if not (0 <= ny < len(v) and 0 <= nx < len(v[0])):
                            continue
                        b = v[ny][nx]
                        if a == b or frozenset((a, b)) in ALLOWED:
                            continue
                        if a in water and b in water:
                            continue
                        if a in water or b in water:
                            wet, dry = (a, b) if a in water else (b, a)
                            if wet == "deep" and dry == "grass":
                                loser = (y, x) if a == "deep" else (ny, nx)
                            else:
                                loser = (ny, nx) if b == dry else (y, x)
                        elif "grass" in (a, b):       # grass against snow
                            loser = (y, x) if a == "snow" else (ny, nx)
                        elif "snow" in (a, b):
                            loser = (y, x) if a == "snow" else (ny, nx)
                        else:
                            loser = (y, x) if keep[a] < keep[b] else (ny, nx)
                        ly, lx = loser
                        v[ly][lx] = demote(v[ly][lx])
                        changed = True
                        a = v[y][x]


def wang_cell(v, x, y):
    """(lower, upper, index) of the cell whose top-left corner is (x, y)."""
    corners = [v[y][x], v[y][x + 1], v[y + 1][x], v[y + 1][x + 1]]
    kinds = sorted(set(corners), key=TERRAINS.index)
    if len(kinds) == 1:
        return kinds[0], kinds[0], 15
    assert len(kinds) == 2, (x, y, corners)
    for lower, upper, _ in WANG_BLOCKS:
        if (lower, upper) == tuple(kinds):
            idx = sum(1 << i for i, c in enumerate(corners) if c == upper)
            return lower, upper, idx
    raise AssertionError(f"no transition for {kinds} at {x},{y}")


def full_tile_name(terrain):
    return {"deep": "deep"}.get(terrain, terrain)


def cell_kind(v, x, y):
    lower, upper, idx = wang_cell(v, x, y)
    if lower == upper:
        return ("full", lower)
    return ("edge", lower, upper, idx)


def route(cells, start, goal, roads):
    """Cheapest road from start to goal cell: grass only, water crossed by
    straight bridges that start and end on straight coasts."""
    import heapq
    dirs = {ROAD_N: (0, -1), ROAD_E: (1, 0), ROAD_S: (0, 1), ROAD_W: (-1, 0)}
    opposite = {ROAD_N: ROAD_S, ROAD_S: ROAD_N, ROAD_E: ROAD_W, ROAD_W: ROAD_E}
    # Coast piece a bridge leaves land from, by direction of travel.
    leave = {ROAD_S: 3, ROAD_N: 12, ROAD_E: 5, ROAD_W: 10}

    def walkable(p):
        x, y = p
        return 0 <= x < MAP_W and 0 <= y < MAP_H and cells[y][x] == ("full", "grass")

    def edges(p):
        for d, (dx, dy) in dirs.items():
            q = (p[0] + dx, p[1] + dy)
            if q == goal or walkable(q):
                yield q, d, [p, q], (0.4 if q in roads else 1.0)
                continue
            # A bridge: coast, any water, coast, then grass again.
            path = [p]
            x, y = q
            if not (0 <= x < MAP_W and 0 <= y < MAP_H):
                continue
            if cells[y][x] != ("edge", "shallow", "grass", leave[d]):
                continue
            path.append((x, y))
            x, y = x + dx, y + dy
            while 0 <= x < MAP_W and 0 <= y < MAP_H and cells[y][x] == ("full", "shallow") and len(path) < 8:
                path.append((x, y))
                x, y = x + dx, y + dy
            if not (0 <= x < MAP_W and 0 <= y < MAP_H):
                continue
            if cells[y][x] != ("edge", "shallow", "grass", leave[opposite[d]]):
                continue
            path.append((x, y))
            x, y = x + dx, y + dy
            if (x, y) == goal or walkable((x, y)):
                path.append((x, y))
                yield (x, y), d, path, 3.0 + len(path)

    best = {(start, 0): 0.0}
    heap = [(0.0, 0, start, 0, [start])]
    counter = 0
    seen = set()
    while heap:
        cost, _, p, lastd, path = heapq.heappop(heap)
        if p == goal:
            return path
        if (p, lastd) in seen:
            continue
        seen.add((p, lastd))
        for q, d, seg, c in edges(p):
            nc = cost + c + (0.6 if lastd and d != lastd else 0.0)
            if nc < best.get((q, d), 1e18):
                best[(q, d)] = nc
                counter += 1
                heapq.heappush(heap, (nc, counter, q, d, path + seg[1:]))
    raise AssertionError(f"no road from {start} to {goal}")


def world_map():
    v = world_vertices()
    cells = [[cell_kind(v, x, y) for x in range(MAP_W)] for y in range(MAP_H)]
    names = [[None] * MAP_W for _ in range(MAP_H)]
    for y in range(MAP_H):
        for x in range(MAP_W):
            k = cells[y][x]
            if k[0] == "full":
                names[y][x] = full_tile_name(k[1])
            else:
                _, lower, upper, idx = k
                names[y][x] = f"{lower}-{upper}.{WANG_PIECE[idx]}"

    town_cells = {}
    for key, (kind, (x, y)) in TOWNS.items():
        spots = [(x, y)] if kind != "bigcastle" else [(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)]
        for sx, sy in spots:
            assert cells[sy][sx] == ("full", "grass"), (key, sx, sy, cells[sy][sx])
        if kind == "bigcastle":
            for (sx, sy), part in zip(spots, ["tl", "tr", "bl", "br"]):
                names[sy][sx] = f"bigcastle.{part}"
                cells[sy][sx] = ("town",)
            town_cells[key] = (x, y + 1)   # roads reach the gate side
        else:
            names[y][x] = kind
            cells[y][x] = ("town",)
            town_cells[key] = (x, y)

    for kind, (x, y) in LANDMARKS:
        assert cells[y][x] == ("full", "grass"), (kind, x, y, cells[y][x])
        names[y][x] = kind
        cells[y][x] = ("town",)

    links = {}
    roads = set()
    for a, b in ROUTES:
        path = route(cells, town_cells[a], town_cells[b], roads)
        for p, q in zip(path, path[1:]):
            for s, t in ((p, q), (q, p)):
                d = {(0, -1): ROAD_N, (1, 0): ROAD_E, (0, 1): ROAD_S, (-1, 0): ROAD_W}[(t[0] - s[0], t[1] - s[1])]
                links[s] = links.get(s, 0) | d
        roads.update(path)
    for (x, y), mask in links.items():
        k = cells[y][x]
        if k == ("town",):
            continue
        if k == ("full", "grass"):
            names[y][x] = f"road.{mask}"
        else:
            horiz = mask in (ROAD_E | ROAD_W,)
            vert = mask in (ROAD_N | ROAD_S,)
            assert horiz or vert, ("bridges run straight", x, y, mask)
            if k == ("full", "shallow"):
                names[y][x] = "bridge.h" if horiz else "bridge.v"
            else:
                idx = k[3]
                names[y][x] = {5: "bridge.w-end", 10: "bridge.e-end", 3: "bridge.n-end",
                               12: "bridge.s-end"}[idx]

    # Scattered details on plain ground, chosen by a position hash.
    near_town = set()
    for key, (tx, ty) in town_cells.items():
        if TOWNS[key][0] not in ("village", "town"):
            continue
        for dy in range(-1, 2):
            for dx in range(-1, 2):
                near_town.add((tx + dx, ty + dy))
    for y in range(MAP_H):
        for x in range(MAP_W):
            n = names[y][x]
            r = unit(97, x, y)
            if n == "grass" and (x, y) not in roads:
                if (x, y) in near_town and r < 0.5:
                    names[y][x] = "farm"
                elif r < 0.05:
                    names[y][x] = "grass.flowers"
                elif r < 0.10:
                    names[y][x] = "grass.tufts"
                elif r < 0.13:
                    names[y][x] = "tree"
                elif r < 0.15:
                    names[y][x] = "bush"
            elif n == "sand" and r < 0.18:
                names[y][x] = "sand.dune" if r < 0.08 else "cactus" if r < 0.14 else "palm"
            elif n == "deep":
                if r < 0.012:
                    names[y][x] = "deep.waves"
            elif n == "shallow" and r < 0.04:
                names[y][x] = "shallow.glint"
    for name, (x, y) in (("ship", (10, 8)), ("whirlpool", (60, 50)), ("searock", (4, 22)),
                         ("searock", (62, 30)), ("ship", (50, 59))):
        assert names[y][x] in ("deep", "deep.waves"), (name, x, y, names[y][x])
        names[y][x] = name
    for qy in range(2):
        for qx in range(2):
            x, y = 3 + qx, 58 + qy
            assert names[y][x] in ("deep", "deep.waves"), (x, y, names[y][x])
            names[y][x] = "compass." + ["tl", "tr", "bl", "br"][qy * 2 + qx]
    return names


def world_map_bytes():
    names = world_map()
    out = bytearray()
    for row in names:
        for n in row:
            num = WORLD_TILES[n]
            assert num < 255
            out.append(num)
    assert len(out) == MAP_W * MAP_H
    return bytes(out)


# ---------------------------------------------------------------------------
# Intro screens (32 x 20 cells, two bytes per cell)
# ---------------------------------------------------------------------------

SCREEN_W, SCREEN_H = 32, 20
FLIP_H, FLIP_V = 4, 8


def intro_screen(setname):
    s = INTRO_SETS[setname]
    count = intro_tile_count(setname)
    cells = [[(0, 0)] * SCREEN_W for _ in range(SCREEN_H)]

    def put(x, y, name, flip=0):
        num = INTRO_TILES[name]
        assert num < count, (setname, name)
        cells[y][x] = (num, flip)

    def text(y, string, x=None):
        if x is None:
            x = (SCREEN_W - len(string)) // 2
        for i, ch in enumerate(string):
            put(x + i, y, f"char:{ch}")
        return x

    def frame(prefix, style, x0, y0, x1, y1):
        if style in ("double", "round"):
            # Symmetric styles: one corner and two edges, mirrored.
            put(x0, y0, prefix + "tl")
            put(x1, y0, prefix + "tl", FLIP_H)
            put(x0, y1, prefix + "tl", FLIP_V)
            put(x1, y1, prefix + "tl", FLIP_H | FLIP_V)
            for x in range(x0 + 1, x1):
                put(x, y0, prefix + "t")
                put(x, y1, prefix + "t", FLIP_V)
            for y in range(y0 + 1, y1):
                put(x0, y, prefix + "l")
                put(x1, y, prefix + "l", FLIP_H)
        else:
            for (x, y), p in (((x0, y0), "tl"), ((x1, y0), "tr"), ((x0, y1), "bl"), ((x1, y1), "br")):
                put(x, y, prefix + p)
            for x in range(x0 + 1, x1):
                put(x, y0, prefix + "t")
                put(x, y1, prefix + "b")
            for y in range(y0 + 1, y1):
                put(x0, y, prefix + "l")
                put(x1, y, prefix + "r")

    def big(x, y, name):
        for qy in range(2):
            for qx in range(2):
                put(x + qx, y + qy, f"{name}." + ["tl", "tr", "bl", "br"][qy * 2 + qx])

    frame("frameA.", s["frames"][0][0], 0, 0, SCREEN_W - 1, SCREEN_H - 1)
    title = "Q U E N D R E L"
    tx = (SCREEN_W - len(title)) // 2
    if count >= 256:
        frame("frameB.", s["frames"][1][0], tx - 2, 2, tx + len(title) + 1, 7)
        for i, ch in enumerate(title):
            if ch != " ":
                put(tx + i, 4, f"tall:{ch}.top")
                put(tx + i, 5, f"tall:{ch}.bottom")
    elif count >= 131:
        frame("frameB.", s["frames"][1][0], tx - 2, 2, tx + len(title) + 1, 6)
        text(4, title)
    else:
        for x in range(tx - 1, tx + len(title) + 1):
            put(x, 3, "bar.middle")
            put(x, 6, "bar.middle")
        put(tx - 2, 3, "bar.left")
        put(tx + len(title) + 1, 3, "bar.right")
        put(tx - 2, 6, "bar.left")
        put(tx + len(title) + 1, 6, "bar.right")
        text(4, title)
        put(tx - 2, 4, "leaf")
        put(tx + len(title) + 1, 4, "leaf")

    text(9, s["name"])
    text(11, s["line"])
    start = "Premi START"
    sy = 13 if count >= 256 else 14
    sx = text(sy, start)
    put(sx - 2, sy, "arrow.right")
    put(sx + len(start) + 1, sy, "arrow.right", FLIP_H)
    text(15 if count >= 256 else 16, "© Quendrel")

    busy = {(x, y) for y in range(SCREEN_H) for x in range(SCREEN_W) if cells[y][x][0] != 0}
    if count >= 256:
        decor = {"Ruby": [("bigheart", 2, 2), ("bigstar", 27, 2), ("bigstar", 2, 12)],
                 "Sapphire": [("bigmoon", 2, 2), ("planet", 27, 11), ("bigstar", 27, 2)],
                 "Emerald": [("planet", 2, 2), ("bigstar", 27, 2), ("bigheart", 27, 12)]}[setname]
        for name, x, y in decor:
            big(x, y, name)
        if setname == "Sapphire":
            for x in range(1, SCREEN_W - 1):
                put(x, 17, "waves", FLIP_H if x % 2 else 0)
                put(x, 18, "waves")
        else:
            hills = {"Ruby": ["hill.l", "hill.top", "hill.r", None],
                     "Emerald": ["hill.l", "hill.top", "hill.top", "hill.r", None, None]}[setname]
            for x in range(1, SCREEN_W - 1):
                h = hills[(x - 1) % len(hills)]
                if h:
                    put(x, 17, h)
                put(x, 18, "ground")
        busy = {(x, y) for y in range(SCREEN_H) for x in range(SCREEN_W) if cells[y][x][0] != 0}
    extra = {"FireRed": ["flame", "star.tiny", "flame"],
             "LeafGreen": ["leaf", "star.small", "flower" if count > 134 else "leaf"]}.get(setname, ["sparkle", "star.tiny"])
    stars = ["star.small", "star.big", "sparkle", "star.tiny"] if count > 131 else ["star.small", "star.big", "sparkle"]
    kinds = stars + extra
    placed = 0
    n = 0
    while placed < 18 and n < 2000:
        n += 1
        x = 1 + mix32(len(setname), n, 1) % (SCREEN_W - 2)
        y = 1 + mix32(len(setname), n, 2) % (SCREEN_H - 2)
        if any((x + dx, y + dy) in busy for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            continue
        if y in (9, 11, 13, 14, 15, 16):
            continue
        put(x, y, kinds[mix32(len(setname), n, 3) % len(kinds)])
        busy.add((x, y))
        placed += 1
    out = bytearray()
    for row in cells:
        for num, flip in row:
            out += bytes((num, 16 * 0 + flip))
    assert len(out) == SCREEN_W * SCREEN_H * 2
    return bytes(out)


# ---------------------------------------------------------------------------
# Previews: maps composed from the saved tilesets, for a visual check
# ---------------------------------------------------------------------------


def tiles_from_image(img, count):
    rgbimg = img.convert("RGB")
    cols = img.width // T
    out = []
    for n in range(count):
        tx, ty = (n % cols) * T, (n // cols) * T
        out.append(rgbimg.crop((tx, ty, tx + T, ty + T)))
    return out


def render_4bpp(data, tiles, cols):
    rows = len(data) // 2 // cols
    img = Image.new("RGB", (cols * T, rows * T))
    for i in range(len(data) // 2):
        num, attr = data[2 * i], data[2 * i + 1]
        tile = tiles[num]
        if attr & FLIP_H:
            tile = tile.transpose(Image.FLIP_LEFT_RIGHT)
        if attr & FLIP_V:
            tile = tile.transpose(Image.FLIP_TOP_BOTTOM)
        img.paste(tile, ((i % cols) * T, (i // cols) * T))
    return img


def render_8bpp(data, tiles, cols):
    rows = len(data) // cols
    img = Image.new("RGB", (cols * T, rows * T))
    for i, num in enumerate(data):
        img.paste(tiles[num], ((i % cols) * T, (i // cols) * T))
    return img


def enlarge(img, k):
    return img.convert("RGB").resize((img.width * k, img.height * k), Image.NEAREST)


# ---------------------------------------------------------------------------
# Window icon: a 3 x 3 board of tiles, the middle one selected, and a pencil
# ---------------------------------------------------------------------------


def tile_image(tile_rows, palette_rgb=None):
    img = Image.new("RGB", (T, T))
    for y in range(T):
        for x in range(T):
            c = tile_rows[y][x]
            img.putpixel((x, y), palette_rgb[c] if palette_rgb else c)
    return img


def icon_images():
    size = 64
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = img.load()

    def rounded(x0, y0, x1, y1, r, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                cx = min(max(x, x0 + r), x1 - r)
                cy = min(max(y, y0 + r), y1 - r)
                if math.hypot(x - cx, y - cy) <= r + 0.25:
                    px[x, y] = colour

    rounded(1, 1, 62, 62, 10, (20, 22, 34, 255))
    rounded(2, 2, 61, 61, 9, (92, 100, 136, 255))
    rounded(4, 4, 59, 59, 7, (38, 42, 62, 255))

    world = {num: d for num, _, d in WORLD_LAYOUT}

    def wt(name):
        return tile_image(world[WORLD_TILES[name]](SUMMER))

    def it(setname, name):
        tiles = draw_intro_tiles(setname)
        return tile_image(tiles[INTRO_TILES[name]], INTRO_SETS[setname]["colours"])

    board = [[wt("grass.flowers"), wt("shallow-grass.t"), it("Ruby", "heart")],
             [wt("forest"), it("Sapphire", "char:Q"), it("FireRed", "star.big")],
             [wt("town"), it("Emerald", "gem"), wt("sand.dune")]]
    origin = [6, 24, 42]
    for r in range(3):
        for c in range(3):
            img.paste(board[r][c].resize((16, 16), Image.NEAREST), (origin[c], origin[r]))
    # Selection around the middle tile.
    sel0, sel1 = origin[1] - 2, origin[1] + 17
    for y in range(sel0 - 1, sel1 + 2):
        for x in range(sel0 - 1, sel1 + 2):
            ring_out = x in (sel0 - 1, sel1 + 1) or y in (sel0 - 1, sel1 + 1)
            ring_in = sel0 <= x <= sel1 and sel0 <= y <= sel1 and (x in (sel0, sel0 + 1, sel1 - 1, sel1) or y in (sel0, sel0 + 1, sel1 - 1, sel1))
            if ring_in:
                px[x, y] = (255, 214, 64, 255)
            elif ring_out:
                px[x, y] = (20, 22, 34, 255)
    # Pencil from the lower right corner, its point on the selected tile.
    tip = (38.5, 38.5)
    end = (63.5, 63.5)
    ax, ay = end[0] - tip[0], end[1] - tip[1]
    length = math.hypot(ax, ay)
    ux, uy = ax / length, ay / length
    half = 3.6
    colours = []
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - tip[0], y + 0.5 - tip[1]
            t = dx * ux + dy * uy
            s = -dx * uy + dy * ux
            if t < 0 or t > length:
                continue
            w = min(half, t * 0.62) if t < 7 else half
            if abs(s) > w + 1.0:
                continue
            if abs(s) > w:
                colour = (20, 22, 34, 255)
            elif t < 2.6:
                colour = (44, 44, 52, 255)
            elif t < 7:
                colour = (240, 206, 150, 255) if s < 0.8 else (200, 160, 110, 255)
            elif t < 20:
                colour = (250, 120, 60, 255) if s < -1.2 else (226, 84, 40, 255) if s < 1.2 else (170, 52, 26, 255)
            elif t < 23:
                colour = (200, 204, 214, 255) if s < 0 else (140, 144, 156, 255)
            else:
                colour = (250, 150, 170, 255) if s < 0.5 else (214, 110, 134, 255)
            colours.append(((x, y), colour))
    for (x, y), colour in colours:
        px[x, y] = colour
    return img, img.resize((256, 256), Image.NEAREST)


# ---------------------------------------------------------------------------
# README of the tile numbers
# ---------------------------------------------------------------------------


def ranges(nums):
    nums = sorted(nums)
    parts = []
    i = 0
    while i < len(nums):
        j = i
        while j + 1 < len(nums) and nums[j + 1] == nums[j] + 1:
            j += 1
        parts.append(str(nums[i]) if i == j else f"{nums[i]}-{nums[j]}")
        i = j + 1
    return ", ".join(parts)


def intro_readme_rows():
    by = lambda pred: [n for n, name, _, _ in INTRO_LAYOUT if pred(name)]
    i = INTRO_TILES.get
    listing = lambda pairs: ", ".join(f"{label} {i(name)}" for label, name in pairs)
    accents = "àèéìòùÈ©"
    more = "ÀÉÌÒÙ/+*"
    return [
        (f"background colour (new maps are filled with tile {i('background')})",
         by(lambda n: n == "background")),
        (f"solid colours: palette colour n is tile n for 1-7 and tile {i('solid.8') - 8}+n for 8-15",
         by(lambda n: n.startswith("solid."))),
        ("fills: dotted background, checkers, dots, stripes, one-tile gradients",
         by(lambda n: n in ("background.dots", "checker.bg-main1", "checker.main2-main3",
                            "checker.main4-main5", "dots.main3", "stripes", "gradient.main",
                            "gradient.accent", "checker.large", "dots.main1.25", "dots.main1.75"))),
        ("frame A: top-left, top, top-right, left, right, bottom-left, bottom, bottom-right",
         by(lambda n: n.startswith("frameA."))),
        ("frame B (second style), same order", by(lambda n: n.startswith("frameB."))),
        ("frame C (third style), same order", by(lambda n: n.startswith("frameC."))),
        ("shapes: " + listing([("small star", "star.small"), ("big star", "star.big"),
                               ("sparkle", "sparkle"), ("heart", "heart"), ("gem", "gem"),
                               ("ball", "orb"), ("leaf", "leaf"), ("grey stone block", "block")]),
         by(lambda n: n in ("star.small", "star.big", "sparkle", "heart", "gem", "orb", "leaf", "block"))),
        ("font: every character at its ASCII code (space 32, digits 48-57, "
         "A-Z 65-90, a-z 97-122, ! \" ' ( ) , - . : ; ? at their codes)",
         by(lambda n: n.startswith("char:") and len(n) == 6 and n[5] not in accents + more)),
        ("accented letters in codes the font leaves free: "
         + listing([(c, f"char:{c}") for c in accents]),
         by(lambda n: n in [f"char:{c}" for c in accents])),
        ("more letters (256-tile sets): " + listing([(c, f"char:{c}") for c in more]),
         by(lambda n: n in [f"char:{c}" for c in more])),
        ("arrows and rule: " + listing([("left", "arrow.left"), ("rule", "rule"), ("right", "arrow.right"),
                                        ("up", "arrow.up"), ("down", "arrow.down")]),
         by(lambda n: n.startswith("arrow.") or n == "rule")),
        ("title bar: " + listing([("left end", "bar.left"), ("middle", "bar.middle"), ("right end", "bar.right")]),
         by(lambda n: n.startswith("bar."))),
        (listing([("moon", "moon"), ("tiny star", "star.tiny"), ("ring", "ring"), ("flame", "flame"),
                  ("flower", "flower")]),
         by(lambda n: n in ("moon", "star.tiny", "ring", "flame", "flower"))),
        ("2 x 2 pictures, top-left and top-right tiles over bottom-left and bottom-right: "
         + listing([("big star", "bigstar.tl"), ("planet", "planet.tl"), ("big heart", "bigheart.tl"),
                    ("big moon", "bigmoon.tl")]) + " (top-left tiles)",
         by(lambda n: n.split(".")[0] in ("bigstar", "planet", "bigheart", "bigmoon"))),
        ("two-tile vertical gradients, dark night " + f"{i('sky.0')} over {i('sky.1')}"
         + f", dusk {i('dusk.0')} over {i('dusk.1')}",
         by(lambda n: n.startswith("sky.") or n.startswith("dusk."))),
        ("scenery: " + listing([("cloud left", "cloud.l"), ("middle", "cloud.m"), ("right", "cloud.r"),
                                ("waves", "waves"), ("bricks", "bricks"), ("lattice", "lattice"),
                                ("hill left", "hill.l"), ("hill top", "hill.top"), ("hill right", "hill.r"),
                                ("ground", "ground")]),
         by(lambda n: n.split(".")[0] in ("cloud", "hill") or n in ("waves", "bricks", "lattice", "ground"))),
        (f"title letters 8 x 16 for {' '.join(TALL_CHARS)} ; the top half of a letter is "
         f"directly above its bottom half in the sheet (A is {i('tall:A.top')} over "
         f"{i('tall:A.bottom')}, Q is {i('tall:Q.top')} over {i('tall:Q.bottom')})",
         by(lambda n: n.startswith("tall:"))),
    ]


def world_readme_rows():
    by = lambda pred: [n for n, name, _ in WORLD_LAYOUT if pred(name)]
    w = WORLD_TILES.get
    listing = lambda pairs: ", ".join(f"{label} {w(name)}" for label, name in pairs)
    rows = [(listing([("deep sea (what a new map is filled with)", "deep"), ("deep sea with waves", "deep.waves"),
                      ("shallow water glint", "shallow.glint")]),
             by(lambda n: n in ("deep", "deep.waves", "shallow.glint")))]
    for lower, upper, col in WANG_BLOCKS:
        rows.append((f"{lower} to {upper} transitions; full {upper} is tile {w(upper)}",
                     by(lambda n, p=f"{lower}-{upper}.": n.startswith(p) or n == upper)))
    rows += [
        (listing([("grass with flowers", "grass.flowers"), ("grass tufts", "grass.tufts"), ("sand dunes", "sand.dune")]),
         by(lambda n: n in ("grass.flowers", "grass.tufts", "sand.dune"))),
        ("roads (see the road table)", by(lambda n: n.startswith("road."))),
        ("bridges, east-west: " + listing([("west end", "bridge.w-end"), ("deck", "bridge.h"), ("east end", "bridge.e-end")])
         + "; north-south: " + listing([("north end", "bridge.n-end"), ("deck", "bridge.v"), ("south end", "bridge.s-end")])
         + ".  The ends sit on straight coast tiles.",
         by(lambda n: n.startswith("bridge."))),
        ("on deep sea: " + listing([("sea rock", "searock"), ("whirlpool", "whirlpool"), ("ship", "ship")])
         + "; on shallow water: " + listing([("reef", "reef"), ("islet", "islet"), ("buoy", "buoy")]),
         by(lambda n: n in ("searock", "whirlpool", "ship", "reef", "islet", "buoy"))),
        ("places: " + listing([(n, n) for n in ("village", "town", "city", "castle", "tower", "port",
                                                  "lighthouse", "temple", "ruins", "cave", "farm", "camp")]),
         by(lambda n: n in ("village", "town", "city", "castle", "tower", "port",
                            "lighthouse", "temple", "ruins", "cave", "farm", "camp"))),
        (f"2 x 2: big castle (top-left {w('bigcastle.tl')}), compass rose on deep sea (top-left {w('compass.tl')})",
         by(lambda n: n.startswith("bigcastle.") or n.startswith("compass."))),
        ("on grass: " + listing([(n, n) for n in ("tree", "bush", "hill", "swamp", "pine", "signpost", "rocks")]
                                + [("plain grass", "grass.plain"), ("dark grass", "grass.dark")]),
         by(lambda n: n in ("tree", "bush", "hill", "swamp", "pine", "grass.plain", "grass.dark",
                            "signpost", "rocks"))),
        ("on sand: " + listing([("palm", "palm"), ("cactus", "cactus")]) + "; lone peaks on grass: "
         + listing([("snowy", "snow.peak"), ("rocky", "rock.peak")]),
         by(lambda n: n in ("palm", "cactus", "snow.peak", "rock.peak"))),
        ("spare, drawn as plain deep sea", WORLD_FREE + [255]),
        ("winter look of tiles 0-255, in the same order", list(range(256, 512))),
    ]
    return rows


def readme_text():
    lines = [
        "# Built-in tilesets",
        "",
        "Drawn by `resources/generator/make_resources.py`; regenerate with",
        "`python3 resources/generator/make_resources.py` from the repository root.",
        "Tiles are 8 x 8 pixels, numbered row by row from the top left.",
        "",
        "## Intro sets: Ruby, Sapphire, Emerald, FireRed, LeafGreen",
        "",
        "| Set | Picture | Tiles | Colours | Scheme |",
        "|-----|---------|-------|---------|--------|",
    ]
    schemes = {"Ruby": "reds, orange accents", "Sapphire": "blues, teal accents",
               "Emerald": "greens, lime accents", "FireRed": "oranges and flame",
               "LeafGreen": "leafy greens, browns"}
    for name, (w, h, entries, tiles) in GIF_SPECS.items():
        lines.append(f"| {name}.gif | {w} x {h} | {tiles} (0-{tiles - 1}) | {entries} | {schemes[name]} |")
    lines += [
        "",
        "All five share one layout: tiles 0-122 are in every set, 123-134 in FireRed",
        "and the 256-tile sets, 135-255 only in Ruby, Sapphire and Emerald.  So text",
        "written with tiles below 123 reads the same in any intro set.  Palette",
        "colours have the same role in every set (0 background, 1-5 main colour dark",
        "to light, 6-8 accent, 9 white, 10 black, 11-12 greys, 13-14 gold,",
        "15 second background; LeafGreen adds a leaf ramp 16-23 and an autumn ramp",
        "24-31).  Symmetric frame styles can be drawn from the top-left corner and",
        "the top and left edges with flips.",
        "",
        "| Tiles | What |",
        "|-------|------|",
    ]
    for what, nums in intro_readme_rows():
        lines.append(f"| {ranges(nums)} | {what} |")
    lines += [
        "",
        "Frame styles per set (A, B, C): " + "; ".join(
            f"{name} " + ", ".join(style for style, _ in INTRO_SETS[name]["frames"]) for name in INTRO_SETS) + ".",
        "",
        "## World.bmp (256 x 128, 24 bit, 512 tiles)",
        "",
        "Tiles 0-254 are the summer set; tile 256 + n is the winter look of tile n.",
        "Tile 255 is plain deep sea and left unused: in an 8bpp map of a 512-tile",
        "set 255 is ambiguous, so the maps never use it.",
        "",
        "Terrains meet through transition tiles laid out in blocks of 5 x 3 tiles:",
        "",
        "```",
        "TL  T   TR   lake-TL lake-TR     an island: the upper terrain in the middle,",
        "L   FULL R   lake-BL lake-BR     the lower one around it; lake pieces put",
        "BL  B   BR   diag-/  diag-\\      together make a pool of the lower terrain",
        "```",
        "",
        "The block's top-left tile sits in sheet row 0 at the column below; add 32",
        "per row.  Each block's FULL tile is all upper terrain (for the rocky and",
        "snowy blocks a peak).  The all-lower tile is the lower terrain's full tile",
        "(deep sea is tile 0).",
        "",
        "| Block | Lower | Upper | Columns | FULL |",
        "|-------|-------|-------|---------|------|",
    ]
    for lower, upper, col in WANG_BLOCKS:
        lines.append(f"| {lower}-{upper} | {lower} | {upper} | {col}-{col + 4} | {WORLD_TILES[upper]} |")
    lines += ["", "| Tiles | What |", "|-------|------|"]
    for what, nums in world_readme_rows():
        lines.append(f"| {ranges(nums)} | {what} |")
    lines += ["", "Roads (4 pixels wide, on grass), by the sides they leave from:", "",
              "| Tile | Sides | Tile | Sides | Tile | Sides |", "|------|-------|------|-------|------|-------|"]
    sides = lambda m: "".join(ch for bit, ch in ((ROAD_N, "N"), (ROAD_E, "E"), (ROAD_S, "S"), (ROAD_W, "W")) if m & bit) or "none"
    road = sorted((WORLD_TILES[f"road.{m}"], sides(m)) for m in range(16))
    road += [("", "")] * (-len(road) % 3)
    for i in range(0, len(road), 3):
        lines.append("| " + " | ".join(f"{n} | {s}" for n, s in road[i:i + 3]) + " |")
    lines += ["", "## Maps in resources/maps", "",
              "Ruby.raw, Sapphire.raw, Emerald.raw, FireRed.raw, LeafGreen.raw: intro",
              "screens of 32 x 20 cells, two bytes per cell (tile, 16 x palette + flip;",
              "flip 4 mirrors left-right, 8 top-bottom).  WorldRS.raw: the world map for",
              "World.bmp, 66 x 63 cells, one byte per cell.", ""]
    return "\n".join(lines)


def check_readme_covers_everything():
    covered = set()
    for _, nums in intro_readme_rows():
        covered.update(nums)
    missing = sorted(set(n for n, *_ in INTRO_LAYOUT) - covered)
    assert not missing, f"README leaves out intro tiles {missing}"
    covered = set()
    for _, nums in world_readme_rows():
        covered.update(nums)
    missing = sorted(set(n for n, *_ in WORLD_LAYOUT) - covered)
    assert not missing, f"README leaves out world tiles {missing}"


# ---------------------------------------------------------------------------
# Writing, checking, previews
# ---------------------------------------------------------------------------

GIF_SPECS = {  # name: (width, height, palette entries, tiles)
    "Ruby": (128, 128, 16, 256), "Sapphire": (128, 128, 16, 256),
    "Emerald": (128, 128, 16, 256), "FireRed": (72, 120, 16, 135),
    "LeafGreen": (328, 24, 32, 123),
}


def write_all():
    (RES / "tilesets").mkdir(parents=True, exist_ok=True)
    (RES / "icon").mkdir(parents=True, exist_ok=True)
    (RES / "maps").mkdir(parents=True, exist_ok=True)
    check_readme_covers_everything()
    for name in INTRO_SETS:
        img = intro_image(name)
        # optimize=False keeps the full 16- or 32-entry palette.
        img.save(RES / "tilesets" / f"{name}.gif", format="GIF", optimize=False)
        (RES / "maps" / f"{name}.raw").write_bytes(intro_screen(name))
    world_image().save(RES / "tilesets" / "World.bmp", format="BMP")
    (RES / "maps" / "WorldRS.raw").write_bytes(world_map_bytes())
    (RES / "tilesets" / "README.md").write_text(readme_text(), encoding="utf-8")
    small, large = icon_images()
    large.save(RES / "icon" / "quendrel.png", format="PNG")
    small.save(RES / "icon" / "quendrel-64.png", format="PNG")


def gif_structure(data):
    """Reads the GIF block structure by hand, independently of Pillow:
    (width, height, global palette entries, frames, transparency used,
    local palettes used)."""
    if data[:6] not in (b"GIF87a", b"GIF89a"):
        raise ValueError("not a GIF")
    width, height, flags = struct.unpack_from("<HHB", data, 6)
    pos = 13
    entries = 0
    if flags & 0x80:
        entries = 2 << (flags & 7)
        pos += 3 * entries
    frames = 0
    transparent = False
    local = False
    while True:
        block = data[pos]
        pos += 1
        if block == 0x3B:
            break
        if block == 0x21:
            label = data[pos]
            pos += 1
            first = True
            while True:
                n = data[pos]
                if first and label == 0xF9 and n >= 4 and data[pos + 1] & 1:
                    transparent = True
                first = False
                pos += 1 + n
                if n == 0:
                    break
        elif block == 0x2C:
            frames += 1
            iflags = data[pos + 8]
            pos += 9
            if iflags & 0x80:
                local = True
                pos += 3 * (2 << (iflags & 7))
            pos += 1  # LZW minimum code size
            while True:
                n = data[pos]
                pos += 1 + n
                if n == 0:
                    break
        else:
            raise ValueError(f"unknown GIF block {block:#x}")
    return width, height, entries, frames, transparent, local


def check_all():
    problems = []

    def need(ok, what):
        if not ok:
            problems.append(what)

    counts = {}
    for name, (w, h, entries, tiles) in GIF_SPECS.items():
        path = RES / "tilesets" / f"{name}.gif"
        data = path.read_bytes()
        gw, gh, gentries, frames, transparent, local = gif_structure(data)
        need((gw, gh) == (w, h), f"{path.name}: size {gw}x{gh}, want {w}x{h}")
        need(gentries == entries, f"{path.name}: palette has {gentries} entries, want {entries}")
        need(frames == 1, f"{path.name}: {frames} images")
        need(not transparent, f"{path.name}: uses transparency")
        need(not local, f"{path.name}: has a local palette")
        with Image.open(path) as img:
            img.load()
            need(img.mode == "P", f"{path.name}: mode {img.mode}")
            pal = img.getpalette()[:3 * entries]
            colours = {tuple(pal[i:i + 3]) for i in range(0, len(pal), 3)}
            need(len(colours) == entries, f"{path.name}: {len(colours)} distinct colours")
            need(max(img.getdata()) < entries, f"{path.name}: pixel beyond the palette")
            need("transparency" not in img.info, f"{path.name}: transparency")
            tile0 = {img.getpixel((x, y)) for y in range(T) for x in range(T)}
            need(len(tile0) == 1, f"{path.name}: tile 0 is not one plain colour")
            need(len(set(img.getdata())) == entries, f"{path.name}: not every palette colour is used")
        counts[name] = tiles

    bmp = RES / "tilesets" / "World.bmp"
    data = bmp.read_bytes()
    need(data[:2] == b"BM", "World.bmp: not a BMP")
    dib, bw, bh, planes, bpp, comp = struct.unpack_from("<IiiHHI", data, 14)
    need((bw, abs(bh)) == (256, 128), f"World.bmp: size {bw}x{bh}")
    need(bpp == 24 and comp == 0 and planes == 1, f"World.bmp: {bpp} bpp, compression {comp}")
    need(len(data) == struct.unpack_from("<I", data, 2)[0], "World.bmp: length differs from header")
    with Image.open(bmp) as img:
        need(img.mode == "RGB" and img.size == (256, 128), f"World.bmp: Pillow reads {img.mode} {img.size}")
    counts["World"] = 512

    for name in GIF_SPECS:
        path = RES / "maps" / f"{name}.raw"
        data = path.read_bytes()
        need(len(data) == SCREEN_W * SCREEN_H * 2, f"{path.name}: {len(data)} bytes")
        tiles = data[0::2]
        attrs = data[1::2]
        bad = sorted({t for t in tiles if t >= counts[name]})
        need(not bad, f"{path.name}: tiles {bad} not in the {counts[name]}-tile set")
        need(all(a & 3 == 0 for a in attrs), f"{path.name}: attribute low bits set")
        need(len(set(tiles)) > 20, f"{path.name}: hardly anything drawn")
    path = RES / "maps" / "WorldRS.raw"
    data = path.read_bytes()
    need(len(data) == MAP_W * MAP_H, f"{path.name}: {len(data)} bytes")
    need(max(data) < 255, f"{path.name}: uses tile {max(data)}")
    need(len(set(data)) > 60, f"{path.name}: only {len(set(data))} different tiles")

    for fname, side in (("quendrel.png", 256), ("quendrel-64.png", 64)):
        with Image.open(RES / "icon" / fname) as img:
            need(img.size == (side, side) and img.format == "PNG", f"{fname}: {img.format} {img.size}")

    readme = (RES / "tilesets" / "README.md").read_text(encoding="utf-8")
    need(readme == readme_text(), "README.md is out of date")
    return problems


def write_previews(outdir):
    outdir = Path(outdir)
    outdir.mkdir(parents=True, exist_ok=True)
    for name, (_, _, _, count) in GIF_SPECS.items():
        with Image.open(RES / "tilesets" / f"{name}.gif") as img:
            img.load()
            enlarge(img, 4).save(outdir / f"tileset-{name}.png")
            tiles = tiles_from_image(img, count)
        data = (RES / "maps" / f"{name}.raw").read_bytes()
        enlarge(render_4bpp(data, tiles, SCREEN_W), 3).save(outdir / f"map-{name}.png")
    with Image.open(RES / "tilesets" / "World.bmp") as img:
        img.load()
        enlarge(img, 4).save(outdir / "tileset-World.png")
        tiles = tiles_from_image(img, 512)
    data = (RES / "maps" / "WorldRS.raw").read_bytes()
    enlarge(render_8bpp(data, tiles, MAP_W), 2).save(outdir / "map-WorldRS.png")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw Quendrel's built-in tilesets, icon and maps.")
    parser.add_argument("--check", action="store_true", help="only check the files in resources/")
    parser.add_argument("--preview", metavar="DIR", help="also write enlarged PNG previews into DIR")
    args = parser.parse_args(argv)
    if not args.check:
        write_all()
    problems = check_all()
    for p in problems:
        print("problem:", p, file=sys.stderr)
    if args.preview:
        write_previews(args.preview)
    if problems:
        return 1
    print("resources ok" if args.check else "resources written and checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
