// The bytes of a raw tile map: what the writers put where, what the readers make of
// each byte, and maps that come back unchanged through a save and a load.
#include "editor/celltext.h"
#include "editor/mapcommands.h"
#include "mapfile/rawfile.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/messagetexts.h"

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
        form.saveTileMapMenu.click();
    }
    void openThroughTheMenu(const std::string& path) {
        w.platform.dialogAnswers.push_back(path);
        form.openTileMapMenu.click();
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

TEST_F(RawFileFormat, FourBppAttributeGivesPaletteAndFlipAndTheCellIsDrawnSo) {
    w.openTileset(32, 32); // 1024 tiles: every number a cell can hold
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
        // Bits 1-0 are the tile number's bits 9-8; palette and flips still count.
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

    EXPECT_TRUE(w.platform.messages.empty());
    EXPECT_EQ(w.platform.dialogs.at(0).title, "Apri RAW");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const int c = static_cast<int>(k);
        const int tile = cases[k].tile + 256 * (cases[k].attribute & 3);
        EXPECT_EQ(w.cell(c, 0), cases[k].texts) << "attribute " << int(cases[k].attribute);
        EXPECT_TRUE(w.cellShows(c, 0, tile, cases[k].h, cases[k].v));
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
        for (int r = 0; r <= form.MapMaxRow(); ++r) {
            for (int c = 0; c <= form.MapMaxCol(); ++c) {
                const int k = r * (form.MapMaxCol() + 1) + c;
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
        picture = form.mapView.image();
        mnuCancellaImmy_Click(form);
        ASSERT_NE(form.mapView.image(), picture);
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
    EXPECT_EQ(form.mapView.image(), picture);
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
    EXPECT_EQ(form.mapView.image(), picture);
}

// Tile numbers go up to 1023: a 4BPP file keeps bits 8-9 in bits 1-0 of the
// attribute, and a reload draws each true tile. Every tile from 1023 on reads 3FF.
TEST_F(RawFileFormat, TileNumbersUpTo1023SaveAndComeBackExactly) {
    w.openTileset(32, 40); // 1280 tiles
    struct Case {
        int tile;
        std::uint8_t low, attribute;
        const char* text;
        int shown; // the tile drawn after the load
    };
    const Case cases[] = {{254, 0xFE, 0x00, "FE", 254},    {255, 0xFF, 0x00, "FF", 255},
                          {256, 0x00, 0x01, "100", 256},   {325, 0x45, 0x01, "145", 325},
                          {1022, 0xFE, 0x03, "3FE", 1022}, {1023, 0xFF, 0x03, "3FF", 1023}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        w.paint(static_cast<int>(k), 0, cases[k].tile, 32, 0, false, false);
        EXPECT_EQ(form.tileNumberLabel.caption, std::string("N° ") + cases[k].text);
    }
    const std::string path = folder.file("wide.raw");
    SalvaFileRaw(form, path);
    const Bytes bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 1280u);
    mnuCancellaImmy_Click(form);
    w.platform.messages.clear();
    CaricaRawFile(form, path);
    EXPECT_TRUE(w.platform.messages.empty()) << "every tile is in the tileset";
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].tile);
        const int c = static_cast<int>(k);
        EXPECT_EQ(bytes[2 * k], cases[k].low);
        EXPECT_EQ(bytes[2 * k + 1], cases[k].attribute);
        EXPECT_EQ(form.MapTiles.at(c, 0), cases[k].text);
        EXPECT_TRUE(w.cellShows(c, 0, cases[k].shown, false, false));
    }
    // 3FF is tile 1023, at column 31 of row 31; the tiles after it have no number.
    EXPECT_EQ(form.doc.TilesetTable.findNumber(1023), (TilePos{31, 31}));
    EXPECT_EQ(form.doc.TilesetTable.at(16, 37), "");
}

// One byte a cell holds tiles 0 ... FF: from tile 100 (256) on, the save says how
// many cells use one and where the first is, and writes nothing unless the user goes on.
TEST_F(RawFileFormat, EightBppAsksBeforeDroppingTheHighBitsOfTileNumbers) {
    w.openTileset(32, 16);
    w.setMode(true);
    w.paint(0, 0, 255, 32, 0, false, false);
    w.paint(1, 0, 256, 32, 0, false, false);
    w.paint(2, 0, 511, 32, 0, false, false);
    const std::string path = folder.file("eight.raw");
    w.platform.messages.clear();
    EXPECT_FALSE(SalvaFileRaw(form, path)); // answered No
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text,
              "2 celle usano un tile oltre FF (la prima in colonna 1, riga 0, il tile 100), che il formato 8BPP (un "
              "byte a cella) non può contenere: ne verrebbe salvato solo il byte basso. Vuoi salvare ugualmente?");
    EXPECT_FALSE(std::filesystem::exists(path));
    w.platform.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(SalvaFileRaw(form, path));
    const Bytes bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 640u);
    EXPECT_EQ((Bytes{bytes[0], bytes[1], bytes[2]}), (Bytes{0xFF, 0x00, 0xFF}));

    // Tile 256 alone, away from the corner, is asked about too.
    w.paint(1, 0, 0, 32, 0, false, false);
    w.paint(2, 0, 0, 32, 0, false, false);
    w.paint(3, 2, 256, 32, 0, false, false);
    w.platform.messages.clear();
    EXPECT_FALSE(SalvaFileRaw(form, path));
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text,
              "1 cella usa un tile oltre FF (in colonna 3, riga 2, il tile 100), che il formato 8BPP (un byte a cella) "
              "non può contenere: ne verrebbe salvato solo il byte basso. Vuoi salvare ugualmente?");
}

// 8BPP text: two bytes a cell like 4BPP, with flips, without a palette.
// "8BPP testo" paints tiles and flips and no palette; bits 12 ... 15 of a loaded
// cell, which the hardware leaves alone, are kept and written back as they were.
TEST_F(RawFileFormat, EightBppTextKeepsTilesFlipsAndTheHighBits) {
    w.openTileset(32, 32);
    w.platform.messageAnswers.push_back(MessageAnswer::Yes); // the mode switch's question
    form.eightBppTextMenu.click();
    ASSERT_TRUE(form.eightBppTextMenu.checked);
    EXPECT_FALSE(form.fourBppMenu.checked || form.eightBppMenu.checked);
    EXPECT_FALSE(form.paletteComboBox.enabled);
    EXPECT_TRUE(form.horizontalFlipCheckBox.enabled && form.verticalFlipCheckBox.enabled);
    w.paint(0, 0, 0x1A3, 32, 5, true, false);
    w.paint(1, 0, 0x44, 32, 0, false, true);
    EXPECT_TRUE(w.cellShows(0, 0, 0x1A3, true, false));
    const std::string path = folder.file("text.raw");
    ASSERT_TRUE(SalvaFileRaw(form, path));
    Bytes bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 1280u);
    EXPECT_EQ((Bytes{bytes[0], bytes[1], bytes[2], bytes[3]}), (Bytes{0xA3, 0x05, 0x44, 0x08}));
    // High bits in the file draw nothing, and come back as they were.
    bytes[1] |= 0xF0;
    bytes[3] |= 0x30;
    writeAll(path, bytes);
    mnuCancellaImmy_Click(form);
    CaricaRawFile(form, path);
    EXPECT_TRUE(w.cellShows(0, 0, 0x1A3, true, false));
    EXPECT_TRUE(w.cellShows(1, 0, 0x44, false, true));
    ASSERT_TRUE(SalvaFileRaw(form, path));
    EXPECT_EQ(readAll(path), bytes);
    // Painting over such a cell keeps its high bits; the tile and flip are the brush's.
    w.paint(0, 0, 0x12, 32, 0, false, false);
    ASSERT_TRUE(SalvaFileRaw(form, path));
    EXPECT_EQ((Bytes{readAll(path)[0], readAll(path)[1]}), (Bytes{0x12, 0xF0}));
}

// A file that names tiles the tileset lacks: the question counts them, and a Yes
// keeps their numbers, drawn as the empty tile.
TEST_F(RawFileFormat, TilesBeyondTheTilesetKeepTheirNumbersAndAreCounted) {
    Bytes bytes(1280, 0x00);
    bytes[0] = 0x2C, bytes[1] = 0x01; // 12C
    bytes[2] = 0x05;                  // 5
    bytes[4] = 0xFF, bytes[5] = 0x03; // 3FF
    const std::string path = folder.file("beyond.raw");
    writeAll(path, bytes);
    w.platform.messageAnswers.push_back(MessageAnswer::Yes);
    CaricaRawFile(form, path);
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text,
              std::string(kLoadQuestion) +
                  "\nIl tile 12C non è nel TileSet (2 celle nominano tile che il TileSet non ha: saranno disegnate "
                  "vuote).");
    EXPECT_EQ(form.MapTiles.at(0, 0), "12C");
    EXPECT_EQ(form.MapTiles.at(2, 0), "3FF");
    EXPECT_TRUE(w.cellShows(1, 0, 5, false, false));
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(form.mapView.image().pixel(x, 3), form.mapView.backColor);
    }
    SalvaFileRaw(form, folder.file("again.raw"));
    EXPECT_EQ(readAll(folder.file("again.raw")), bytes);
}

} // namespace
} // namespace quendrel
