#include "editor/painting.h"

#include "editor/celltext.h"
#include "editor/mapclipboard.h"
#include "editor/mapgeometry.h"
#include "editor/maptools.h"
#include "editor/palettes.h"
#include "editor/pickup.h"
#include "editor/undo.h"
#include "toolkit/units.h"

namespace quendrel {

bool flipHorizontal(const Form1& form) { return form.horizontalFlipCheckBox.value() != 0; }
bool flipVertical(const Form1& form) { return form.verticalFlipCheckBox.value() != 0; }
bool paintFlipHorizontal(const Form1& form) { return modeHoldsFlips(form.doc.mode) && flipHorizontal(form); }
bool paintFlipVertical(const Form1& form) { return modeHoldsFlips(form.doc.mode) && flipVertical(form); }

void showMapFrameCaption(Form1& form) {
    // The parts are set in place, keeping their room: a drag sets them at every move.
    form.mapFrame.captionParts.set(MessageKind::MapFrameCaption, form.CellX, form.CellY);
    form.mapFrame.caption.assign(italianText(form.mapFrame.captionParts));
}

namespace {

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The cell a press addresses: the frame's caption and the cursor go there.
void pointAtCell(Form1& form, int col, int row) {
    form.CellX = col;
    form.CellY = row;
    showMapFrameCaption(form);
    form.mapCursor.top = kTileSize * row;
    form.mapCursor.left = kTileSize * col;
}

// What a left click leaves besides the painted cells: the cell addressed and the
// menus a painted map makes usable.
void addressCell(Form1& form, int col, int row) {
    pointAtCell(form, col, row);
    enablePaintedMapMenus(form);
}

} // namespace

int selectionColumns(const Form1& form) { return roundHalfEven(form.tilesetSelectionOutline.width / 8.0); }
int selectionRows(const Form1& form) { return roundHalfEven(form.tilesetSelectionOutline.height / 8.0); }

void enablePaintedMapMenus(Form1& form) {
    for (MenuItem* m : {&form.saveImageMenu, &form.clearMapMenu, &form.redrawMapMenu, &form.saveTileMapMenu,
                        &form.saveTileMapAsMenu}) {
        m->enabled = true;
    }
}

namespace {

// What a left click paints, read once from the selection, the palette chooser
// and the flip boxes, so that a whole-map fill reads them once too.
struct Brush {
    int tilesWide = 0;
    int tilesHigh = 0;
    int left = 0; // the selection's top-left pixel in the tileset
    int top = 0;
    int firstCol = 0; // and its tile in the index
    int firstRow = 0;
    int palette = -1;
    bool h = false;
    bool v = false;
};

Brush selectedBrush(const Form1& form) {
    Brush b;
    b.tilesWide = selectionColumns(form);
    b.tilesHigh = selectionRows(form);
    b.left = form.tilesetSelectionOutline.left;
    b.top = form.tilesetSelectionOutline.top;
    b.firstCol = floorDiv(b.left, kTileSize);
    b.firstRow = floorDiv(b.top, kTileSize);
    b.palette = form.paletteComboBox.listIndex();
    b.h = paintFlipHorizontal(form);
    b.v = paintFlipVertical(form);
    return b;
}

// Tile (s, q) of the brush written into cell (col, row) by `put`: the tile's
// number, the palette and the flips. A part of the block past the tileset's
// index paints nothing.
template <class Put> void putBrushTile(const Form1& form, const Brush& b, int s, int q, int col, int row, Put put) {
    const int tc = b.firstCol + s;
    const int tr = b.firstRow + q;
    if (!form.doc.cells.contains(col, row) || !form.doc.TilesetTable.contains(tc, tr)) {
        return;
    }
    if (form.doc.TilesetTable.numberPastTheLast(tc, tr)) {
        return; // a tile no cell can name paints nothing
    }
    MapCell cell = form.doc.cells.at(col, row);
    const auto number = form.doc.TilesetTable.numberAt(tc, tr);
    cell = number ? cell.withTile(*number) : cell.withUnsetTile();
    if (modeHoldsPalettes(form.doc.mode)) {
        cell = b.palette >= 0 && b.palette < 16 ? cell.withPalette(b.palette) : cell.withoutPalette();
    } else if (!cell.hasPalette()) {
        // Bits 12 ... 15 a "8BPP testo" cell holds stay as they are; a new cell has them clear.
        cell = cell.withPalette(0);
    }
    put(col, row, cell.withFlip(b.h, b.v));
}

// The brush's tiles written from cell (col, row) on by `put`; a mirrored block is
// laid out back to front along each mirrored axis.
template <class Put> void putBrushAt(const Form1& form, const Brush& b, int col, int row, Put put) {
    for (int t = 0; t < b.tilesWide; ++t) {
        for (int u = 0; u < b.tilesHigh; ++u) {
            putBrushTile(form, b, b.h ? b.tilesWide - 1 - t : t, b.v ? b.tilesHigh - 1 - u : u, col + t, row + u, put);
        }
    }
}

// Writes a cell and draws it at once, for the commands that paint a few.
auto drawnAtOnce(Form1& form) {
    return [&form](int col, int row, MapCell cell) { return form.mapWriter.setCell(col, row, cell); };
}

bool insideMap(const Form1& form, int col, int row) {
    return col >= 0 && col <= form.MapMaxCol() && row >= 0 && row <= form.MapMaxRow();
}

void paintBrushTile(Form1& form, const Brush& b, int s, int q, int col, int row) {
    putBrushTile(form, b, s, q, col, row, drawnAtOnce(form));
}

void paintBrushAt(Form1& form, const Brush& b, int col, int row) {
    if (!insideMap(form, col, row)) {
        return;
    }
    if (clipboardBrushActive(form)) {
        stampClipboard(form, col, row);
        return;
    }
    putBrushAt(form, b, col, row, drawnAtOnce(form));
}

} // namespace

void paintSelectionTile(Form1& form, int s, int q, int col, int row) {
    paintBrushTile(form, selectedBrush(form), s, q, col, row);
}

void paintSelectionAt(Form1& form, int col, int row) { paintBrushAt(form, selectedBrush(form), col, row); }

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
    } else if (button == kLeftButton && ((shift & kShiftMaskShift) != 0 || form.mapTool == MapTool::Select)) {
        pointAtCell(form, col, row);
        beginMapSelection(form, col, row);
    } else if (button == kLeftButton && (form.mapTool == MapTool::FillArea || form.mapTool == MapTool::Replace)) {
        // The press fills at once, as the right click with Shift or Alt does.
        pointAtCell(form, col, row);
        fillPressStep(form, form.mapTool, col, row);
    } else if (button == kLeftButton && form.mapTool == MapTool::PickUp) {
        form.mapGesture.kind = MapGesture::Kind::PickingUp;
        pickUp(form, x, y);
    } else if (button == kLeftButton) {
        // A press opens a step: what it and its drag paint is undone as one, up to the release.
        beginGesture(form);
        addressCell(form, col, row);
        paintSelectionAtCell(form);
    } else if (button == kRightButton) {
        mapRightButtonDown(form, shift, x, y);
    }
    setText(form.mapPointerText, form.mapPointerParts, pointerCellText(form, col, row)); // as the press left it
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
    const Brush brush = selectedBrush(form);
    if (clipboardBrushActive(form)) {
        for (int c = 0; c <= lastCol; ++c) {
            for (int r = 0; r <= lastRow; ++r) {
                paintBrushAt(form, brush, c, r);
            }
        }
    } else {
        // The same writes in the same order, a cell written twice keeping the
        // last; the cells are drawn once, when all are written.
        form.mapWriter.writeCellsThenDraw([&](auto put) {
            for (int c = 0; c <= lastCol; ++c) {
                for (int r = 0; r <= lastRow; ++r) {
                    if (insideMap(form, c, r)) {
                        putBrushAt(form, brush, c, r, put);
                    }
                }
            }
        });
    }
    addressCell(form, lastCol, lastRow);
}

void paintEveryCell(Form1& form) { paintCells(form, form.MapMaxCol(), form.MapMaxRow()); }

} // namespace quendrel
