"""The map tool bar's icons, drawn flat in the window icon's colours.

Every icon is a list of shapes laid out on a 24 x 24 grid of units and drawn
at each size on its own: a pixel takes the colour of the shape its centre
falls in, so the 48-pixel picture has its own finer curves and diagonals and
no pixel is blended.  A shape is given by its signed distance (negative
inside); the band just outside it, one unit wide, is its dark outline, which
keeps the icon apart from a light tool bar while its bright fills carry it
on a dark one.
"""

import math

from PIL import Image


UNITS = 24  # the side of the grid every icon is laid out on
TOOL_ICON_SIZES = (24, 48)

# The window icon's colours: its outline, its selection, its pencil's wood and metal.
INK = (20, 22, 34)
YELLOW = (255, 214, 64)
ORANGE = (226, 84, 40)
ORANGE_LIGHT = (250, 120, 60)
METAL = (200, 204, 214)
METAL_LIGHT = (236, 238, 244)
METAL_DARK = (140, 144, 156)
# The paint every tool lays down.
PAINT = (58, 150, 236)
PAINT_LIGHT = (128, 196, 252)
PAINT_DARK = (30, 96, 176)
GRASS = (84, 170, 64)
GRASS_LIGHT = (146, 212, 92)
GRASS_DARK = (46, 116, 44)
RUBBER = (214, 56, 72)
RUBBER_LIGHT = (248, 112, 118)
GLASS = (214, 234, 244)
BRISTLE = (196, 156, 96)
BRISTLE_LIGHT = (238, 212, 160)


# ---------------------------------------------------------------------------
# Signed distances, in units
# ---------------------------------------------------------------------------


def box(x0, y0, x1, y1, r=0.0):
    """The rectangle x0..x1 by y0..y1, its corners rounded by r."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return d


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    """Near enough to a distance for an outline: the ellipse's equation over
    the length of its gradient."""
    def d(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        gradient = 2 * math.hypot(u / rx, v / ry)
        return (u * u + v * v - 1) / gradient if gradient else -min(rx, ry)
    return d


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)
    t = min(max(t, 0.0), 1.0)
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def capsule(ax, ay, bx, by, r):
    """The segment a-b thickened by r on every side."""
    return lambda x, y: segment_distance(x, y, ax, ay, bx, by) - r


def polygon(points):
    """Any simple polygon, its corners in order."""
    edges = list(zip(points, points[1:] + points[:1]))

    def d(x, y):
        best = min(segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def arc(cx, cy, radius, start, end, half_width):
    """The circle's arc from angle start to end (degrees, clockwise on screen
    as y runs down), thickened by half_width, its ends rounded."""
    a0, a1 = math.radians(start), math.radians(end)
    ends = [(cx + radius * math.cos(a), cy + radius * math.sin(a)) for a in (a0, a1)]

    def d(x, y):
        a = math.atan2(y - cy, x - cx)
        while a < a0:
            a += 2 * math.pi
        if a <= a1:
            return abs(math.hypot(x - cx, y - cy) - radius) - half_width
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - half_width
    return d


def union(*parts):
    return lambda x, y: min(p(x, y) for p in parts)


def cut(shape, away):
    """shape without what away covers."""
    return lambda x, y: max(shape(x, y), -away(x, y))


class Placement:
    """Turns a drawing laid out around (0, 0) by degrees clockwise, scales it
    and puts its origin at (x, y)."""

    def __init__(self, x, y, degrees, scale=1.0):
        self.x, self.y, self.scale = x, y, scale
        a = math.radians(degrees)
        self.cos, self.sin = math.cos(a), math.sin(a)

    def point(self, lx, ly):
        return (self.x + self.scale * (lx * self.cos - ly * self.sin),
                self.y + self.scale * (lx * self.sin + ly * self.cos))

    def local(self, x, y):
        dx, dy = (x - self.x) / self.scale, (y - self.y) / self.scale
        return dx * self.cos + dy * self.sin, -dx * self.sin + dy * self.cos

    def shape(self, local_shape):
        def d(x, y):
            return local_shape(*self.local(x, y)) * self.scale
        return d

    def paint(self, local_paint):
        """A colour chosen from local coordinates, or a plain colour."""
        if not callable(local_paint):
            return local_paint
        return lambda x, y: local_paint(*self.local(x, y))


def split(colour_a, colour_b, line):
    """colour_a where line (a signed distance) is negative, colour_b elsewhere."""
    return lambda x, y: colour_a if line(x, y) < 0 else colour_b


# ---------------------------------------------------------------------------
# The canvas
# ---------------------------------------------------------------------------


class Canvas:
    def __init__(self, side):
        self.side = side
        self.image = Image.new("RGBA", (side, side), (0, 0, 0, 0))
        self.px = self.image.load()
        self.unit = UNITS / side
        self.centres = [(i + 0.5) * self.unit for i in range(side)]

    def pixels(self):
        for j, y in enumerate(self.centres):
            for i, x in enumerate(self.centres):
                yield i, j, x, y

    def outline(self, shape, width=1.0, colour=INK):
        """The band up to width units around shape."""
        for i, j, x, y in self.pixels():
            if shape(x, y) <= width:
                self.px[i, j] = colour + (255,)

    def fill(self, shape, paint):
        for i, j, x, y in self.pixels():
            if shape(x, y) <= 0:
                colour = paint(x, y) if callable(paint) else paint
                self.px[i, j] = colour + (255,)

    def figure(self, parts, width=1.0):
        """One object of several parts (shape, paint): one outline round them
        all, then the fills in order, the later above the earlier."""
        self.outline(union(*(shape for shape, _ in parts)), width)
        for shape, paint in parts:
            self.fill(shape, paint)


# ---------------------------------------------------------------------------
# The pieces the icons share
# ---------------------------------------------------------------------------


def bucket_parts(place):
    """A paint bucket laid out upright around (0, 0), its mouth up and seen
    a little from above, full of paint: its parts, and its handle apart,
    which goes behind it."""
    body = union(polygon([(-5.0, -3.6), (5.0, -3.6), (4.0, 5.6), (-4.0, 5.6)]),
                 ellipse(0.0, 5.6, 4.0, 1.2))
    body_paint = (lambda x, y: METAL_LIGHT if x < -1.6 else METAL if x < 2.6 else METAL_DARK)
    rim = ellipse(0.0, -3.6, 5.4, 1.9)
    paint = ellipse(0.0, -3.4, 4.2, 1.2)
    handle = arc(0.0, -3.6, 5.4, 180.0, 360.0, 0.55)
    return ([(place.shape(body), place.paint(body_paint)),
             (place.shape(rim), METAL_DARK),
             (place.shape(paint), PAINT)],
            place.shape(handle))


def draw_bucket(c, place, width=1.0):
    parts, handle = bucket_parts(place)
    c.outline(handle, width)
    c.fill(handle, METAL_DARK)
    c.figure(parts, width)


def tile_parts(x0, y0, side, light, base, dark):
    """A small tile: plain, lit along its top and left, shaded along its
    bottom and right."""
    x1, y1 = x0 + side, y0 + side
    edge = max(1.0, side / 6)

    def paint(x, y):
        if x < x0 + edge or y < y0 + edge:
            return light if x - x0 < x1 - x or y - y0 < y1 - y else dark
        if x > x1 - edge or y > y1 - edge:
            return dark
        return base
    return box(x0, y0, x1, y1), paint


# ---------------------------------------------------------------------------
# The icons
# ---------------------------------------------------------------------------


def draw_paint(c):
    """A paint brush lying from the upper right to the lower left, its
    bristles dipped in paint, over a stroke of that paint."""
    c.figure([(capsule(3.6, 21.4, 15.0, 21.4, 1.2), PAINT)])
    place = Placement(13.6, 10.0, -45.0, 1.1)
    # Laid out along x: the handle to the right, the bristles to the left.
    handle = union(capsule(2.0, 0.0, 7.6, 0.0, 1.9), circle(7.6, 0.0, 2.2))
    ferrule = box(-2.2, -3.0, 2.4, 3.0, 0.6)
    bristles = polygon([(-2.0, -3.2), (-2.0, 3.2), (-7.0, 2.6), (-11.8, 0.0), (-7.0, -2.6)])
    bristles = union(bristles, circle(-5.8, 0.0, 2.8))
    tip = cut(bristles, box(-5.2, -4.0, 0.0, 4.0))
    c.figure([(place.shape(handle), place.paint(split(ORANGE_LIGHT, ORANGE, lambda x, y: y + 0.4))),
              (place.shape(ferrule), place.paint(split(METAL_LIGHT, METAL_DARK, lambda x, y: y + 0.2))),
              (place.shape(bristles), place.paint(split(BRISTLE_LIGHT, BRISTLE, lambda x, y: y + 0.3))),
              (place.shape(tip), place.paint(split(PAINT_LIGHT, PAINT_DARK, lambda x, y: y + 0.3)))])


def draw_fill_area(c):
    """A paint bucket tipped over to the right, paint pouring over its lip
    and falling in a drop."""
    place = Placement(9.4, 7.6, 118.0, 1.15)
    draw_bucket(c, place)
    lip = place.point(4.6, -3.4)
    stream = union(capsule(lip[0], lip[1], lip[0] + 0.6, 14.6, 1.2),
                   place.shape(ellipse(3.0, -3.4, 2.4, 1.0)))
    fall = lip[0] + 0.6
    drop = union(circle(fall, 20.6, 2.2), polygon([(fall - 2.1, 20.0), (fall + 2.1, 20.0), (fall, 16.8)]))
    c.figure([(stream, PAINT)])
    c.figure([(drop, split(PAINT_LIGHT, PAINT, lambda x, y: x - fall + 0.6))])


def draw_replace(c):
    """Two small tiles, grass at the upper left and water at the lower
    right, and a circular arrow turning round between them."""
    grass, grass_paint = tile_parts(1.5, 1.5, 9.0, GRASS_LIGHT, GRASS, GRASS_DARK)
    water, water_paint = tile_parts(13.5, 13.5, 9.0, PAINT_LIGHT, PAINT, PAINT_DARK)
    c.figure([(grass, grass_paint)])
    c.figure([(water, water_paint)])
    # The arrow's two halves run clockwise through the free corners: from the
    # grass round the upper right to the water, and on round the lower left.
    for start, end, head in ((-80.0, -10.0, 0.0), (100.0, 170.0, 180.0)):
        body = arc(12.0, 12.0, 8.6, start, end, 1.0)
        a = math.radians(head)
        hx, hy = 12.0 + 8.6 * math.cos(a), 12.0 + 8.6 * math.sin(a)
        # The head points along the turn (clockwise), its base across the arc.
        tx, ty = -math.sin(a), math.cos(a)
        nx, ny = math.cos(a), math.sin(a)
        tip = (hx + 3.0 * tx, hy + 3.0 * ty)
        left = (hx - 0.6 * tx + 3.0 * nx, hy - 0.6 * ty + 3.0 * ny)
        right = (hx - 0.6 * tx - 3.0 * nx, hy - 0.6 * ty - 3.0 * ny)
        arrow = union(body, polygon([tip, left, right]))
        c.figure([(arrow, YELLOW)])


def draw_select(c):
    """A dashed rectangle, its dashes alternately yellow and dark, so that
    the dark ones show on a light tool bar and the yellow ones on a dark one."""
    x0, y0, x1, y1 = 2.0, 4.0, 22.0, 20.0
    band = cut(box(x0, y0, x1, y1), box(x0 + 2.0, y0 + 2.0, x1 - 2.0, y1 - 2.0))
    dash = 3.0

    def paint(x, y):
        # Position along the border, counted from each corner so that every
        # corner is yellow.
        along = min(x - x0, x1 - x) if min(y - y0, y1 - y) < 2.0 else min(y - y0, y1 - y)
        return YELLOW if int(along // dash) % 2 == 0 else INK
    c.fill(band, paint)


def draw_pick_up(c):
    """An eyedropper held slanting, its rubber bulb up to the right, paint
    in its glass and a drop falling from its point."""
    place = Placement(13.4, 10.0, 45.0, 1.15)
    # Laid out along y: the bulb at the top (negative y), the point below.
    bulb = capsule(0.0, -8.0, 0.0, -5.2, 2.6)
    collar = box(-3.2, -3.8, 3.2, -2.2, 0.6)
    glass = polygon([(-1.5, -2.4), (1.5, -2.4), (1.5, 5.0), (0.5, 9.0), (-0.5, 9.0), (-1.5, 5.0)])
    liquid = cut(glass, box(-3.0, -3.0, 3.0, 2.0))
    c.figure([(place.shape(bulb), place.paint(split(RUBBER_LIGHT, RUBBER, lambda x, y: -x - 0.6))),
              (place.shape(collar), place.paint(split(METAL_LIGHT, METAL_DARK, lambda x, y: -x))),
              (place.shape(glass), GLASS),
              (place.shape(liquid), place.paint(split(PAINT_LIGHT, PAINT, lambda x, y: -x - 0.3)))])
    point = place.point(0.0, 9.6)
    drop = union(circle(point[0], 21.4, 1.8),
                 polygon([(point[0] - 1.75, 21.0), (point[0] + 1.75, 21.0), (point[0], 18.6)]))
    c.figure([(drop, PAINT)])


def draw_fill_map(c):
    """A board of 3 x 3 tiles all of one paint, and a small bucket of that
    paint at the lower right, tipped towards the board."""
    cell = 6.0
    x0, y0 = 1.0, 1.0
    board = box(x0, y0, x0 + 3 * cell + 2.0, y0 + 3 * cell + 2.0)
    c.outline(board)
    for r in range(3):
        for k in range(3):
            tx, ty = x0 + 1.0 + k * cell, y0 + 1.0 + r * cell
            shape, paint = tile_parts(tx, ty, cell - 1.0, PAINT_LIGHT, PAINT, PAINT_DARK)
            c.fill(shape, paint)
    draw_bucket(c, Placement(18.4, 17.6, -30.0, 0.9))


DRAWINGS = {
    "paint": draw_paint,
    "fill-area": draw_fill_area,
    "replace": draw_replace,
    "select": draw_select,
    "pick-up": draw_pick_up,
    "fill-map": draw_fill_map,
}
TOOL_ICON_NAMES = tuple(DRAWINGS)


def tool_icon_at(name, side):
    canvas = Canvas(side)
    DRAWINGS[name](canvas)
    return canvas.image


def tool_icon_file_name(name, side):
    """tools/<name>-<side>.png under resources/icon."""
    return f"tools/{name}-{side}.png"
