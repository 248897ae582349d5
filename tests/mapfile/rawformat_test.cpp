// The bytes of a raw tile map: what the writers put where, what the readers make of
// each byte, and maps that come back unchanged through a save and a load.
#include "editor/celltext.h"
#include "editor/mapcommands.h"
#include "mapfile/rawfile.h"
#include "tests/mapfile/mapfilefixture.h"

namespace quendrel {
namespace {

using testing::Bytes;
using testing::CellTexts;
using testing::readAll;
using testing::writeAll;

class RawFileFormat : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        w.openTileset(16, 16);
    }

    void setCell(int c, int r, const char* tile, const char* palette, const char* flip) {
        testing::setTileText(form, c, r, tile);
        testing::setPaletteText(form, c, r, palette);
        testing::setFlipText(form, c, r, flip);
    }

    void saveThroughTheMenu(const std::string& path) {
        w.platform.dialogAnswers.push_back(path);
        form.mnuSaveTilemap.click();
    }
    void openThroughTheMenu(const std::string& path) {
        w.platform.dialogAnswers.push_back(path);
        form.mnuApriTilemap.click();
    }

    void expectSavedOnce() {
        ASSERT_EQ(w.platform.messages.size(), 1u);
        EXPECT_EQ(w.platform.messages[0].text, kTileMapSaved);
        EXPECT_EQ(w.platform.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(w.platform.messages[0].buttons, MessageButtons::Ok);
    }

    testing::ScratchFolder folder;
    testing::Window w;
    Form1& form = w.form;
};

TEST_F(RawFileFormat, FourBppWritesTileThenAttributeForEachCellRowByRow) {
    struct Case {
        int c, r;
        const char* tile;
        const char* palette;
        const char* flip;
        std::size_t offset;
        std::uint8_t tileByte, attribute;
    };
    const Case cases[] = {
        {1, 0, "1F", "3", "4", 2, 0x1F, 0x34},      {0, 1, "5", "12", "C", 64, 0x05, 0xCC},
        {3, 2, "A0", "10", "0", 134, 0xA0, 0xA0},   {4, 2, "FF", "15", "8", 136, 0xFF, 0xF8},
        {5, 2, "000", "0", "0", 138, 0x00, 0x00},   // a cleared cell
        {6, 2, "7", "7", "", 140, 0x07, 0x70},      // a palette but never painted: not flipped
        {7, 2, "E", "", "C", 142, 0x0E, 0x00},      // no palette: no attribute whatever the flip
        {8, 2, "", "", "", 144, 0x00, 0x00},        // never set
        {9, 2, "123", "1", "8", 146, 0x23, 0x19},   // tile bits 9-8 go to attribute bits 1-0
        {10, 2, "3FF", "2", "4", 148, 0xFF, 0x27},  // the highest tile number
        {11, 2, "1A3", "", "", 150, 0xA3, 0x01},    // no palette: the tile's high bits still saved
        {31, 19, "FE", "9", "C", 1278, 0xFE, 0x9C}, // the last cell
    };
    for (const Case& c : cases) {
        setCell(c.c, c.r, c.tile, c.palette, c.flip);
    }
    const std::string path = folder.file("map.raw");
    writeAll(path, Bytes(2000, 0xEE)); // an older, longer file is replaced whole
    saveThroughTheMenu(path);

    expectSavedOnce();
    const Bytes bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 1280u);
    Bytes expected(1280, 0x00); // every other cell holds tile "0", palette "0", flip "0"
    for (const Case& c : cases) {
        expected[c.offset] = c.tileByte;
        expected[c.offset + 1] = c.attribute;
    }
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(folder.entries(), std::set<std::string>{"map.raw"});
    EXPECT_EQ(w.platform.dialogs.at(0).title, "Salva RAW");
}

TEST_F(RawFileFormat, EightBppWritesOneTileBytePerCell) {
    w.setMode(true);
    setCell(3, 2, "1F", "3", "4"); // palette and flip are not saved
    setCell(31, 19, "FF", "15", "C");
    setCell(0, 1, "", "", "");
    setCell(1, 1, "9", "", "");
    const std::string path = folder.file("map8.raw");
    saveThroughTheMenu(path);

    expectSavedOnce();
    const Bytes bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 640u);
    Bytes expected(640, 0x00);
    expected[67] = 0x1F;
    expected[639] = 0xFF;
    expected[33] = 0x09;
    EXPECT_EQ(bytes, expected);
}

TEST_F(RawFileFormat, NewCellsOfAGrownMapSaveAsZero) {
    w.resizeMap(33, 20);
    setCell(31, 0, "1F", "1", "4");
    const std::string path = folder.file("wide.raw");
    SalvaFileRaw(form, path);
    const Bytes bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 33u * 20u * 2u);
    EXPECT_EQ(bytes[62], 0x1F);
    EXPECT_EQ(bytes[63], 0x14);
    EXPECT_EQ(form.MapTiles.at(32, 0), ""); // the new column was never painted
    EXPECT_EQ(bytes[64], 0x00);
    EXPECT_EQ(bytes[65], 0x00);
    EXPECT_EQ(bytes[66], 0x00); // (0, 1) starts the second row of 33 cells
}

TEST(RawFileHex, DigitPairsBecomeBytesAndAnythingElseConvertsToNothing) {
    struct Case {
        const char* text;
        std::optional<testing::Bytes> bytes;
    };
    const Case cases[] = {
        {"", Bytes{}},
        {"00", Bytes{0x00}},
        {"1F", Bytes{0x1F}},
        {"9A", Bytes{0x9A}},
        {"FF00A5", Bytes{0xFF, 0x00, 0xA5}},
        {"0", std::nullopt}, // an odd digit is not half a byte
        {"000", std::nullopt},
        {"1f", std::nullopt}, // lower case is no digit
        {"G0", std::nullopt},
        {":0", std::nullopt}, // just above '9'
        {"@0", std::nullopt}, // just below 'A'
        {"0 ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexToBytes(c.text), c.bytes) << '"' << c.text << '"';
    }
}

TEST_F(RawFileFormat, FourBppAttributeGivesPaletteAndFlipAndTheCellIsDrawnSo) {
    struct Case {
        std::uint8_t tile, attribute;
        CellTexts texts;
        bool h, v;
    };
    const Case cases[] = {
        {0x1F, 0x34, {"1F", "3", "4"}, true, false},
        {0x05, 0xCC, {"5", "12", "C"}, true, true},
        {0x22, 0x48, {"22", "4", "8"}, false, true},
        {0x40, 0xFC, {"40", "15", "C"}, true, true},
        {0x00, 0x00, {"0", "0", "0"}, false, false},
        // Bits 1-0 are the tile number's bits 9-8: palette and flips still count, and the
        // cell is drawn from the low eight bits until numbers above FF are shown.
        {0x7E, 0x35, {"17E", "3", "4"}, true, false},
        {0x7F, 0x01, {"17F", "0", "0"}, false, false},
        {0x10, 0xEE, {"210", "14", "C"}, true, true},
        {0xA5, 0x5B, {"3A5", "5", "8"}, false, true},
        {0xFF, 0xA0, {"FF", "10", "0"}, false, false},
    };
    Bytes bytes(1280, 0x00);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        bytes[2 * k] = cases[k].tile;
        bytes[2 * k + 1] = cases[k].attribute;
    }
    const std::string path = folder.file("attributes.raw");
    writeAll(path, bytes);
    openThroughTheMenu(path);

    // Said once, with how many cells name a tile above FF.
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text, "4" + std::string(kTilesAbove255Text));
    EXPECT_EQ(w.platform.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(w.platform.dialogs.at(0).title, "Apri RAW");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const int c = static_cast<int>(k);
        EXPECT_EQ(w.cell(c, 0), cases[k].texts) << "attribute " << int(cases[k].attribute);
        EXPECT_TRUE(w.cellShows(c, 0, cases[k].tile, cases[k].h, cases[k].v));
    }
    EXPECT_EQ(w.cell(31, 19), (CellTexts{"0", "0", "0"}));

    // Saved again, the file comes back byte for byte.
    const std::string again = folder.file("again.raw");
    SalvaFileRaw(form, again);
    EXPECT_EQ(readAll(again), bytes);
}

// Paints every cell as the user would, row by row (the order a load draws in, so
// that the pixels a mirrored tile spills over its edge end the same), saves,
// clears the map and opens the file again.
class RawFileRoundTrip : public RawFileFormat {
protected:
    void paintAll(bool withFlips) {
        for (int r = 0; r <= form.MapMaxRow; ++r) {
            for (int c = 0; c <= form.MapMaxCol; ++c) {
                const int k = r * (form.MapMaxCol + 1) + c;
                const int tile = (k * 37 + r) % 256;
                w.paint(c, r, tile, 16, (k * 7) % 16, withFlips && k % 2 == 1, withFlips && k % 4 >= 2);
            }
        }
    }

    void saveClearAndReload() {
        const std::string path = folder.file("round.raw");
        saveThroughTheMenu(path);
        expectSavedOnce();
        before = w.allCells();
        picture = form.Picture2.image();
        mnuCancellaImmy_Click(form);
        ASSERT_NE(form.Picture2.image(), picture);
        ASSERT_NE(w.allCells(), before);
        openThroughTheMenu(path);
        EXPECT_EQ(w.platform.messages.size(), 1u) << "a complete file asks nothing";
    }

    std::vector<CellTexts> before;
    Picture picture;
};

TEST_F(RawFileRoundTrip, FourBppKeepsTilesPalettesFlipsAndPixels) {
    paintAll(true);
    saveClearAndReload();
    EXPECT_EQ(w.allCells(), before);
    EXPECT_EQ(form.Picture2.image(), picture);
}

TEST_F(RawFileRoundTrip, EightBppKeepsEveryTileOfEveryRow) {
    w.resizeMap(40, 25); // not the start width: every row must be read whole
    w.setMode(true);
    paintAll(false);
    saveClearAndReload();
    const std::vector<CellTexts> after = w.allCells();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k], (CellTexts{before[k].tile, "0", "0"})) << "cell " << k;
    }
    EXPECT_EQ(form.Picture2.image(), picture);
}

TEST_F(RawFileFormat, TilesFrom255OnAllSaveAsFFAndComeBackAsTheFirstOfThem) {
    w.openTileset(32, 16); // 512 tiles; numbers stop at FF
    struct Case {
        int tile;
        std::uint8_t byte;
        int shown; // the tile drawn after the load
    };
    const Case cases[] = {{254, 0xFE, 254}, {255, 0xFF, 256}, {300, 0xFF, 256}, {511, 0xFF, 256}, {256, 0xFF, 256}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        w.paint(static_cast<int>(k), 0, cases[k].tile, 32, 0, false, false);
    }
    const std::string path = folder.file("clamp.raw");
    SalvaFileRaw(form, path);
    const Bytes bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 1280u);
    mnuCancellaImmy_Click(form);
    CaricaRawFile(form, path);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const int c = static_cast<int>(k);
        EXPECT_EQ(bytes[2 * k], cases[k].byte) << "tile " << cases[k].tile;
        EXPECT_EQ(form.MapTiles.at(c, 0), hexText(cases[k].byte));
        EXPECT_TRUE(w.cellShows(c, 0, cases[k].shown, false, false)) << "tile " << cases[k].tile;
    }
    // Tile 256 is the one at (0, 8) of this tileset.
    EXPECT_EQ(w.form.picPart.image().pixel(0, 64), testing::testPixel(256, 0, 0));
}

} // namespace
} // namespace quendrel
