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
    resources/icon/quendrel.png (256 x 256), quendrel-16.png ... quendrel-128.png
                                                            (16, 32, 48, 64, 128)
    resources/icon/tools/<tool>-24.png, <tool>-48.png       the map tool bar's icons: paint,
                                                            fill-area, replace, select,
                                                            pick-up, fill-map
    resources/maps/Ruby.raw ... Emerald.raw                 intro screens, 4bpp cells
    resources/maps/WorldRS.raw                              world map, 8bpp cells

and then checks what it wrote (formats, sizes, palettes, map lengths and tile
numbers).  Other modes:

    --check          only check the files already in resources/
    --preview DIR    also write enlarged PNG views of every tileset and map
                     (maps composed tile by tile with their flips, the tool
                     icons on a light and a dark tool bar) into DIR

Every pixel comes from the drawing code in the modules beside this one:

    drawing.py          primitives every picture shares (hash, grids, flips, dithering)
    intro_palette.py    the intro sets' palette roles and colour schemes
    intro_font.py       the intro sets' pixel font and title letters
    intro_tileset.py    the intro tilesets: fills, frames, shapes, layout, pictures
    world_tileset.py    the world tileset: terrain transitions, roads, places
    world_map.py        the world map WorldRS.raw
    intro_screens.py    the intro screens Ruby.raw ... LeafGreen.raw
    icon.py             the window icon
    tool_icons.py       the map tool bar's icons
    tileset_readme.py   resources/tilesets/README.md
    outputs.py          writing, checking and previews

The tile-name tables are the single place that gives tiles their numbers: the
tilesets are drawn from them, the maps are written through them and the README
is generated from them.
"""

import argparse
import importlib.util
import sys

# The generator runs from the source tree (also as a test); it leaves no
# bytecode caches there.
sys.dont_write_bytecode = True

if importlib.util.find_spec("PIL") is None:
    sys.exit("make_resources.py needs Pillow (Debian package python3-pil); "
             "on Debian run it with /usr/bin/python3")

from outputs import check_all, write_all, write_previews  # noqa: E402


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw Quendrel's built-in tilesets, icons and maps.")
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
