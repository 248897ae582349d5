/*
 * Rebuilds the tile numbering and copies its columns and rows to the form, so it must run again
 * after the tileset picture, tile count or first number changes.
 */
#include "tileset/tilesetlookup.h"

namespace quendrel {

void RasterizeImageToText(Form1& form) {
    form.doc.TilesetTable.rebuild(form.tilesetView.scaleWidth(), form.tilesetView.scaleHeight(),
                                  form.doc.tilesetTileCount, form.doc.firstTile);
    form.TilesetCols = form.doc.TilesetTable.cols();
    form.TilesetRows = form.doc.TilesetTable.rows();
}

} // namespace quendrel
