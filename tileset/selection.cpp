#include "tileset/selection.h"

#include "editor/blt.h"
#include "editor/celltext.h"
#include "editor/mapgeometry.h"
#include "editor/painting.h"
#include "editor/palettes.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

// The preview of a tileset click: the selected tile over 64 x 64 pixels,
// mirrored as the flip boxes say (the preview clips to its drawing area).
void drawClickPreview(Form1& form) {
    form.Picture1.assignPicture(Picture());
    const DestRect d = previewRect(64, 64, flipHorizontal(form), flipVertical(form));
    const TileSource from = tileSource(form, form.shpSelectedTile.left, form.shpSelectedTile.top,
                                       paletteRowOf(form, form.Combo1.listIndex()));
    Blt(form.Picture1, d.x, d.y, d.width, d.height, from.view, from.x, from.y, kTileSize, kTileSize, SRCCOPY);
}

void selectCell(Form1& form) {
    form.Frame2.caption = "Tileset [X = " + decimalText(form.CellX) + " || Y = " + decimalText(form.CellY) + "]";
    form.shpSelectedTile.top = kTileSize * form.CellY;
    form.shpSelectedTile.left = kTileSize * form.CellX;
    drawClickPreview(form);
    form.StatusBar1.panels[0] = tilesetCoordinatesText(form);
    const std::string_view number =
        form.TilesetTable.contains(form.CellX, form.CellY) ? form.TilesetTable.at(form.CellX, form.CellY) : "";
    form.Label4.caption = "N° " + std::string(number);
    form.SelCol = form.CellX;
    form.SelRow = form.CellY;
}

} // namespace

void picPart_MouseDown(Form1& form, int /*button*/, int /*shift*/, double x, double y) {
    form.CellX = cellIndex(x);
    form.CellY = cellIndex(y);
    selectCell(form);
}

void picPart_MouseMove(Form1& form, int button, int /*shift*/, double x, double y) {
    form.CellX = cellIndex(x);
    form.CellY = cellIndex(y);
    if (button != kLeftButton || form.CellX < 0 || form.CellX > form.TilesetCols - 1 || form.CellY < 0 ||
        form.CellY > form.TilesetRows - 1) {
        return;
    }
    selectCell(form);
}

} // namespace quendrel
