/*
 * Drives the edit menu of a loaded window and checks map cells, outlines, menu states and undo
 * names. Mouse helpers turn cell numbers into pixel positions and hand them to the map view; the
 * menu items are then clicked on the same form. Order matters: a Shift drag makes the selection
 * that copy, cut and delete work on, and paste needs an earlier copy.
 */
#include "tests/support/loadedwindow.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

// The "Modifica" items of the selection, through the menu as the keys reach them,
// and the outlines the map view draws.
class EditMenu : public testing::LoadedWindow {
protected:
    // The extra 2 pixels put the pointer inside the cell instead of on its corner: cell 10 becomes
    // pixel 82.
    void press(int button, int shift, int c, int r) { form.mapView.mouseDown(button, shift, 8 * c + 2, 8 * r + 2); }
    void move(int buttons, int shift, int c, int r) { form.mapView.mouseMove(buttons, shift, 8 * c + 2, 8 * r + 2); }
    void release(int button, int c, int r) { form.mapView.mouseUp(button, 0, 8 * c + 2, 8 * r + 2); }
};

TEST_F(EditMenu, SelectCopyPasteElsewhereAndUndo) {
    EXPECT_FALSE(form.copyMenu.enabled || form.cutMenu.enabled || form.pasteMenu.enabled);
    form.tilesetView.mouseDown(kLeftButton, 0, 8 * 4, 8 * 1); // tile 20
    press(kLeftButton, 0, 2, 2);
    release(kLeftButton, 2, 2);
    // Both end cells count, so (1, 1) to (3, 2) gives an outline of 3 x 2 cells, 24 by 16 pixels.
    press(kLeftButton, kShiftMaskShift, 1, 1);
    move(kLeftButton, kShiftMaskShift, 3, 2);
    release(kLeftButton, 3, 2);
    EXPECT_TRUE(form.mapSelectionOutline.visible);
    EXPECT_EQ((Rect{form.mapSelectionOutline.left, form.mapSelectionOutline.top, form.mapSelectionOutline.width,
                    form.mapSelectionOutline.height}),
              (Rect{8, 8, 24, 16}));
    EXPECT_TRUE(form.copyMenu.enabled && form.cutMenu.enabled && form.deleteMenu.enabled);

    form.copyMenu.click();
    EXPECT_TRUE(form.pasteMenu.enabled && form.useAsBrushMenu.enabled);
    form.pasteMenu.click();
    move(0, 0, 10, 10);
    EXPECT_TRUE(form.floatingPasteOutline.visible);
    EXPECT_EQ(form.floatingPasteOutline.left, 80);
    EXPECT_EQ(form.floatingPasteOutline.width, 24);
    // The selection began at (1, 1), so its cell (2, 2) lands one right and one down of the press,
    // as hex 14 for tile 20.
    press(kLeftButton, 0, 10, 10); // places it
    release(kLeftButton, 10, 10);
    EXPECT_FALSE(form.floatingPasteOutline.visible);
    EXPECT_EQ(form.MapTiles.at(11, 11), "14"); // the cell copied from (2, 2)
    expectCellShows(11, 11, 20, false, false);
    EXPECT_STREQ(form.doc.history.undoName(), "incolla");
    form.undoMenu.click();
    EXPECT_EQ(form.MapTiles.at(11, 11), "0");

    form.deselectMenu.click();
    EXPECT_FALSE(form.mapSelectionOutline.visible);
    EXPECT_FALSE(form.copyMenu.enabled);
}

TEST_F(EditMenu, CutAndDeleteClearTheSelectedCells) {
    press(kLeftButton, kShiftMaskShift, 0, 0);
    move(kLeftButton, kShiftMaskShift, 1, 0);
    release(kLeftButton, 1, 0);
    form.cutMenu.click();
    // "000" marks a cleared cell, while "0" is a cell holding tile 0.
    EXPECT_EQ(form.MapTiles.at(0, 0), "000");
    EXPECT_EQ(form.MapTiles.at(1, 0), "000");
    EXPECT_EQ(form.MapTiles.at(2, 0), "0");
    EXPECT_STREQ(form.doc.history.undoName(), "taglio");
    // A press and release without a move selects the single cell.
    press(kLeftButton, kShiftMaskShift, 5, 5);
    release(kLeftButton, 5, 5);
    form.deleteMenu.click();
    EXPECT_EQ(form.MapTiles.at(5, 5), "000");
    EXPECT_STREQ(form.doc.history.undoName(), "cancellazione");
}

} // namespace
} // namespace quendrel
