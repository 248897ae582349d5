#include "editor/painting.h"

#include "editor/celltext.h"
#include "editor/mapclipboard.h"
#include "editor/mapgeometry.h"
#include "editor/palettes.h"
#include "editor/pickup.h"
#include "editor/undo.h"
#include "toolkit/units.h"

namespace quendrel {

bool flipHorizontal(const Form1& form) { return form.Check1.value() != 0; }
bool flipVertical(const Form1& form) { return form.Check2.value() != 0; }
bool paintFlipHorizontal(const Form1& form) { return modeHoldsFlips(form.mapMode) && flipHorizontal(form); }
bool paintFlipVertical(const Form1& form) { return modeHoldsFlips(form.mapMode) && flipVertical(form); }

std::string mapFrameCaption(const Form1& form) {
    return "Raw [X = " + decimalText(form.CellX) + " || Y = " + decimalText(form.CellY) + "]";
}

namespace {

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The cell a press addresses: the frame's caption and the cursor go there.
void pointAtCell(Form1& form, int col, int row) {
    form.CellX = col;
    form.CellY = row;
    form.Frame1.caption = mapFrameCaption(form);
    form.Shape1.top = kTileSize * row;
    form.Shape1.left = kTileSize * col;
}

// What a left click leaves besides the painted cells: the cell addressed and the
// menus a painted map makes usable.
void addressCell(Form1& form, int col, int row) {
    pointAtCell(form, col, row);
    enablePaintedMapMenus(form);
}

} // namespace

int selectionColumns(const Form1& form) { return roundHalfEven(form.shpSelectedTile.width / 8.0); }
int selectionRows(const Form1& form) { return roundHalfEven(form.shpSelectedTile.height / 8.0); }

void enablePaintedMapMenus(Form1& form) {
    for (MenuItem* m : {&form.mnuSaveImage, &form.mnuCancellaImmy, &form.mnuRidisegna, &form.mnuSaveTilemap,
                        &form.mnuSaveTilemapAs}) {
        m->enabled = true;
    }
}

void paintSelectionTile(Form1& form, int s, int q, int col, int row) {
    const int palette = form.Combo1.listIndex();
    const bool h = paintFlipHorizontal(form);
    const bool v = paintFlipVertical(form);
    const int left = form.shpSelectedTile.left;
    const int top = form.shpSelectedTile.top;
    const TileSource from = tileSource(form, left + kTileSize * s, top + kTileSize * q, paletteRowOf(form, palette));
    form.mapWriter.drawTile(from.view, from.x, from.y, col, row, h, v);
    if (!form.tileMap.contains(col, row)) {
        return;
    }
    // The number of the tile drawn; a place the index does not reach leaves the number as it was.
    MapCell cell = form.tileMap.at(col, row);
    const int tc = floorDiv(left, kTileSize) + s;
    const int tr = floorDiv(top, kTileSize) + q;
    if (form.TilesetTable.contains(tc, tr)) {
        const auto number = form.TilesetTable.numberAt(tc, tr);
        cell = number ? cell.withTile(*number) : cell.withUnsetTile();
    }
    cell = palette >= 0 && palette < 16 ? cell.withPalette(palette) : cell.withoutPalette();
    form.mapWriter.setCell(col, row, cell.withFlip(h, v));
}

void paintSelectionAt(Form1& form, int col, int row) {
    if (col < 0 || col > form.MapMaxCol || row < 0 || row > form.MapMaxRow) {
        return;
    }
    if (clipboardBrushActive(form)) {
        stampClipboard(form, col, row);
        return;
    }
    const int n = selectionColumns(form);
    const int m = selectionRows(form);
    const bool h = paintFlipHorizontal(form);
    const bool v = paintFlipVertical(form);
    // A mirrored block is laid out back to front along each mirrored axis.
    for (int t = 0; t < n; ++t) {
        for (int u = 0; u < m; ++u) {
            paintSelectionTile(form, h ? n - 1 - t : t, v ? m - 1 - u : u, col + t, row + u);
        }
    }
}

void paintSelectionAtCell(Form1& form) { paintSelectionAt(form, form.CellX, form.CellY); }

void Picture2_MouseDown(Form1& form, int button, int shift, double x, double y) {
    form.mapGesture = {};
    const int col = cellIndex(x);
    const int row = cellIndex(y);
    if (form.floatingPaste.active && (button == kLeftButton || button == kRightButton)) {
        // The floating paste takes the press: the left button places it there, the right one drops it.
        form.mapGesture.kind = MapGesture::Kind::Finished;
        if (button == kLeftButton) {
            movePaste(form, col, row);
            placePaste(form);
        } else {
            cancelPaste(form);
        }
    } else if (button == kLeftButton && (shift & kShiftMaskShift) != 0) {
        pointAtCell(form, col, row);
        beginMapSelection(form, col, row);
    } else if (button == kLeftButton) {
        // A press opens a step: what it and its drag paint is undone as one, up to the release.
        beginGesture(form);
        addressCell(form, col, row);
        paintSelectionAtCell(form);
    } else if (button == kRightButton) {
        mapRightButtonDown(form, shift, x, y);
    }
    form.mapPointerText = pointerCellText(form, col, row); // the pressed cell as the press left it
}

void Picture2_MouseUp(Form1& form, int button, int /*shift*/, double /*x*/, double /*y*/) {
    form.mapGesture = {};
    if (button == kLeftButton) {
        endStep(form);
    }
}

void paintCells(Form1& form, int lastCol, int lastRow) {
    if (lastCol < 0 || lastRow < 0) {
        return;
    }
    for (int c = 0; c <= lastCol; ++c) {
        for (int r = 0; r <= lastRow; ++r) {
            paintSelectionAt(form, c, r);
        }
    }
    addressCell(form, lastCol, lastRow);
}

void paintEveryCell(Form1& form) { paintCells(form, form.MapMaxCol, form.MapMaxRow); }

} // namespace quendrel
