// Tilesets as games keep them: raw tile graphics, and several pictures whose
// tiles follow one another, numbered and painted as one tileset.
#include "editor/mapsize.h"
#include "editor/palettes.h"
#include "tests/mapfile/mapfilefixture.h"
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

} // namespace
} // namespace quendrel
