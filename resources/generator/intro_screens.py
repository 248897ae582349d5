"""The ready-made intro screens Ruby.raw ... LeafGreen.raw: a framed title, the
edition's name and a few lines of text, scenery and stars, in 4bpp cells."""

from drawing import mix32
from intro_palette import INTRO_SETS
from intro_tileset import intro_tile_count, INTRO_TILES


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
