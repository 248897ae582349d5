"""The window icon, drawn from tiles of the built-in tilesets."""

import math

from PIL import Image

from drawing import T
from intro_palette import INTRO_SETS
from intro_tileset import draw_intro_tiles, INTRO_TILES
from world_tileset import SUMMER, WORLD_LAYOUT, WORLD_TILES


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
    return img


# The desktop's icon sizes, each from the 64-pixel drawing by whole factors only, so
# that every run and every Pillow draws the same pixels: larger ones by repeating
# pixels, smaller ones by averaging whole squares (48 from the drawing tripled).
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon_at(side):
    img = icon_images()
    if side >= 64:
        return img.resize((side, side), Image.NEAREST)
    if 64 % side != 0:
        img = img.resize((64 * 3, 64 * 3), Image.NEAREST)
    return img.resize((side, side), Image.BOX)


def icon_file_name(side):
    """quendrel.png is the 256-pixel icon, the others quendrel-<side>.png."""
    return "quendrel.png" if side == 256 else f"quendrel-{side}.png"
