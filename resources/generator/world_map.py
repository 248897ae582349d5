"""The ready-made world map WorldRS.raw for World.bmp: terrain at every tile
corner, made legal for the transition tiles, towns joined by roads and
bridges, details scattered by a position hash."""

import math

from drawing import unit
from world_tileset import (
    ROAD_E, ROAD_N, ROAD_S, ROAD_W, TERRAINS, WANG_BLOCKS, WANG_PIECE, WORLD_TILES)


# ---------------------------------------------------------------------------
# World map (64 x 64 cells, one byte per cell)
# ---------------------------------------------------------------------------

MAP_W, MAP_H = 64, 64
ALLOWED = {frozenset(p[:2]) for p in WANG_BLOCKS}


def value_noise(x, y, scale, seed):
    gx, gy = x / scale, y / scale
    x0, y0 = math.floor(gx), math.floor(gy)
    fx, fy = gx - x0, gy - y0
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    v00, v10 = unit(seed, x0, y0), unit(seed, x0 + 1, y0)
    v01, v11 = unit(seed, x0, y0 + 1), unit(seed, x0 + 1, y0 + 1)
    return (v00 * (1 - sx) + v10 * sx) * (1 - sy) + (v01 * (1 - sx) + v11 * sx) * sy


# The noise field is read from this corner on: with it the coasts, the ridge
# and the woods take the outline that the places below were set against.
NOISE_ORIGIN = (1, -1)


def fbm(x, y, seed):
    x, y = x + NOISE_ORIGIN[0], y + NOISE_ORIGIN[1]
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


LAND_BLOBS = [(30, 30, 20, 16, 1.0), (44, 43, 12, 10, 0.75), (15, 45, 10, 8, 0.7),
              (37, 16, 13, 7, 0.6), (18, 19, 8, 7, 0.5), (51, 23, 6, 5, 0.5)]
BAYS = [(60, 34, 7, 4, 0.9), (4, 25, 6, 5, 0.6), (35, 63, 9, 5, 0.8), (23, 5, 7, 4, 0.5)]
ISLETS = [(56, 13, 3.6, 3.2, 1.0), (8, 55, 2.8, 2.4, 1.0)]
RIDGE = [(17, 15), (26, 12), (36, 13), (41, 17)]
FOREST_BLOBS = [(12, 27, 6, 8, 1.0), (51, 37, 5, 7, 1.0), (23, 49, 7, 4, 1.0),
                (41, 28, 5, 3, 0.9), (20, 23, 4, 3, 0.8), (37, 37, 3, 3, 0.7)]
DESERT = (45, 47, 7, 5, 1.0)
LAKE = (18, 36, 2.6, 2.2)
RIVERS = [  # vertex paths, four-connected, carved as narrow water
    [(34, 17), (34, 28), (30, 28), (30, 45), (30, 59)],
    [(18, 36), (9, 36), (2, 36)],
]
# Vertex rectangles (x0, y0, x1, y1 inclusive) set by hand: a straight strait
# so a bridge can reach the north-east island.
FORCED = [(46, 13, 50, 14, "grass"), (51, 13, 54, 14, "shallow"), (55, 13, 57, 14, "grass")]
# Towns, by cell; the big castle takes its cell and the three to its right
# and below.
TOWNS = {
    "castle": ("bigcastle", (35, 32)),
    "west": ("village", (11, 41)),
    "lake": ("village", (23, 32)),
    "east": ("town", (46, 31)),
    "port": ("port", (38, 48)),
    "temple": ("temple", (50, 42)),
    "cave": ("cave", (23, 18)),
    "north": ("city", (47, 20)),
    "isle": ("tower", (57, 12)),
}
ROUTES = [("castle", "east"), ("castle", "lake"), ("lake", "west"),
          ("castle", "port"), ("lake", "cave"),
          ("east", "north"), ("north", "isle")]
# Single landmarks off the roads.
LANDMARKS = [("ruins", (19, 27)), ("lighthouse", (8, 39)), ("camp", (41, 39)),
             ("tower", (15, 47))]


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
    for name, (x, y) in (("ship", (9, 9)), ("whirlpool", (59, 51)), ("searock", (3, 23)),
                         ("searock", (61, 31)), ("ship", (49, 60))):
        assert names[y][x] in ("deep", "deep.waves"), (name, x, y, names[y][x])
        names[y][x] = name
    for qy in range(2):
        for qx in range(2):
            x, y = 2 + qx, 59 + qy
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
