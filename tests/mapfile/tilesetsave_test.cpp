/*
 * Saves a tileset through the save-as menu and checks what comes back, as tile graphics and as a
 * picture. The fixture opens a generated picture with a colour table, so the form starts with
 * palette indexes as well as colours. Tile graphics go to a scratch folder and are reopened from
 * there; a .png stays in the fake platform's maps. Dialog answers are queued, so each is pushed
 * before the click that uses it.
 */
#include "mapfile/tilesetsave.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tileset/tilesetloading.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendrel {
namespace {

// "Salva TileSet con nome..." written and read back: the same tiles.
class TilesetSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        // 16 x 2 tiles of 64 colours, four palette rows.
        indexes.width = 128;
        indexes.height = 16;
        for (int i = 0; i < 64; ++i) {
            indexes.table.push_back(rgb(4 * i, 255 - 4 * i, 3 * i));
        }
        Picture sheet(128, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 128; ++x) {
                // The values reach all four palette rows: pixel (8, 0) gives 56 + 0 + 1 = 57,
                // which is entry 9 of row 3.
                const auto index = static_cast<std::uint8_t>((x * 7 + y * 3 + x / 8) % 64);
                indexes.indexes.push_back(index);
                sheet.setPixel(x, y, indexes.table[index]);
            }
        }
        w.platform.pictures["/tiles/indexed.png"] = sheet;
        w.platform.colourIndexes["/tiles/indexed.png"] = indexes;
        w.platform.dialogAnswers.push_back("/tiles/indexed.png");
        form.openTilesetMenu.click();
        ASSERT_FALSE(form.doc.tilesetColours.empty());
        w.platform.messages.clear();
    }
    void saveAs(const std::string& path) {
        w.platform.dialogAnswers.push_back(path);
        form.saveTilesetAsMenu.click();
    }

    testing::ScratchFolder folder;
    testing::Window w;
    Form1& form = w.form;
    ColourIndexes indexes;
};

TEST_F(TilesetSave, TileGraphicsReopenAsTheSameTiles) {
    for (const int bits : {4, 8}) {
        SCOPED_TRACE(bits);
        const std::string path = folder.file("tiles." + std::to_string(bits) + "bpp");
        // The second round finds tiles.pal there: it asks before replacing it.
        w.platform.messages.clear();
        // Assigned, not appended, so exactly one Yes waits in each round although the first save
        // asks nothing.
        w.platform.messageAnswers = {MessageAnswer::Yes};
        saveAs(path);
        ASSERT_EQ(w.platform.messages.size(), bits == 4 ? 0u : 1u);
        ASSERT_TRUE(openTilesetFile(form, path));
        EXPECT_EQ(form.doc.TilesetTable.tileCount(), 32);
        const ColourIndexes& reopened = form.doc.tilesetColours;
        ASSERT_EQ(reopened.width, 128) << "16 tiles a row, as before";
        ASSERT_EQ(reopened.indexes.size(), indexes.indexes.size());
        for (std::size_t i = 0; i < indexes.indexes.size(); ++i) {
            // Four bits hold 0 to 15, so the palette row is lost and the entry within it stays: 57
            // comes back as 9 from 4bpp, and as 57 from 8bpp.
            const int expected = bits == 4 ? indexes.indexes[i] % 16 : indexes.indexes[i];
            ASSERT_EQ(reopened.indexes[i], expected) << "pixel " << i;
        }
        // Reopen the indexed picture for the next round.
        w.platform.dialogAnswers.push_back("/tiles/indexed.png");
        // The form now holds the tiles just read, after the first round with indexes below 16
        // only; saving those as 8bpp would not match the picture.
        form.openTilesetMenu.click();
    }
    const std::vector<std::uint8_t> pal = testing::readAll(folder.file("tiles.pal"));
    EXPECT_EQ(std::string(pal.begin(), pal.begin() + 8), "JASC-PAL");
}

TEST_F(TilesetSave, AnIndexedPictureIsSavedWithItsOwnIndexesAndTable) {
    saveAs(folder.file("sheet.png"));
    ASSERT_TRUE(w.platform.messages.empty());
    EXPECT_EQ(w.platform.saved[folder.file("sheet.png")], form.tilesetView.image());
    EXPECT_EQ(w.platform.savedColourTables[folder.file("sheet.png")], indexes.table);
}

TEST_F(TilesetSave, ATruecolourTilesetWritesNoTileGraphics) {
    w.openTileset(4, 4);
    saveAs(folder.file("true.4bpp"));
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_TRUE(folder.entries().empty()) << "nothing written";
    saveAs(folder.file("true.png"));
    EXPECT_EQ(w.platform.saved[folder.file("true.png")], form.tilesetView.image());
    // The picture did reach the platform, so an empty entry means it came without a colour table.
    EXPECT_TRUE(w.platform.savedColourTables[folder.file("true.png")].empty());
}

} // namespace
} // namespace quendrel
