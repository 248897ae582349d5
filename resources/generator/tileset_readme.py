"""resources/tilesets/README.md: which tile numbers hold what, generated from
the layout tables so it cannot drift from the pictures."""

from intro_palette import INTRO_SETS
from intro_tileset import GIF_TILESETS, INTRO_LAYOUT, INTRO_TILES, TALL_CHARS
from world_map import MAP_H, MAP_W
from world_tileset import (
    ROAD_E, ROAD_N, ROAD_S, ROAD_W, WANG_BLOCKS, WORLD_FREE, WORLD_LAYOUT, WORLD_TILES)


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
    for name, (w, h, entries, tiles) in GIF_TILESETS.items():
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
        "Tile 255 is plain deep sea and no map uses it.  The byte 255 in an 8bpp",
        "map names this tile (column 31, row 7), but a reader that gives every tile",
        "from 255 on the number FF shows the first of those in column order, the",
        "winter deep sea at column 0, row 8; without the byte 255 the maps look the",
        "same to both.",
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
              f"World.bmp, {MAP_W} x {MAP_H} cells, one byte per cell.", ""]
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
