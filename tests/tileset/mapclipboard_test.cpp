/*
 * Checks copy, cut, paste and the clipboard used as a brush on a loaded window, plus the byte form
 * in which cells go to the system's clipboard. The fixture paints a block of unlike cells through
 * the controls and keeps the cells it got in source, which later checks compare with the map's
 * cells. Selecting comes first, then copying; after that the clipboard can float as a paste, land
 * at a cell or serve as a brush. Whole-map snapshots and the undo count show what an action left
 * alone and that a change makes one undo step.
 */
#include "editor/mapclipboard.h"
#include "tests/support/loadedwindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quendrel {
namespace {

// A painted block of 3 x 2 cells at (2, 3), every cell unlike the others in
// tile, palette or flips, on a map of tile 0 everywhere else.
class MapClipboard : public testing::LoadedWindow {
protected:
    struct Painted {
        int tile, palette;
        bool h, v;
    };
    // Indexed by row, then column: kBlock[1][0] is tile 21 with palette 9 and both flips, painted
    // at map cell (2, 4).
    static constexpr Painted kBlock[2][3] = {{{5, 0, false, false}, {6, 2, true, false}, {7, 0, false, true}},
                                             {{21, 9, true, true}, {22, 0, false, false}, {23, 15, true, false}}};

    // The base class sets up the window first, since the painting goes through its form. Each cell
    // is read back from the document right after its click, so source holds what painting really
    // stored. The controls return to tile 0, palette 0 and no flips at the end, otherwise the last
    // cell's settings would carry over into the tests' own clicks.
    void SetUp() override {
        LoadedWindow::SetUp();
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c) {
                const Painted& p = kBlock[r][c];
                selectTile(p.tile);
                form.paletteComboBox.setListIndex(p.palette);
                form.horizontalFlipCheckBox.setValue(p.h ? 1 : 0);
                form.verticalFlipCheckBox.setValue(p.v ? 1 : 0);
                click(2 + c, 3 + r);
                source.push_back(form.doc.cells.at(2 + c, 3 + r));
            }
        }
        form.horizontalFlipCheckBox.setValue(0);
        form.verticalFlipCheckBox.setValue(0);
        form.paletteComboBox.setListIndex(0);
        selectTile(0);
    }

    // The tileset has 16 tiles a row: tile 21 is column 5, row 1, so the press goes to pixel (40,
    // 8).
    void selectTile(int tile) { form.tilesetView.mouseDown(kLeftButton, 0, 8 * (tile % 16), 8 * (tile / 16)); }
    void click(int c, int r) {
        form.mapView.mouseDown(kLeftButton, 0, 8 * c + 3, 8 * r + 3);
        form.mapView.mouseUp(kLeftButton, 0, 8 * c + 3, 8 * r + 3);
    }
    // Shift and a left drag from one cell to another.
    void selectCells(int c0, int r0, int c1, int r1) {
        form.mapView.mouseDown(kLeftButton, kShiftMaskShift, 8 * c0 + 3, 8 * r0 + 3);
        form.mapView.mouseMove(kLeftButton, kShiftMaskShift, 8 * c1 + 3, 8 * r1 + 3);
        form.mapView.mouseUp(kLeftButton, kShiftMaskShift, 8 * c1 + 3, 8 * r1 + 3);
    }
    MapCell blockCell(int c, int r) const { return source[static_cast<std::size_t>(r * 3 + c)]; }
    // Whether the cells from (col, row) on hold the block's cells (c0, r0) ... (c1, r1) and show them.
    void expectBlockAt(int col, int row, int c0 = 0, int r0 = 0, int c1 = 2, int r1 = 1) {
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const int mc = col + c - c0;
                const int mr = row + r - r0;
                EXPECT_EQ(form.doc.cells.at(mc, mr), blockCell(c, r)) << mc << "," << mr;
                // The map's last column may lie partly past the picture's edge.
                if (form.mapView.image().contains(8 * mc + 7, 8 * mr + 7)) {
                    expectCellShows(mc, mr, kBlock[r][c].tile, kBlock[r][c].h, kBlock[r][c].v);
                }
            }
        }
    }
    // A cleared cell must read as cleared and show the background on its 64 pixels. ASSERT_EQ
    // leaves this helper at the first wrong pixel, so a bad cell reports its picture once; the
    // calling test goes on.
    void expectCleared(int c, int r) {
        expectCell(c, r, "000", "0", "0");
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                ASSERT_EQ(form.mapView.image().pixel(8 * c + x, 8 * r + y), form.mapView.backColor) << c << "," << r;
            }
        }
    }

    std::vector<MapCell> source; // the block's cells as painted, row by row
};

TEST_F(MapClipboard, AShiftDragSelectsCellsHeldToTheMapAndPaintsNothing) {
    const ShownMap before = shownMap();
    const std::size_t steps = form.doc.history.undoCount();
    selectCells(4, 4, 2, 3); // either direction
    EXPECT_TRUE(form.mapSelection.active);
    EXPECT_EQ(form.mapSelection.cells, (Rect{2, 3, 3, 2}));
    EXPECT_EQ(form.mapSelection.pixels(), (Rect{16, 24, 24, 16}));
    // Cell (45, 33) is held to (31, 19), the last of the 32 x 20 map, which leaves 2 x 2 cells.
    selectCells(30, 18, 45, 33); // past the map's last cell
    EXPECT_EQ(form.mapSelection.cells, (Rect{30, 18, 2, 2}));
    EXPECT_EQ(shownMap(), before);
    EXPECT_EQ(form.doc.history.undoCount(), steps);
    // Without Shift a press paints as always.
    click(30, 18);
    EXPECT_EQ(form.MapTiles.at(30, 18), "0");
    EXPECT_EQ(form.doc.history.undoCount(), steps) << "tile 0 on tile 0 changes nothing";
    selectTile(9);
    click(30, 18);
    EXPECT_EQ(form.MapTiles.at(30, 18), "9");
}

TEST_F(MapClipboard, CopyAndAPlacingClickPutTheCellsBackAsTheyWere) {
    selectCells(2, 3, 4, 4);
    ASSERT_TRUE(copySelection(form));
    ASSERT_EQ(form.clipboard.columns, 3);
    ASSERT_EQ(form.clipboard.rows, 2);
    EXPECT_EQ(form.clipboard.cells, source);

    const ShownMap before = shownMap();
    const std::size_t steps = form.doc.history.undoCount();
    ASSERT_TRUE(beginPaste(form));
    form.mapView.mouseMove(0, 0, 8 * 10 + 1, 8 * 8 + 1);
    EXPECT_TRUE(form.floatingPaste.active);
    EXPECT_EQ(form.floatingPaste.cells, (Rect{10, 8, 3, 2}));
    EXPECT_EQ(shownMap(), before) << "a floating paste is not on the map yet";

    // The press decides the place, not the last move: the block goes to (11, 9) though it floated
    // at (10, 8).
    form.mapView.mouseDown(kLeftButton, 0, 8 * 11 + 1, 8 * 9 + 1);
    form.mapView.mouseMove(kLeftButton, 0, 8 * 20 + 1, 8 * 15 + 1); // the placing press's drag paints nothing
    form.mapView.mouseUp(kLeftButton, 0, 8 * 20 + 1, 8 * 15 + 1);
    EXPECT_FALSE(form.floatingPaste.active);
    expectBlockAt(11, 9);
    EXPECT_EQ(form.MapTiles.at(20, 15), "0");
    EXPECT_EQ(form.MapTiles.at(14, 9), "0");
    ASSERT_EQ(form.doc.history.undoCount(), steps + 1);
    EXPECT_EQ(form.undoMenu.caption, "Annulla incolla");

    const ShownMap after = shownMap();
    form.undoMenu.click();
    EXPECT_EQ(shownMap(), before);
    form.redoMenu.click();
    EXPECT_EQ(shownMap(), after);
    // The clipboard stays: it pastes again, straight at a cell.
    EXPECT_EQ(pasteAt(form, 20, 0), 6);
    expectBlockAt(20, 0);
}

TEST_F(MapClipboard, CutAndDeleteClearTheSelectedCells) {
    struct Case {
        const char* name;
        std::function<bool(Form1&)> run;
        bool copies;
    };
    for (const Case& c : {Case{"taglio", cutSelection, true}, Case{"cancellazione", deleteSelection, false}}) {
        SCOPED_TRACE(c.name);
        // The cut of the first pass fills the clipboard; left there, it would make the second pass
        // fail its check that a delete copies nothing.
        form.clipboard = {};
        clearMapSelection(form);
        const std::size_t steps = form.doc.history.undoCount();
        EXPECT_FALSE(c.run(form)) << "nothing is selected";
        EXPECT_EQ(form.doc.history.undoCount(), steps);

        // Takes the right two columns of the block, which are source[1], [2], [4] and [5] in its
        // row-by-row order.
        selectCells(3, 3, 4, 4);
        const ShownMap before = shownMap();
        ASSERT_TRUE(c.run(form));
        for (const auto& [col, row] : {std::pair{3, 3}, {4, 3}, {3, 4}, {4, 4}}) {
            expectCleared(col, row);
        }
        expectBlockAt(2, 3, 0, 0, 0, 1); // the column left of the selection stays
        EXPECT_EQ(form.MapTiles.at(5, 3), "0");
        EXPECT_EQ(form.clipboard.empty(), !c.copies);
        if (c.copies) {
            EXPECT_EQ(form.clipboard.cells, (std::vector<MapCell>{source[1], source[2], source[4], source[5]}));
        }
        ASSERT_EQ(form.doc.history.undoCount(), steps + 1);
        EXPECT_EQ(form.undoMenu.caption, std::string("Annulla ") + c.name);
        form.undoMenu.click();
        EXPECT_EQ(shownMap(), before);
    }
    // Cleared cells paste as cleared cells: "000" and the background.
    selectCells(3, 3, 4, 3);
    // The copy relies on the selection outliving the cut: it replaces tiles 6 and 7 on the
    // clipboard by the two cells just cleared.
    cutSelection(form);
    copySelection(form);
    EXPECT_EQ(pasteAt(form, 10, 10), 2);
    expectCleared(10, 10);
    expectCleared(11, 10);
}

TEST_F(MapClipboard, APastePastTheEdgeKeepsWhatFits) {
    selectCells(2, 3, 4, 4);
    copySelection(form);
    struct Case {
        int col, row, placed;
        int c0, r0, c1, r1; // the block's cells that land, from (max(col, 0), max(row, 0)) on
    };
    // At (30, 18) columns 30 and 31 take 2 x 2 cells. At (-1, -1) the block's first row and column
    // fall outside, so its cells (1, 1) and (2, 1) land at (0, 0) and (1, 0). At (31, -1) just
    // block cell (0, 1) is left.
    for (const Case c : {Case{30, 18, 4, 0, 0, 1, 1}, {-1, -1, 2, 1, 1, 2, 1}, {31, -1, 1, 0, 1, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        const ShownMap before = shownMap();
        EXPECT_EQ(pasteAt(form, c.col, c.row), c.placed);
        expectBlockAt(std::max(c.col, 0), std::max(c.row, 0), c.c0, c.r0, c.c1, c.r1);
        form.undoMenu.click();
        EXPECT_EQ(shownMap(), before);
    }
    const std::size_t steps = form.doc.history.undoCount();
    EXPECT_EQ(pasteAt(form, 32, 0), 0);
    // The block is two rows high, so row -2 puts both of them above the map.
    EXPECT_EQ(pasteAt(form, 0, -2), 0);
    EXPECT_EQ(form.doc.history.undoCount(), steps) << "a paste wholly off the map is no step";
}

TEST_F(MapClipboard, TheClipboardAsBrushPaintsUntilTheTilesetSelectionIsChosenAgain) {
    EXPECT_FALSE(useClipboardAsBrush(form)) << "nothing copied yet";
    selectCells(2, 3, 4, 4);
    copySelection(form);
    struct Case {
        const char* ender;
        std::function<void()> end;
    };
    // Each entry is one way to end the brush. The pick-up presses on (22, 1), which the click at
    // (20, 0) has filled with the block's last cell: tile 23, palette 15, mirrored horizontally.
    // The next pass therefore resets that flip and the palette before it goes on.
    const std::vector<Case> enders = {
        {"a press on the tileset", [&] { selectTile(9); }},
        {"a pick-up", [&] { form.mapView.mouseDown(kRightButton, 0, 8 * 22 + 1, 8 * 1 + 1); }},
        {"Default", [&] { form.resetBlockButton.click(); }},
        {"a size button", [&] { form.widerBlockButton.click(); }},
        {"Esc", [&] { escapeMapEditing(form); }},
    };
    int row = 10;
    for (const Case& c : enders) {
        SCOPED_TRACE(c.ender);
        form.horizontalFlipCheckBox.setValue(0); // a pick-up takes the picked cell's flips and palette
        form.paletteComboBox.setListIndex(0);
        selectTile(9);
        ASSERT_TRUE(useClipboardAsBrush(form));
        EXPECT_EQ(form.mapCursor.width, 24);
        EXPECT_EQ(form.mapCursor.height, 16);
        click(20, 0);
        expectBlockAt(20, 0);
        EXPECT_EQ(form.undoMenu.caption, "Annulla pittura");
        // A drag stamps where the whole brush fits.
        form.mapView.mouseDown(kLeftButton, 0, 8 * 10 + 1, 8 * 14 + 1);
        // Columns 14 to 16 and rows 16 to 17 are inside the map; from column 30 the brush would
        // reach column 32.
        form.mapView.mouseMove(kLeftButton, 0, 8 * 14 + 1, 8 * 16 + 1);
        form.mapView.mouseMove(kLeftButton, 0, 8 * 30 + 1, 8 * 16 + 1); // sticks out: nothing
        form.mapView.mouseUp(kLeftButton, 0, 8 * 30 + 1, 8 * 16 + 1);
        expectBlockAt(10, 14);
        expectBlockAt(14, 16);
        EXPECT_EQ(form.MapTiles.at(30, 16), "0");
        // The area fill paints what a click puts at its own cell: the brush's first cell.
        form.mapView.mouseDown(kRightButton, kShiftMaskShift, 8 * 25 + 1, 8 * 8 + 1);
        EXPECT_EQ(form.doc.cells.at(25, 8), source[0]);
        EXPECT_EQ(form.doc.cells.at(0, 0), source[0]);
        form.undoMenu.click();

        c.end();
        EXPECT_FALSE(form.clipboardBrush);
        EXPECT_EQ(form.mapCursor.width, form.tilesetSelectionOutline.width);
        EXPECT_EQ(form.mapCursor.height, form.tilesetSelectionOutline.height);
        // Back to one tile, so that the click paints a single cell and its right neighbour stays
        // 0. The row goes up with each pass, so a 9 painted earlier cannot pass for a new one.
        form.resetBlockButton.click();
        selectTile(9);
        click(28, ++row);
        EXPECT_EQ(form.MapTiles.at(28, row), "9");
        EXPECT_EQ(form.MapTiles.at(29, row), "0");
    }
}

TEST_F(MapClipboard, CopiedCellsPasteIntoAnotherMapOfTheSameTileset) {
    selectCells(2, 3, 4, 4);
    // The copy also leaves text, checked below, with four hex digits a cell: the first is the
    // palette, 400 and 800 are the horizontal and vertical flips, and the low ten bits are the
    // tile. 9C15 is palette 9, both flips, tile 15 hex, that is 21.
    copySelection(form);
    testing::FakePlatform otherPlatform;
    MainWindowModel other{otherPlatform};
    otherPlatform.pictures["/tiles/sheet.gif"] = testing::makeTestTileset(16, 16);
    otherPlatform.dialogAnswers.push_back(std::string("/tiles/sheet.gif"));
    other.form.openTilesetMenu.click();

    // The copy went to the system's clipboard, as cells and as text, and the other window takes it from there.
    EXPECT_EQ(platform.clipboardText, "0005 2406 0807\n9C15 0016 F417\n");
    EXPECT_FALSE(other.form.pasteMenu.enabled);
    // The two platforms share no clipboard, so the cells are carried over by hand, and the window
    // enables pasting once it is told of the change.
    otherPlatform.clipboardCells = platform.clipboardCells;
    systemClipboardChanged(other.form);
    EXPECT_TRUE(other.form.pasteMenu.enabled);
    ASSERT_EQ(pasteAt(other.form, 7, 1), 6);
    EXPECT_EQ(other.form.undoMenu.caption, "Annulla incolla");
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(other.form.doc.cells.at(7 + c, 1 + r), blockCell(c, r));
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    ASSERT_EQ(other.form.mapView.image().pixel(8 * (7 + c) + x, 8 * (1 + r) + y),
                              form.mapView.image().pixel(8 * (2 + c) + x, 8 * (3 + r) + y));
                }
            }
        }
    }
    EXPECT_TRUE(form.mapSelection.active) << "the first window keeps its selection";
    EXPECT_FALSE(other.form.mapSelection.active);
}

// The clipboard's own format carries every cell as it was copied, and nothing
// else reads as cells.
TEST(SystemClipboard, CellsComeBackAsTheyWereAndNothingElseReadsAsCells) {
    // The 3 x 2 cells mix a default one, a cleared one, the highest tile 3FF and several palettes
    // and flips, so that a field lost on the way would show.
    quendrel::MapClipboard clip{3,
                                2,
                                {MapCell(), MapCell::cleared(), MapCell().withTile(0x3FF),
                                 MapCell().withTile(5).withPalette(9).withFlip(true, false),
                                 MapCell().withTile(0x12).withFlip(false, true), MapCell().withPalette(0)}};
    const std::vector<std::uint8_t> bytes = clipboardBytes(clip);
    const std::optional<quendrel::MapClipboard> back = clipboardFromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->columns, 3);
    EXPECT_EQ(back->rows, 2);
    EXPECT_EQ(back->cells, clip.cells);
    // Works on a copy, so each sample is wrong in one byte and the original stays whole.
    const auto spoilt = [&bytes](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> b = bytes;
        b[at] = value;
        return b;
    };
    std::vector<std::uint8_t> shorter = bytes;
    shorter.pop_back();
    // Some values sit just past a limit: a 4 in the tile's upper byte makes 400 hex, one more than
    // 3FF, and 16 is one more than palette F.
    const std::vector<std::vector<std::uint8_t>> notCells = {{},
                                                             shorter,
                                                             spoilt(0, 'X'),
                                                             spoilt(8, 0) /* no columns */,
                                                             spoilt(12, 3) /* no such tile state */,
                                                             spoilt(14, 4) /* tile past 3FF */,
                                                             spoilt(15, 16) /* unknown flags */,
                                                             spoilt(16, 16) /* palette past F */};
    for (const std::vector<std::uint8_t>& b : notCells) {
        EXPECT_FALSE(clipboardFromBytes(b)) << b.size();
    }
}

TEST_F(MapClipboard, EscAndTheRightButtonDropWhatIsInHand) {
    EXPECT_FALSE(beginPaste(form)) << "nothing copied yet";
    selectCells(2, 3, 4, 4);
    copySelection(form);
    // Brush and floating paste are now both in hand beside the selection. Each Esc drops one of
    // them: first the paste, then the brush, then the selection.
    useClipboardAsBrush(form);
    beginPaste(form);
    escapeMapEditing(form);
    EXPECT_FALSE(form.floatingPaste.active);
    EXPECT_TRUE(form.clipboardBrush);
    escapeMapEditing(form);
    EXPECT_FALSE(form.clipboardBrush);
    EXPECT_TRUE(form.mapSelection.active);
    escapeMapEditing(form);
    EXPECT_FALSE(form.mapSelection.active);

    // A right press drops the floating paste; it and its drag pick nothing up.
    form.growBlockButton.click();
    beginPaste(form);
    const ShownMap before = shownMap();
    form.mapView.mouseDown(kRightButton, 0, 8 * 2 + 1, 8 * 3 + 1);
    form.mapView.mouseMove(kRightButton, 0, 8 * 3 + 1, 8 * 3 + 1);
    EXPECT_FALSE(form.floatingPaste.active);
    EXPECT_EQ(form.tilesetSelectionOutline.width, 16) << "no pick-up";
    EXPECT_EQ(shownMap(), before);
    EXPECT_FALSE(placePaste(form));
}

} // namespace
} // namespace quendrel
