"""Drawing primitives every picture shares: the tile side, a deterministic hash
for scattered detail, tile grids and their flips, ordered dithering, and
colours written as hex."""

T = 8  # tile side in pixels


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


def rgb(hexstr):
    return tuple(int(hexstr[i:i + 2], 16) for i in (0, 2, 4))


def palette(*hexes):
    return [rgb(h) for h in hexes]
