// Tilesets as games keep them: raw tile graphics, and several pictures whose
// tiles follow one another, numbered and painted as one tileset.
#include "editor/mapsize.h"
#include "editor/palettes.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/celltexts.h"
#include "tests/support/loadedwindow.h"
#include "tileset/tilesheet.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

using testing::Bytes;

// Pixel (x, y) of tile t: a value of its own in every tile and row.
int tilePixel(int t, int x, int y, int levels) { return (t * 5 + x + 3 * y) % levels; }

// `tiles` tiles in GBA order: rows of 8 pixels, 4 bits a pixel with the left
// pixel in the low nibble, or a byte a pixel.
Bytes tileGraphics(int tiles, int bitsPerPixel) {
    Bytes bytes;
    for (int t = 0; t < tiles; ++t) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; x += bitsPerPixel == 4 ? 2 : 1) {
                bytes.push_back(bitsPerPixel == 4 ? static_cast<std::uint8_t>(tilePixel(t, x, y, 16) |
                                                                              tilePixel(t, x + 1, y, 16) << 4)
                                                  : static_cast<std::uint8_t>(tilePixel(t, x, y, 256)));
            }
        }
    }
    return bytes;
}

class TileSheets : public testing::LoadedWindow {
protected:
    bool openFile(const std::string& path) {
        platform.dialogAnswers.push_back(path);
        platform.messages.clear();
        form.openTilesetMenu.click();
        return platform.messages.empty();
    }
    testing::ScratchFolder folder;
};

// A .4bpp file opens as the indexed picture of the same tiles, 16 a row: its
// indexes are the tiles' pixels, its colours greys, its tiles numbered in file
// order, and the palette colours its cells as it does a picture's.
TEST_F(TileSheets, TileGraphicsOpenAsTheIndexedPictureOfTheirTiles) {
    for (const int depth : {4, 8}) {
        SCOPED_TRACE(depth);
        const int levels = depth == 4 ? 16 : 256;
        const std::string path = folder.file(depth == 4 ? "tiles.4BPP" : "tiles.8bpp");
        testing::writeAll(path, tileGraphics(20, depth));
        ASSERT_TRUE(openFile(path));
        const ColourIndexes& indexes = form.doc.tilesetColours;
        ASSERT_EQ(indexes.width, 128);
        ASSERT_EQ(indexes.height, 16);
        ASSERT_EQ(indexes.table.size(), static_cast<std::size_t>(levels));
        EXPECT_EQ(indexes.table[levels - 1], rgb(255, 255, 255));
        const Picture& shown = form.tilesetView.image();
        for (int t = 0; t < 20; ++t) {
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const int px = 8 * (t % 16) + x;
                    const int py = 8 * (t / 16) + y;
                    const int value = tilePixel(t, x, y, levels);
                    ASSERT_EQ(indexes.indexes[static_cast<std::size_t>(py * 128 + px)], value) << t;
                    ASSERT_EQ(shown.pixel(px, py), indexes.table[static_cast<std::size_t>(value)]) << t;
                }
            }
        }
        // Tile 19 is the last; the rest of its row holds no tile.
        EXPECT_EQ(form.TilesetCols, 16);
        EXPECT_EQ(form.doc.TilesetTable.at(3, 1), "13");
        EXPECT_EQ(form.doc.TilesetTable.at(4, 1), "");
        EXPECT_FALSE(form.doc.TilesetTable.findNumber(20));
        form.tilesetView.mouseDown(kLeftButton, 0, 8 * 2, 8);
        leftClick(8, 8);
        EXPECT_EQ(form.MapTiles.at(1, 1), "12");

        // With a palette's colours shown, cell pixels are the palette's colours of the
        // tile's values (all 256 of them in a 256-colour mode).
        setMapMode(form, depth == 4 ? MapMode::FourBpp : MapMode::EightBppText);
        std::vector<Rgb> colours;
        for (int i = 0; i < 256; ++i) {
            colours.push_back(rgb(i, 255 - i, (i * 7) % 256));
        }
        setPaletteColours(form, colours);
        form.showPaletteColoursMenu.click();
        ASSERT_TRUE(form.showPaletteColoursMenu.checked);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const int value = tilePixel(18, x, y, levels);
                ASSERT_EQ(form.mapView.image().pixel(8 + x, 8 + y), colours[static_cast<std::size_t>(value)]);
            }
        }
        form.showPaletteColoursMenu.click();
    }
}

// A file that is not whole tiles, or is empty, is refused with the reason and changes nothing.
TEST_F(TileSheets, TileGraphicsOfNoWholeTilesAreRefused) {
    struct Case {
        const char* name;
        std::size_t bytes;
        const char* reason;
    };
    for (const Case c :
         {Case{"cut.4bpp", 33, "il file ha 33 byte, che non fanno un numero intero di tile da 32 byte (4bpp)"},
          {"cut.8bpp", 96, "il file ha 96 byte, che non fanno un numero intero di tile da 64 byte (8bpp)"},
          {"none.4bpp", 0, "il file è vuoto: non contiene nessun tile"}}) {
        const Picture before = form.tilesetView.image();
        testing::writeAll(folder.file(c.name), Bytes(c.bytes, 0x11));
        EXPECT_FALSE(openFile(folder.file(c.name)));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text,
                  std::string("Impossibile aprire il TileSet selezionato: ") + c.reason + ".\n\nFile: " + c.name);
        EXPECT_EQ(form.tilesetView.image(), before);
        EXPECT_EQ(form.TilesetCols, 16);
    }
}

// A picture of cols x rows tiles whose tile k is the test tileset's tile first + k.
Picture tilesFrom(int first, int cols, int rows) {
    Picture p(8 * cols, 8 * rows);
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            p.setPixel(x, y, testing::testPixel(first + x / 8 + cols * (y / 8), x % 8, y % 8));
        }
    }
    return p;
}

// A picture appended gets the numbers after the tileset's last tile: shown from
// the first free place of its last row on, 16 a row as the first picture, it
// numbers, picks and paints as one tileset of all the tiles.
TEST_F(TileSheets, AnAppendedPictureContinuesTheNumbering) {
    open("/tiles/first.gif", tilesFrom(0, 16, 2)); // tiles 0 ... 31
    testing::setTileText(form, 5, 5, "21");        // tile 33: not there yet
    EXPECT_EQ(form.mapView.image().pixel(40, 40), form.mapView.backColor);
    platform.pictures["/tiles/second.bmp"] = tilesFrom(32, 3, 2); // tiles 32 ... 37
    platform.dialogAnswers.push_back("/tiles/second.bmp");
    form.appendTilesetMenu.click();
    ASSERT_TRUE(platform.messages.empty());

    EXPECT_EQ(form.TilesetCols, 16);
    EXPECT_EQ(form.TilesetRows, 3);
    EXPECT_EQ(form.doc.TilesetTable.tileCount(), 38);
    EXPECT_EQ(form.doc.TilesetTable.at(5, 2), "25");
    EXPECT_EQ(form.doc.TilesetTable.at(6, 2), "");
    EXPECT_EQ(form.statusBar.panels[2], "first.gif + second.bmp");
    // The sheet is the 38 tiles in order, as one picture of them would be.
    const Picture& sheet = form.tilesetView.image();
    ASSERT_EQ(sheet.width(), 128);
    ASSERT_EQ(sheet.height(), 24);
    for (int t = 0; t < 38; ++t) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                ASSERT_EQ(sheet.pixel(8 * (t % 16) + x, 8 * (t / 16) + y), testing::testPixel(t, x, y)) << t;
            }
        }
    }
    expectCellShows(5, 5, 33, false, false); // the cell that named it shows it now
    expectCellShows(0, 0, 0, false, false);  // and the first picture's tiles stay
    form.tilesetView.mouseDown(kLeftButton, 0, 8 * 4, 8 * 2);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 24");
    leftClick(16, 8);
    EXPECT_EQ(form.MapTiles.at(2, 1), "24");
    expectCellShows(2, 1, 36, false, false);

    // Tile graphics append as a picture does.
    const std::string more = folder.file("more.4bpp");
    testing::writeAll(more, tileGraphics(2, 4));
    platform.dialogAnswers.push_back(more);
    form.appendTilesetMenu.click();
    ASSERT_TRUE(platform.messages.empty());
    EXPECT_EQ(form.doc.TilesetTable.tileCount(), 40);
    EXPECT_EQ(form.doc.TilesetTable.at(7, 2), "27");
    // Their greys: tile 38's pixel (1, 0) holds 1, tile 39's pixel (0, 0) holds 5.
    EXPECT_EQ(form.tilesetView.image().pixel(8 * 6 + 1, 16), rgb(17, 17, 17));
    EXPECT_EQ(form.tilesetView.image().pixel(8 * 7, 16), rgb(85, 85, 85));
}

// The first tile's number shifts what the cells mean: a cell holding tile T shows
// the tileset's tile T - first, one below the first shows nothing, and a tile
// chosen records first + its place.
TEST_F(TileSheets, TheFirstTileNumberShiftsWhatCellsShow) {
    EXPECT_TRUE(form.firstTileField.enabled);
    testing::setTileText(form, 4, 4, "105");
    testing::setTileText(form, 6, 6, "5");
    form.tilesetView.mouseDown(kLeftButton, 0, 8, 0); // tile 1
    form.firstTileField.setValue(0x100);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 101");
    expectCellShows(4, 4, 5, false, false);
    EXPECT_EQ(form.mapView.image().pixel(48, 48), form.mapView.backColor);
    leftClick(8, 8);
    EXPECT_EQ(form.MapTiles.at(1, 1), "101");
    expectCellShows(1, 1, 1, false, false);
    // Past 3FF a tile has no number: 0x380 + 128 is 400.
    form.firstTileField.setValue(0x380);
    form.tilesetView.mouseDown(kLeftButton, 0, 0, 8 * 8);
    EXPECT_EQ(form.statusBar.panels[0], "Il tile 400 non si può scegliere: una cella tiene i tile da 0 a 3FF");
    form.tilesetView.mouseDown(kLeftButton, 0, 8 * 15, 8 * 7);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 3FF");
    // Another tileset starts again from 0.
    open("/tiles/other.gif", testing::makeTestTileset(16, 16));
    EXPECT_EQ(form.firstTileField.value(), 0);
    EXPECT_EQ(form.doc.TilesetTable.findNumber(0), (TilePos{0, 0}));
}

} // namespace
} // namespace quendrel
