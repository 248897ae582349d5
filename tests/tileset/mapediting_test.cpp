/*
 * Plays mouse, key, button and menu events into a loaded window and checks how the map is painted,
 * filled, picked from, resized and switched between modes. The helpers turn cells into pixel
 * positions and call the map view's handlers directly; results are read from the cell texts, the
 * picture, the cursor and the labels. The window starts with a tileset 16 tiles wide and a map of
 * 32 x 20 cells holding tile 0, hence the recurring count of 640. Questions the window would put
 * to a user take their answers from a queue that a test fills before the click.
 */
#include "editor/celltext.h"
#include "editor/mapgeometry.h"
#include "tests/support/celltexts.h"
#include "tests/support/loadedwindow.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <tuple>
#include <unistd.h>

namespace quendrel {
namespace {

using testing::testPixel;

class MapEditing : public testing::LoadedWindow {
protected:
    // Here tiles go by column and row, 16 a row: (5, 2) is tile 37.
    void selectTile(int col, int row) { form.tilesetView.mouseDown(kLeftButton, 0, 8 * col, 8 * row); }
    // Just the press, with no release; the Ctrl state at the click travels in shift, apart from
    // the key events.
    void rightClick(int col, int row, int shift = 0) {
        form.mapView.mouseDown(kRightButton, shift, 8 * col + 1, 8 * row + 1);
    }
    // Ctrl goes down over the map and is still held at the right click.
    void ctrlRightClick(int col, int row) {
        pressKey(kKeyControl);
        rightClick(col, row, kShiftMaskCtrl);
    }
    void paint(int col, int row) { form.mapView.mouseDown(kLeftButton, 0, 8 * col, 8 * row); }
    void drag(int buttons, double x, double y) { form.mapView.mouseMove(buttons, 0, x, y); }
    void pressKey(int code) { form.mapView.keyDown(code, 0); }
    // Counts the cells in which all three texts match; each comparison chain is a bool that adds 0
    // or 1. The map bounds are inclusive, so the starting size gives 32 x 20 cells, and a total of
    // 640 means the whole map.
    int cellsHolding(std::string_view tile, std::string_view palette, std::string_view flip) {
        int n = 0;
        for (int c = 0; c <= form.MapMaxCol(); ++c) {
            for (int r = 0; r <= form.MapMaxRow(); ++r) {
                n += form.MapTiles.at(c, r) == tile && form.MapPalettes.at(c, r) == palette &&
                     form.MapFlips.at(c, r) == flip;
            }
        }
        return n;
    }
};

TEST_F(MapEditing, CtrlThenRightClickFillsWithTheBlocksFirstTile) {
    // Flips turn the whole block, so its first tile changes: mirrored across, 18 comes before 17,
    // and with both flips 34 leads. The codes are 4 for horizontal, 8 for vertical and C for both.
    struct Case {
        bool h, v;
        int tile; // what every cell ends up holding
        const char* code;
    };
    // The block: tiles 17 18 over 33 34.
    for (const Case c :
         {Case{false, false, 17, "0"}, {true, false, 18, "4"}, {false, true, 33, "8"}, {true, true, 34, "C"}}) {
        selectTile(1, 1);
        form.growBlockButton.click(); // 2 x 2
        form.horizontalFlipCheckBox.setValue(c.h ? 1 : 0);
        form.verticalFlipCheckBox.setValue(c.v ? 1 : 0);
        form.paletteComboBox.setListIndex(5);
        ctrlRightClick(3, 3);
        EXPECT_FALSE(form.CtrlHeld);
        // The cells store tile numbers as hex text: 17 is "11".
        EXPECT_EQ(cellsHolding(hexText(static_cast<std::uint8_t>(c.tile)), "5", c.code), 32 * 20) << c.code;
        expectCellShows(4, 4, c.tile, c.h, c.v);
        // After the fill the cursor is at the left edge, while the caption names the last cell of
        // the map, (31, 19).
        EXPECT_EQ(form.mapCursor.left, 0);
        EXPECT_EQ(form.mapFrame.caption, "Raw [X = 31 || Y = 19]");
        // Back to one tile, as the next pass grows the block by one step and expects 2 x 2.
        form.resetBlockButton.click();
    }
}

TEST_F(MapEditing, RedrawRecordsTileZeroEverywhere) {
    selectTile(5, 2);
    form.paletteComboBox.setListIndex(2);
    form.verticalFlipCheckBox.setValue(1);
    form.redrawMapMenu.click();
    // The tile is 0 whatever is selected, while palette and flip come from the controls.
    EXPECT_EQ(cellsHolding("0", "2", "8"), 640);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 0");
    EXPECT_FALSE(form.redrawMapMenu.enabled);
    EXPECT_EQ(form.SelCol, 5); // not changed
    // "Default" repainted the preview, plain, from the tile selected before.
    EXPECT_EQ(form.tilePreview.image().pixel(30, 30), testPixel(37, 3, 3));
    expectCellShows(7, 7, 0, false, true);
}

TEST_F(MapEditing, ClearMarksEveryCellAndBlanksTheView) {
    form.clearMapMenu.click();
    EXPECT_EQ(cellsHolding("000", "0", "0"), 640);
    // ASSERT_EQ ends the test at the first wrong pixel instead of reporting thousands.
    for (Rgb p : form.mapView.image().pixels()) {
        ASSERT_EQ(p, form.mapView.backColor);
    }
    EXPECT_FALSE(form.clearMapMenu.enabled);
    EXPECT_TRUE(form.redrawMapMenu.enabled);
    paint(1, 1); // painting makes it usable again
    EXPECT_TRUE(form.clearMapMenu.enabled);
}

TEST_F(MapEditing, DragStopsWhereTheCursorWouldStickOut) {
    selectTile(2, 0);
    drag(kLeftButton, 8 * 31, 8 * 19);
    EXPECT_EQ(form.mapCursor.left, 248);
    EXPECT_EQ(form.MapTiles.at(31, 19), "2");
    const std::string caption = form.mapFrame.caption;
    // Column 32 is one past the map: the cell number still follows the pointer, but cursor and
    // caption stay at column 31.
    drag(kLeftButton, 8 * 32, 8 * 19);
    EXPECT_EQ(form.CellX, 32);
    EXPECT_EQ(form.mapCursor.left, 248);
    EXPECT_EQ(form.mapFrame.caption, caption);

    form.growBlockButton.click(); // 2 x 2: the last column no longer fits
    // From column 31 a 2 x 2 block would reach column 32, so the drag leaves tile 0 in place.
    drag(kLeftButton, 8 * 31, 8 * 5);
    EXPECT_EQ(form.MapTiles.at(31, 5), "0");
    EXPECT_EQ(form.CellX, 31);
    paint(31, 5); // a click paints what fits
    EXPECT_EQ(form.MapTiles.at(31, 5), "2");
}

TEST_F(MapEditing, DragPastTheLeftEdge) {
    selectTile(3, 0);
    // Column 0 ends at -7.5 on this side. That matches rounding to a whole pixel first and then
    // dividing towards zero: -7 / 8 is still 0, -8 / 8 is -1.
    drag(kLeftButton, -7.4, 8);
    EXPECT_EQ(form.MapTiles.at(0, 1), "3");
    drag(kLeftButton, -7.5, 16);
    EXPECT_EQ(form.CellX, -1);
    EXPECT_EQ(form.MapTiles.at(0, 2), "0");
    EXPECT_EQ(form.mapCursor.top, 8);
}

TEST_F(MapEditing, OtherButtonsOnlyMoveTheCursor) {
    selectTile(3, 0);
    // Left and right together are neither a left nor a right drag, so like no button and the
    // middle one they must not paint or pick up.
    for (int buttons : {0, kLeftButton | kRightButton, static_cast<int>(kMiddleButton)}) {
        drag(buttons, 8 * 6, 8 * 6);
        EXPECT_EQ(form.mapCursor.left, 48);
        EXPECT_EQ(form.mapFrame.caption, "Raw [X = 6 || Y = 6]");
        EXPECT_EQ(form.MapTiles.at(6, 6), "0");
        EXPECT_EQ(form.SelCol, 3);
        // Moved away by hand, so that the next pass shows the cursor coming back.
        form.mapCursor.left = 0;
    }
}

TEST_F(MapEditing, PickUpTakesTheCellBackIntoTheControls) {
    struct Case {
        const char* tile;
        const char* palette;
        const char* flip;
        int check1, check2;
        int selLeft, selTop;
        const char* label;
        const char* paletteLabel;
    };
    // Tile texts are hex: 1F is 31, that is column 15 of row 1 in a tileset 16 tiles wide. Palette
    // texts are decimal, so 12 shows as C on the label. The text that matches no tile leaves the
    // outline at (17, 17), past the tileset's last tile at (15, 15).
    const Case cases[] = {
        {"1F", "3", "4", 1, 0, 8 * 15, 8 * 1, "N° 1F", "Palette: 3"},
        {"22", "12", "C", 1, 1, 8 * 2, 8 * 2, "N° 22", "Palette: C"},
        {"000", "0", "0", 0, 0, 8 * 17, 8 * 17, "N° 000", "Palette: 0"}, // a cleared cell: no tile has that text
        {"", "", "", 1, 1, 0, 0, "N° 0", "Palette: 0"},                  // never painted: boxes stay, tile becomes "0"
    };
    for (const Case& c : cases) {
        // Boxes, palette and block size are set before each pick-up to values that mostly differ
        // from the expected ones, so that what is checked comes from the cell. For the empty cell
        // the ticked boxes are the result itself, since they stay.
        form.horizontalFlipCheckBox.setValue(1);
        form.verticalFlipCheckBox.setValue(1);
        form.paletteComboBox.setListIndex(9);
        form.growBlockButton.click();
        testing::setTileText(form, 4, 4, c.tile);
        testing::setPaletteText(form, 4, 4, c.palette);
        testing::setFlipText(form, 4, 4, c.flip);
        rightClick(4, 4);
        EXPECT_EQ(form.horizontalFlipCheckBox.value(), c.check1) << c.tile;
        EXPECT_EQ(form.verticalFlipCheckBox.value(), c.check2) << c.tile;
        EXPECT_EQ(form.paletteLabel.caption, c.paletteLabel) << c.tile;
        EXPECT_EQ(form.tileNumberLabel.caption, c.label) << c.tile;
        EXPECT_EQ(form.tilesetSelectionOutline.left, c.selLeft) << c.tile;
        EXPECT_EQ(form.tilesetSelectionOutline.top, c.selTop) << c.tile;
        EXPECT_EQ(form.tilesetSelectionOutline.width, 8) << c.tile;
        EXPECT_EQ(form.mapCursor.width, 8) << c.tile;
    }
    // Picking up an empty cell also writes to the map: its tile text is now 0.
    EXPECT_EQ(form.MapTiles.at(4, 4), "0");
}

TEST_F(MapEditing, PickUpPreviewComesFromTheTilesTopLeftSevenPixels) {
    selectTile(5, 5);
    form.horizontalFlipCheckBox.setValue(1);
    paint(2, 2); // tile 85, mirrored
    // Unticked, so that the tick found after the pick-up comes from the cell.
    form.horizontalFlipCheckBox.setValue(0);
    rightClick(2, 2);
    EXPECT_EQ(form.horizontalFlipCheckBox.value(), 1);
    // Mirrored 7 x 7 over 64: the preview's left column shows source column 6.
    EXPECT_EQ(form.tilePreview.image().pixel(0, 0), testPixel(85, 6, 0));
    // Pixel 62 falls in the last of the seven columns (62 * 7 / 64 = 6), which mirrored is source
    // column 0.
    EXPECT_EQ(form.tilePreview.image().pixel(62, 0), testPixel(85, 0, 0));
    paint(9, 9); // the next click paints the picked cell's content
    EXPECT_EQ(form.MapTiles.at(9, 9), "55");
    EXPECT_EQ(form.MapFlips.at(9, 9), "4");
    expectCellShows(9, 9, 85, true, false);
}

// The fourth status place names the cell under the pointer in a user's units.
TEST_F(MapEditing, ThePointerTextNamesTheCellUnderThePointer) {
    open("/tiles/world.bmp", testing::makeTestTileset(32, 16));
    struct Case {
        const char* tile;
        const char* palette;
        const char* flip;
        MapMode mode;
        const char* text;
    };
    // The same texts read differently by mode: FourBpp shows palette and flip, EightBpp neither,
    // EightBppText the flip alone. Palettes are stored as decimal text and shown in hex, 15 as F.
    const Case cases[] = {
        {"1A3", "5", "4", MapMode::FourBpp, "Cella 3, 4 - tile 1A3, palette 5, flip O"},
        {"0", "15", "C", MapMode::FourBpp, "Cella 3, 4 - tile 0, palette F, flip OV"},
        {"22", "0", "8", MapMode::FourBpp, "Cella 3, 4 - tile 22, palette 0, flip V"},
        {"7", "10", "0", MapMode::FourBpp, "Cella 3, 4 - tile 7, palette A, flip nessuno"},
        {"1A3", "5", "4", MapMode::EightBpp, "Cella 3, 4 - tile 1A3"},
        {"1A3", "5", "4", MapMode::EightBppText, "Cella 3, 4 - tile 1A3, flip O"},
        {"000", "0", "0", MapMode::FourBpp, "Cella 3, 4 - vuota"},
        {"", "", "", MapMode::FourBpp, "Cella 3, 4 - vuota"},
    };
    for (const Case& c : cases) {
        testing::setCellTexts(form, 3, 4, c.tile, c.palette, c.flip);
        // Set directly, which spares the question and the repainting that the mode menus bring.
        form.doc.mode = c.mode;
        for (const int buttons : {0, static_cast<int>(kMiddleButton)}) {
            // Emptied first, or a text left from the pass before could satisfy the check.
            form.mapPointerText.clear();
            drag(buttons, 8 * 3 + 7, 8 * 4);
            EXPECT_EQ(form.mapPointerText, c.text) << buttons;
        }
    }
    form.doc.mode = MapMode::FourBpp;
    // Off the map: nothing to name.
    for (const auto& [x, y] : {std::pair{-9.0, 8.0}, {8.0 * 32, 8.0}, {8.0, 8.0 * 20}}) {
        drag(0, x, y);
        EXPECT_EQ(form.mapPointerText, "") << x << "," << y;
    }
    // A press and a drag that paint show the cell as they leave it.
    selectTile(5, 0);
    form.paletteComboBox.setListIndex(2);
    paint(6, 6);
    EXPECT_EQ(form.mapPointerText, "Cella 6, 6 - tile 5, palette 2, flip nessuno");
    form.horizontalFlipCheckBox.setValue(1);
    drag(kLeftButton, 8 * 7, 8 * 6);
    EXPECT_EQ(form.mapPointerText, "Cella 7, 6 - tile 5, palette 2, flip O");
    // The three panels keep their texts.
    const auto panels = form.statusBar.panels;
    drag(0, 8 * 9, 8 * 9);
    EXPECT_EQ(form.statusBar.panels, panels);
}

// Every tile has a number of its own up to 3FF: a pick-up finds each where it is.
TEST_F(MapEditing, PickUpFindsTilesAboveFfWhereTheyAre) {
    open("/tiles/world.bmp", testing::makeTestTileset(32, 16));
    // In a sheet 32 tiles wide, 1A3 hex is 419 = 13 * 32 + 3, so row 13, column 3.
    for (const auto& [text, col, row] : {std::tuple{"FF", 31, 7}, {"100", 0, 8}, {"1A3", 3, 13}}) {
        testing::setTileText(form, 1, 1, text);
        rightClick(1, 1);
        EXPECT_EQ(form.tilesetSelectionOutline.left, 8 * col) << text;
        EXPECT_EQ(form.tilesetSelectionOutline.top, 8 * row) << text;
        EXPECT_EQ(form.tileNumberLabel.caption, std::string("N° ") + text);
    }
}

// A press that finds no cell (on the border, or past the last whole cell of a
// drawing area that is not a whole number of cells) leaves the selection, its
// label and the next paint as they were.
TEST_F(MapEditing, PickUpThatFindsNoCellLeavesTheSelectionWhereItIs) {
    // The border takes 2 pixels, which leaves a drawing width of 252, not a multiple of 8.
    form.mapView.setOuterSize((252 + 2) * kTwipsPerPixel, (160 + 2) * kTwipsPerPixel);
    ASSERT_TRUE(CalcolaTotaleMappa(form));
    ASSERT_EQ(form.MapMaxCol(), 30); // 31 cells: pixels 248 ... 251 are no cell
    selectTile(4, 4);
    form.horizontalFlipCheckBox.setValue(1);
    form.paletteComboBox.setListIndex(6);
    const std::string label = form.tileNumberLabel.caption;
    // A right press one pixel left of the map finds no cell, whereas a left drag at -7.4 still
    // counts as column 0.
    for (const auto& [x, y] : {std::pair{250.0, 8.0}, {8.0, 160.0}, {-1.0, 8.0}}) {
        form.mapView.mouseDown(kRightButton, 0, x, y);
        EXPECT_EQ(form.tileNumberLabel.caption, label) << x << "," << y;
        EXPECT_EQ(form.horizontalFlipCheckBox.value(), 1);
        EXPECT_EQ(form.paletteComboBox.listIndex(), 6);
        EXPECT_EQ(form.tilesetSelectionOutline.left, 32);
        EXPECT_EQ(form.tilesetSelectionOutline.top, 32);
    }
    form.horizontalFlipCheckBox.setValue(0);
    leftClick(0, 0);
    EXPECT_EQ(form.MapTiles.at(0, 0), "44");
    expectCellShows(0, 0, 0x44, false, false);
}

// A Ctrl tapped (or turned with the wheel) before a plain right click does not
// make it a fill: only a Ctrl held at the click itself does.
TEST_F(MapEditing, OnlyACtrlHeldAtTheClickFills) {
    paint(3, 3);
    // A tile unlike its surroundings, so that a pick-up is seen on the label.
    testing::setTileText(form, 3, 3, "7");
    selectTile(1, 0);
    pressKey(kKeyControl);
    rightClick(3, 3); // a pick-up
    EXPECT_EQ(cellsHolding("1", "0", "0"), 0);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 7");
    pressKey(kKeyControl);
    pressKey('A');
    rightClick(2, 2, kShiftMaskShift | kShiftMaskAlt);
    EXPECT_EQ(cellsHolding("1", "0", "0"), 0);
    drag(kRightButton, 8, 8); // a right drag neither fills nor picks up
    // The pick-up above has chosen tile 7, so tile 1 must be selected again before the fill.
    selectTile(1, 0);
    rightClick(2, 2, kShiftMaskCtrl); // held: with or without a key event first
    EXPECT_EQ(cellsHolding("1", "0", "0"), 640);
    EXPECT_STREQ(form.doc.history.undoName(), "riempimento");
    rightClick(3, 3); // the next plain right click picks up again
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 1");
}

TEST_F(MapEditing, EightBppRightClickFillsOnlyWithCtrlHeld) {
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    form.eightBppMenu.click();
    ASSERT_TRUE(form.eightBppMenu.checked);
    // Written after the switch, as the switch repaints the map and would wipe it.
    testing::setTileText(form, 2, 2, "7");
    selectTile(3, 0);
    rightClick(2, 2);
    drag(kRightButton, 8 * 2, 8 * 2);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 3"); // nothing picked up
    EXPECT_EQ(form.MapTiles.at(2, 2), "7");
    pressKey(kKeyControl);
    rightClick(2, 2); // Ctrl let go before the click
    EXPECT_EQ(form.MapTiles.at(2, 2), "7");
    ctrlRightClick(2, 2);
    EXPECT_EQ(form.MapTiles.at(2, 2), "3");
    EXPECT_EQ(form.MapTiles.at(31, 19), "3");
}

TEST_F(MapEditing, SizeButtonsGrowOnlyByWholeStepsInsideTheTileset) {
    int clicks = 0;
    // From 8 to 128 pixels is 15 steps of 8. The limit of 20 clicks ends the loop should the width
    // stop growing.
    while (form.tilesetSelectionOutline.width < 128 && clicks < 20) {
        form.widerBlockButton.click();
        ++clicks;
    }
    EXPECT_EQ(clicks, 15);
    form.widerBlockButton.click(); // the 16th changes nothing
    EXPECT_EQ(form.tilesetSelectionOutline.width, 128);

    form.resetBlockButton.click();
    form.tilesetSelectionOutline.width = 120;
    form.widerBlockByTwoButton.click(); // "++" would end at 136
    EXPECT_EQ(form.tilesetSelectionOutline.width, 120);
    form.widerBlockButton.click();
    EXPECT_EQ(form.tilesetSelectionOutline.width, 128);
    EXPECT_EQ(form.mapCursor.width, 128);

    // "+" in the "Grandezza:" row: fits in width but not in height, so neither grows.
    form.resetBlockButton.click();
    selectTile(0, 15);
    form.growBlockButton.click();
    EXPECT_EQ(form.tilesetSelectionOutline.width, 8);
    EXPECT_EQ(form.tilesetSelectionOutline.height, 8);
    form.tallerBlockButton.click();
    form.tallerBlockByTwoButton.click();
    EXPECT_EQ(form.tilesetSelectionOutline.height, 8);

    struct Case {
        int cols, rows;
        int maxWidth, maxHeight;
    };
    for (const Case c : {Case{41, 3, 328, 24}, {9, 15, 72, 120}}) {
        open("/tiles/strip.gif", testing::makeTestTileset(c.cols, c.rows));
        // At most 40 single steps are needed for 41 columns, so 60 rounds surely reach the limit,
        // and the later clicks show that it holds.
        for (int i = 0; i < 60; ++i) {
            form.growBlockByTwoButton.click();
            form.widerBlockButton.click();
            form.tallerBlockButton.click();
        }
        EXPECT_EQ(form.tilesetSelectionOutline.width, c.maxWidth) << c.cols;
        EXPECT_EQ(form.tilesetSelectionOutline.height, c.maxHeight) << c.rows;
        EXPECT_EQ(form.mapCursor.height, c.maxHeight);
    }
}

TEST_F(MapEditing, SizeButtonsShowThePlainFirstTile) {
    selectTile(2, 3);
    form.horizontalFlipCheckBox.setValue(1);
    // The first tile is 3 * 16 + 2 = 50; the preview shows it unmirrored though the box is ticked.
    form.growBlockButton.click();
    EXPECT_EQ(form.tilePreview.image().pixel(0, 0), testPixel(50, 0, 0));
}

TEST_F(MapEditing, CursorFormButtonsGiveUpOnlyWhenClickedAtTheEnd) {
    EXPECT_FALSE(form.previousOutlineFormButton.enabled);
    // Forms run from 0 to 5. Arriving at the last one leaves the button enabled; the click after
    // it changes no form and disables the button. The way back works the same at 0.
    for (int i = 0; i < 5; ++i) {
        form.nextOutlineFormButton.click();
    }
    EXPECT_EQ(form.outlineFormSample.form, 5);
    EXPECT_EQ(form.tilesetSelectionOutline.form, 5);
    EXPECT_EQ(form.mapCursor.form, 5);
    EXPECT_TRUE(form.previousOutlineFormButton.enabled);
    EXPECT_TRUE(form.nextOutlineFormButton.enabled);
    form.nextOutlineFormButton.click();
    EXPECT_FALSE(form.nextOutlineFormButton.enabled);
    EXPECT_EQ(form.outlineFormSample.form, 5);
    for (int i = 0; i < 5; ++i) {
        form.previousOutlineFormButton.click();
    }
    EXPECT_EQ(form.mapCursor.form, 0);
    EXPECT_TRUE(form.nextOutlineFormButton.enabled);
    form.previousOutlineFormButton.click();
    EXPECT_FALSE(form.previousOutlineFormButton.enabled);
    open("/tiles/next.gif", testing::makeTestTileset(2, 2));
    EXPECT_FALSE(form.previousOutlineFormButton.enabled); // a load enables ">" only
    EXPECT_EQ(form.outlineFormSample.form, 0);
}

TEST_F(MapEditing, WidthAndHeightButtonsChangeTheMapByOneTile) {
    form.addMapColumnButton.click();
    // The new size is the cell count times 120 twips (8 pixels of 15), not the old size plus or
    // minus 120: 33 columns give 3960, and 19 rows give 2280 although the height began at 2430.
    EXPECT_EQ(form.mapView.outerWidthTwips(), 3960);
    EXPECT_EQ(form.MapMaxCol(), 32);
    EXPECT_EQ(form.statusBar.panels[1], "Dimensioni TileMap: Altezza 2430 Larghezza: 3960  ");
    form.removeMapRowButton.click();
    EXPECT_EQ(form.mapView.outerHeightTwips(), 2280);
    EXPECT_EQ(form.MapMaxRow(), 18);
    form.addMapRowMenu.click(); // a menu twin runs its button
    EXPECT_EQ(form.MapMaxRow(), 19);
    form.removeMapColumnMenu.click();
    EXPECT_EQ(form.MapMaxCol(), 31);
}

TEST_F(MapEditing, ResizingKeepsWhatThePictureShows) {
    selectTile(6, 0);
    form.paletteComboBox.setListIndex(4);
    paint(29, 18);
    paint(0, 0);
    form.addMapColumnButton.click();
    form.addMapRowButton.click();
    EXPECT_EQ(form.MapTiles.at(29, 18), "6");
    EXPECT_EQ(form.MapPalettes.at(29, 18), "4");
    EXPECT_EQ(form.MapTiles.at(32, 20), ""); // a new cell starts empty
    expectCellShows(29, 18, 6, false, false);
    // 33 columns become 31, so column 29 is still inside and must keep its cell.
    form.removeMapColumnButton.click();
    form.removeMapColumnButton.click();
    EXPECT_EQ(form.MapMaxCol(), 30);
    EXPECT_EQ(form.MapTiles.at(29, 18), "6");
    expectCellShows(29, 18, 6, false, false);
    EXPECT_EQ(form.MapTiles.at(0, 0), "6");
}

TEST_F(MapEditing, SaveAfterAResizeWritesWhatThePictureShows) {
    selectTile(6, 0);
    paint(3, 2);
    selectTile(9, 0);
    paint(31, 19);
    form.addMapColumnButton.click(); // 33 columns: the painted cells stay in the grids
    // The process id keeps runs side by side from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("quendrel-resize-" + std::to_string(::getpid()) + ".raw");
    platform.dialogAnswers.push_back(path.string());
    form.saveTileMapMenu.click();
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Removed before the checks, so that a failed ASSERT_EQ leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(bytes.size(), 33u * 20u * 2u);
    // Rows follow one another with two bytes a cell, the tile number's low byte first: cell (3, 2)
    // is at 2 * 69 = 138.
    EXPECT_EQ(bytes[2 * (2 * 33 + 3)], 6);
    EXPECT_EQ(bytes[2 * (19 * 33 + 31)], 9);
    EXPECT_EQ(bytes[2 * (5 * 33 + 5)], 0); // tile 0 from the load's fill
    expectCellShows(3, 2, 6, false, false);
}

TEST_F(MapEditing, ShrinkingToNothingAndGrowingBack) {
    for (int i = 0; i < 31; ++i) {
        form.removeMapColumnButton.click();
    }
    EXPECT_EQ(form.MapMaxCol(), 0);
    // A mark that must not come back once the last column has gone.
    testing::setTileText(form, 0, 0, "9");
    form.removeMapColumnButton.click(); // nothing left: the picture shows nothing, so the map holds nothing
    EXPECT_EQ(form.mapView.outerWidthTwips(), 0);
    EXPECT_EQ(form.MapMaxCol(), -1);
    EXPECT_FALSE(form.MapTiles.allocated());
    // The press finds no cell, and must not bring the grids back either.
    paint(0, 0); // no cell inside the map now
    EXPECT_FALSE(form.MapTiles.allocated());
    form.removeMapColumnButton.click(); // still nothing, and no negative width
    EXPECT_EQ(form.mapView.outerWidthTwips(), 0);
    form.addMapColumnButton.click();
    EXPECT_EQ(form.MapMaxCol(), 0);
    EXPECT_EQ(form.mapView.outerWidthTwips(), 120);
    EXPECT_EQ(form.MapTiles.at(0, 0), ""); // what came back is empty, as the picture shows it
}

TEST_F(MapEditing, PresetsDependOnTheMode) {
    struct Case {
        bool eightBpp;
        bool worldMap;
        // The sizes include a border of 2 pixels: 7710 twips are 514 pixels, so 512 for drawing,
        // which is 64 cells of 8.
        int widthTwips, heightTwips;
        int cols, rows;
        bool scrollBars;
        int vScrollMax;
    };
    // The world map's drawing area is 512 pixels high, not taller, so its
    // vertical bar keeps the map's own range: the 41 rows below the container.
    const Case cases[] = {
        {false, false, 3850, 2430, 32, 20, false, 0},
        {true, false, 4080, 2430, 34, 20, false, 0},
        {false, true, 7710, 7710, 64, 64, true, 41},
        {true, true, 7710, 7710, 64, 64, true, 41},
    };
    for (const Case& c : cases) {
        // A mode already ticked asks nothing, so an answer is queued just for a real switch; one
        // left over would go to a later question.
        if (form.eightBppMenu.checked != c.eightBpp) {
            platform.messageAnswers.push_back(MessageAnswer::Yes);
            (c.eightBpp ? form.eightBppMenu : form.fourBppMenu).click();
        }
        // A selected tile other than 0 shows that a preset fills with tile 0 regardless.
        selectTile(7, 1);
        (c.worldMap ? form.worldMapSizeMenu : form.introSizeMenu).click();
        EXPECT_EQ(form.mapView.outerWidthTwips(), c.widthTwips);
        EXPECT_EQ(form.mapView.outerHeightTwips(), c.heightTwips);
        EXPECT_EQ(form.MapMaxCol() + 1, c.cols);
        EXPECT_EQ(form.MapMaxRow() + 1, c.rows);
        EXPECT_EQ(cellsHolding("0", "0", "0"), c.cols * c.rows);
        EXPECT_EQ(form.mapHorizontalScrollBar.visible, c.scrollBars);
        EXPECT_EQ(form.mapVerticalScrollBar.visible, c.scrollBars);
        EXPECT_EQ(form.mapVerticalScrollBar.max(), c.vScrollMax);
        EXPECT_EQ(form.statusBar.panels[1], "Dimensioni TileMap: Altezza " + std::to_string(c.heightTwips) +
                                                " Larghezza: " + std::to_string(c.widthTwips) + "  ");
    }
}

TEST_F(MapEditing, ModeSwitchAsksAndRepaints) {
    selectTile(3, 0);
    paint(1, 1);
    platform.messageAnswers.push_back(MessageAnswer::No);
    form.eightBppMenu.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Cambiando metodo azzererai completamente il TileMap. Vuoi continuare?");
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(form.fourBppMenu.checked);
    EXPECT_FALSE(form.eightBppMenu.checked);
    EXPECT_TRUE(form.paletteComboBox.enabled);
    EXPECT_EQ(form.MapTiles.at(1, 1), "3");

    form.fourBppMenu.click(); // already ticked: no question
    EXPECT_EQ(platform.messages.size(), 1u);

    // Ticked before the switch, so that the map's flip text of 0 afterwards shows the box was
    // ignored.
    form.horizontalFlipCheckBox.setValue(1);
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    form.eightBppMenu.click();
    EXPECT_TRUE(form.eightBppMenu.checked);
    EXPECT_FALSE(form.fourBppMenu.checked);
    EXPECT_FALSE(form.paletteComboBox.enabled);
    EXPECT_FALSE(form.horizontalFlipCheckBox.enabled);
    EXPECT_FALSE(form.verticalFlipCheckBox.enabled);
    EXPECT_EQ(form.horizontalFlipCheckBox.value(), 1); // values stay
    // The map is painted anew as the one-byte file keeps it: unflipped, whatever the boxes say.
    EXPECT_EQ(cellsHolding("0", "0", "0"), 640);

    platform.messageAnswers.push_back(MessageAnswer::Yes);
    form.fourBppMenu.click();
    EXPECT_TRUE(form.verticalFlipCheckBox.enabled);
    EXPECT_TRUE(form.fourBppMenu.checked);
}

TEST_F(MapEditing, EveryCellGetsOnePalette) {
    // Index 15 gives palette 15, stored as decimal text; tiles and flips keep their values.
    form.paletteForAllCellsItems[15].click();
    EXPECT_EQ(cellsHolding("0", "15", "0"), 640);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text, "Operazione completata!");
    form.paletteForAllCellsItems[0].click();
    EXPECT_EQ(cellsHolding("0", "0", "0"), 640);
}

} // namespace
} // namespace quendrel
