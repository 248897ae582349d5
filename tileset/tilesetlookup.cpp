#include "tileset/tilesetlookup.h"

namespace quendrel {

void RasterizeImageToText(Form1& form) {
    form.doc.TilesetTable.rebuild(form.picPart.scaleWidth(), form.picPart.scaleHeight());
    form.TilesetCols = form.doc.TilesetTable.cols();
    form.TilesetRows = form.doc.TilesetTable.rows();
}

} // namespace quendrel
