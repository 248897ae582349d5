"""The world tileset (World.bmp): terrains meeting through corner-based
transition tiles, roads, bridges, places and details, in a summer and a
winter look."""

import math

from PIL import Image

from drawing import T, unit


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
    # Tile 255 is left plain and out of the maps: a reader that numbers every
    # tile from 255 on FF would show the winter tile 256 for the byte 255.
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
