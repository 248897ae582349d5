#include "tileset/tilesetlookup.h"

namespace quendrel {

void RasterizeImageToText(Form1& form) {
    form.TilesetTable.rebuild(form.picPart.scaleWidth(), form.picPart.scaleHeight());
    form.TilesetCols = form.TilesetTable.cols();
    form.TilesetRows = form.TilesetTable.rows();
}

} // namespace quendrel
