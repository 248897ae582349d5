#include "editor/mapsize.h"
#include "editor/painting.h"
#include "editor/palettes.h"
#include "editor/undo.h"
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
    void selectTile(int col, int row) { form.picPart.mouseDown(kLeftButton, 0, 8 * col, 8 * row); }
    void press(int col, int row) { form.Picture2.mouseDown(kLeftButton, 0, 8 * col + 1, 8 * row + 1); }
    void release(int col, int row) { form.Picture2.mouseUp(kLeftButton, 0, 8 * col + 1, 8 * row + 1); }
    void moveTo(int col, int row) { form.Picture2.mouseMove(kLeftButton, 0, 8 * col + 1, 8 * row + 1); }
    // A 4BPP file of the present size, every cell tile 3, palette 1.
    std::vector<std::uint8_t> fileOfTileThree() const {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < (form.MapMaxCol + 1) * (form.MapMaxRow + 1); ++i) {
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
        {"Ctrl and right click", [&] { form.Picture2.mouseDown(kRightButton, kShiftMaskCtrl, 9, 9); }, wholeMap,
         wholePicture, false},
        {"Ridisegna Immagine", [&] { form.mnuRidisegna.click(); }, wholeMap, wholePicture, false},
        {"Cancella Immagine", [&] { form.mnuCancellaImmy.click(); }, wholeMap, wholePicture, false},
        {"Palette 3", [&] { form.mnPalette[2].click(); }, wholeMap, {}, false},
        {"a raw file", [&] { CaricaRawBytes(form, fileOfTileThree()); }, wholeMap, wholePicture, false},
        {"one column more", [&] { Command5_Click(form); }, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selectTile(static_cast<int>(form.history.undoCount() % 5) + 1, 2); // another tile than the last
        growSelection(1, 1);
        // As one step of its own, whether or not the command makes one itself.
        const std::size_t steps = form.history.undoCount();
        recordStep(form, c.what, StepKind::Work, c.run);
        ASSERT_EQ(form.history.undoCount(), steps + 1);
        const ChangedArea& change = form.history.lastChanged;
        EXPECT_EQ(change.cells, c.cells);
        EXPECT_EQ(change.pixels, c.pixels);
        EXPECT_EQ(change.resized, c.resized);
    }
}

TEST_F(MapWriterChanges, AResizeRecordsTheSizeBeforeAndTheCellsItDrops) {
    selectTile(7, 1);
    press(31, 19);
    form.mapWriter.takeChange();
    form.mapWriter.startRecording();
    Command6_Click(form); // one column fewer: the opened tileset had painted every cell
    const MapChange change = form.mapWriter.takeChange();
    EXPECT_TRUE(change.resized);
    EXPECT_EQ(change.columnsBefore, 32);
    EXPECT_EQ(change.rowsBefore, 20);
    ASSERT_EQ(change.edits.size(), 20u);
    for (int r = 0; r < 20; ++r) {
        const CellEdit& e = change.edits[static_cast<std::size_t>(r)];
        EXPECT_EQ(e.col, 31);
        EXPECT_EQ(e.row, r);
        EXPECT_EQ(e.before.tile(), r == 19 ? 23 : 0);
        EXPECT_EQ(e.after, MapCell());
    }
}

// A press, its drag and its release are one gesture: each cell once, its value
// before the press and after the last move, in row order.
TEST_F(MapWriterChanges, APressDragAndReleaseIsOneGesture) {
    selectTile(2, 0);
    press(1, 1);
    release(1, 1);
    selectTile(5, 0);
    form.Combo1.setListIndex(4);
    press(4, 3);
    moveTo(2, 3);
    moveTo(1, 1); // over the cell the first gesture painted
    moveTo(4, 3); // back over the cell of the press
    release(4, 3);
    ASSERT_NE(form.history.newest(), nullptr);
    EXPECT_STREQ(form.history.newest()->name, "pittura");
    const EditStep& g = *form.history.newest();
    std::vector<std::pair<int, int>> places;
    for (const CellEdit& e : g.edits) {
        places.emplace_back(e.col, e.row);
        EXPECT_EQ(e.after.tile(), 5);
        EXPECT_EQ(e.after.palette(), 4);
    }
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {4, 3}}));
    ASSERT_FALSE(g.edits.empty());
    EXPECT_EQ(g.edits[0].before.tile(), 2); // what the first gesture left there
    EXPECT_EQ(form.history.lastChanged.cells, (Rect{1, 1, 4, 3}));
    EXPECT_FALSE(form.mapWriter.recording());
    // A release without a press of its own makes no step.
    const std::size_t steps = form.history.undoCount();
    release(9, 9);
    EXPECT_EQ(form.history.undoCount(), steps);
}

// A painted cell in 8BPP mode holds what the one-byte file can: the tile, unflipped.
TEST_F(MapWriterChanges, EightBppPaintsAndRecordsUnflipped) {
    setMapMode(form, MapMode::EightBpp);
    form.Check1.setValue(1);
    form.Check2.setValue(1);
    selectTile(6, 1);
    press(2, 2);
    expectCellShows(2, 2, 22, false, false);
    expectCell(2, 2, "16", "0", "0");
    // The ticks are kept for the return to 4BPP, where they mirror again.
    setMapMode(form, MapMode::FourBpp);
    EXPECT_EQ(form.Check1.value(), 1);
    press(3, 2);
    expectCellShows(3, 2, 22, true, true);
    expectCell(3, 2, "16", "0", "C");
}

// A row drawn a line at a time gives exactly the pixels of its tiles drawn one
// by one, over a picture whose every pixel differs, so that a pixel written by
// the wrong tile, in the wrong order or not at all shows: mirrored tiles whose
// extra column and line reach the next cells, gaps where no tile is drawn, the
// picture's last column (255 pixels hold 31 cells and 7 pixels) and its last row.
TEST_F(MapWriterChanges, ARowDrawnLineByLineEqualsItsTilesDrawnOneByOne) {
    using RowTile = MapWriter::RowTile;
    struct Case {
        const char* what;
        int row;
        std::vector<RowTile> tiles;
    };
    const auto tile = [](int number, int col, bool h, bool v) {
        return RowTile{8 * (number % 16), 8 * (number / 16), col, h, v};
    };
    const std::vector<Case> cases = {
        {"plain tiles side by side", 2, {tile(1, 0, false, false), tile(2, 1, false, false), tile(3, 2, false, false)}},
        {"every flip, each spilling into the next",
         5,
         {tile(17, 3, true, false), tile(18, 4, false, true), tile(19, 5, true, true), tile(20, 6, false, false)}},
        {"gaps between mirrored tiles",
         7,
         {tile(40, 0, true, true), tile(41, 2, true, true), tile(42, 9, false, true)}},
        {"the picture's last column", 11, {tile(7, 30, true, false), tile(8, 31, true, true)}},
        {"the picture's last row", 19, {tile(9, 0, false, true), tile(10, 1, true, true), tile(11, 31, false, false)}},
        {"an empty row", 4, {}},
    };
    Picture noise = form.Picture2.image();
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            noise.row(y)[x] = static_cast<Rgb>(0x01000000u + 7919u * static_cast<unsigned>(x + 1000 * y));
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Picture2.drawingSurface() = noise;
        for (const RowTile& t : c.tiles) {
            form.mapWriter.drawTile(form.picPart, t.srcX, t.srcY, t.col, c.row, t.flipH, t.flipV);
        }
        const Picture oneByOne = form.Picture2.image();
        form.Picture2.drawingSurface() = noise;
        form.mapWriter.startRecording();
        form.mapWriter.drawTileRow(form.picPart, c.row, c.tiles);
        MapChange change = form.mapWriter.takeChange();
        EXPECT_TRUE(form.Picture2.image() == oneByOne);
        EXPECT_EQ(change.pixels.empty(), c.tiles.empty());
        // What the row drew over comes back whole.
        form.mapWriter.swapPixels(change.pixelsBefore);
        EXPECT_TRUE(form.Picture2.image() == noise);
        form.mapWriter.takeChange(); // what the swap repainted is no part of the next case
    }
}

// The whole map drawn again row by row gives what drawing each cell in turn
// gives, plain and in palette colours, with every flip, a palette per cell, empty
// cells, a tile the tileset lacks and the picture's last column and row.
TEST_F(MapWriterChanges, RedrawingTheMapRowByRowEqualsDrawingEachCell) {
    ColourIndexes indexes;
    indexes.width = form.picPart.image().width();
    indexes.height = form.picPart.image().height();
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
    for (int r = 0; r <= form.MapMaxRow; ++r) {
        for (int c = 0; c <= form.MapMaxCol; ++c) {
            const int k = c + 32 * r;
            MapCell cell = k % 11 == 0 ? MapCell{} : MapCell{}.withTile(k % 7 == 0 ? 900 : k % 256);
            form.mapWriter.setCell(c, r, cell.withPalette(k % 16).withFlip(k % 3 == 1, k % 5 < 2));
        }
    }
    for (const bool coloured : {false, true}) {
        SCOPED_TRACE(coloured ? "palette colours" : "plain");
        form.mnuMostraColori.checked = coloured;
        redrawMapFromCells(form);
        const Picture byRows = form.Picture2.image();
        form.mapWriter.clearPicture();
        for (int r = 0; r <= form.MapMaxRow; ++r) {
            for (int c = 0; c <= form.MapMaxCol; ++c) {
                redrawCell(form, c, r);
            }
        }
        EXPECT_TRUE(form.Picture2.image() == byRows);
    }
}

} // namespace
} // namespace quendrel
