#include "editor/celltext.h"
#include "tests/support/loadedwindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendrel {
namespace {

// The top-left corner of the map, one character a cell; every other cell holds '1'.
//   '1' tile 1, '0' tile 0 (palette 0, no flip), 'h' tile 0 mirrored, 'p' tile 0 in palette 3.
// Cell (4, 2) touches the island of (2, 1) only across a corner; (6, 4) and (7, 4) lie apart.
const std::vector<std::string> kIslands = {
    "11111111", //
    "1h001111", //
    "1p010111", //
    "11111111", //
    "11111100", //
};

class MapFill : public testing::LoadedWindow {
protected:
    void SetUp() override {
        LoadedWindow::SetUp();
        selectTile(1);
        form.mapView.mouseDown(kRightButton, kShiftMaskCtrl, 1, 1); // every cell tile 1
        for (int r = 0; r < static_cast<int>(kIslands.size()); ++r) {
            for (int c = 0; c < static_cast<int>(kIslands[r].size()); ++c) {
                const char k = kIslands[r][c];
                if (k != '1') {
                    selectTile(0);
                    form.horizontalFlipCheckBox.setValue(k == 'h' ? 1 : 0);
                    form.paletteComboBox.setListIndex(k == 'p' ? 3 : 0);
                    click(c, r);
                }
            }
        }
        form.horizontalFlipCheckBox.setValue(0);
        // What the fills paint: tile 7 in palette 5, written 'F' below.
        selectTile(7);
        form.paletteComboBox.setListIndex(5);
    }

    void selectTile(int tile) { form.tilesetView.mouseDown(kLeftButton, 0, 8 * (tile % 16), 8 * (tile / 16)); }
    void click(int c, int r) {
        form.mapView.mouseDown(kLeftButton, 0, 8 * c + 3, 8 * r + 3);
        form.mapView.mouseUp(kLeftButton, 0, 8 * c + 3, 8 * r + 3);
    }
    void rightClick(int c, int r, int shift) {
        form.mapView.mouseDown(kRightButton, shift, 8 * c + 3, 8 * r + 3);
        form.mapView.mouseUp(kRightButton, shift, 8 * c + 3, 8 * r + 3);
    }

    char symbol(int c, int r) const {
        const std::string cell = std::string(form.MapTiles.at(c, r)) + "/" + std::string(form.MapPalettes.at(c, r)) +
                                 "/" + std::string(form.MapFlips.at(c, r));
        for (const auto& [text, k] :
             {std::pair{"1/0/0", '1'}, {"0/0/0", '0'}, {"0/0/4", 'h'}, {"0/3/0", 'p'}, {"7/5/0", 'F'}}) {
            if (cell == text) {
                return k;
            }
        }
        return '?';
    }
    // The corner as kIslands writes it, and how many cells outside it hold `outside`.
    std::vector<std::string> corner() const {
        std::vector<std::string> rows;
        for (int r = 0; r < static_cast<int>(kIslands.size()); ++r) {
            rows.emplace_back();
            for (int c = 0; c < static_cast<int>(kIslands[0].size()); ++c) {
                rows.back() += symbol(c, r);
            }
        }
        return rows;
    }
    int cellsOutsideTheCornerHolding(char k) const {
        int n = 0;
        for (int r = 0; r <= form.MapMaxRow(); ++r) {
            for (int c = 0; c <= form.MapMaxCol(); ++c) {
                const bool inCorner = r < static_cast<int>(kIslands.size()) && c < static_cast<int>(kIslands[0].size());
                n += !inCorner && symbol(c, r) == k;
            }
        }
        return n;
    }
};

// Each fill from each kind of cell: what it paints, that it is one step under its
// name, and that undo and redo give back the map and its picture exactly.
TEST_F(MapFill, AreaFillJoinsSidesOnlyAndReplaceTakesEveryEqualCell) {
    struct Case {
        const char* name;
        int shift;
        int col, row;
        std::vector<std::string> corner;
        int outsideFilled; // cells outside the corner painted 'F'
    };
    const int outside = 32 * 20 - 8 * 5;
    const std::vector<Case> cases = {
        {"riempimento dell'area",
         kShiftMaskShift,
         3,
         1,
         {"11111111", "1hFF1111", "1pF10111", "11111111", "11111100"},
         0},
        {"sostituzione", kShiftMaskAlt, 3, 1, {"11111111", "1hFF1111", "1pF1F111", "11111111", "111111FF"}, 0},
        // Two cells of their own, equal to nothing beside them.
        {"riempimento dell'area",
         kShiftMaskShift,
         1,
         1,
         {"11111111", "1F001111", "1p010111", "11111111", "11111100"},
         0},
        {"sostituzione", kShiftMaskAlt, 1, 2, {"11111111", "1h001111", "1F010111", "11111111", "11111100"}, 0},
        // Every '1' is joined to every other one along the sides.
        {"riempimento dell'area",
         kShiftMaskShift,
         20,
         15,
         {"FFFFFFFF", "Fh00FFFF", "Fp0F0FFF", "FFFFFFFF", "FFFFFF00"},
         outside},
        {"sostituzione", kShiftMaskAlt, 0, 0, {"FFFFFFFF", "Fh00FFFF", "Fp0F0FFF", "FFFFFFFF", "FFFFFF00"}, outside},
    };
    // Each by its gesture, then by its tool and a left click.
    for (const bool byTool : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.col) + "," + std::to_string(c.row) +
                         (byTool ? " with the tool" : ""));
            const ShownMap before = shownMap();
            const std::size_t steps = form.doc.history.undoCount();
            if (byTool) {
                (c.shift == kShiftMaskShift ? form.fillAreaToolMenu : form.replaceToolMenu).click();
                click(c.col, c.row);
            } else {
                rightClick(c.col, c.row, c.shift);
            }
            EXPECT_EQ(corner(), c.corner);
            EXPECT_EQ(cellsOutsideTheCornerHolding('F'), c.outsideFilled);
            EXPECT_EQ(cellsOutsideTheCornerHolding('1'), outside - c.outsideFilled);
            expectCellShows(c.col, c.row, 7, false, false);
            ASSERT_EQ(form.doc.history.undoCount(), steps + 1);
            EXPECT_EQ(form.undoMenu.caption, std::string("Annulla ") + c.name);
            const ShownMap after = shownMap();
            form.undoMenu.click();
            EXPECT_EQ(shownMap(), before);
            EXPECT_EQ(corner(), kIslands);
            form.redoMenu.click();
            EXPECT_EQ(shownMap(), after);
            form.undoMenu.click();
            form.paintToolMenu.click();
        }
}

// The left button does what the chosen tool does, and only one tool is ticked;
// the right button and the gestures with a key held keep their meaning whatever
// the tool.
TEST_F(MapFill, TheChosenToolTakesTheLeftButton) {
    const auto ticked = [this] {
        std::string names;
        for (const MenuItem* m : {&form.paintToolMenu, &form.fillAreaToolMenu, &form.replaceToolMenu,
                                  &form.selectToolMenu, &form.pickUpToolMenu}) {
            names += m->checked ? m->name + " " : "";
        }
        return names;
    };
    EXPECT_EQ(ticked(), "mnuStrumentoPennello ");

    // The selection tool: a left drag spans the selection and paints nothing.
    form.selectToolMenu.click();
    EXPECT_EQ(ticked(), "mnuStrumentoSelezione ");
    const std::size_t steps = form.doc.history.undoCount();
    form.mapView.mouseDown(kLeftButton, 0, 8 * 1 + 3, 8 * 1 + 3);
    form.mapView.mouseMove(kLeftButton, 0, 8 * 3 + 3, 8 * 2 + 3);
    form.mapView.mouseUp(kLeftButton, 0, 8 * 3 + 3, 8 * 2 + 3);
    EXPECT_TRUE(form.mapSelection.active);
    EXPECT_EQ(form.mapSelection.cells, (Rect{1, 1, 3, 2}));
    EXPECT_EQ(corner(), kIslands);
    EXPECT_EQ(form.doc.history.undoCount(), steps);
    form.deselectMenu.click();

    // The pick-up tool: a left click and its drag pick up as the right button does.
    form.pickUpToolMenu.click();
    form.mapView.mouseDown(kLeftButton, 0, 8 * 1 + 3, 8 * 2 + 3);
    EXPECT_EQ(form.paletteComboBox.listIndex(), 3);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 0");
    form.mapView.mouseMove(kLeftButton, 0, 8 * 6 + 3, 8 * 3 + 3);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 1");
    form.mapView.mouseUp(kLeftButton, 0, 8 * 6 + 3, 8 * 3 + 3);
    EXPECT_EQ(corner(), kIslands);
    EXPECT_EQ(form.doc.history.undoCount(), steps);

    // The fill tool's press fills once; its drag paints nothing more, and the
    // right button still picks up.
    selectTile(7);
    form.fillAreaToolMenu.click();
    form.mapView.mouseDown(kLeftButton, 0, 8 * 1 + 3, 8 * 1 + 3);
    form.mapView.mouseMove(kLeftButton, 0, 8 * 5 + 3, 8 * 3 + 3);
    form.mapView.mouseUp(kLeftButton, 0, 8 * 5 + 3, 8 * 3 + 3);
    EXPECT_EQ(corner(), (std::vector<std::string>{"11111111", "1?001111", "1p010111", "11111111", "11111100"}));
    EXPECT_EQ(form.doc.history.undoCount(), steps + 1);
    // A drag that comes onto the map with the left button held paints only with the brush.
    form.mapView.mouseMove(kLeftButton, 0, 8 * 6 + 3, 8 * 4 + 3);
    EXPECT_EQ(symbol(6, 4), '0');
    rightClick(1, 2, 0);
    EXPECT_EQ(form.paletteComboBox.listIndex(), 3);
    form.undoMenu.click();

    // Shift and a left drag still selects whatever the tool.
    form.mapView.mouseDown(kLeftButton, kShiftMaskShift, 8 * 2 + 3, 8 * 2 + 3);
    form.mapView.mouseUp(kLeftButton, kShiftMaskShift, 8 * 2 + 3, 8 * 2 + 3);
    EXPECT_EQ(form.mapSelection.cells, (Rect{2, 2, 1, 1}));
    EXPECT_EQ(corner(), kIslands);
    form.deselectMenu.click();

    // The brush again paints where the left button goes.
    form.paintToolMenu.click();
    EXPECT_EQ(ticked(), "mnuStrumentoPennello ");
    selectTile(0);
    form.paletteComboBox.setListIndex(0);
    form.mapView.mouseDown(kLeftButton, 0, 8 * 5 + 3, 8 * 0 + 3);
    form.mapView.mouseMove(kLeftButton, 0, 8 * 6 + 3, 8 * 0 + 3);
    form.mapView.mouseUp(kLeftButton, 0, 8 * 6 + 3, 8 * 0 + 3);
    EXPECT_EQ(corner()[0], "11111001");
}

// The menu's whole-map fill is the fill of Ctrl and a right click: the same cells, the same step.
TEST_F(MapFill, TheWholeMapFillOfTheMenuIsCtrlAndARightClick) {
    EXPECT_TRUE(form.wholeMapFillMenu.enabled);
    rightClick(2, 1, kShiftMaskCtrl);
    const ShownMap byClick = shownMap();
    const std::string name = form.undoMenu.caption;
    form.undoMenu.click();
    form.wholeMapFillMenu.click();
    EXPECT_EQ(shownMap(), byClick);
    EXPECT_EQ(form.undoMenu.caption, name);
    EXPECT_EQ(cellsOutsideTheCornerHolding('F') + 8 * 5, 32 * 20);
}

// The fills paint what a left click puts at its own cell: the block's corner tile
// along each mirrored axis, mirrored, in the chosen palette.
TEST_F(MapFill, FillsPaintTheTileAClickPutsAtItsCell) {
    struct Case {
        bool h, v;
        int tile; // of the block 17 18 over 33 34
        const char* code;
    };
    for (const Case c :
         {Case{false, false, 17, "0"}, {true, false, 18, "4"}, {false, true, 33, "8"}, {true, true, 34, "C"}}) {
        selectTile(17);
        form.growBlockButton.click(); // 2 x 2
        form.horizontalFlipCheckBox.setValue(c.h ? 1 : 0);
        form.verticalFlipCheckBox.setValue(c.v ? 1 : 0);
        rightClick(6, 4, kShiftMaskShift);
        for (const int col : {6, 7}) {
            expectCell(col, 4, hexText(static_cast<std::uint8_t>(c.tile)), "5", c.code);
            expectCellShows(col, 4, c.tile, c.h, c.v);
        }
        EXPECT_EQ(form.MapTiles.at(5, 4), "1") << "the block paints no cell beside the area";
        EXPECT_EQ(form.MapTiles.at(6, 5), "1");
        form.undoMenu.click();
        form.resetBlockButton.click();
    }
}

TEST_F(MapFill, TheOtherRightClicksKeepTheirMeaning) {
    form.growBlockButton.click(); // a 2 x 2 block, which a pick-up would shrink
    // The drag of a fill's press picks nothing up.
    rightClick(3, 1, kShiftMaskShift);
    form.mapView.mouseDown(kRightButton, kShiftMaskAlt, 8 * 10 + 3, 3);
    form.mapView.mouseMove(kRightButton, kShiftMaskAlt, 8 * 2 + 3, 8 + 3);
    form.mapView.mouseUp(kRightButton, kShiftMaskAlt, 8 * 2 + 3, 8 + 3);
    EXPECT_EQ(form.tilesetSelectionOutline.width, 16);
    EXPECT_EQ(symbol(10, 0), 'F');

    // Ctrl wins over Shift: the whole map, as it always has.
    rightClick(2, 1, kShiftMaskCtrl | kShiftMaskShift);
    EXPECT_EQ(form.undoMenu.caption, "Annulla riempimento");
    EXPECT_EQ(cellsOutsideTheCornerHolding('F') + 8 * 5, 32 * 20);
    form.undoMenu.click();

    // Off the map, or over cells that already hold what the fill paints: no step.
    const std::size_t steps = form.doc.history.undoCount();
    rightClick(40, 2, kShiftMaskShift);
    rightClick(2, 30, kShiftMaskAlt);
    rightClick(3, 1, kShiftMaskShift);
    EXPECT_EQ(form.doc.history.undoCount(), steps);

    // A plain right click still picks up, and a right drag after it too.
    rightClick(1, 2, 0);
    EXPECT_EQ(form.paletteComboBox.listIndex(), 3);
    EXPECT_EQ(form.tilesetSelectionOutline.width, 8);
    form.mapView.mouseDown(kRightButton, 0, 8 * 2 + 3, 8 * 1 + 3);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 7");
    form.mapView.mouseMove(kRightButton, 0, 8 * 6 + 3, 8 * 4 + 3);
    EXPECT_EQ(form.tileNumberLabel.caption, "N° 0");
}

} // namespace
} // namespace quendrel
