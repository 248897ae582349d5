#include "editor/painting.h"

#include "editor/blt.h"
#include "editor/celltext.h"
#include "editor/pickup.h"
#include "toolkit/units.h"

namespace quendrel {

bool flipHorizontal(const Form1& form) { return form.Check1.value() != 0; }
bool flipVertical(const Form1& form) { return form.Check2.value() != 0; }

const char* currentFlipCode(const Form1& form) {
    static const char* const codes[2][2] = {{"0", "8"}, {"4", "C"}};
    return codes[flipHorizontal(form) ? 1 : 0][flipVertical(form) ? 1 : 0];
}

std::string mapFrameCaption(const Form1& form) {
    return "Raw [X = " + decimalText(form.CellX) + " || Y = " + decimalText(form.CellY) + "]";
}

namespace {

void drawTile(Form1& form, int srcLeft, int srcTop, int col, int row) {
    const DestRect d = mapCellRect(col, row, flipHorizontal(form), flipVertical(form));
    Blt(form.Picture2, d.x, d.y, d.width, d.height, form.picPart, srcLeft, srcTop, kTileSize, kTileSize, SRCCOPY);
}

void leftPress(Form1& form, double x, double y) {
    form.CellX = cellIndex(x);
    form.CellY = cellIndex(y);
    form.Frame1.caption = mapFrameCaption(form);
    form.Shape1.top = kTileSize * form.CellY;
    form.Shape1.left = kTileSize * form.CellX;
    enablePaintedMapMenus(form);
    paintSelectionAtCell(form);
}

} // namespace

void enablePaintedMapMenus(Form1& form) {
    for (MenuItem* m : {&form.mnuSaveImage, &form.mnuCancellaImmy, &form.mnuRidisegna, &form.mnuSaveTilemap}) {
        m->enabled = true;
    }
}

void paintSelectionAtCell(Form1& form) {
    if (form.CellX < 0 || form.CellX > form.MapMaxCol || form.CellY < 0 || form.CellY > form.MapMaxRow) {
        return;
    }
    const int n = roundHalfEven(form.shpSelectedTile.width / 8.0);
    const int m = roundHalfEven(form.shpSelectedTile.height / 8.0);
    const std::string palette = decimalText(form.Combo1.listIndex());
    const char* flip = currentFlipCode(form);
    const int left = form.shpSelectedTile.left;
    const int top = form.shpSelectedTile.top;
    if (n == 1 && m == 1) {
        drawTile(form, left, top, form.CellX, form.CellY);
        // The label reads "N° " and the tile number text.
        form.MapTiles.set(form.CellX, form.CellY, afterChars(form.Label4.caption, 3));
        form.MapPalettes.set(form.CellX, form.CellY, palette);
        form.MapFlips.set(form.CellX, form.CellY, flip);
        return;
    }
    const bool h = flipHorizontal(form);
    const bool v = flipVertical(form);
    // A mirrored block is laid out back to front along each mirrored axis.
    for (int t = 0; t < n; ++t) {
        for (int u = 0; u < m; ++u) {
            const int s = h ? n - 1 - t : t;
            const int q = v ? m - 1 - u : u;
            const int col = form.CellX + t;
            const int row = form.CellY + u;
            drawTile(form, left + kTileSize * s, top + kTileSize * q, col, row);
            const int tc = form.SelCol + s;
            const int tr = form.SelRow + q;
            if (form.TilesetTable.contains(tc, tr)) {
                form.MapTiles.set(col, row, form.TilesetTable.at(tc, tr));
            }
            form.MapPalettes.set(col, row, palette);
            form.MapFlips.set(col, row, flip);
        }
    }
}

void Picture2_MouseDown(Form1& form, int button, int /*shift*/, double x, double y) {
    if (button == kLeftButton) {
        leftPress(form, x, y);
    } else if (button == kRightButton) {
        mapRightButtonDown(form, x, y);
    }
}

void paintEveryCell(Form1& form) {
    for (int c = 0; c <= form.MapMaxCol; ++c) {
        for (int r = 0; r <= form.MapMaxRow; ++r) {
            Picture2_MouseDown(form, kLeftButton, 0, kTileSize * c, kTileSize * r);
        }
    }
}

} // namespace quendrel
