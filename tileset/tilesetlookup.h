#pragma once

#include "editor/form1.h"

namespace quendrel {

// Renumbers the tileset from the tileset view's size, the tiles of it that are
// the tileset's and the first tile's number: TilesetCols, TilesetRows and TilesetTable.
void RasterizeImageToText(Form1& form);

} // namespace quendrel
