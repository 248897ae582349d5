#include "editor/celldrawing.h"

#include "toolkit/units.h"

#include <algorithm>
#include <cstring>

namespace quendrel {

void PaletteColours::set(std::span<const Rgb> colours) {
    m_colours.assign(256, rgb(0, 0, 0));
    std::copy_n(colours.begin(), std::min<std::size_t>(colours.size(), 256), m_colours.begin());
    for (int row = 0; row <= 16; ++row) {
        for (int i = 0; i < 256; ++i) {
            // The index reaching here is the picture's, 0 ... 255; a 4BPP tile keeps its
            // low four bits, so 16, 32 ... are value 0 too: the backdrop.
            const int entry = row == 16 ? i : (i % 16 == 0 ? 0 : 16 * row + i % 16);
            m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)] =
                m_colours[static_cast<std::size_t>(entry)];
        }
    }
}

namespace {

using TilePixels = std::array<Rgb, kTileSize * kTileSize>;

// Where the eight lines of one cell's tile come from: the tileset's pixels, its
// colour indexes in a palette row's colours, or one colour for a cell without a tile.
struct TileLines {
    const Rgb* pixels = nullptr;
    const std::uint8_t* indexes = nullptr;
    const Rgb* colours = nullptr;
    std::ptrdiff_t stride = 0;
    bool flipH = false;
    bool flipV = false;
    Rgb fill = 0;
};

// The tile of `cell` as the art draws it. A tile reaching past the tileset's edge
// is first gathered into `scratch`, reading what lies past the edge as `art.outside`.
TileLines tileLinesOf(MapCell cell, const CellArt& art, TilePixels& scratch) {
    TileLines t;
    t.fill = art.background;
    if (art.tileset == nullptr || art.index == nullptr || cell.tileState() != TileState::Set) {
        return t;
    }
    const auto source = art.index->findNumber(cell.tile());
    if (!source) {
        return t;
    }
    const bool flips = modeHoldsFlips(art.mode);
    t.flipH = flips && cell.flipH();
    t.flipV = flips && cell.flipV();
    const int sx = kTileSize * source->col;
    const int sy = kTileSize * source->row;
    const bool coloured = art.indexes != nullptr && art.palette != nullptr && !art.indexes->empty();
    const int width = coloured ? art.indexes->width : art.tileset->width();
    const int height = coloured ? art.indexes->height : art.tileset->height();
    const Rgb* colours = nullptr;
    if (coloured) {
        const int paletteRow = modeHoldsPalettes(art.mode) ? (cell.hasPalette() ? cell.palette() : 0) : -1;
        colours = art.palette->row(paletteRow).data();
    }
    if (sx >= 0 && sy >= 0 && sx + kTileSize <= width && sy + kTileSize <= height) {
        t.stride = width;
        if (coloured) {
            t.indexes = art.indexes->indexes.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(sx);
            t.colours = colours;
        } else {
            t.pixels = art.tileset->row(sy) + sx;
        }
        return t;
    }
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const int px = sx + x;
            const int py = sy + y;
            Rgb c = art.outside;
            if (px >= 0 && py >= 0 && px < width && py < height) {
                c = coloured
                        ? colours[art.indexes->indexes[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                                       static_cast<std::size_t>(px)]]
                        : art.tileset->pixel(px, py);
            }
            scratch[static_cast<std::size_t>(y * kTileSize + x)] = c;
        }
    }
    t.pixels = scratch.data();
    t.stride = kTileSize;
    return t;
}

// Line j (0 ... 7) of a tile into `out`, its first `width` pixels (8, fewer at
// the picture's right edge). A mirrored line is the source line back to front.
void writeLine(const TileLines& t, int j, Rgb* out, int width) {
    const std::ptrdiff_t line = (t.flipV ? kTileSize - 1 - j : j) * t.stride;
    if (t.pixels != nullptr) {
        const Rgb* in = t.pixels + line;
        if (!t.flipH && width == kTileSize) {
            std::memcpy(out, in, kTileSize * sizeof(Rgb));
        } else if (!t.flipH) {
            std::copy_n(in, width, out);
        } else {
            for (int i = 0; i < width; ++i) {
                out[i] = in[kTileSize - 1 - i];
            }
        }
    } else if (t.indexes != nullptr) {
        const std::uint8_t* in = t.indexes + line;
        const Rgb* colours = t.colours;
        if (!t.flipH) {
            for (int i = 0; i < width; ++i) {
                out[i] = colours[in[i]];
            }
        } else {
            for (int i = 0; i < width; ++i) {
                out[i] = colours[in[kTileSize - 1 - i]];
            }
        }
    } else {
        std::fill_n(out, width, t.fill);
    }
}

// The part of cells `area` that falls inside `dest`, in cells.
Rect visibleCells(const Picture& dest, const TileMap& map, const Rect& area) {
    const Rect inMap = area.intersected({0, 0, std::max(0, map.columns()), std::max(0, map.rows())});
    const Rect inPicture{0, 0, (dest.width() + kTileSize - 1) / kTileSize, (dest.height() + kTileSize - 1) / kTileSize};
    return inMap.intersected(inPicture);
}

Rect pixelsOf(const Picture& dest, const Rect& cells) {
    return Rect{kTileSize * cells.x, kTileSize * cells.y, kTileSize * cells.width, kTileSize * cells.height}
        .intersected({0, 0, dest.width(), dest.height()});
}

} // namespace

Rect drawCell(Picture& dest, int col, int row, MapCell cell, const CellArt& art) {
    const Rect square =
        Rect{kTileSize * col, kTileSize * row, kTileSize, kTileSize}.intersected({0, 0, dest.width(), dest.height()});
    if (square.empty()) {
        return {};
    }
    TilePixels scratch;
    const TileLines t = tileLinesOf(cell, art, scratch);
    for (int y = square.y; y < square.bottom(); ++y) {
        writeLine(t, y - kTileSize * row, dest.row(y) + square.x, square.width);
    }
    return square;
}

Rect drawCells(Picture& dest, const TileMap& map, const Rect& area, const CellArt& art) {
    const Rect cells = visibleCells(dest, map, area);
    if (cells.empty()) {
        return {};
    }
    std::vector<TileLines> lines(static_cast<std::size_t>(cells.width));
    std::vector<TilePixels> scratch(static_cast<std::size_t>(cells.width));
    for (int r = cells.y; r < cells.bottom(); ++r) {
        for (int c = cells.x; c < cells.right(); ++c) {
            const auto i = static_cast<std::size_t>(c - cells.x);
            // A run of equal cells, as a fill leaves them, shares the first one's lines.
            if (i > 0 && map.at(c, r) == map.at(c - 1, r)) {
                lines[i] = lines[i - 1];
            } else {
                lines[i] = tileLinesOf(map.at(c, r), art, scratch[i]);
            }
        }
        const int top = kTileSize * r;
        const int bottom = std::min(top + kTileSize, dest.height());
        for (int y = top; y < bottom; ++y) {
            Rgb* out = dest.row(y);
            const int j = y - top;
            for (int c = cells.x; c < cells.right(); ++c) {
                const int x = kTileSize * c;
                const TileLines& t = lines[static_cast<std::size_t>(c - cells.x)];
                const int width = std::min(kTileSize, dest.width() - x);
                if (t.pixels != nullptr && !t.flipH && width == kTileSize) {
                    // The common case, a whole unmirrored line of the tileset's pixels.
                    std::memcpy(out + x, t.pixels + (t.flipV ? kTileSize - 1 - j : j) * t.stride,
                                kTileSize * sizeof(Rgb));
                } else {
                    writeLine(t, j, out + x, width);
                }
            }
        }
    }
    return pixelsOf(dest, cells);
}

Picture drawMap(const TileMap& map, const CellArt& art) {
    Picture picture(kTileSize * std::max(0, map.columns()), kTileSize * std::max(0, map.rows()), art.background);
    drawCells(picture, map, {0, 0, map.columns(), map.rows()}, art);
    return picture;
}

} // namespace quendrel
