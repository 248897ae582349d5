"""The five intro tilesets (Ruby, Sapphire, Emerald, FireRed, LeafGreen): fills,
frames and shapes, the one tile layout they share, and their pictures."""

import math

from PIL import Image

from drawing import BAYER4, dither_pick, flip_h, flip_v, grid, T, transpose
from intro_palette import (
    A1, A2, A3, art, BG, BG2, FAMILIES, FINE, INTRO_SETS, K, M1, M2, M3, M4, M5, W, WARM, Y1, Y2)
from intro_font import draw_glyph, GLYPHS, tall_glyph, WIDE_GLYPHS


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


# What each intro tileset file must be, as the check reads it back.
GIF_TILESETS = {  # name: (width, height, palette entries, tiles)
    "Ruby": (128, 128, 16, 256), "Sapphire": (128, 128, 16, 256),
    "Emerald": (128, 128, 16, 256), "FireRed": (72, 120, 16, 135),
    "LeafGreen": (328, 24, 32, 123),
}
