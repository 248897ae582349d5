#include "editor/mapdrag.h"

#include "editor/mapclipboard.h"
#include "editor/mapgeometry.h"
#include "editor/painting.h"
#include "editor/pickup.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

void moveOverMap(Form1& form, int button, double x, double y) {
    form.CellX = cellIndex(x);
    form.CellY = cellIndex(y);
    // The floating paste and the selection follow the pointer wherever it is; the cursor as always.
    movePaste(form, form.CellX, form.CellY);
    const bool selecting = form.mapGesture.kind == MapGesture::Kind::Selecting && (button & kLeftButton) != 0;
    if (selecting) {
        extendMapSelection(form, form.CellX, form.CellY);
    }
    if (form.CellX < 0 || form.CellY < 0) {
        return;
    }
    // The whole cursor, as large as the selection, must lie inside the map.
    if (form.mapCursor.width + kTileSize * form.CellX > kTileSize * (form.MapMaxCol() + 1) ||
        form.mapCursor.height + kTileSize * form.CellY > kTileSize * (form.MapMaxRow() + 1)) {
        return;
    }
    form.mapCursor.top = kTileSize * form.CellY;
    form.mapCursor.left = kTileSize * form.CellX;
    showMapFrameCaption(form);
    if (selecting || form.floatingPaste.active || form.mapGesture.kind == MapGesture::Kind::Finished) {
        return;
    }
    if (button == kRightButton || (button == kLeftButton && form.mapGesture.kind == MapGesture::Kind::PickingUp)) {
        pickUp(form, x, y);
        return;
    }
    if (button == kLeftButton && form.mapTool == MapTool::Paint) {
        enablePaintedMapMenus(form);
        paintSelectionAtCell(form);
    }
}

} // namespace

void Picture2_MouseMove(Form1& form, int button, int /*shift*/, double x, double y) {
    moveOverMap(form, button, x, y);
    setText(form.mapPointerText, form.mapPointerParts,
            pointerCellText(form, form.CellX, form.CellY)); // as the move left it
}

} // namespace quendrel
