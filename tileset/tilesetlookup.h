#pragma once

#include "editor/form1.h"

namespace quendrel {

// Renumbers the tileset from the tileset view's size: TilesetCols, TilesetRows
// and TilesetTable.
void RasterizeImageToText(Form1& form);

} // namespace quendrel
