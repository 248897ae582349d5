/*
 * Draws the enlarged picture of the selected tile and handles the flip boxes, the palette chooser
 * and the reset to a one-tile block. Drawing takes its source from the top-left corner of the
 * selection outline and its colours from the chosen palette, so callers move the outline or set
 * the palette first and repaint afterwards. Unticking a flip box goes through the tileset
 * selection code, which draws the preview itself.
 */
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
    const TileSource from = tileSource(form, form.tilesetSelectionOutline.left, form.tilesetSelectionOutline.top,
                                       paletteRowOf(form, form.paletteComboBox.listIndex()));
    Blt(form.tilePreview, x, y, w, h, from.view, from.x, from.y, kTileSize, kTileSize, SRCCOPY);
}

// Both flip handlers: a ticked box mirrors the preview by both boxes, an unticked
// one re-selects the cell under the selection.
void flipClicked(Form1& form, bool nowTicked) {
    // The outline's left and top are pixels, which selectTilesetCell turns back into a cell. The
    // preview it draws still mirrors by the other box if that one is ticked.
    if (!nowTicked) {
        selectTilesetCell(form, form.tilesetSelectionOutline.left, form.tilesetSelectionOutline.top);
        return;
    }
    form.tilePreview.cls();
    const DestRect d = previewRect(form.tilePreview.scaleWidth(), form.tilePreview.scaleHeight(), flipHorizontal(form),
                                   flipVertical(form));
    drawFromSelection(form, d.x, d.y, d.width, d.height);
}

} // namespace

void plainPreviewRepaint(Form1& form) {
    form.tilePreview.cls();
    drawFromSelection(form, 0, 0, form.tilePreview.scaleWidth(), form.tilePreview.scaleHeight());
}

void repaintPreview(Form1& form) {
    // The palette chooser can run this while the first tileset is still being opened, before its
    // tiles are numbered.
    if (!form.doc.TilesetTable.exists()) {
        return;
    }
    form.tilePreview.cls();
    const DestRect d = previewRect(form.tilePreview.scaleWidth(), form.tilePreview.scaleHeight(), flipHorizontal(form),
                                   flipVertical(form));
    drawFromSelection(form, d.x, d.y, d.width, d.height);
}

void Command3_Click(Form1& form) {
    endClipboardBrush(form);
    // Only the sizes change: the outline's corner stays, so a larger block shrinks to its top-left
    // tile.
    form.tilesetSelectionOutline.width = kTileSize;
    form.tilesetSelectionOutline.height = kTileSize;
    form.mapCursor.width = kTileSize;
    form.mapCursor.height = kTileSize;
    plainPreviewRepaint(form);
}

void Check1_Click(Form1& form) { flipClicked(form, flipHorizontal(form)); }
void Check2_Click(Form1& form) { flipClicked(form, flipVertical(form)); }

void Combo1_Click(Form1& form) {
    const int index = form.paletteComboBox.listIndex();
    // An index outside 0 to 255 is written in decimal because the cast to a byte would wrap it: -1
    // would read as 255.
    form.paletteLabel.setCaption(
        Message(MessageKind::PaletteCaption,
                {index >= 0 && index < 256 ? hexText(static_cast<std::uint8_t>(index)) : decimalText(index)}));
    if (paletteColoursShown(form)) {
        repaintPreview(form); // in the colours of the palette chosen
    }
}

} // namespace quendrel
