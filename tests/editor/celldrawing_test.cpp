#include "editor/celldrawing.h"

#include <gtest/gtest.h>
#include <vector>

namespace quendrel {
namespace {

constexpr Rgb kOutside = 0x00FEFEFE;
constexpr Rgb kBackground = 0x00FFFFE1;

// A tileset of 21 x 13 pixels: three tiles across and two down, the right and
// bottom ones cut short by the picture's edge; every pixel its own colour and
// its own colour index.
struct Fixture {
    Picture tileset{21, 13};
    ColourIndexes indexes;
    TilesetIndex index;
    PaletteColours palette;

    Fixture() {
        indexes.width = tileset.width();
        indexes.height = tileset.height();
        for (int y = 0; y < tileset.height(); ++y) {
            for (int x = 0; x < tileset.width(); ++x) {
                tileset.setPixel(x, y, rgb(x, y, 100));
                indexes.indexes.push_back(static_cast<std::uint8_t>((11 * x + 17 * y) % 256));
            }
        }
        index.rebuild(tileset.width(), tileset.height());
        std::vector<Rgb> colours;
        for (int i = 0; i < 256; ++i) {
            colours.push_back(rgb(i, 255 - i, 7));
        }
        palette.set(colours);
    }

    CellArt art(MapMode mode, bool coloured) const {
        CellArt a;
        a.tileset = &tileset;
        a.outside = kOutside;
        a.index = &index;
        a.mode = mode;
        if (coloured) {
            a.indexes = &indexes;
            a.palette = &palette;
        }
        a.background = kBackground;
        return a;
    }

    // What pixel (x, y) of a cell holding `cell` shows, worked out pixel by pixel.
    Rgb expected(MapCell cell, MapMode mode, bool coloured, int x, int y) const {
        if (cell.tileState() != TileState::Set || cell.tile() >= index.cols() * index.rows()) {
            return kBackground;
        }
        const bool flips = mode != MapMode::EightBpp;
        const int sx = 8 * (cell.tile() % index.cols()) + (flips && cell.flipH() ? 7 - x : x);
        const int sy = 8 * (cell.tile() / index.cols()) + (flips && cell.flipV() ? 7 - y : y);
        if (sx >= tileset.width() || sy >= tileset.height()) {
            return kOutside;
        }
        if (!coloured) {
            return tileset.pixel(sx, sy);
        }
        const int i = indexes.indexes[static_cast<std::size_t>(sy * indexes.width + sx)];
        const int p = cell.hasPalette() ? cell.palette() : 0;
        // A 4BPP tile holds the index's low four bits; value 0 is the backdrop, colour 0.
        const int entry = mode == MapMode::FourBpp ? (i % 16 == 0 ? 0 : 16 * p + i % 16) : i;
        return palette.colours()[static_cast<std::size_t>(entry)];
    }
};

std::vector<MapCell> everyKindOfCell() {
    std::vector<MapCell> cells = {MapCell(), MapCell::cleared(), MapCell().withTile(9)}; // 9: no such tile
    for (int tile : {0, 2, 4, 5}) {                                                      // 2, 4, 5: cut short
        for (int f = 0; f < 4; ++f) {
            cells.push_back(MapCell().withTile(tile).withPalette(3 * tile + f).withFlip(f & 1, f & 2));
        }
    }
    cells.push_back(MapCell().withTile(1).withFlip(true, true)); // no palette: palette 0
    return cells;
}

// Every cell is an exact 8 x 8 copy of its tile, mirrored along each flipped
// axis (never in 8BPP, which keeps no flips), in the palette's colours when the
// view shows them, the background where there is no tile; and nothing outside
// its own square changes.
TEST(CellDrawing, EachCellIsItsTileExactlyMirroredInItsOwnSquare) {
    const Fixture f;
    for (const MapMode mode : {MapMode::FourBpp, MapMode::EightBpp, MapMode::EightBppText}) {
        for (const bool coloured : {false, true}) {
            for (const MapCell cell : everyKindOfCell()) {
                SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << (coloured ? " coloured" : "")
                                                << " cell " << std::hex << cell.bits());
                Picture dest(32, 24, rgb(1, 2, 3));
                const Rect drawn = drawCell(dest, 1, 1, cell, f.art(mode, coloured));
                EXPECT_EQ(drawn, (Rect{8, 8, 8, 8}));
                for (int y = 0; y < dest.height(); ++y) {
                    for (int x = 0; x < dest.width(); ++x) {
                        const bool inside = x >= 8 && x < 16 && y >= 8 && y < 16;
                        ASSERT_EQ(dest.pixel(x, y),
                                  inside ? f.expected(cell, mode, coloured, x - 8, y - 8) : rgb(1, 2, 3))
                            << x << "," << y;
                    }
                }
            }
        }
    }
}

// Drawing many cells at once, a line at a time, gives what drawing each does,
// into a picture cut short of the last column and row of cells, whose other
// pixels stay as they were.
TEST(CellDrawing, ManyCellsAtOnceEqualEachDrawnInTurn) {
    const Fixture f;
    const std::vector<MapCell> kinds = everyKindOfCell();
    // A 7 x 5 map drawn into a picture of 53 x 37 pixels.
    for (const bool coloured : {false, true}) {
        Picture noise(53, 37);
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) {
                noise.setPixel(x, y, static_cast<Rgb>(0x01000000u + 7919u * static_cast<unsigned>(x + 1000 * y)));
            }
        }
        const CellArt art = f.art(MapMode::FourBpp, coloured);
        Picture one = noise;
        Picture all = noise;
        std::vector<MapCell> cells;
        for (int i = 0; i < 7 * 5; ++i) {
            cells.push_back(kinds[static_cast<std::size_t>(i) % kinds.size()]);
        }
        const TileMap grid = TileMap::fromCells(7, 5, cells);
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 7; ++c) {
                drawCell(one, c, r, grid.at(c, r), art);
            }
        }
        const Rect drawn = drawCells(all, grid, {0, 0, 7, 5}, art);
        EXPECT_EQ(drawn, (Rect{0, 0, 53, 37}));
        EXPECT_TRUE(one == all);
        // Part of the map: only its squares.
        Picture part = noise;
        drawCells(part, grid, {2, 1, 3, 2}, art);
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) {
                const bool inside = x >= 16 && x < 40 && y >= 8 && y < 24;
                ASSERT_EQ(part.pixel(x, y), inside ? one.pixel(x, y) : noise.pixel(x, y)) << x << "," << y;
            }
        }
    }
    // The whole map in a picture of its own is 8 x 8 pixels a cell.
    const Picture whole =
        drawMap(TileMap::fromCells(3, 2, std::vector<MapCell>(6, kinds[4])), f.art(MapMode::FourBpp, false));
    EXPECT_EQ(whole.width(), 24);
    EXPECT_EQ(whole.height(), 16);
}

} // namespace
} // namespace quendrel
