#include "app/shell.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testtileset.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

using testing::testPixel;

// A fresh window whose built-in pictures are test tilesets of the real sizes.
class BuiltIns : public ::testing::Test {
protected:
    BuiltIns() {
        platform.pictures["Ruby"] = testing::makeTestTileset(16, 16);
        platform.pictures["Sapphire"] = testing::makeTestTileset(16, 16);
        platform.pictures["Emerald"] = testing::makeTestTileset(16, 16);
        platform.pictures["FireRed"] = testing::makeTestTileset(9, 15);
        platform.pictures["LeafGreen"] = testing::makeTestTileset(41, 3);
        platform.pictures["World"] = testing::makeTestTileset(32, 16);
    }
    testing::FakePlatform platform;
    MainWindowModel window{platform};
    Form1& form = window.form;
};

TEST_F(BuiltIns, EmeraldAsTheFirstActionAfterStart) {
    form.importEmeraldIntroTilesetMenu.click();
    EXPECT_EQ(form.statusBar.panels[2], "Emerald");
    EXPECT_TRUE(form.mapView.enabled);
    EXPECT_TRUE(form.openTileMapMenu.enabled);
    EXPECT_EQ(form.MapMaxCol(), 31);
    EXPECT_EQ(form.MapMaxRow(), 19);
    for (int c = 0; c <= 31; ++c) {
        for (int r = 0; r <= 19; ++r) {
            ASSERT_EQ(form.MapTiles.at(c, r), "0");
            ASSERT_EQ(form.MapPalettes.at(c, r), "0");
        }
    }
    EXPECT_EQ(form.mapView.image().pixel(8 * 3 + 2, 8 * 4 + 5), testPixel(0, 2, 5));
    EXPECT_EQ(form.TilesetCols, 16);
    EXPECT_EQ(form.paletteLabel.caption, "Palette: 0");
    EXPECT_FALSE(form.mapEmptyMark.visible);
}

TEST_F(BuiltIns, EachCommandNumbersItsPictureAndNamesItInTheStatusBar) {
    struct Case {
        MenuItem* item;
        const char* status;
        int cols, rows;
    };
    const Case cases[] = {
        {&form.importRubyIntroTilesetMenu, "Ruby", 16, 16},
        {&form.importSapphireIntroTilesetMenu, "Sapphire", 16, 16},
        {&form.importFireRedIntroTilesetMenu, "FireRed", 9, 15},
        {&form.importLeafGreenIntroTilesetMenu, "LeafGreen", 41, 3},
        {&form.importEmeraldIntroTilesetMenu, "Emerald", 16, 16},
        {&form.importWorldMapTilesetMenu, "World R/S", 32, 16},
    };
    for (const Case& c : cases) {
        c.item->click();
        EXPECT_EQ(form.statusBar.panels[2], c.status);
        EXPECT_EQ(form.TilesetCols, c.cols) << c.status;
        EXPECT_EQ(form.TilesetRows, c.rows) << c.status;
    }
    // The last one was "Mappa R/S": tile 255 is in column 31 of row 7.
    EXPECT_EQ(form.doc.TilesetTable.find(255), (TilePos{31, 7}));
    form.importFireRedIntroTilesetMenu.click();
    EXPECT_EQ(form.doc.TilesetTable.at(8, 14), "86");
}

// A block selected away from the corner: the import moves the rectangle home and
// paints its first tile, so every cell records that tile's number, not the one
// the old selection pointed at.
TEST_F(BuiltIns, ABlockRecordsTheTilesTheImportDraws) {
    form.importRubyIntroTilesetMenu.click();
    form.tilesetView.mouseDown(kLeftButton, 0, 8 * 7, 8 * 3); // tile 55
    form.growBlockButton.click();                             // a 2 x 2 block
    form.importEmeraldIntroTilesetMenu.click();
    int cellsOfTileZero = 0;
    for (int c = 0; c <= form.MapMaxCol(); ++c) {
        for (int r = 0; r <= form.MapMaxRow(); ++r) {
            cellsOfTileZero += form.MapTiles.at(c, r) == "0";
        }
    }
    EXPECT_EQ(cellsOfTileZero, 640);
    EXPECT_EQ(form.mapView.image().pixel(8 * 9 + 2, 8 * 9 + 5), testPixel(0, 2, 5));
}

TEST_F(BuiltIns, ABlockKeepsItsSizeAndPaintsFromTheCorner) {
    form.importFireRedIntroTilesetMenu.click(); // 9 columns: tile (1, 0) is number 1
    form.growBlockButton.click();               // a 2 x 2 block
    form.importRubyIntroTilesetMenu.click();
    EXPECT_EQ(form.tilesetSelectionOutline.width, 16);
    EXPECT_EQ(form.tilesetSelectionOutline.left, 0);
    EXPECT_EQ(form.MapTiles.at(5, 5), "0");
    EXPECT_EQ(form.mapView.image().pixel(8 * 5, 8 * 5), testPixel(0, 0, 0));

    form.horizontalFlipCheckBox.setValue(1);
    form.importSapphireIntroTilesetMenu.click();
    // Each cell holds the block's column 1, row 0, mirrored.
    EXPECT_EQ(form.MapTiles.at(5, 5), "1");
    EXPECT_EQ(form.MapFlips.at(5, 5), "4");
    EXPECT_EQ(form.mapView.image().pixel(8 * 5, 8 * 5 + 3), testPixel(1, 7, 3));
}

TEST_F(BuiltIns, WorldMapGivesATallMapItsScrollBar) {
    form.mapView.setOuterHeight((1024 + 2) * 15);
    form.importWorldMapTilesetMenu.click();
    EXPECT_TRUE(form.mapVerticalScrollBar.visible);
    EXPECT_EQ(form.mapVerticalScrollBar.max(), 128);
    form.mapView.setOuterHeight(2430);
    form.mapVerticalScrollBar.visible = false;
    form.mapVerticalScrollBar.setMax(7);
    form.importWorldMapTilesetMenu.click();
    EXPECT_FALSE(form.mapVerticalScrollBar.visible);
    EXPECT_EQ(form.mapVerticalScrollBar.max(), 0); // what the map's own sizing leaves: nothing to scroll
}

// A built-in tileset after a tall one scrolled down opens in sight, without the bar it does not need.
TEST_F(BuiltIns, ImportFitsTheTilesetScrollBarsToItsPicture) {
    platform.pictures["/t/tall.bmp"] = Picture(16, 600);
    platform.dialogAnswers.push_back(std::string("/t/tall.bmp"));
    form.openTilesetMenu.click();
    ASSERT_TRUE(form.tilesetVerticalScrollBar.visible);
    form.tilesetVerticalScrollBar.setValue(60);
    form.importRubyIntroTilesetMenu.click();
    EXPECT_FALSE(form.tilesetVerticalScrollBar.visible);
    EXPECT_EQ(form.tilesetVerticalScrollBar.value(), 0);
    EXPECT_EQ(form.tilesetView.top, 0);
}

TEST_F(BuiltIns, AMissingPictureIsReportedAndChangesNothing) {
    platform.pictures.erase("Sapphire");
    form.importSapphireIntroTilesetMenu.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(form.mapView.enabled);
    EXPECT_FALSE(form.doc.TilesetTable.exists());
}

} // namespace
} // namespace quendrel
