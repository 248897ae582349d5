#include "editor/mapsize.h"
#include "editor/painting.h"
#include "editor/palettes.h"
#include "editor/undo.h"
#include "mapfile/mapexport.h"
#include "mapfile/rawfile.h"
#include "tests/support/loadedwindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace quendrel {

void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}

namespace {

// What each kind of map command reports as changed, on the 32 x 20 map a new
// window has (its picture 255 x 160 pixels), with a 16 x 16-tile tileset open.
class MapWriterChanges : public testing::LoadedWindow {
protected:
    void selectTile(int col, int row) { form.tilesetView.mouseDown(kLeftButton, 0, 8 * col, 8 * row); }
    void press(int col, int row) { form.mapView.mouseDown(kLeftButton, 0, 8 * col + 1, 8 * row + 1); }
    void release(int col, int row) { form.mapView.mouseUp(kLeftButton, 0, 8 * col + 1, 8 * row + 1); }
    void moveTo(int col, int row) { form.mapView.mouseMove(kLeftButton, 0, 8 * col + 1, 8 * row + 1); }
    // A 4BPP file of the present size, every cell tile 3, palette 1.
    std::vector<std::uint8_t> fileOfTileThree() const {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < (form.MapMaxCol() + 1) * (form.MapMaxRow() + 1); ++i) {
            bytes.push_back(0x03);
            bytes.push_back(0x10);
        }
        return bytes;
    }
};

TEST_F(MapWriterChanges, EachCommandReportsTheCellsAndPixelsItChanged) {
    const Rect wholeMap{0, 0, 32, 20};
    const Rect wholePicture{0, 0, 255, 160};
    struct Case {
        const char* what;
        std::function<void()> run;
        Rect cells;
        Rect pixels;
        bool resized;
    };
    const std::vector<Case> cases = {
        {"one tile", [&] { press(3, 4); }, {3, 4, 1, 1}, {24, 32, 8, 8}, false},
        {"a 2 x 3 block",
         [&] {
             growSelection(2, 3);
             press(3, 4);
         },
         {3, 4, 2, 3},
         {24, 32, 16, 24},
         false},
        // The block's cells outside the map are neither drawn nor written.
        {"a block at the corner",
         [&] {
             growSelection(2, 2);
             press(31, 19);
         },
         {31, 19, 1, 1},
         {248, 152, 7, 8},
         false},
        {"a drag",
         [&] {
             press(1, 1);
             moveTo(2, 1);
             moveTo(5, 2);
         },
         {1, 1, 5, 2},
         {8, 8, 40, 16},
         false},
        {"Ctrl and right click", [&] { form.mapView.mouseDown(kRightButton, kShiftMaskCtrl, 9, 9); }, wholeMap,
         wholePicture, false},
        {"Ridisegna Immagine", [&] { form.redrawMapMenu.click(); }, wholeMap, wholePicture, false},
        {"Cancella Immagine", [&] { form.clearMapMenu.click(); }, wholeMap, wholePicture, false},
        {"Palette 3", [&] { form.paletteForAllCellsItems[2].click(); }, wholeMap, wholePicture, false},
        {"a raw file", [&] { CaricaRawBytes(form, fileOfTileThree()); }, wholeMap, wholePicture, false},
        // The picture is drawn again at its new width, 264 pixels less the border.
        {"one column more", [&] { Command5_Click(form); }, {}, {0, 0, 262, 160}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selectTile(static_cast<int>(form.doc.history.undoCount() % 5) + 1, 2); // another tile than the last
        growSelection(1, 1);
        // As one step of its own, whether or not the command makes one itself.
        const std::size_t steps = form.doc.history.undoCount();
        recordStep(form, c.what, StepKind::Work, c.run);
        ASSERT_EQ(form.doc.history.undoCount(), steps + 1);
        const ChangedArea& change = form.doc.history.lastChanged;
        EXPECT_EQ(change.cells, c.cells);
        EXPECT_EQ(change.pixels, c.pixels);
        EXPECT_EQ(change.resized, c.resized);
    }
}

TEST_F(MapWriterChanges, AResizeKeepsTheWholeMapBeforeAtFourBytesACell) {
    selectTile(7, 1);
    press(31, 19);
    form.mapWriter.takeChange();
    form.mapWriter.startRecording();
    const int widthBefore = form.mapView.outerWidthTwips();
    Command6_Click(form); // one column fewer: the opened tileset had painted every cell
    const MapChange change = form.mapWriter.takeChange();
    EXPECT_TRUE(change.resized);
    EXPECT_EQ(change.columnsBefore, 32);
    EXPECT_EQ(change.rowsBefore, 20);
    const CellPatch& before = change.before;
    ASSERT_TRUE(before.whole);
    EXPECT_EQ(before.columns, 32);
    EXPECT_EQ(before.rows, 20);
    EXPECT_EQ(before.viewWidthTwips, widthBefore);
    ASSERT_EQ(before.dense.size(), 32u * 20u);
    EXPECT_EQ(before.dense[19 * 32 + 31].tile(), 23); // the dropped column's cells are kept
    EXPECT_EQ(before.dense[5 * 32 + 31].tile(), 0);
    EXPECT_LE(before.bytes(), 4u * 32u * 20u);
}

// A press, its drag and its release are one gesture: each cell it changed once,
// with its value before the press, while the map holds the value after the last move.
TEST_F(MapWriterChanges, APressDragAndReleaseIsOneGesture) {
    selectTile(2, 0);
    press(1, 1);
    release(1, 1);
    selectTile(5, 0);
    form.paletteComboBox.setListIndex(4);
    press(4, 3);
    moveTo(2, 3);
    moveTo(1, 1); // over the cell the first gesture painted
    moveTo(4, 3); // back over the cell of the press
    release(4, 3);
    ASSERT_NE(form.doc.history.newest(), nullptr);
    EXPECT_STREQ(form.doc.history.newest()->name, "pittura");
    const CellPatch& g = form.doc.history.newest()->cells;
    std::vector<std::pair<int, int>> places;
    for (const CellPatch::Placed& p : g.sparse) {
        places.emplace_back(p.col, p.row);
        EXPECT_EQ(form.doc.cells.at(p.col, p.row).tile(), 5);
        EXPECT_EQ(form.doc.cells.at(p.col, p.row).palette(), 4);
    }
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {4, 3}}));
    ASSERT_FALSE(g.sparse.empty());
    EXPECT_EQ(g.sparse[0].cell.tile(), 2); // what the first gesture left there
    EXPECT_EQ(form.doc.history.lastChanged.cells, (Rect{1, 1, 4, 3}));
    EXPECT_FALSE(form.mapWriter.recording());
    // A release without a press of its own makes no step.
    const std::size_t steps = form.doc.history.undoCount();
    release(9, 9);
    EXPECT_EQ(form.doc.history.undoCount(), steps);
}

// Cells painted over with what they held, or a size changed and changed back
// with no cell lost, are no step at all.
TEST_F(MapWriterChanges, AStepThatEndsWhereItBeganIsNoStep) {
    selectTile(3, 0);
    press(6, 6);
    release(6, 6);
    const std::size_t steps = form.doc.history.undoCount();
    press(6, 6); // the same tile again
    release(6, 6);
    EXPECT_EQ(form.doc.history.undoCount(), steps);
    setMapSize(form, 32, 20);
    const std::size_t sized = form.doc.history.undoCount();
    recordStep(form, "dimensioni", StepKind::Work, [&] {
        setMapSize(form, 33, 20);
        setMapSize(form, 32, 20);
    });
    EXPECT_EQ(form.doc.history.undoCount(), sized);
    // Shrunk and grown back, the cells of the last column are lost: that is a step.
    recordStep(form, "dimensioni", StepKind::Work, [&] {
        setMapSize(form, 31, 20);
        setMapSize(form, 32, 20);
    });
    EXPECT_EQ(form.doc.history.undoCount(), sized + 1);
}

// A cell the view's edge cut short comes back whole once the view grows, in
// the picture and in the export alike.
TEST_F(MapWriterChanges, ASizeChangeKeepsEveryPixelOfEveryCell) {
    selectTile(5, 0);
    press(31, 0);
    release(31, 0);
    press(0, 18);
    release(0, 18);
    Command5_Click(form); // "+" beside "Larghezza:"
    expectCellShows(31, 0, 5, false, false);
    Command4_Click(form); // "Altezza" "-": row 18 loses its last two lines ...
    Command2_Click(form); // ... and "+" gives them back
    expectCellShows(0, 18, 5, false, false);
    const Picture exported = exportedMapPicture(form);
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(exported.pixel(255, y), testing::testPixel(5, 7, y));
        EXPECT_EQ(exported.pixel(0, 150 + y % 2), testing::testPixel(5, 0, 6 + y % 2));
    }
}

// A painted cell in 8BPP mode holds what the one-byte file can: the tile, unflipped.
TEST_F(MapWriterChanges, EightBppPaintsAndRecordsUnflipped) {
    setMapMode(form, MapMode::EightBpp);
    form.horizontalFlipCheckBox.setValue(1);
    form.verticalFlipCheckBox.setValue(1);
    selectTile(6, 1);
    press(2, 2);
    expectCellShows(2, 2, 22, false, false);
    expectCell(2, 2, "16", "0", "0");
    // The ticks are kept for the return to 4BPP, where they mirror again.
    setMapMode(form, MapMode::FourBpp);
    EXPECT_EQ(form.horizontalFlipCheckBox.value(), 1);
    press(3, 2);
    expectCellShows(3, 2, 22, true, true);
    expectCell(3, 2, "16", "0", "C");
}

// The whole map drawn again gives what drawing each cell in turn gives, plain and in palette colours, with every flip,
// a palette per cell, empty cells, a tile the tileset lacks and the picture's last column and row.
TEST_F(MapWriterChanges, RedrawingTheMapRowByRowEqualsDrawingEachCell) {
    ColourIndexes indexes;
    indexes.width = form.tilesetView.image().width();
    indexes.height = form.tilesetView.image().height();
    for (int y = 0; y < indexes.height; ++y) {
        for (int x = 0; x < indexes.width; ++x) {
            indexes.indexes.push_back(static_cast<std::uint8_t>((7 * x + 13 * y) % 256));
        }
    }
    indexes.table.assign(256, rgb(0, 0, 0));
    useTilesetColours(form, indexes);
    std::vector<Rgb> palette;
    for (int i = 0; i < 256; ++i) {
        palette.push_back(rgb(i, 255 - i, (31 * i) % 256));
    }
    setPaletteColours(form, palette);
    for (int r = 0; r <= form.MapMaxRow(); ++r) {
        for (int c = 0; c <= form.MapMaxCol(); ++c) {
            const int k = c + 32 * r;
            MapCell cell = k % 11 == 0 ? MapCell{} : MapCell{}.withTile(k % 7 == 0 ? 900 : k % 256);
            form.mapWriter.setCell(c, r, cell.withPalette(k % 16).withFlip(k % 3 == 1, k % 5 < 2));
        }
    }
    for (const bool coloured : {false, true}) {
        SCOPED_TRACE(coloured ? "palette colours" : "plain");
        form.showPaletteColoursMenu.checked = coloured;
        redrawMapFromCells(form);
        const Picture byRows = form.mapView.image();
        Picture byCells(form.mapView.image().width(), form.mapView.image().height(), rgb(1, 2, 3));
        const CellArt art = form.mapWriter.art();
        for (int r = 0; r <= form.MapMaxRow(); ++r) {
            for (int c = 0; c <= form.MapMaxCol(); ++c) {
                drawCell(byCells, c, r, form.doc.cells.at(c, r), art);
            }
        }
        EXPECT_TRUE(byCells == byRows);
    }
}

} // namespace
} // namespace quendrel
