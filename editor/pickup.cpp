#include "editor/pickup.h"

#include "editor/blt.h"
#include "editor/celltext.h"
#include "editor/floodfill.h"
#include "editor/mapcommands.h"
#include "editor/maptools.h"
#include "editor/painting.h"
#include "editor/palettes.h"
#include "editor/undo.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

void setFlipBoxes(Form1& form, MapCell cell) {
    if (!cell.hasFlip()) {
        return; // an unpainted cell leaves both boxes as they are
    }
    // Horizontal first, then vertical; each change runs the box's click handler.
    form.horizontalFlipCheckBox.setValue(cell.flipH() ? 1 : 0);
    form.verticalFlipCheckBox.setValue(cell.flipV() ? 1 : 0);
}

} // namespace

void Picture2_KeyDown(Form1& form, int keyCode, int /*shift*/) { form.CtrlHeld = keyCode == kKeyControl; }

void mapRightButtonDown(Form1& form, int shift, double x, double y) {
    form.CtrlHeld = false;
    // Only a Ctrl held down at the click itself fills: a Ctrl tapped earlier
    // (or turned with the wheel) leaves a plain right click a pick-up.
    if ((shift & kShiftMaskCtrl) != 0) {
        wholeMapFillStep(form);
        return;
    }
    const int c = cellIndex(x);
    const int r = cellIndex(y);
    if ((shift & (kShiftMaskShift | kShiftMaskAlt)) != 0) {
        // Shift fills the area, Alt replaces across the map.
        fillPressStep(form, (shift & kShiftMaskShift) != 0 ? MapTool::FillArea : MapTool::Replace, c, r);
        return;
    }
    pickUp(form, x, y);
}

void pickUp(Form1& form, double x, double y) {
    if (form.doc.mode == MapMode::EightBpp) {
        return;
    }
    form.resetBlockButton.click();
    const int c = cellIndex(x);
    const int r = cellIndex(y);
    if (form.doc.cells.contains(c, r)) {
        setFlipBoxes(form, form.doc.cells.at(c, r));
        if (form.doc.cells.at(c, r).tileState() == TileState::Unset) {
            form.mapWriter.setCell(c, r, form.doc.cells.at(c, r).withTile(0));
        }
        const MapCell cell = form.doc.cells.at(c, r);
        form.paletteComboBox.setListIndex(cell.hasPalette() ? cell.palette() : 0);
        // Columns left to right, each top to bottom; no match ends one past the last column and row.
        const TilePos found =
            (cell.tileState() == TileState::Set ? form.doc.TilesetTable.findNumber(cell.tile()) : std::nullopt)
                .value_or(TilePos{form.TilesetCols + 1, form.TilesetRows + 1});
        form.tileNumberLabel.setCaption(Message(MessageKind::TileNumberCaption, {std::string(tileText(cell))}));
        form.tilesetSelectionOutline.left = kTileSize * found.col;
        form.tilesetSelectionOutline.top = kTileSize * found.row;
    }
    // A press that finds no cell leaves the selection where it is.
    form.tilePreview.cls();
    const DestRect d = previewRect(64, 64, flipHorizontal(form), flipVertical(form));
    const TileSource from = tileSource(form, form.tilesetSelectionOutline.left, form.tilesetSelectionOutline.top,
                                       paletteRowOf(form, form.paletteComboBox.listIndex()));
    Blt(form.tilePreview, d.x, d.y, d.width, d.height, from.view, from.x, from.y, 7, 7, SRCCOPY);
}

} // namespace quendrel
