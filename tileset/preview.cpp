#include "tileset/preview.h"

#include "editor/blt.h"
#include "editor/celltext.h"
#include "editor/mapclipboard.h"
#include "editor/painting.h"
#include "editor/palettes.h"
#include "tileset/selection.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

void drawFromSelection(Form1& form, int x, int y, int w, int h) {
    const TileSource from = tileSource(form, form.shpSelectedTile.left, form.shpSelectedTile.top,
                                       paletteRowOf(form, form.Combo1.listIndex()));
    Blt(form.Picture1, x, y, w, h, from.view, from.x, from.y, kTileSize, kTileSize, SRCCOPY);
}

// Both flip handlers: a ticked box mirrors the preview by both boxes, an unticked
// one re-selects the cell under the selection.
void flipClicked(Form1& form, bool nowTicked) {
    if (!nowTicked) {
        selectTilesetCell(form, form.shpSelectedTile.left, form.shpSelectedTile.top);
        return;
    }
    form.Picture1.cls();
    const DestRect d =
        previewRect(form.Picture1.scaleWidth(), form.Picture1.scaleHeight(), flipHorizontal(form), flipVertical(form));
    drawFromSelection(form, d.x, d.y, d.width, d.height);
}

} // namespace

void plainPreviewRepaint(Form1& form) {
    form.Picture1.cls();
    drawFromSelection(form, 0, 0, form.Picture1.scaleWidth(), form.Picture1.scaleHeight());
}

void repaintPreview(Form1& form) {
    if (!form.doc.TilesetTable.exists()) {
        return;
    }
    form.Picture1.cls();
    const DestRect d =
        previewRect(form.Picture1.scaleWidth(), form.Picture1.scaleHeight(), flipHorizontal(form), flipVertical(form));
    drawFromSelection(form, d.x, d.y, d.width, d.height);
}

void Command3_Click(Form1& form) {
    endClipboardBrush(form);
    form.shpSelectedTile.width = kTileSize;
    form.shpSelectedTile.height = kTileSize;
    form.Shape1.width = kTileSize;
    form.Shape1.height = kTileSize;
    plainPreviewRepaint(form);
}

void Check1_Click(Form1& form) { flipClicked(form, flipHorizontal(form)); }
void Check2_Click(Form1& form) { flipClicked(form, flipVertical(form)); }

void Combo1_Click(Form1& form) {
    const int index = form.Combo1.listIndex();
    form.Label5.setCaption(
        Message(MessageKind::PaletteCaption,
                {index >= 0 && index < 256 ? hexText(static_cast<std::uint8_t>(index)) : decimalText(index)}));
    if (paletteColoursShown(form)) {
        repaintPreview(form); // in the colours of the palette chosen
    }
}

} // namespace quendrel
