/*
 * Builds the picture of the whole map and hands it to the platform to be saved under the name
 * chosen in a dialog. Pixels come from the map view where it reaches; a view smaller than the map
 * leads to a full redraw from the tileset, over which the view's pixels are then laid. The picture
 * is built only after the dialog is accepted, and a failed save ends in a message.
 */
#include "mapfile/mapexport.h"

#include "editor/blt.h"
#include "editor/palettes.h"
#include "toolkit/units.h"

#include <algorithm>

namespace quendrel {

Picture exportedMapPicture(Form1& form) {
    const Picture& shown = form.Picture2.image();
    const int width = kTileSize * form.tileMap.columns();
    const int height = kTileSize * form.tileMap.rows();
    // A view that covers the map needs no drawing: its top-left width x height pixels are copied
    // and anything beyond is cropped.
    if (!form.tileMap.allocated() || (shown.width() >= width && shown.height() >= height)) {
        Picture exact(std::max(width, 0), std::max(height, 0));
        for (int y = 0; y < exact.height(); ++y) {
            std::copy_n(shown.row(y), exact.width(), exact.row(y));
        }
        return exact;
    }
    PictureView whole("export");
    whole.backColor = form.Picture2.backColor;
    // The outer size is in twips and two pixels larger than the map each way. The row copy below
    // relies on the resulting image being at least as large as the area copied.
    whole.setOuterSize((width + 2) * kTwipsPerPixel, (height + 2) * kTwipsPerPixel);
    whole.cls();
    // Drawn as a load draws them, into a picture of the whole map's size.
    PictureView& target = whole;
    const bool flips = modeHoldsFlips(form.mapMode);
    for (int r = 0; r < form.tileMap.rows(); ++r) {
        for (int c = 0; c < form.tileMap.columns(); ++c) {
            const MapCell cell = form.tileMap.at(c, r);
            // Cells that are not set, and tiles the tileset does not hold, are skipped and keep
            // the background colour.
            const auto source =
                cell.tileState() == TileState::Set ? form.TilesetTable.findNumber(cell.tile()) : std::nullopt;
            if (source) {
                const TileSource from = tileSource(form, kTileSize * source->col, kTileSize * source->row,
                                                   paletteRowOf(form, cell.hasPalette() ? cell.palette() : 0));
                // The flip bits count only in a mode that holds flips; otherwise the cell is drawn
                // unflipped whatever they say.
                const DestRect d = mapCellRect(c, r, flips && cell.flipH(), flips && cell.flipV());
                Blt(target, d.x, d.y, d.width, d.height, from.view, from.x, from.y, kTileSize, kTileSize);
            }
        }
    }
    Picture exact = whole.image();
    // The view wins wherever it has pixels, so the redraw shows only past its edges. With 255 of
    // 256 columns shown, just the last column comes from the redraw.
    for (int y = 0; y < std::min(shown.height(), height); ++y) {
        std::copy_n(shown.row(y), std::min(shown.width(), width), exact.row(y));
    }
    return exact;
}

std::string imageSaveFailureText(const std::string& detail) {
    std::string reason = detail.empty() ? std::string("errore di scrittura") : detail;
    // Drops one closing full stop, since the sentence adds its own. The fallback above guarantees
    // that back() has a character to read.
    if (reason.back() == '.') {
        reason.pop_back();
    }
    return "Impossibile salvare l'immagine: " + reason + ".";
}

void mnuSaveImage_Click(Form1& form) {
    // Each export starts with an empty name rather than the picture saved last time.
    form.CommonDialog2.fileName.clear();
    if (!form.platform.showSaveDialog(form.CommonDialog2)) {
        return;
    }
    // With the palette's colours shown, a PNG takes the palette as its colour table, in order.
    const std::span<const Rgb> table =
        paletteColoursShown(form) ? std::span<const Rgb>(form.paletteColours) : std::span<const Rgb>();
    // The table is a view into the form's colours, not a copy, so they must stay unchanged during
    // this call.
    const PictureSave saved = form.platform.savePicture(exportedMapPicture(form), form.CommonDialog2.fileName, table);
    if (!saved.ok()) {
        form.platform.messageBox(imageSaveFailureText(saved.detail), MessageButtons::Ok, MessageIcon::Error,
                                 "Salva Immagine");
    }
}

} // namespace quendrel
