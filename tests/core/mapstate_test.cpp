/*
 * Checks how the map's grids get their size and keep their cells, how a cell turns into text and
 * back, and how the tiles of a tileset are numbered. In the window tests the size comes from the
 * map view's outer size in twips: CalcolaTotaleMappa reads it and sizes the grids of tiles,
 * palettes and flips together, so they hold nothing before its first call. The other tests need no
 * window and call the text codec and TilesetIndex directly. Tile numbers end at 1023, 3FF in
 * hexadecimal, in both.
 */
#include "app/shell.h"
#include "editor/celltext.h"
#include "editor/mapgeometry.h"
#include "mapfile/rawcodec.h"
#include "tests/support/celltexts.h"
#include "tests/support/fakeplatform.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

class MapState : public ::testing::Test {
protected:
    // Must stay above the window: members are built in the order declared and destroyed in
    // reverse, and the window is built from the platform.
    testing::FakePlatform platform;
    MainWindowModel window{platform};
    Form1& form = window.form;
};

TEST_F(MapState, NoGridExistsBeforeTheFirstSizing) {
    EXPECT_FALSE(form.MapTiles.allocated());
    EXPECT_FALSE(form.MapPalettes.allocated());
    EXPECT_FALSE(form.MapFlips.allocated());
    EXPECT_FALSE(testing::setTileText(form, 0, 0, "1")); // a write is dropped, not a crash
}

TEST_F(MapState, GridSizeFollowsTheMapViewsOuterSize) {
    struct Case {
        // Sizes are in twips, 15 to a pixel; the results are the highest indexes, one less than
        // the counts.
        int widthTwips, heightTwips;
        int maxCol, maxRow;
    };
    // Traced for 7710 twips: 514 pixels, less 2 for the border, leaves 512, which is 64 tiles of 8
    // pixels and a highest index of 63. For 7560 the 502 pixels left make 62.75 tiles, which count
    // as 63.
    const Case cases[] = {
        {3850, 2430, 31, 19}, // at start and the intro preset in 4bpp mode
        {4080, 2430, 33, 19}, // intro preset in 8bpp mode
        {7710, 7710, 63, 63}, // world map preset: a 512 x 512 drawing area
        {7560, 7560, 62, 62}, // a 502-pixel drawing area rounds to 63 cells
        {7920, 7560, 65, 62}, // and a 526-pixel one to 66
        {33 * 120, 7 * 120, 32, 6}, {1 * 120, 1 * 120, 0, 0},
    };
    for (const Case& c : cases) {
        form.mapView.setOuterSize(c.widthTwips, c.heightTwips);
        ASSERT_TRUE(CalcolaTotaleMappa(form));
        EXPECT_EQ(form.MapMaxCol(), c.maxCol) << c.widthTwips;
        EXPECT_EQ(form.MapMaxRow(), c.maxRow) << c.heightTwips;
        for (const CellTextGrid* g : {&form.MapTiles, &form.MapPalettes, &form.MapFlips}) {
            EXPECT_EQ(g->maxCol(), c.maxCol);
            EXPECT_EQ(g->maxRow(), c.maxRow);
        }
    }
}

TEST_F(MapState, MapScrollBarsShowFrom55ColumnsAnd23Rows) {
    // The helper takes a number of tiles and gives twips, so 55 becomes 6600.
    form.mapView.setOuterSize(ConvertiInNumeroTile(55), ConvertiInNumeroTile(23));
    ASSERT_TRUE(CalcolaTotaleMappa(form));
    EXPECT_TRUE(form.mapHorizontalScrollBar.visible);
    EXPECT_TRUE(form.mapVerticalScrollBar.visible);
    // One tile less each way. The bars are showing at this point, so this also proves that they
    // are hidden again.
    form.mapView.setOuterSize(ConvertiInNumeroTile(54), ConvertiInNumeroTile(22));
    ASSERT_TRUE(CalcolaTotaleMappa(form));
    EXPECT_FALSE(form.mapHorizontalScrollBar.visible);
    EXPECT_FALSE(form.mapVerticalScrollBar.visible);
}

TEST_F(MapState, ResizeKeepsTheCellsThatStillFit) {
    ASSERT_TRUE(CalcolaTotaleMappa(form)); // 32 x 20
    // The last cell of the 32 x 20 map, the first to be lost if a resize moved or cut the contents
    // wrongly.
    testing::setTileText(form, 31, 19, "1F");
    testing::setPaletteText(form, 31, 19, "3");
    testing::setFlipText(form, 31, 19, "4");
    testing::setTileText(form, 2, 2, "7");
    form.mapView.setOuterWidth(ConvertiInNumeroTile(33));
    ASSERT_TRUE(CalcolaTotaleMappa(form));
    EXPECT_EQ(form.MapTiles.at(31, 19), "1F");
    EXPECT_EQ(form.MapPalettes.at(31, 19), "3");
    EXPECT_EQ(form.MapFlips.at(31, 19), "4");
    EXPECT_EQ(form.MapTiles.at(32, 19), ""); // the new column starts empty
    // Now 31 columns, so column 31 is gone and the write below is refused, while the cell at 2, 2
    // is still there.
    form.mapView.setOuterWidth(ConvertiInNumeroTile(31));
    ASSERT_TRUE(CalcolaTotaleMappa(form));
    EXPECT_FALSE(testing::setTileText(form, 31, 19, "1"));
    EXPECT_EQ(form.MapTiles.at(2, 2), "7");
}

TEST_F(MapState, AMapShrunkToNothingAndGrownBackIsEmpty) {
    ASSERT_TRUE(CalcolaTotaleMappa(form));
    testing::setTileText(form, 0, 0, "A");
    form.mapHorizontalScrollBar.visible = true; // whatever it was, it stays
    form.mapView.setOuterWidth(0);
    // False means that no column is left: the highest index is -1 and the grids are released.
    EXPECT_FALSE(CalcolaTotaleMappa(form));
    EXPECT_EQ(form.MapMaxCol(), -1);
    EXPECT_FALSE(form.MapTiles.allocated()); // the picture shows nothing, so the map holds nothing
    EXPECT_TRUE(form.mapHorizontalScrollBar.visible);
    form.mapView.setOuterWidth(ConvertiInNumeroTile(1));
    ASSERT_TRUE(CalcolaTotaleMappa(form));
    EXPECT_EQ(form.MapMaxCol(), 0);
    // The "A" written at the start does not come back, because the old cells went with the
    // released grids.
    EXPECT_EQ(form.MapTiles.at(0, 0), "");
}

TEST(ConvertiInNumeroTile, TilesBecome120TwipsEach) {
    EXPECT_EQ(ConvertiInNumeroTile(33), 3960);
    EXPECT_EQ(ConvertiInNumeroTile(19), 2280);
    EXPECT_EQ(ConvertiInNumeroTile(0), 0);
}

// The one codec between cells and the grids' texts, both ways.
TEST(CellTextCodec, EveryTextAGridShowsMapsToOneCellAndBack) {
    struct Case {
        MapCell cell;
        const char* tile;
        const char* palette;
        const char* flip;
    };
    // A cell with no tile, palette or flip set. Each part shows as empty text, which differs from
    // a part set to 0.
    const MapCell none;
    // Tiles are written in hexadecimal and palettes in decimal. The flip digit adds 4 for the
    // first flag and 8 for the second, so both give 12, written C. "000" marks the cleared cell,
    // while a tile 0 that was set is "0".
    const Case cases[] = {
        {none, "", "", ""},
        {MapCell::cleared().withPalette(0).withFlip(false, false), "000", "0", "0"},
        {none.withTile(0).withPalette(15).withFlip(true, false), "0", "15", "4"},
        {none.withTile(0x1F).withPalette(3).withFlip(false, true), "1F", "3", "8"},
        {none.withTile(255).withPalette(10).withFlip(true, true), "FF", "10", "C"},
        {none.withTile(0x1A3).withPalette(9), "1A3", "9", ""},
        {none.withTile(1023).withFlip(false, false), "3FF", "", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tileText(c.cell), c.tile);
        EXPECT_EQ(paletteText(c.cell), c.palette);
        EXPECT_EQ(flipText(c.cell), c.flip);
        // Each step returns an optional and starts from the cell of the step before, so it must
        // hold a value before it is dereferenced.
        const auto tile = withTileText(none, c.tile);
        ASSERT_TRUE(tile);
        const auto palette = withPaletteText(*tile, c.palette);
        ASSERT_TRUE(palette);
        EXPECT_EQ(withFlipText(*palette, c.flip), c.cell) << c.tile << " " << c.palette << " " << c.flip;
    }
    // Texts no cell can hold.
    for (const char* tile : {"1G", "1f", "00", "0F", "400", "FFFF", "-1", "N°"}) {
        // Lower case and leading zeros are refused so that a number has a single spelling. 400 is
        // 1024, the first number too large.
        EXPECT_FALSE(withTileText(none, tile)) << tile;
    }
    for (const char* palette : {"16", "-1", "01", "A"}) {
        EXPECT_FALSE(withPaletteText(none, palette)) << palette;
    }
    // Only 0, 4, 8 and C can come from the two flags.
    for (const char* flip : {"2", "c", "00", "12"}) {
        EXPECT_FALSE(withFlipText(none, flip)) << flip;
    }
    EXPECT_EQ(sizeof(MapCell), 4u);
}

TEST(CellText, HexTextsAndCaptionTail) {
    EXPECT_EQ(hexText(0), "0");
    EXPECT_EQ(hexText(10), "A");
    EXPECT_EQ(hexText(16), "10");
    EXPECT_EQ(hexText(255), "FF");
    EXPECT_EQ(parseHexText("1F"), 31);
    EXPECT_FALSE(parseHexText("0F"));
    EXPECT_FALSE(parseHexText("1f"));
    // Refused as a number, although withTileText takes the same text as the cleared cell.
    EXPECT_FALSE(parseHexText("000"));
    EXPECT_FALSE(parseHexText(""));
    // "N° " is three characters, four bytes.
    EXPECT_EQ(afterChars("N° 1F", 3), "1F");
    EXPECT_EQ(afterChars("N° ", 3), "");
    // Two characters are fewer than the three to skip, and the result is empty.
    EXPECT_EQ(afterChars("N°", 3), "");
}

TEST(TilesetNumbering, NumbersAndFirstMatchInColumnOrder) {
    struct Case {
        int w, h;
        int cols, rows;
    };
    // A half tile rounds to the even count: 100 pixels are 12.5 tiles and give 12, while 108 are
    // 13.5 and give 14. That is also why 4 pixels give none.
    for (const Case c : {Case{128, 128, 16, 16}, {72, 120, 9, 15}, {100, 108, 12, 14}, {20, 20, 2, 2}, {4, 4, 0, 0}}) {
        TilesetIndex index;
        index.rebuild(c.w, c.h);
        EXPECT_EQ(index.cols(), c.cols) << c.w;
        EXPECT_EQ(index.rows(), c.rows) << c.h;
    }
    TilesetIndex world;
    world.rebuild(256, 128); // 32 x 16 tiles, every one its own number
    // Numbers run along the rows: 7 * 32 + 31 = 255, which is FF.
    EXPECT_EQ(world.at(31, 7), "FF");
    EXPECT_EQ(world.at(0, 8), "100");
    EXPECT_EQ(world.at(31, 15), "1FF");
    EXPECT_EQ(world.find(255), (TilePos{31, 7}));
    EXPECT_EQ(world.findNumber(256), (TilePos{0, 8}));
    EXPECT_EQ(world.findNumber(511), (TilePos{31, 15}));
    EXPECT_FALSE(world.findNumber(512));
    EXPECT_EQ(world.find(254), (TilePos{30, 7}));

    // Tile 1023 is 3FF, and no tile after it has a number a cell could hold.
    TilesetIndex huge;
    huge.rebuild(8 * 40, 8 * 40); // 1600 tiles
    EXPECT_EQ(huge.at(22, 25), "3FE");
    // 25 * 40 + 23 = 1023, the last number a cell can hold; the rest of the 1600 tiles have a
    // place but no text.
    EXPECT_EQ(huge.at(23, 25), "3FF");
    EXPECT_EQ(huge.at(24, 25), "");
    EXPECT_EQ(huge.at(0, 26), "");
    EXPECT_EQ(huge.at(39, 39), "");
    EXPECT_FALSE(huge.numberAt(0, 26));
    // Gives the number that a tile past the limit would have had, 25 * 40 + 24 = 1024, and nothing
    // for a tile that has a real one.
    EXPECT_EQ(huge.numberPastTheLast(24, 25), 1024);
    EXPECT_EQ(huge.numberPastTheLast(39, 39), 1599);
    EXPECT_FALSE(huge.numberPastTheLast(23, 25));
    EXPECT_EQ(huge.findNumber(1022), (TilePos{22, 25}));
    EXPECT_EQ(huge.findNumber(1023), (TilePos{23, 25}));
    EXPECT_FALSE(huge.findNumber(1024));

    TilesetIndex square;
    square.rebuild(128, 128);
    EXPECT_EQ(square.find(255), (TilePos{15, 15}));
    EXPECT_EQ(square.find(16), (TilePos{0, 1}));
    EXPECT_EQ(square.at(3, 2), "23");

    TilesetIndex fireRed;
    fireRed.rebuild(72, 120);
    // 14 * 9 + 8 = 134, which is 86 in hexadecimal. The 135 tiles end there, so 135 is not found.
    EXPECT_EQ(fireRed.at(8, 14), "86");
    EXPECT_FALSE(fireRed.find(135));
    EXPECT_FALSE(fireRed.findNumber(-1));

    TilesetIndex small;
    small.rebuild(20, 20);
    // Being contained does not mean having a number: this tileset has only 2 x 2 tiles, yet 20, 20
    // is accepted and its text is empty.
    EXPECT_TRUE(small.contains(20, 20));
    EXPECT_FALSE(small.contains(21, 0));
    EXPECT_EQ(small.at(2, 0), "");
    EXPECT_EQ(small.at(0, 2), "");
    EXPECT_EQ(small.at(20, 20), "");

    TilesetIndex none;
    // An index never built and one built from a picture too small for a tile both find nothing,
    // not even tile 0.
    EXPECT_FALSE(none.find(0));
    none.rebuild(4, 4);
    EXPECT_FALSE(none.find(0));
}

TEST(TilesetNumbering, RebuildAfterALargerTilesetLeavesNoOldNumbers) {
    TilesetIndex index;
    index.rebuild(256, 256);
    // 20 * 32 + 20 = 660, which is 294 in hexadecimal. The smaller tileset has 8 x 8 tiles, so
    // this place must be empty after the rebuild.
    EXPECT_EQ(index.at(20, 20), "294");
    index.rebuild(64, 64);
    EXPECT_EQ(index.at(20, 20), "");
    EXPECT_EQ(index.find(63), (TilePos{7, 7}));
    EXPECT_FALSE(index.find(64));
}

} // namespace
} // namespace quendrel
