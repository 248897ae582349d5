#include "tileset/selection.h"

#include "editor/blt.h"
#include "editor/celltext.h"
#include "editor/mapclipboard.h"
#include "editor/mapgeometry.h"
#include "editor/painting.h"
#include "editor/palettes.h"
#include "toolkit/units.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace quendrel {

namespace {

// The preview of a tileset click: the selected tile over 64 x 64 pixels,
// mirrored as the flip boxes say (the preview clips to its drawing area).
void drawClickPreview(Form1& form) {
    form.tilePreview.assignPicture(Picture());
    const DestRect d = previewRect(64, 64, flipHorizontal(form), flipVertical(form));
    const TileSource from = tileSource(form, form.tilesetSelectionOutline.left, form.tilesetSelectionOutline.top,
                                       paletteRowOf(form, form.paletteComboBox.listIndex()));
    Blt(form.tilePreview, d.x, d.y, d.width, d.height, from.view, from.x, from.y, kTileSize, kTileSize, SRCCOPY);
}

void selectCell(Form1& form) {
    form.tilesetFrame.setCaption(Message(MessageKind::TilesetFrameCaption, {form.CellX, form.CellY}));
    form.tilesetSelectionOutline.top = kTileSize * form.CellY;
    form.tilesetSelectionOutline.left = kTileSize * form.CellX;
    drawClickPreview(form);
    form.statusBar.setPanel(0, tilesetCoordinatesText(form));
    const std::string_view number =
        form.doc.TilesetTable.contains(form.CellX, form.CellY) ? form.doc.TilesetTable.at(form.CellX, form.CellY) : "";
    form.tileNumberLabel.setCaption(Message(MessageKind::TileNumberCaption, {std::string(number)}));
    form.SelCol = form.CellX;
    form.SelRow = form.CellY;
}

// A tile whose number would pass the last a cell holds cannot be chosen: the
// status says why, and nothing else changes.
bool refusedPastTheLastNumber(Form1& form, int col, int row) {
    const std::optional<long long> number = form.doc.TilesetTable.numberPastTheLast(col, row);
    if (!number) {
        return false;
    }
    std::string hex;
    for (long long n = *number; n > 0 || hex.empty(); n /= 16) {
        hex.insert(hex.begin(), "0123456789ABCDEF"[n % 16]);
    }
    form.statusBar.setPanel(0, Message(MessageKind::TilePastTheLastNumber, {hex}));
    return true;
}

// The tiles across and down that lie whole inside the tileset picture.
int wholeTileColumns(const Form1& form) {
    return std::min(form.TilesetCols, form.tilesetView.scaleWidth() / kTileSize);
}
int wholeTileRows(const Form1& form) { return std::min(form.TilesetRows, form.tilesetView.scaleHeight() / kTileSize); }

// The block from the press's tile to the tile under the pointer (held to the
// whole tiles): the state "Default", a click on its top-left tile and the size
// buttons leave, so that painting, the flips and the cursor take it as theirs.
void spanBlock(Form1& form) {
    TilesetDrag& drag = form.tilesetDrag;
    const int lastCol = wholeTileColumns(form) - 1;
    const int lastRow = wholeTileRows(form) - 1;
    if (drag.col < 0 || drag.row < 0 || drag.col > lastCol || drag.row > lastRow) {
        return; // a press on no whole tile spans nothing
    }
    const int col = std::clamp(form.CellX, 0, lastCol);
    const int row = std::clamp(form.CellY, 0, lastRow);
    if (!drag.spanning && col == drag.col && row == drag.row) {
        return; // not yet left the pressed tile: still a click, which keeps the block size
    }
    // The bottom-right tile has the block's highest number.
    if (refusedPastTheLastNumber(form, std::max(col, drag.col), std::max(row, drag.row))) {
        return;
    }
    drag.spanning = true;
    const int pointerCol = form.CellX;
    const int pointerRow = form.CellY;
    form.CellX = std::min(col, drag.col);
    form.CellY = std::min(row, drag.row);
    Shape& sel = form.tilesetSelectionOutline;
    sel.width = kTileSize;
    sel.height = kTileSize;
    selectCell(form);
    sel.width = kTileSize * (std::abs(col - drag.col) + 1);
    sel.height = kTileSize * (std::abs(row - drag.row) + 1);
    form.mapCursor.width = sel.width;
    form.mapCursor.height = sel.height;
    form.CellX = pointerCol;
    form.CellY = pointerRow;
}

} // namespace

void selectTilesetCell(Form1& form, double x, double y) {
    form.CellX = cellIndex(x);
    form.CellY = cellIndex(y);
    selectCell(form);
}

void picPart_MouseDown(Form1& form, int button, int /*shift*/, double x, double y) {
    if (refusedPastTheLastNumber(form, cellIndex(x), cellIndex(y))) {
        form.tilesetDrag = {};
        return;
    }
    endClipboardBrush(form);
    selectTilesetCell(form, x, y);
    form.tilesetDrag = {button == kLeftButton, false, form.CellX, form.CellY};
}

void picPart_MouseMove(Form1& form, int button, int /*shift*/, double x, double y) {
    form.CellX = cellIndex(x);
    form.CellY = cellIndex(y);
    if ((button & kLeftButton) == 0) {
        form.tilesetDrag = {}; // the press is over, whether or not its release came
    }
    if (button != kLeftButton) {
        return;
    }
    if (form.tilesetDrag.pressed) {
        spanBlock(form);
        return;
    }
    if (form.CellX < 0 || form.CellX > form.TilesetCols - 1 || form.CellY < 0 || form.CellY > form.TilesetRows - 1) {
        return;
    }
    if (refusedPastTheLastNumber(form, form.CellX, form.CellY)) {
        return;
    }
    selectCell(form);
}

void picPart_MouseUp(Form1& form, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) { form.tilesetDrag = {}; }

} // namespace quendrel
