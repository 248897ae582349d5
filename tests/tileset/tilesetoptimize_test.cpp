#include "editor/celldrawing.h"
#include "editor/mapsize.h"
#include "editor/undo.h"
#include "tests/support/loadedwindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendrel {
namespace {

// A pattern unlike its own mirrors, so that a wrong flip shows.
Rgb patternA(int x, int y) { return rgb(10 + x, 20 + 3 * y, 7); }
Rgb patternB(int x, int y) { return rgb(200, x * y, 9); }
Rgb patternC(int x, int y) { return rgb(x, 100, 50 + y); }
Rgb mirrorH(int x, int y) { return patternA(7 - x, y); }
Rgb mirrorHV(int x, int y) { return patternA(7 - x, 7 - y); }

// Tiles 0 ... 7, four a row: A, A again, A mirrored left to right, A mirrored
// both ways, B, an unused C, an unused B, C.
Picture duplicatesTileset() {
    const std::vector<std::function<Rgb(int, int)>> tiles = {patternA, patternA, mirrorH,  mirrorHV,
                                                             patternB, patternC, patternB, patternC};
    Picture p(32, 16);
    for (int t = 0; t < 8; ++t) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                p.setPixel(8 * (t % 4) + x, 8 * (t / 4) + y, tiles[static_cast<std::size_t>(t)](x, y));
            }
        }
    }
    return p;
}

// Everything of the tileset and the map an undo of the optimisation must give back.
struct Shown {
    Picture tileset;
    std::size_t colourCount = 0;
    std::vector<std::uint8_t> indexes;
    int tileCount = 0;
    int firstTile = 0;
    std::vector<MapCell> cells;
    Picture map;
    friend bool operator==(const Shown&, const Shown&) = default;
};

class OptimizeTileset : public testing::LoadedWindow {
protected:
    void SetUp() override {}

    void openSheet(const Picture& sheet, const ColourIndexes& indexes = {}) {
        if (!indexes.empty()) {
            platform.colourIndexes["/tiles/dups.gif"] = indexes;
        }
        open("/tiles/dups.gif", sheet);
    }
    // Cells naming the tileset's tiles (from the first tile's number on) with
    // palettes and flips; every other cell holds tile 0, as after a load.
    void paintCells(int first) {
        form.mapWriter.setCell(0, 0, MapCell().withTile(first).withPalette(1));
        form.mapWriter.setCell(1, 0, MapCell().withTile(first + 1).withPalette(2).withFlip(false, true));
        form.mapWriter.setCell(2, 0, MapCell().withTile(first + 2).withPalette(3).withFlip(false, false));
        form.mapWriter.setCell(3, 0, MapCell().withTile(first + 3).withPalette(4).withFlip(true, false));
        form.mapWriter.setCell(4, 0, MapCell().withTile(first + 4).withPalette(5).withFlip(true, true));
        form.mapWriter.setCell(5, 0, MapCell().withTile(first + 7).withPalette(6).withFlip(false, false));
        form.mapWriter.setCell(6, 0, MapCell::cleared());
        form.mapWriter.setCell(7, 0, MapCell().withTile(first + 200).withPalette(1)); // no tile of the tileset
    }
    Shown shown() const {
        const ColourIndexes& c = form.doc.tilesetColours;
        return {form.tilesetView.image(),
                c.table.size(),
                c.indexes,
                form.doc.TilesetTable.tileCount(),
                form.doc.TilesetTable.firstTile(),
                {form.doc.cells.cells().begin(), form.doc.cells.cells().end()},
                form.mapView.image()};
    }
    // The map drawn afresh from its cells, at the map picture's size.
    Picture freshDrawing() const {
        Picture p(form.mapView.image().width(), form.mapView.image().height(), form.mapView.backColor);
        drawCells(p, form.doc.cells, {0, 0, form.doc.cells.columns(), form.doc.cells.rows()}, form.mapWriter.art());
        return p;
    }
    // Optimises, and checks that the map looks the same, drawn anew from the cells,
    // and that undo and redo each give back one side exactly.
    void optimizeAndCheckUndo(int keptTiles) {
        const Shown before = shown();
        ASSERT_EQ(form.mapView.image(), freshDrawing());
        form.optimizeTilesetMenu.click();
        const Shown after = shown();
        EXPECT_EQ(form.doc.TilesetTable.tileCount(), keptTiles);
        EXPECT_EQ(form.tilesetView.image().width(), before.tileset.width()) << "as many tiles a row";
        EXPECT_EQ(form.mapView.image(), before.map) << "the map looks as it did";
        EXPECT_EQ(freshDrawing(), before.map) << "and so do its cells drawn anew";
        EXPECT_EQ(form.undoMenu.caption, "Annulla ottimizzazione del TileSet");

        form.undoMenu.click();
        EXPECT_TRUE(shown() == before) << "undo gives back the tileset and the cells";
        EXPECT_EQ(freshDrawing(), before.map);
        form.redoMenu.click();
        EXPECT_TRUE(shown() == after) << "redo does it again";
        EXPECT_EQ(freshDrawing(), before.map);
    }
};

TEST_F(OptimizeTileset, FourBppDropsUnusedTilesAndMergesCopiesAndMirrors) {
    openSheet(duplicatesTileset());
    form.firstTileField.setValue(16);
    paintCells(16);
    optimizeAndCheckUndo(3); // A, B, C
    EXPECT_EQ(form.statusBar.panels[0], "TileSet ottimizzato: 3 tile su 8, 2 non usati, 3 doppi");
    // The copy keeps its flips, the mirrors take theirs combined with the cell's.
    const auto cell = [&](int c) { return form.doc.cells.at(c, 0); };
    EXPECT_EQ(cell(1), MapCell().withTile(16).withPalette(2).withFlip(false, true));
    EXPECT_EQ(cell(2), MapCell().withTile(16).withPalette(3).withFlip(true, false));
    EXPECT_EQ(cell(3), MapCell().withTile(16).withPalette(4).withFlip(false, true));
    EXPECT_EQ(cell(4), MapCell().withTile(17).withPalette(5).withFlip(true, true));
    EXPECT_EQ(cell(5), MapCell().withTile(18).withPalette(6).withFlip(false, false));
    EXPECT_EQ(cell(6), MapCell::cleared());
    EXPECT_EQ(cell(7), MapCell().withTile(216).withPalette(1)) << "a tile the tileset lacks stays named";
}

TEST_F(OptimizeTileset, MirrorsAreOneTileOnlyWhereCellsHoldFlips) {
    struct Case {
        const char* name;
        MapMode mode;
        int kept;
    };
    for (const Case& c : {Case{"8BPP testo", MapMode::EightBppText, 3}, Case{"8BPP", MapMode::EightBpp, 5}}) {
        SCOPED_TRACE(c.name);
        openSheet(duplicatesTileset());
        applyMapMode(form, c.mode);
        paintCells(0);
        optimizeAndCheckUndo(c.kept);
    }
}

// 4BPP tiles of an indexed tileset are alike by their places in the palette row:
// tile 1 is tile 0 in row 2 instead of row 1; in 8BPP they stay two tiles. Tile 2,
// tile 0 again, is used by no cell.
TEST_F(OptimizeTileset, IndexedTilesAreComparedByTheirIndexesAsThePaletteRowsShowThem) {
    ColourIndexes indexes;
    indexes.width = 24;
    indexes.height = 8;
    for (int i = 0; i < 48; ++i) {
        indexes.table.push_back(rgb(i * 5, 255 - i * 5, i));
    }
    Picture sheet(24, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 24; ++x) {
            const int value = (x % 8 + 3 * y) % 16;
            const int index = value == 0 ? 0 : (x / 8 == 1 ? 32 : 16) + value;
            indexes.indexes.push_back(static_cast<std::uint8_t>(index));
            sheet.setPixel(x, y, indexes.table[static_cast<std::size_t>(index)]);
        }
    }
    for (const bool fourBpp : {true, false}) {
        SCOPED_TRACE(fourBpp ? "4BPP" : "8BPP");
        openSheet(sheet, indexes);
        ASSERT_FALSE(form.doc.tilesetColours.empty());
        applyMapMode(form, fourBpp ? MapMode::FourBpp : MapMode::EightBpp);
        if (!form.showPaletteColoursMenu.checked) {
            form.showPaletteColoursMenu.click();
        }
        ASSERT_TRUE(form.showPaletteColoursMenu.checked);
        form.mapWriter.setCell(0, 0, MapCell().withTile(0).withPalette(1));
        form.mapWriter.setCell(1, 0, MapCell().withTile(1).withPalette(2));
        optimizeAndCheckUndo(fourBpp ? 1 : 2);
        EXPECT_EQ(form.doc.tilesetColours.table, indexes.table) << "the colour table stays";
    }
}

TEST_F(OptimizeTileset, AMapThatUsesNoTileChangesNothing) {
    openSheet(duplicatesTileset());
    form.clearMapMenu.click();
    const Shown before = shown();
    const std::size_t steps = form.doc.history.undoCount();
    form.optimizeTilesetMenu.click();
    EXPECT_TRUE(shown() == before);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(form.doc.history.undoCount(), steps) << "no step to undo";
}

} // namespace
} // namespace quendrel
