#include "editor/mapdrag.h"

#include "editor/painting.h"
#include "editor/pickup.h"
#include "toolkit/units.h"

namespace quendrel {

void Picture2_MouseMove(Form1& form, int button, int /*shift*/, double x, double y) {
    form.CellX = cellIndex(x);
    form.CellY = cellIndex(y);
    if (form.CellX < 0 || form.CellY < 0) {
        return;
    }
    // The whole cursor, as large as the selection, must lie inside the map.
    if (form.Shape1.width + kTileSize * form.CellX > kTileSize * (form.MapMaxCol + 1) ||
        form.Shape1.height + kTileSize * form.CellY > kTileSize * (form.MapMaxRow + 1)) {
        return;
    }
    form.Shape1.top = kTileSize * form.CellY;
    form.Shape1.left = kTileSize * form.CellX;
    form.Frame1.caption = mapFrameCaption(form);
    if (button == kRightButton) {
        if (form.mapGesture.kind != MapGesture::Kind::Filled) {
            pickUp(form, x, y);
        }
        return;
    }
    if (button == kLeftButton) {
        enablePaintedMapMenus(form);
        paintSelectionAtCell(form);
    }
}

} // namespace quendrel
