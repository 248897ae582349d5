"""Writing every resource file, checking the files in resources/, and the
enlarged previews."""

import struct
from pathlib import Path

from PIL import Image

from drawing import T
from intro_palette import INTRO_SETS
from intro_tileset import GIF_TILESETS, intro_image
from world_tileset import world_image
from world_map import MAP_H, MAP_W, world_map_bytes
from intro_screens import FLIP_H, FLIP_V, intro_screen, SCREEN_H, SCREEN_W
from icon import ICON_SIZES, icon_at, icon_file_name
from tool_icons import TOOL_ICON_NAMES, TOOL_ICON_SIZES, tool_icon_at, tool_icon_file_name
from tileset_readme import check_readme_covers_everything, readme_text


RES = Path(__file__).resolve().parent.parent


def write_all():
    (RES / "tilesets").mkdir(parents=True, exist_ok=True)
    (RES / "icon" / "tools").mkdir(parents=True, exist_ok=True)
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
    for side in ICON_SIZES:
        icon_at(side).save(RES / "icon" / icon_file_name(side), format="PNG")
    for name in TOOL_ICON_NAMES:
        for side in TOOL_ICON_SIZES:
            tool_icon_at(name, side).save(RES / "icon" / tool_icon_file_name(name, side), format="PNG")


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
    for name, (w, h, entries, tiles) in GIF_TILESETS.items():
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

    for name in GIF_TILESETS:
        path = RES / "maps" / f"{name}.raw"
        data = path.read_bytes()
        need(len(data) == SCREEN_W * SCREEN_H * 2, f"{path.name}: {len(data)} bytes")
        tiles = data[0::2]
        attrs = data[1::2]
        bad = sorted({t for t in tiles if t >= counts[name]})
        need(not bad, f"{path.name}: tiles {bad} not in the {counts[name]}-tile set")
        need(all(a & 3 == 0 for a in attrs), f"{path.name}: attribute low bits set")
        need(len(set(tiles)) > 20, f"{path.name}: hardly anything drawn")
        need(data == intro_screen(name), f"{path.name}: differs from what the generator draws")
    path = RES / "maps" / "WorldRS.raw"
    data = path.read_bytes()
    need(len(data) == MAP_W * MAP_H, f"{path.name}: {len(data)} bytes")
    need(max(data) < 255, f"{path.name}: uses tile {max(data)}")
    need(len(set(data)) > 60, f"{path.name}: only {len(set(data))} different tiles")
    need(data == world_map_bytes(), f"{path.name}: differs from what the generator draws")

    for side in ICON_SIZES:
        fname = icon_file_name(side)
        with Image.open(RES / "icon" / fname) as img:
            need(img.size == (side, side) and img.format == "PNG", f"{fname}: {img.format} {img.size}")
            need(img.convert("RGBA").tobytes() == icon_at(side).tobytes(), f"{fname}: differs from what the generator draws")

    for name in TOOL_ICON_NAMES:
        for side in TOOL_ICON_SIZES:
            fname = tool_icon_file_name(name, side)
            with Image.open(RES / "icon" / fname) as img:
                need(img.size == (side, side) and img.format == "PNG", f"{fname}: {img.format} {img.size}")
                alpha = img.convert("RGBA").getchannel("A")
                need(alpha.getextrema() == (0, 255), f"{fname}: not a picture on a transparent background")
                need(img.convert("RGBA").tobytes() == tool_icon_at(name, side).tobytes(),
                     f"{fname}: differs from what the generator draws")

    readme = (RES / "tilesets" / "README.md").read_text(encoding="utf-8")
    need(readme == readme_text(), "README.md is out of date")
    return problems


def write_previews(outdir):
    outdir = Path(outdir)
    outdir.mkdir(parents=True, exist_ok=True)
    for name, (_, _, _, count) in GIF_TILESETS.items():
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
    enlarge(tool_bars(), 4).save(outdir / "tool-icons.png")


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


def tool_bars():
    """The saved tool icons side by side, each at every size, on a light tool
    bar above and a dark one below."""
    gap = 4
    width = gap + sum(side + gap for side in TOOL_ICON_SIZES) * len(TOOL_ICON_NAMES)
    height = max(TOOL_ICON_SIZES) + 2 * gap
    img = Image.new("RGB", (width, 2 * height))
    for row, bar in enumerate(((0xEF, 0xEF, 0xEF), (0x32, 0x32, 0x36))):
        img.paste(bar, (0, row * height, width, (row + 1) * height))
        x = gap
        for name in TOOL_ICON_NAMES:
            for side in TOOL_ICON_SIZES:
                with Image.open(RES / "icon" / tool_icon_file_name(name, side)) as icon:
                    icon = icon.convert("RGBA")
                    img.paste(icon, (x, row * height + (height - side) // 2), icon)
                x += side + gap
    return img


def enlarge(img, k):
    return img.convert("RGB").resize((img.width * k, img.height * k), Image.NEAREST)
