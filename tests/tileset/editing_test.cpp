#include "app/shell.h"
#include "editor/celltext.h"
#include "editor/painting.h"
#include "tests/support/celltexts.h"
#include "tests/support/loadedwindow.h"
#include "tileset/preview.h"
#include "tileset/selection.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

using Editing = testing::LoadedWindow;
using testing::testPixel;

TEST_F(Editing, LoadingATilesetEnablesTheEditorAndPaintsTileZeroEverywhere) {
    EXPECT_EQ(platform.dialogs.at(0).title, "Apri");
    EXPECT_EQ(form.statusBar.panels[2], "sheet.gif");
    EXPECT_EQ(form.MapMaxCol(), 31);
    EXPECT_EQ(form.MapMaxRow(), 19);
    for (int c = 0; c <= 31; ++c) {
        for (int r = 0; r <= 19; ++r) {
            expectCell(c, r, "0", "0", "0");
        }
    }
    expectCellShows(30, 19, 0, false, false);
    EXPECT_EQ(form.paletteComboBox.listIndex(), 0);
    EXPECT_EQ(form.paletteComboBox.text, "Pal 0 [01]");
    EXPECT_EQ(form.paletteLabel.caption, "Palette: 0");
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 0");
    EXPECT_EQ(form.tilesetSelectionOutline.width, 8);
    EXPECT_EQ(form.tilesetSelectionOutline.left, 0);
    EXPECT_EQ(form.mapFrame.caption, "Raw [X = 31 || Y = 19]");
    EXPECT_EQ(form.TilesetCols, 16);
    EXPECT_EQ(form.TilesetRows, 16);
    for (Control* c :
         {static_cast<Control*>(&form.mapView), static_cast<Control*>(&form.tilesetView),
          static_cast<Control*>(&form.nextOutlineFormButton), static_cast<Control*>(&form.horizontalFlipCheckBox),
          static_cast<Control*>(&form.paletteComboBox), static_cast<Control*>(&form.removeMapColumnButton)}) {
        EXPECT_TRUE(c->enabled) << c->name;
    }
    EXPECT_FALSE(form.previousOutlineFormButton.enabled); // "<" waits for ">"
    for (MenuItem* m : {&form.mapModeMenu, &form.mapSizeMenu, &form.openTileMapMenu, &form.saveTileMapMenu,
                        &form.saveImageMenu, &form.redrawMapMenu, &form.clearMapMenu, &form.paletteForAllCellsMenu}) {
        EXPECT_TRUE(m->enabled) << m->name;
    }
    EXPECT_FALSE(form.mapEmptyMark.visible);
    // The preview shows tile 0 stretched over its 63 x 63 drawing area.
    EXPECT_EQ(form.tilePreview.image().pixel(62, 62), testPixel(0, 7, 7));
}

TEST_F(Editing, TilesetClickSelectsTheCellAndReportsIt) {
    form.tilesetView.mouseDown(kLeftButton, 0, 29, 44);
    EXPECT_EQ(form.tilesetFrame.caption, "Tileset [X = 3 || Y = 5]");
    EXPECT_EQ(form.statusBar.panels[0], "Coordinate TileSet: X: 24 Y: 40 ");
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 53"); // tile 83
    EXPECT_EQ(form.SelCol, 3);
    EXPECT_EQ(form.SelRow, 5);
    EXPECT_EQ(form.tilesetSelectionOutline.left, 24);
    EXPECT_EQ(form.tilesetSelectionOutline.top, 40);
    EXPECT_EQ(form.tilePreview.image().pixel(10, 20), testPixel(83, 1, 2));

    growSelection(2, 2); // a click keeps the block's size; the status scales by its height
    form.tilesetView.mouseDown(kRightButton, 0, 40, 8);
    EXPECT_EQ(form.tilesetSelectionOutline.left, 40);
    EXPECT_EQ(form.tilesetSelectionOutline.top, 8);
    EXPECT_EQ(form.tilesetSelectionOutline.width, 16);
    EXPECT_EQ(form.statusBar.panels[0], "Coordinate TileSet: X: 80 Y: 16 ");
}

TEST_F(Editing, TilesetDragFollowsOnlyTheLeftButtonInsideTheTiles) {
    form.tilesetView.mouseMove(kLeftButton, 0, 20, 20);
    EXPECT_EQ(form.SelCol, 2);
    form.tilesetView.mouseMove(kLeftButton | kRightButton, 0, 60, 60);
    form.tilesetView.mouseMove(kRightButton, 0, 60, 60);
    EXPECT_EQ(form.SelCol, 2);
    EXPECT_EQ(form.CellX, 7);                            // still tracked
    form.tilesetView.mouseMove(kLeftButton, 0, 200, 20); // past the last column
    EXPECT_EQ(form.SelCol, 2);
    EXPECT_EQ(form.tilesetSelectionOutline.left, 16);
}

// What a selection is made of: the fields the size buttons and a click set.
struct SelectionState {
    int left, top, width, height, cursorWidth, cursorHeight, selCol, selRow;
    std::string label, frame, status;
    Picture preview;
    friend bool operator==(const SelectionState&, const SelectionState&) = default;
};

SelectionState selectionState(const Form1& f) {
    const Shape& s = f.tilesetSelectionOutline;
    return {s.left,
            s.top,
            s.width,
            s.height,
            f.mapCursor.width,
            f.mapCursor.height,
            f.SelCol,
            f.SelRow,
            f.tileNumberLabel.caption,
            f.tilesetFrame.caption,
            f.statusBar.panels[0],
            f.tilePreview.image()};
}

// A left drag on the tileset selects the block from the pressed tile to the tile
// under the pointer, in either direction and held to the tileset, exactly as
// "Default", a click on its top-left tile and the size buttons make it.
TEST_F(Editing, ATilesetDragSelectsTheBlockTheSizeButtonsMake) {
    struct Case {
        int fromCol, fromRow, toX, toY; // the press's tile, the pointer's last pixel
        int col, row, wide, high;       // the block
    };
    for (const Case c : {Case{3, 5, 8 * 5 + 4, 8 * 6 + 1, 3, 5, 3, 2},
                         {5, 6, 8 * 3, 8 * 5 + 7, 3, 5, 3, 2},
                         {2, 9, 8 * 2 + 2, 8 * 4 + 5, 2, 4, 1, 6},
                         {14, 13, 300, 500, 14, 13, 2, 3},
                         {1, 1, -20, -3, 0, 0, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.fromCol) + "," + std::to_string(c.fromRow));
        form.resetBlockButton.click();
        form.tilesetView.mouseDown(kLeftButton, 0, 8 * c.col + 1, 8 * c.row + 1);
        for (int i = 1; i < c.wide; ++i) {
            form.widerBlockButton.click();
        }
        for (int i = 1; i < c.high; ++i) {
            form.tallerBlockButton.click();
        }
        const SelectionState byButtons = selectionState(form);
        ASSERT_EQ(byButtons.width, 8 * c.wide);
        ASSERT_EQ(byButtons.height, 8 * c.high);

        growSelection(4, 4); // whatever size the selection had before the drag
        form.tilesetView.mouseDown(kLeftButton, 0, 8 * c.fromCol + 3, 8 * c.fromRow + 3);
        form.tilesetView.mouseMove(kLeftButton, 0, 8 * c.fromCol + 9, 8 * c.fromRow + 9); // through another tile
        form.tilesetView.mouseMove(kLeftButton, 0, c.toX, c.toY);
        form.tilesetView.mouseUp(kLeftButton, 0, c.toX, c.toY);
        EXPECT_EQ(selectionState(form), byButtons);
    }
    // The block paints as a block of the buttons does.
    form.mapView.mouseDown(kLeftButton, 0, 0, 0);
    expectCell(0, 0, "0", "0", "0");
    expectCell(1, 1, "11", "0", "0");
    expectCellShows(1, 0, 1, false, false);
}

TEST_F(Editing, APressThatStaysOnItsTileKeepsTheBlockSize) {
    growSelection(3, 2);
    form.tilesetView.mouseDown(kLeftButton, 0, 8 * 4 + 1, 8 * 2 + 1);
    form.tilesetView.mouseMove(kLeftButton, 0, 8 * 4 + 6, 8 * 2 + 5); // a hand's tremble
    EXPECT_EQ(form.tilesetSelectionOutline.width, 24);
    EXPECT_EQ(form.tilesetSelectionOutline.height, 16);
    EXPECT_EQ(form.SelCol, 4);
    form.tilesetView.mouseMove(kLeftButton, 0, 8 * 6 + 1, 8 * 2 + 1); // away, and back to where it began
    EXPECT_EQ(form.tilesetSelectionOutline.width, 24);
    form.tilesetView.mouseMove(kLeftButton, 0, 8 * 4 + 1, 8 * 2 + 1);
    EXPECT_EQ(form.tilesetSelectionOutline.width, 8);
    EXPECT_EQ(form.tilesetSelectionOutline.height, 8);
    EXPECT_EQ(form.mapCursor.width, 8);
    // A right press begins no block.
    form.tilesetView.mouseUp(kLeftButton, 0, 0, 0);
    form.tilesetView.mouseDown(kRightButton, 0, 8 * 2, 8 * 2);
    form.tilesetView.mouseMove(kLeftButton, 0, 8 * 7, 8 * 7);
    EXPECT_EQ(form.tilesetSelectionOutline.width, 8);
    EXPECT_EQ(form.SelCol, 7) << "a left move with no left press of its own: the corner follows";
}

TEST_F(Editing, ClickInAStripThatIsNoTileGivesAnEmptyNumber) {
    Picture wide(20, 16); // 2.5 tiles round to 2: pixels 16 ... 19 belong to no tile
    open("/tiles/strip.bmp", wide);
    form.tilesetView.mouseDown(kLeftButton, 0, 17, 0);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° ");
    EXPECT_EQ(form.SelCol, 2);
}

// A cell holds tiles up to 3FF: in a tileset of more tiles, 3FF is tile 1023,
// and the tiles after it cannot be chosen, by a click or by a drag.
TEST_F(Editing, TilesPastThreeFfCannotBeChosenAndThreeFfIsTile1023) {
    open("/tiles/huge.bmp", testing::makeTestTileset(16, 80)); // 1280 tiles
    form.tilesetView.mouseDown(kLeftButton, 0, 8 * 15, 8 * 63);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 3FF");
    leftClick(8, 8);
    EXPECT_EQ(form.MapTiles.at(1, 1), "3FF");
    expectCellShows(1, 1, 1023, false, false);

    const std::string refused = "Il tile 400 non si può scegliere: una cella tiene i tile da 0 a 3FF";
    form.tilesetView.mouseDown(kLeftButton, 0, 0, 8 * 64);
    EXPECT_EQ(form.statusBar.panels[0], refused);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 3FF");
    EXPECT_EQ(form.SelCol, 15);
    EXPECT_EQ(form.SelRow, 63);
    form.tilesetView.mouseUp(kLeftButton, 0, 0, 8 * 64);
    form.tilesetView.mouseMove(kLeftButton, 0, 8 * 5, 8 * 79); // a drag that comes in from elsewhere
    EXPECT_EQ(form.statusBar.panels[0], "Il tile 4F5 non si può scegliere: una cella tiene i tile da 0 a 3FF");
    EXPECT_EQ(form.SelCol, 15);
    // A block reaching past 3FF is not spanned: the selection stays one tile.
    form.tilesetView.mouseDown(kLeftButton, 0, 8 * 14, 8 * 62);
    form.tilesetView.mouseMove(kLeftButton, 0, 8 * 15, 8 * 64);
    EXPECT_EQ(form.tilesetSelectionOutline.width, 8);
    EXPECT_EQ(form.tilesetSelectionOutline.height, 8);
    EXPECT_EQ(form.SelCol, 14);
    form.tilesetView.mouseUp(kLeftButton, 0, 8 * 15, 8 * 64);
    leftClick(16, 8);
    EXPECT_EQ(form.MapTiles.at(2, 1), "3EE");

    // A map cell holding 3FF, however it got there, shows tile 1023.
    testing::setTileText(form, 3, 3, "3FF");
    expectCellShows(3, 3, 1023, false, false);
}

TEST_F(Editing, FlipBoxesMirrorThePreviewAndUntickingSelectsAgain) {
    form.tilesetView.mouseDown(kLeftButton, 0, 8, 0); // tile 1
    form.statusBar.panels[0] = "";
    form.horizontalFlipCheckBox.toggle();
    EXPECT_EQ(form.tilePreview.image().pixel(0, 0), testPixel(1, 7, 0));
    form.verticalFlipCheckBox.toggle();
    EXPECT_EQ(form.tilePreview.image().pixel(0, 0), testPixel(1, 7, 7));
    form.horizontalFlipCheckBox.toggle(); // unticked: a click on the same cell, vertical mirror only
    EXPECT_EQ(form.tilePreview.image().pixel(0, 0), testPixel(1, 0, 7));
    EXPECT_EQ(form.statusBar.panels[0], "Coordinate TileSet: X: 8 Y: 0 ");
    EXPECT_EQ(form.tilesetFrame.caption, "Tileset [X = 1 || Y = 0]");
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 1");
}

TEST_F(Editing, DefaultShrinksTheSelectionAndShowsThePlainTile) {
    form.horizontalFlipCheckBox.setValue(1);
    growSelection(3, 2);
    form.mapCursor.width = 24;
    form.resetBlockButton.click();
    EXPECT_EQ(form.tilesetSelectionOutline.width, 8);
    EXPECT_EQ(form.tilesetSelectionOutline.height, 8);
    EXPECT_EQ(form.mapCursor.width, 8);
    EXPECT_EQ(form.tilePreview.image().pixel(0, 0), testPixel(0, 0, 0)); // unmirrored
}

TEST_F(Editing, PaletteChooserLabelsThePaletteInHex) {
    struct Case {
        int index;
        const char* label;
    };
    for (const Case c : {Case{10, "Palette: A"}, {0, "Palette: 0"}, {15, "Palette: F"}, {3, "Palette: 3"}}) {
        form.paletteComboBox.setListIndex(c.index);
        EXPECT_EQ(form.paletteLabel.caption, c.label);
    }
}

TEST_F(Editing, LeftClickPaintsTheTileAndReportsTheCell) {
    form.tilesetView.mouseDown(kLeftButton, 0, 8 * 5, 8 * 1); // tile 21, "15"
    form.paletteComboBox.setListIndex(3);
    leftClick(20, 9);
    EXPECT_EQ(form.mapFrame.caption, "Raw [X = 2 || Y = 1]");
    EXPECT_EQ(form.mapCursor.left, 16);
    EXPECT_EQ(form.mapCursor.top, 8);
    expectCell(2, 1, "15", "3", "0");
    expectCellShows(2, 1, 21, false, false);
    form.mapView.mouseDown(kMiddleButton, 0, 40, 40);
    expectCell(5, 5, "0", "0", "0");
}

TEST_F(Editing, SingleTileUnderEachFlipState) {
    struct Case {
        bool h, v;
        const char* code;
    };
    form.tilesetView.mouseDown(kLeftButton, 0, 16, 16); // tile 34
    int col = 1;
    for (const Case c : {Case{false, false, "0"}, {true, false, "4"}, {false, true, "8"}, {true, true, "C"}}) {
        form.horizontalFlipCheckBox.setValue(c.h ? 1 : 0);
        form.verticalFlipCheckBox.setValue(c.v ? 1 : 0);
        leftClick(8 * col, 8);
        expectCell(col, 1, "22", "0", c.code);
        expectCellShows(col, 1, 34, c.h, c.v);
        col += 3; // keep the 9th pixel of a mirrored tile off the next case
    }
}

TEST_F(Editing, BlocksAreLaidOutBackToFrontAlongMirroredAxes) {
    struct Case {
        bool h, v;
        const char* code;
        int tiles[2][2]; // [col][row] tile numbers that land at cell (5 + col, 2 + row)
    };
    // The selection: tiles 17 18 over 33 34 (columns 1 and 2, rows 1 and 2).
    const Case cases[] = {
        {false, false, "0", {{17, 33}, {18, 34}}},
        {true, false, "4", {{18, 34}, {17, 33}}},
        {false, true, "8", {{33, 17}, {34, 18}}},
        {true, true, "C", {{34, 18}, {33, 17}}},
    };
    for (const Case& c : cases) {
        form.tilesetView.mouseDown(kLeftButton, 0, 8, 8);
        growSelection(2, 2);
        form.horizontalFlipCheckBox.setValue(c.h ? 1 : 0);
        form.verticalFlipCheckBox.setValue(c.v ? 1 : 0);
        // A cell right of the block and one below it, so the spill of a mirrored tile is covered again.
        leftClick(8 * 5, 8 * 2);
        for (int t = 0; t < 2; ++t) {
            for (int u = 0; u < 2; ++u) {
                const int tile = c.tiles[t][u];
                const std::string text = hexText(static_cast<std::uint8_t>(tile));
                expectCell(5 + t, 2 + u, text, "0", c.code);
            }
        }
        // Draw order is columns outer, so the top-left cell's picture is whole only when nothing spills on it.
        expectCellShows(6, 3, c.tiles[1][1], c.h, c.v);
    }
}

TEST_F(Editing, BlockAtTheEdgeWritesOnlyWhatFitsAndOutsideClicksPaintNothing) {
    form.tilesetView.mouseDown(kLeftButton, 0, 0, 0);
    growSelection(2, 2);
    leftClick(8 * 31, 8 * 19);
    expectCell(31, 19, "0", "0", "0");
    EXPECT_EQ(form.MapTiles.columns(), 32);
    // A press outside the drawing area (the border is at -1) is no cell: nothing changes.
    form.resetBlockButton.click();
    form.tilesetView.mouseDown(kLeftButton, 0, 8, 0);
    const std::string caption = form.mapFrame.caption;
    for (const double x : {-8.0, -3.0, -1.0, 256.0}) {
        leftClick(x, 3);
        EXPECT_EQ(form.mapFrame.caption, caption) << x;
        EXPECT_EQ(form.mapCursor.left, 8 * 31) << x;
        expectCell(0, 0, "0", "0", "0");
    }
    leftClick(-0.4, 3); // rounds onto the first pixel
    expectCell(0, 0, "1", "0", "0");
}

// The number recorded is always the one of the tile drawn, whatever the label says.
TEST_F(Editing, SingleTileRecordsTheTileItDraws) {
    form.tilesetView.mouseDown(kLeftButton, 0, 8 * 3, 8 * 2);
    form.tileNumberLabel.caption = "N°";
    leftClick(0, 0);
    EXPECT_EQ(form.MapTiles.at(0, 0), "23");
    expectCellShows(0, 0, 0x23, false, false);
}

TEST_F(Editing, FlipsStillApplyWhenTheBoxesAreDisabled) {
    form.horizontalFlipCheckBox.setValue(1);
    form.horizontalFlipCheckBox.enabled = false; // as in 8BPP mode
    form.verticalFlipCheckBox.enabled = false;
    leftClick(8, 8);
    expectCell(1, 1, "0", "0", "4");
    expectCellShows(1, 1, 0, true, false);
}

TEST_F(Editing, LoadWithAFlipTickedFillsWithTheMirroredTile) {
    form.horizontalFlipCheckBox.setValue(1);
    open("/tiles/again.png", testing::makeTestTileset(4, 4));
    EXPECT_EQ(platform.pngLoads, 1);
    expectCell(10, 10, "0", "0", "4");
    expectCellShows(10, 10, 0, true, false);
}

TEST_F(Editing, PngRouteIsChosenByTheExactEnding) {
    struct Case {
        const char* path;
        int png, other;
    };
    for (const Case c : {Case{"/t/a.png", 1, 0}, {"/t/b.PNG", 1, 0}, {"/t/c.Png", 0, 1}, {"/t/d.gif", 0, 1}}) {
        platform.pngLoads = platform.otherLoads = 0;
        open(c.path, testing::makeTestTileset(2, 2));
        EXPECT_EQ(platform.pngLoads, c.png) << c.path;
        EXPECT_EQ(platform.otherLoads, c.other) << c.path;
        EXPECT_EQ(form.TilesetCols, 2) << c.path;
    }
}

TEST_F(Editing, TilesetScrollBarsAppearOver512Pixels) {
    struct Case {
        int height;
        bool shown;
        int max;
    };
    for (const Case c : {Case{512, false, 32767}, {513, true, 64}, {516, true, 64}, {520, true, 65}}) {
        form.tilesetVerticalScrollBar.visible = false;
        form.tilesetVerticalScrollBar.setMax(32767);
        open("/t/tall.bmp", Picture(8, c.height));
        EXPECT_EQ(form.tilesetVerticalScrollBar.visible, c.shown) << c.height;
        EXPECT_EQ(form.tilesetVerticalScrollBar.max(), c.max) << c.height;
    }
    // A smaller tileset after scrolling a tall one down opens in sight, its bar gone.
    open("/t/tall.bmp", Picture(8, 1024));
    form.tilesetVerticalScrollBar.setValue(100);
    ASSERT_EQ(form.tilesetView.top, -800);
    open("/t/small.bmp", Picture(8, 128));
    EXPECT_FALSE(form.tilesetVerticalScrollBar.visible);
    EXPECT_EQ(form.tilesetVerticalScrollBar.value(), 0);
    EXPECT_EQ(form.tilesetView.top, 0);
    EXPECT_FALSE(form.tilesetHorizontalScrollBar.visible);
    // A tall one after a taller one keeps the bar, its value within the new range.
    open("/t/tall.bmp", Picture(8, 1024));
    form.tilesetVerticalScrollBar.setValue(120);
    open("/t/tall.bmp", Picture(8, 640));
    EXPECT_TRUE(form.tilesetVerticalScrollBar.visible);
    EXPECT_EQ(form.tilesetVerticalScrollBar.max(), 80);
    EXPECT_EQ(form.tilesetVerticalScrollBar.value(), 80);
    EXPECT_EQ(form.tilesetView.top, -640);
}

TEST_F(Editing, CancelledDialogChangesNothing) {
    form.tilesetView.mouseDown(kLeftButton, 0, 8, 0);
    leftClick(0, 0);
    const Picture mapBefore = form.mapView.image();
    platform.dialogAnswers.push_back(std::nullopt);
    form.openTilesetMenu.click();
    EXPECT_EQ(form.mapView.image(), mapBefore);
    expectCell(0, 0, "1", "0", "0");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Editing, PictureThatCannotBeDecodedIsReportedAndChangesNothing) {
    form.tilesetView.mouseDown(kLeftButton, 0, 8, 0);
    leftClick(0, 0);
    const Picture mapBefore = form.mapView.image();
    const Picture tilesetBefore = form.tilesetView.image();
    for (const char* path : {"/t/broken.png", "/t/broken.gif"}) {
        platform.dialogAnswers.push_back(std::string(path));
        form.openTilesetMenu.click();
        ASSERT_FALSE(platform.messages.empty());
        const auto& m = platform.messages.back();
        EXPECT_EQ(m.icon, MessageIcon::Error);
        EXPECT_NE(m.text.find("Impossibile aprire il TileSet selezionato: il file non è un'immagine valida."),
                  std::string::npos);
        EXPECT_NE(m.text.find(path + 3), std::string::npos) << "names the file";
        EXPECT_EQ(form.mapView.image(), mapBefore);
        EXPECT_EQ(form.tilesetView.image(), tilesetBefore);
        expectCell(0, 0, "1", "0", "0");
        EXPECT_EQ(form.TilesetCols, 16);
        EXPECT_EQ(form.statusBar.panels[2], "sheet.gif");
    }
}

} // namespace
} // namespace quendrel
